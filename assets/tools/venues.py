#!/usr/bin/python3
# Draws the seven venue pictures of the choosing window into assets/venues/ (65:33, shown small).
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 390, 198
RAIL_Y = 158


def grad(pid, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{pid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def sky(stops):
    return grad("sky", stops), f'<rect x="0" y="0" width="{W}" height="{RAIL_Y + 8}" fill="url(#sky)"/>'


def windows(x, top, w, base, colour, step_x=7, step_y=9, size=(3, 4), seed=0, chance=1.0, opacity=1.0):
    rnd = random.Random(seed)
    out = []
    y = top + 6
    while y + size[1] < base - 2:
        xx = x + 4
        while xx + size[0] < x + w - 2:
            if rnd.random() < chance:
                out.append(f'<rect x="{xx}" y="{y}" width="{size[0]}" height="{size[1]}"/>')
            xx += step_x
        y += step_y
    return f'<g fill="{colour}" fill-opacity="{opacity}">' + "".join(out) + "</g>"


def tower(x, w, top, base, fill, stroke="#1a1a2a"):
    return f'<rect x="{x}" y="{top}" width="{w}" height="{base - top}" fill="{fill}" stroke="{stroke}" stroke-width="1.2"/>'


def foreground(rail=True):
    """The strip of turf and the white rail every venue shares."""
    defs = grad("turf", [(0, "#3cae45"), (1, "#13621f")])
    art = [f'<rect x="0" y="{RAIL_Y + 6}" width="{W}" height="{H - RAIL_Y - 6}" fill="url(#turf)"/>',
           f'<path d="M0,{RAIL_Y + 7} L{W},{RAIL_Y + 7}" stroke="#0d4a16" stroke-width="2"/>',
           f'<path d="M0,{H - 12} C120,{H - 18} 270,{H - 18} {W},{H - 12}" stroke="#ffffff" stroke-opacity="0.2" '
           f'stroke-width="8" fill="none"/>']
    if rail:
        for x in range(12, W, 34):
            art.append(f'<rect x="{x}" y="{RAIL_Y - 2}" width="5" height="20" fill="#f2f2f2" stroke="#555555" '
                       f'stroke-width="1"/>')
        art.append(f'<rect x="0" y="{RAIL_Y - 4}" width="{W}" height="7" fill="#ffffff" stroke="#555555" '
                   f'stroke-width="1.2"/>')
    return defs, "\n".join(art)


def frame():
    return f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" fill="none" stroke="#1b1b1b" stroke-width="3"/>'


def svg(defs, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n<defs>\n{defs}\n</defs>\n{body}\n{frame()}\n</svg>\n')


def water(top, colours=("#3b82c4", "#1b4f86")):
    d = grad("water", [(0, colours[0]), (1, colours[1])])
    art = [f'<rect x="0" y="{top}" width="{W}" height="{RAIL_Y + 8 - top}" fill="url(#water)"/>']
    for i, y in enumerate(range(top + 6, RAIL_Y, 8)):
        x0 = 20 + (i * 47) % 90
        for x in range(x0, W, 110):
            art.append(f'<path d="M{x},{y} L{x + 26},{y}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1.6" '
                       f'stroke-linecap="round"/>')
    return d, "\n".join(art)


def manhattan():
    d_sky, a_sky = sky([(0, "#3f8fd8"), (1, "#cfe8fa")])
    d_w, a_w = water(118)
    art = [a_sky, '<circle cx="330" cy="36" r="16" fill="#fff4c2"/>']
    rnd = random.Random(1)
    x = 0
    towers = []
    while x < W:
        w = rnd.randint(16, 30)
        top = rnd.randint(40, 92)
        shade = rnd.choice(["#7f93b0", "#8ea2bd", "#6f829f", "#9aaac0"])
        towers.append(tower(x, w, top, 120, shade, "#4d5d78"))
        towers.append(windows(x, top, w, 120, "#dfe9f5", step_x=6, step_y=8, size=(2, 3), seed=x, opacity=0.7))
        x += w + rnd.randint(-2, 3)
    art += towers
    art.append('<path d="M176,120 L176,46 L182,34 L188,46 L188,120 Z" fill="#5d6f8c" stroke="#3d4d68" stroke-width="1.2"/>')
    art.append(a_w)
    # the bridge: two stone towers, the deck, the cables and hangers
    deck = 122
    ends = (-10, 400)
    t1, t2, top = 96, 294, 52

    def sag(x0, x1, y0, y1, depth, x):
        t = (x - x0) / (x1 - x0)
        return y0 + (y1 - y0) * t + depth * 4 * t * (1 - t)

    hangers = []
    for x in range(ends[0] + 10, ends[1], 9):
        if t1 - 8 < x < t1 + 8 or t2 - 8 < x < t2 + 8:
            continue
        if x < t1:
            y = sag(ends[0], t1, deck - 10, top + 4, 6, x)
        elif x < t2:
            y = sag(t1, t2, top + 4, top + 4, 58, x)
        else:
            y = sag(t2, ends[1], top + 4, deck - 10, 6, x)
        hangers.append(f'M{x},{y:.1f} L{x},{deck}')
    art.append(f'<path d="{" ".join(hangers)}" stroke="#2c3440" stroke-width="1.2"/>')
    cable = (f'M{ends[0]},{deck - 10} Q{(ends[0] + t1) / 2:.0f},{top + 16} {t1},{top + 4} '
             f'Q{(t1 + t2) / 2:.0f},{top + 4 + 116} {t2},{top + 4} Q{(t2 + ends[1]) / 2:.0f},{top + 16} {ends[1]},{deck - 10}')
    art.append(f'<path d="{cable}" stroke="#2c3440" stroke-width="3" fill="none"/>')
    art.append(f'<rect x="-2" y="{deck}" width="{W + 4}" height="7" fill="#6b5a4a" stroke="#2c2620" stroke-width="1.2"/>')
    for tx in (t1, t2):
        art.append(f'<path d="M{tx - 13},{deck + 30} L{tx - 13},{top} L{tx + 13},{top} L{tx + 13},{deck + 30} Z" '
                   f'fill="url(#stone)" stroke="#3a3028" stroke-width="1.5"/>')
        for ox in (-7, 2):
            art.append(f'<path d="M{tx + ox},{deck - 4} L{tx + ox},{top + 18} C{tx + ox},{top + 12} {tx + ox + 5},{top + 12} '
                       f'{tx + ox + 5},{top + 18} L{tx + ox + 5},{deck - 4} Z" fill="#3f4e63"/>')
        art.append(f'<rect x="{tx - 15}" y="{top - 4}" width="30" height="5" fill="#a89480" stroke="#3a3028" stroke-width="1"/>')
    d_stone = grad("stone", [(0, "#c8b49c"), (1, "#8a7660")], vertical=False)
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_w, d_stone, d_f]), "\n".join(art))


def chicago():
    d_sky, a_sky = sky([(0, "#5aa2e0"), (0.7, "#bcdcf2"), (1, "#f2e6cc")])
    d_lake = grad("lake", [(0, "#49a6d8"), (1, "#1f6aa0")])
    art = [a_sky]
    art.append('<ellipse cx="70" cy="40" rx="34" ry="9" fill="#ffffff" fill-opacity="0.8"/>')
    art.append('<ellipse cx="92" cy="34" rx="22" ry="9" fill="#ffffff" fill-opacity="0.85"/>')
    # towers on the shore, right half
    rnd = random.Random(2)
    x = 170
    while x < W:
        w = rnd.randint(16, 26)
        top = rnd.randint(70, 110)
        shade = rnd.choice(["#b9a88e", "#9fa9b6", "#c4b8a2", "#8c97a6"])
        art.append(tower(x, w, top, 150, shade, "#5a5a60"))
        art.append(windows(x, top, w, 150, "#5a6a80", step_x=6, step_y=7, size=(3, 3), seed=x, opacity=0.6))
        x += w + 1
    # the tall black tower with its setbacks and twin masts
    bx = 262
    art.append(f'<path d="M{bx},{150} L{bx},{48} L{bx + 8},{48} L{bx + 8},{26} L{bx + 18},{26} L{bx + 18},{36} '
               f'L{bx + 26},{36} L{bx + 26},{150} Z" fill="#24262c" stroke="#0c0d10" stroke-width="1.4"/>')
    art.append(f'<path d="M{bx + 10},26 L{bx + 10},6 M{bx + 16},26 L{bx + 16},8" stroke="#24262c" stroke-width="2.2"/>')
    art.append(windows(bx, 36, 26, 150, "#6b7a90", step_x=5, step_y=6, size=(2, 2), seed=9, opacity=0.5))
    # the tapered one with cross braces
    hx = 210
    art.append(f'<path d="M{hx},150 L{hx + 5},52 L{hx + 21},52 L{hx + 26},150 Z" fill="#33353c" stroke="#0c0d10" '
               f'stroke-width="1.4"/>')
    art.append(f'<path d="M{hx + 8},52 L{hx + 8},30 M{hx + 18},52 L{hx + 18},30" stroke="#33353c" stroke-width="2"/>')
    art.append(f'<path d="M{hx + 4},70 L{hx + 22},100 M{hx + 22},70 L{hx + 4},100 M{hx + 3},100 L{hx + 23},130 '
               f'M{hx + 23},100 L{hx + 3},130" stroke="#6b6f7a" stroke-width="1.2"/>')
    # the lake, with sails
    art.append('<path d="M0,108 L160,108 C172,118 180,132 196,146 L196,166 L0,166 Z" fill="url(#lake)"/>')
    for i, y in enumerate(range(116, 158, 8)):
        for x in range(10 + (i * 37) % 60, 170 - (y - 108), 70):
            art.append(f'<path d="M{x},{y} L{x + 20},{y}" stroke="#ffffff" stroke-opacity="0.4" stroke-width="1.5" '
                       f'stroke-linecap="round"/>')
    for sx, sy in ((46, 128), (112, 120)):
        art.append(f'<path d="M{sx},{sy} L{sx},{sy - 26} L{sx + 16},{sy - 2} Z" fill="#ffffff" stroke="#444444" stroke-width="1"/>')
        art.append(f'<path d="M{sx - 2},{sy - 22} L{sx - 12},{sy - 2} L{sx - 2},{sy - 2} Z" fill="#ff6b4a" stroke="#444444" stroke-width="1"/>')
        art.append(f'<path d="M{sx - 14},{sy} L{sx + 18},{sy} L{sx + 12},{sy + 6} L{sx - 9},{sy + 6} Z" fill="#2b2b2b"/>')
    art.append('<path d="M150,150 L390,150 L390,166 L150,166 Z" fill="#6f8f5a"/>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_lake, d_f]), "\n".join(art))


def new_york():
    d_sky, a_sky = sky([(0, "#040824"), (0.7, "#1c2a64"), (1, "#5a3f7a")])
    art = [a_sky]
    rnd = random.Random(3)
    stars = "".join(f'<circle cx="{rnd.randint(4, W - 4)}" cy="{rnd.randint(4, 70)}" r="{rnd.choice([0.8, 1.1, 1.5])}"/>'
                    for _ in range(40))
    art.append(f'<g fill="#ffffff">{stars}</g>')
    art.append('<circle cx="60" cy="34" r="16" fill="#fff6d8"/><circle cx="68" cy="28" r="14" fill="#0a1234"/>')
    # back row
    x = -4
    while x < W:
        w = rnd.randint(14, 24)
        top = rnd.randint(84, 118)
        art.append(tower(x, w, top, 160, "#1a2144", "#0b0f24"))
        art.append(windows(x, top, w, 160, "#ffcf5a", step_x=5, step_y=7, size=(2, 3), seed=x + 100, chance=0.45,
                           opacity=0.7))
        x += w
    # the landmark spires in front
    ex = 176
    art.append(f'<path d="M{ex},160 L{ex},72 L{ex + 6},72 L{ex + 6},60 L{ex + 11},60 L{ex + 11},48 L{ex + 15},48 '
               f'L{ex + 15},60 L{ex + 20},60 L{ex + 20},72 L{ex + 26},72 L{ex + 26},160 Z" fill="#262c54" '
               f'stroke="#0b0f24" stroke-width="1.4"/>')
    art.append(f'<path d="M{ex + 13},48 L{ex + 13},18" stroke="#c0c8e8" stroke-width="2"/>')
    art.append(f'<circle cx="{ex + 13}" cy="18" r="2" fill="#ff4040"/>')
    art.append(windows(ex, 72, 26, 160, "#ffe08a", step_x=5, step_y=6, size=(2, 3), seed=5, chance=0.6))
    cx = 252
    art.append(f'<path d="M{cx},160 L{cx},80 L{cx + 4},70 L{cx + 10},56 L{cx + 12},30 L{cx + 14},56 L{cx + 20},70 '
               f'L{cx + 24},80 L{cx + 24},160 Z" fill="#2e3460" stroke="#0b0f24" stroke-width="1.4"/>')
    art.append(f'<path d="M{cx + 4},72 L{cx + 12},62 L{cx + 20},72 M{cx + 7},64 L{cx + 12},56 L{cx + 17},64" '
               f'stroke="#dfe6ff" stroke-width="1.4" fill="none"/>')
    art.append(windows(cx, 80, 24, 160, "#ffe08a", step_x=5, step_y=6, size=(2, 3), seed=6, chance=0.6))
    for x, w, top in ((96, 30, 96), (128, 22, 88), (300, 28, 92), (334, 20, 104), (20, 26, 100)):
        art.append(tower(x, w, top, 160, "#232a52", "#0b0f24"))
        art.append(windows(x, top, w, 160, "#ffd86a", step_x=5, step_y=6, size=(2, 3), seed=x, chance=0.55))
    art.append(f'<rect x="0" y="140" width="{W}" height="26" fill="#ffb040" fill-opacity="0.12"/>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_f]), "\n".join(art))


def catenary(half_span, height, base, cx, n=24):
    # a cosh curve scaled to span cx +- half_span and to rise `height` above base
    pts = []
    for i in range(n + 1):
        x = -half_span + 2 * half_span * i / n
        y = (math.cosh(x / half_span * 2.2) - 1) / (math.cosh(2.2) - 1)
        pts.append((cx + x, base - height + height * y))
    return pts


def st_louis():
    d_sky, a_sky = sky([(0, "#3b2d6e"), (0.45, "#c85a7a"), (0.8, "#f7a35c"), (1, "#ffd38a")])
    d_arch = grad("arch", [(0, "#f4f6f8"), (0.5, "#a8b0ba"), (1, "#5e6670")], vertical=False)
    d_river = grad("river", [(0, "#6a7ea0"), (1, "#3a4a6a")])
    art = [a_sky, '<circle cx="300" cy="132" r="28" fill="#ffe6a0" fill-opacity="0.9"/>']
    rnd = random.Random(4)
    x = 0
    while x < W:
        w = rnd.randint(14, 26)
        top = rnd.randint(104, 130)
        art.append(tower(x, w, top, 146, "#4a3a5e", "#2a2038"))
        x += w
    art.append('<path d="M70,146 L70,124 L78,124 C78,110 98,110 98,124 L106,124 L106,146 Z" fill="#5a4870" '
               'stroke="#2a2038" stroke-width="1.2"/>')
    art.append('<path d="M88,110 L88,100" stroke="#5a4870" stroke-width="2"/>')
    outer = catenary(92, 136, 150, 195)
    inner = catenary(75, 124, 150, 195)
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outer) + " L" + \
        " L".join(f"{x:.1f},{y:.1f}" for x, y in reversed(inner)) + " Z"
    art.append(f'<path d="{d}" fill="url(#arch)" stroke="#3a4048" stroke-width="1.4" stroke-linejoin="round"/>')
    art.append(f'<rect x="0" y="146" width="{W}" height="20" fill="url(#river)"/>')
    for x in range(10, W, 48):
        art.append(f'<path d="M{x},154 L{x + 22},154" stroke="#ffd38a" stroke-opacity="0.5" stroke-width="1.5" '
                   f'stroke-linecap="round"/>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_arch, d_river, d_f]), "\n".join(art))


def neon(d, colour, width=2.2):
    return (f'<path d="{d}" stroke="{colour}" stroke-opacity="0.3" stroke-width="{width * 3.5}" fill="none" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="{colour}" stroke-width="{width}" fill="none" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def las_vegas():
    d_sky, a_sky = sky([(0, "#1d0b3e"), (0.5, "#7a2a78"), (0.8, "#e0507a"), (1, "#ffa040")])
    art = [a_sky]
    rnd = random.Random(5)
    stars = "".join(f'<circle cx="{rnd.randint(4, W - 4)}" cy="{rnd.randint(4, 50)}" r="1"/>' for _ in range(22))
    art.append(f'<g fill="#ffffff" fill-opacity="0.8">{stars}</g>')
    art.append('<path d="M0,126 L40,96 L70,112 L112,80 L150,108 L196,90 L240,114 L290,84 L340,110 L390,96 '
               'L390,166 L0,166 Z" fill="#4a1f4e"/>')
    art.append('<path d="M0,140 L390,140 L390,166 L0,166 Z" fill="#d08a50"/>')
    art.append('<path d="M0,140 C80,136 160,144 250,138 C310,134 360,140 390,138" stroke="#e8a868" stroke-width="3" fill="none"/>')
    # the casinos, outlined in neon
    for x, w, top, col in ((20, 40, 98, "#ff3fa4"), (150, 46, 92, "#3ff0ff"), (250, 50, 104, "#ffe63f")):
        art.append(f'<rect x="{x}" y="{top}" width="{w}" height="{150 - top}" fill="#1e1030"/>')
        art.append(neon(f"M{x},{150} L{x},{top} L{x + w},{top} L{x + w},150", col))
        art.append(windows(x, top, w, 150, col, step_x=8, step_y=9, size=(3, 3), seed=x, chance=0.5, opacity=0.8))
    # the tall tower with its pod
    tx = 110
    art.append(f'<path d="M{tx - 3},150 L{tx - 2},40 L{tx + 2},40 L{tx + 3},150 Z" fill="#c8c0d8"/>')
    art.append(f'<ellipse cx="{tx}" cy="40" rx="12" ry="6" fill="#2a1a40"/>')
    art.append(neon(f"M{tx - 12},40 C{tx - 12},32 {tx + 12},32 {tx + 12},40 C{tx + 12},46 {tx - 12},46 {tx - 12},40", "#ff3fa4", 1.6))
    art.append(f'<path d="M{tx},33 L{tx},16" stroke="#c8c0d8" stroke-width="1.5"/>')
    # a star sign on a pole
    sx, sy = 336, 70
    pts = []
    for i in range(10):
        r = 20 if i % 2 == 0 else 8
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{sx + r * math.cos(a):.1f},{sy + r * math.sin(a):.1f}")
    art.append(f'<path d="M{sx - 2},150 L{sx - 2},96 L{sx + 2},96 L{sx + 2},150 Z" fill="#6a5a7a"/>')
    art.append(f'<rect x="{sx - 26}" y="88" width="52" height="18" rx="4" fill="#2a0f3a"/>')
    art.append(neon(f"M{sx - 26},92 C{sx - 26},90 {sx - 24},88 {sx - 22},88 L{sx + 22},88 C{sx + 24},88 {sx + 26},90 "
                    f"{sx + 26},92 L{sx + 26},102 C{sx + 26},104 {sx + 24},106 {sx + 22},106 L{sx - 22},106 "
                    f"C{sx - 24},106 {sx - 26},104 {sx - 26},102 Z", "#3ff0ff", 1.8))
    for i, col in enumerate(("#ff3fa4", "#ffe63f", "#3ff0ff", "#ff3fa4", "#ffe63f", "#3ff0ff")):
        art.append(f'<circle cx="{sx - 18 + i * 7.2:.1f}" cy="97" r="2.2" fill="{col}"/>')
    art.append(f'<path d="M{" L".join(pts)} Z" fill="#ffe63f" fill-opacity="0.3"/>')
    art.append(neon(f"M{' L'.join(pts)} Z", "#ffe63f", 2))
    # a palm
    px = 222
    art.append(f'<path d="M{px},150 C{px + 2},130 {px + 6},116 {px + 4},100" stroke="#2a1424" stroke-width="4" fill="none"/>')
    for dx, dy in ((-20, 6), (-14, -8), (0, -12), (14, -8), (20, 6)):
        art.append(f'<path d="M{px + 4},100 Q{px + 4 + dx * 0.6},{100 + dy - 8} {px + 4 + dx},{100 + dy + 4}" '
                   f'stroke="#2a1424" stroke-width="3.5" fill="none" stroke-linecap="round"/>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_f]), "\n".join(art))


def boston():
    d_sky, a_sky = sky([(0, "#6fb0e6"), (1, "#e6f2fb")])
    d_w, a_w = water(124, ("#3f7fb0", "#1f4a70"))
    d_dome = grad("dome", [(0, "#fff0a0"), (0.5, "#e0a82a"), (1, "#9a6a10")], vertical=False)
    art = [a_sky]
    art.append('<ellipse cx="300" cy="34" rx="30" ry="8" fill="#ffffff" fill-opacity="0.85"/>')
    # the brick town on the right
    bricks = ["#9c3f2a", "#b5523a", "#8a3523", "#a84a30"]
    x, i = 158, 0
    while x < W:
        w = 30 + (i * 7) % 12
        top = 92 + (i * 13) % 22
        art.append(f'<rect x="{x}" y="{top}" width="{w}" height="{150 - top}" fill="{bricks[i % 4]}" '
                   f'stroke="#4a1a10" stroke-width="1.2"/>')
        art.append(f'<path d="M{x},{top} L{x + w / 2:.0f},{top - 10} L{x + w},{top}" fill="#5a4a48" stroke="#4a1a10" '
                   f'stroke-width="1"/>' if i % 2 else
                   f'<rect x="{x - 1}" y="{top - 3}" width="{w + 2}" height="4" fill="#e8e0d0"/>')
        art.append(windows(x, top, w, 150, "#fff7e0", step_x=8, step_y=11, size=(4, 6), seed=x, chance=1.0))
        x += w
        i += 1
    # the gold dome and the clock tower
    art.append('<rect x="246" y="70" width="34" height="24" fill="#c86a48" stroke="#4a1a10" stroke-width="1.2"/>')
    art.append('<path d="M246,72 C246,52 280,52 280,72 Z" fill="url(#dome)" stroke="#6a4a10" stroke-width="1.2"/>')
    art.append('<path d="M263,56 L263,46" stroke="#6a4a10" stroke-width="1.6"/>')
    art.append('<path d="M200,150 L200,46 L206,36 L212,46 L212,150 Z" fill="#d8d0c0" stroke="#6a6050" stroke-width="1.2"/>')
    art.append('<circle cx="206" cy="56" r="3.5" fill="#ffffff" stroke="#333333" stroke-width="1"/>')
    art.append(a_w)
    # the wharf and a tall ship in the harbour
    art.append('<rect x="150" y="140" width="240" height="10" fill="#7a5a3a" stroke="#3a2a1a" stroke-width="1"/>')
    for x in range(156, W, 14):
        art.append(f'<rect x="{x}" y="150" width="3" height="10" fill="#3a2a1a"/>')
    sx = 70
    art.append(f'<path d="M{sx - 44},136 L{sx + 50},136 L{sx + 40},150 L{sx - 36},150 Z" fill="#3a2418" stroke="#1a0c06" stroke-width="1.2"/>')
    art.append(f'<path d="M{sx - 40},140 L{sx + 46},140" stroke="#e8c070" stroke-width="1.5"/>')
    for mx, top in ((sx - 22, 74), (sx + 4, 64), (sx + 28, 80)):
        art.append(f'<path d="M{mx},136 L{mx},{top}" stroke="#3a2418" stroke-width="2"/>')
        for k, (y0, y1) in enumerate(((top + 6, top + 24), (top + 28, top + 50))):
            wdt = 11 + k * 3
            art.append(f'<path d="M{mx - wdt},{y0} C{mx - 4},{y0 + 4} {mx + 4},{y0 + 4} {mx + wdt},{y0} '
                       f'L{mx + wdt - 2},{y1} C{mx + 4},{y1 + 3} {mx - 4},{y1 + 3} {mx - wdt + 2},{y1} Z" '
                       f'fill="#fbf6ea" stroke="#8a8070" stroke-width="1"/>')
    art.append(f'<path d="M{sx + 28},80 L{sx + 56},136" stroke="#3a2418" stroke-width="1"/>')
    art.append(f'<path d="M{sx + 4},64 L{sx + 4},56 L{sx + 14},59 L{sx + 4},62" fill="#d8262b" stroke="#d8262b" stroke-width="1"/>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_w, d_dome, d_f]), "\n".join(art))


def virginia():
    d_sky, a_sky = sky([(0, "#5faee8"), (1, "#e4f4ff")])
    d_h1 = grad("hill1", [(0, "#9bd47a"), (1, "#5fa84a")])
    d_h2 = grad("hill2", [(0, "#78c05a"), (1, "#3f8a36")])
    d_h3 = grad("hill3", [(0, "#5aae48"), (1, "#2f7a2c")])
    art = [a_sky]
    for cx, cy, s in ((80, 38, 1.0), (270, 28, 0.8)):
        art.append(f'<g transform="translate({cx} {cy}) scale({s})" fill="#ffffff">'
                   '<ellipse cx="0" cy="6" rx="34" ry="10"/><ellipse cx="-12" cy="-2" rx="16" ry="12"/>'
                   '<ellipse cx="10" cy="-6" rx="18" ry="14"/></g>')
    art.append('<path d="M0,96 C60,70 120,74 180,92 C240,108 300,74 390,84 L390,166 L0,166 Z" fill="url(#hill1)"/>')
    art.append('<path d="M0,124 C70,100 150,104 220,118 C280,130 330,106 390,110 L390,166 L0,166 Z" fill="url(#hill2)"/>')
    # trees along the far hill
    for tx, ty, r in ((40, 84, 10), (56, 82, 8), (150, 86, 9), (320, 80, 11), (340, 82, 8)):
        art.append(f'<rect x="{tx - 1.5}" y="{ty}" width="3" height="10" fill="#5a3a20"/>')
        art.append(f'<circle cx="{tx}" cy="{ty - r * 0.4:.1f}" r="{r}" fill="#2f7a30" stroke="#1f5a20" stroke-width="1"/>')
    # the red barn
    bx, by = 246, 92
    art.append(f'<path d="M{bx},{by + 30} L{bx},{by + 8} L{bx + 20},{by - 6} L{bx + 40},{by + 8} L{bx + 40},{by + 30} Z" '
               f'fill="#b3261e" stroke="#5a120e" stroke-width="1.4"/>')
    art.append(f'<path d="M{bx - 3},{by + 9} L{bx + 20},{by - 8} L{bx + 43},{by + 9}" stroke="#3a3a3a" stroke-width="3" fill="none"/>')
    art.append(f'<rect x="{bx + 13}" y="{by + 14}" width="14" height="16" fill="#f4f0e8"/>')
    art.append(f'<path d="M{bx + 13},{by + 14} L{bx + 27},{by + 30} M{bx + 27},{by + 14} L{bx + 13},{by + 30}" stroke="#b3261e" stroke-width="1.6"/>')
    art.append('<path d="M0,146 C90,128 180,132 260,140 C320,146 360,134 390,132 L390,166 L0,166 Z" fill="url(#hill3)"/>')
    # white paddock fences following the hills
    def fence(pts, post_h, gap):
        rails = []
        for k in (0.25, 0.7):
            rails.append("M" + " L".join(f"{x},{y - post_h * (1 - k):.1f}" for x, y in pts))
        out = [f'<path d="{r}" stroke="#ffffff" stroke-width="2" fill="none"/>' for r in rails]
        for x, y in pts[::gap]:
            out.append(f'<path d="M{x},{y} L{x},{y - post_h}" stroke="#ffffff" stroke-width="2.4"/>')
        return "".join(out)
    pts1 = [(x, 124 - 14 * math.sin(x / 60)) for x in range(0, 230, 10)]
    art.append(fence(pts1, 10, 2))
    pts2 = [(x, 146 - 10 * math.sin((x + 40) / 70)) for x in range(180, 400, 10)]
    art.append(fence(pts2, 12, 2))
    # horses grazing in the paddock
    for hx, hy, col in ((92, 114, "#6a3a1a"), (118, 110, "#2a2220")):
        art.append(f'<g transform="translate({hx} {hy})" fill="{col}"><ellipse cx="0" cy="0" rx="9" ry="4"/>'
                   f'<path d="M6,-2 L13,4 L15,3 L9,-4 Z"/><path d="M-7,2 L-7,9 M-3,2 L-3,9 M4,2 L4,9 M7,2 L7,9" '
                   f'stroke="{col}" stroke-width="1.6"/></g>')
    d_f, a_f = foreground()
    art.append(a_f)
    return svg("\n".join([d_sky, d_h1, d_h2, d_h3, d_f]), "\n".join(art))


def main():
    out = os.path.join(HERE, "..", "venues")
    os.makedirs(out, exist_ok=True)
    for n, draw in enumerate((manhattan, chicago, new_york, st_louis, las_vegas, boston, virginia), start=1):
        with open(os.path.join(out, f"venue{n}.svg"), "w") as fh:
            fh.write(draw())


if __name__ == "__main__":
    main()
