#!/usr/bin/python3
# Draws the start window's picture: emblems of C++ and Qt, the tools the game is made with.
import os

from glyphs import DEJAVU_BOLD, text_path

HERE = os.path.dirname(os.path.abspath(__file__))


def badge(cx, cy, pid, light, mid, dark, letters, size, ribbon):
    big = text_path(letters, DEJAVU_BOLD, cx, cy + size * 0.36, size, anchor="middle", spacing=-size * 0.04)
    small = text_path(ribbon, DEJAVU_BOLD, cx, cy + 84, 15, anchor="middle", spacing=0.8)
    defs = f'''
  <radialGradient id="{pid}disc" cx="0.38" cy="0.3" r="0.75">
   <stop offset="0" stop-color="{light}"/>
   <stop offset="0.6" stop-color="{mid}"/>
   <stop offset="1" stop-color="{dark}"/>
  </radialGradient>
  <linearGradient id="{pid}band" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="{light}"/>
   <stop offset="1" stop-color="{dark}"/>
  </linearGradient>'''
    art = f'''
<ellipse cx="{cx}" cy="{cy + 66}" rx="52" ry="7" fill="#000000" fill-opacity="0.18"/>
<circle cx="{cx}" cy="{cy}" r="64" fill="url(#rim)" stroke="#4a4a4a" stroke-width="2"/>
<circle cx="{cx}" cy="{cy}" r="54" fill="url(#{pid}disc)" stroke="#222222" stroke-width="1.5"/>
<circle cx="{cx}" cy="{cy}" r="47" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>
<path d="M{cx - 40},{cy - 22} C{cx - 24},{cy - 48} {cx + 24},{cy - 48} {cx + 40},{cy - 22}
 C{cx + 20},{cy - 32} {cx - 20},{cy - 32} {cx - 40},{cy - 22} Z" fill="#ffffff" fill-opacity="0.28"/>
<path d="{big}" fill="#000000" fill-opacity="0.35" transform="translate(2 2.5)"/>
<path d="{big}" fill="#ffffff" stroke="#1a1a1a" stroke-width="1.2"/>
<path d="M{cx - 70},{cy + 58} L{cx - 58},{cy + 66} L{cx - 70},{cy + 76} L{cx - 50},{cy + 76} L{cx - 50},{cy + 60} Z"
 fill="{dark}"/>
<path d="M{cx + 70},{cy + 58} L{cx + 58},{cy + 66} L{cx + 70},{cy + 76} L{cx + 50},{cy + 76} L{cx + 50},{cy + 60} Z"
 fill="{dark}"/>
<rect x="{cx - 58}" y="{cy + 62}" width="116" height="28" rx="3" fill="url(#{pid}band)" stroke="#222222"
 stroke-width="1.2"/>
<path d="{small}" fill="#ffffff"/>'''
    return defs, art


def picture():
    d1, a1 = badge(78, 84, "c", "#6aa6e8", "#1d5aa8", "#0a2a5a", "C++", 40, "C++20")
    d2, a2 = badge(222, 84, "q", "#8ee06a", "#2f9a2a", "#0f4a12", "Qt", 48, "Qt 6")
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="300" height="200" viewBox="0 0 300 200">
<defs>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#fafafa"/>
   <stop offset="0.5" stop-color="#c8ccd2"/>
   <stop offset="1" stop-color="#7c828a"/>
  </linearGradient>{d1}{d2}
</defs>{a1}{a2}
</svg>
'''


def main():
    with open(os.path.join(HERE, "..", "tools.svg"), "w") as fh:
        fh.write(picture())


if __name__ == "__main__":
    main()
