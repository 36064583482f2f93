#!/usr/bin/python3
# Draws the game's logo (name over two galloping horses) and the application icon into assets/.
import os

from glyphs import text_path
from horses import horse

HERE = os.path.dirname(os.path.abspath(__file__))
STENCIL = os.path.join(HERE, "..", "fonts", "SairaStencilOne-Regular.ttf")


def title(text, x, y, size, pid, skew=0.22):
    """The name in the game's yellow italic stencil face, outlined and with a drop shadow."""
    d = text_path(text, STENCIL, x, y, size, anchor="middle", skew=skew, spacing=size * 0.02)
    defs = f"""
  <linearGradient id="{pid}gold" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#fff6a8"/>
   <stop offset="0.5" stop-color="#ffd21f"/>
   <stop offset="1" stop-color="#f08a00"/>
  </linearGradient>"""
    art = (f'<path d="{d}" fill="#000000" fill-opacity="0.35" transform="translate(2.2 2.6)"/>\n'
           f'<path d="{d}" fill="none" stroke="#2a1400" stroke-width="3.2" stroke-linejoin="round"/>\n'
           f'<path d="{d}" fill="url(#{pid}gold)"/>\n'
           f'<path d="{d}" fill="none" stroke="#fffbe0" stroke-width="0.6" stroke-opacity="0.6"/>')
    return defs, art


def logo():
    defs_t, art_t = title("Gallivex", 127.5, 50, 50, "t")
    defs_a, horse_a = horse(3, "a", "ha")
    defs_b, horse_b = horse(1, "b", "hb")
    posts = "".join(f'<rect x="{x}" y="96" width="3" height="17" fill="#e8e8e8" stroke="#7a7a7a" stroke-width="0.5"/>'
                    for x in range(14, 250, 26))
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="255" height="156" viewBox="0 0 255 156">
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#0d2a55"/>
   <stop offset="0.55" stop-color="#2d6fb6"/>
   <stop offset="1" stop-color="#9fd0f0"/>
  </linearGradient>
  <linearGradient id="turf" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#2f9e3a"/>
   <stop offset="1" stop-color="#0e5a1c"/>
  </linearGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#ffe27a"/>
   <stop offset="1" stop-color="#a8650a"/>
  </linearGradient>{defs_t}{defs_a}{defs_b}
</defs>
<rect x="2" y="2" width="251" height="152" rx="16" fill="url(#rim)"/>
<rect x="5" y="5" width="245" height="146" rx="13" fill="url(#sky)"/>
<path d="M5,104 L250,104 L250,138 C250,145 245,151 237,151 L18,151 C10,151 5,145 5,138 Z" fill="url(#turf)"/>
<path d="M5,104 L250,104" stroke="#1c6e28" stroke-width="1"/>
<path d="M5,140 C60,136 190,136 250,140" stroke="#ffffff" stroke-opacity="0.25" stroke-width="6" fill="none"/>
{posts}
<rect x="5" y="95" width="245" height="4" fill="#ffffff" stroke="#8a8a8a" stroke-width="0.6"/>
<g transform="translate(112 65) scale(0.19)">
{horse_a}
</g>
<g transform="translate(22 77) scale(0.205)">
{horse_b}
</g>
{art_t}
</svg>
'''


def icon():
    return '''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="256" height="256" viewBox="0 0 256 256">
<defs>
  <radialGradient id="field" cx="0.4" cy="0.35" r="0.7">
   <stop offset="0" stop-color="#3a86d0"/>
   <stop offset="1" stop-color="#0b2450"/>
  </radialGradient>
  <linearGradient id="ring" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#fff3a0"/>
   <stop offset="0.5" stop-color="#ffd21f"/>
   <stop offset="1" stop-color="#b86a00"/>
  </linearGradient>
  <linearGradient id="coat" x1="0" y1="0" x2="1" y2="1">
   <stop offset="0" stop-color="#d58449"/>
   <stop offset="0.5" stop-color="#9a4f22"/>
   <stop offset="1" stop-color="#5e2c12"/>
  </linearGradient>
</defs>
<circle cx="128" cy="128" r="124" fill="url(#ring)" stroke="#3a2000" stroke-width="4"/>
<circle cx="128" cy="128" r="106" fill="url(#field)" stroke="#3a2000" stroke-width="3"/>
<path d="M122,60 L116,28 L140,54 Z" fill="#7a3a18" stroke="#1a1410" stroke-width="5" stroke-linejoin="round"/>
<path d="M66,228 C60,180 72,124 100,86 C108,74 116,64 126,58 L132,30 L148,58
 C164,64 178,76 188,92 C200,112 212,132 220,148 C228,162 222,178 206,178 C196,178 188,174 178,172
 C164,170 150,164 142,152 C138,174 144,200 160,230 C130,242 94,240 66,228 Z"
 fill="url(#coat)" stroke="#1a1410" stroke-width="6" stroke-linejoin="round"/>
<path d="M126,58 C104,70 86,96 76,128 C66,162 64,196 68,226 C56,196 56,156 66,122 C76,92 96,68 118,56 Z"
 fill="#1f1510" stroke="#1a1410" stroke-width="4" stroke-linejoin="round"/>
<path d="M124,62 C110,74 100,88 92,106 L106,102 C98,120 92,140 92,158 L106,148 C102,168 102,188 106,208 L116,190
 C114,150 118,110 130,72 Z" fill="#1f1510"/>
<path d="M136,52 C128,58 126,68 130,78 C134,68 140,62 148,60 Z" fill="#1f1510"/>
<path d="M176,118 C156,116 140,130 142,152" stroke="#5e2c12" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M162,74 C180,96 198,122 212,150 C210,156 204,156 202,152 C190,126 174,100 156,80 Z" fill="#f4f2ee"/>
<ellipse cx="160" cy="96" rx="8" ry="6.5" fill="#1a1410" transform="rotate(20 160 96)"/>
<circle cx="157" cy="94" r="2.4" fill="#ffffff"/>
<ellipse cx="210" cy="164" rx="4" ry="6.5" fill="#1a1410" transform="rotate(-40 210 164)"/>
<path d="M138,62 C146,96 162,134 184,170 M172,134 C186,128 202,130 216,140" stroke="#e0c060" stroke-width="5"
 fill="none" stroke-linecap="round"/>
<circle cx="184" cy="170" r="5" fill="none" stroke="#e0c060" stroke-width="3"/>
</svg>
'''


def main():
    with open(os.path.join(HERE, "..", "logo.svg"), "w") as fh:
        fh.write(logo())
    with open(os.path.join(HERE, "..", "icon.svg"), "w") as fh:
        fh.write(icon())


if __name__ == "__main__":
    main()
