#!/usr/bin/python3
# Draws the ten race horses with their jockeys, two gallop frames each, into assets/horses/.
# Needs python3-fonttools (the start numbers are font outlines, not live text).
import os

from glyphs import DEJAVU_BOLD, text_path

OUTLINE = "#1a1410"
HOOF = "#2e2a27"
SKIN = "#f0c8a0"
BREECHES = "#f4f4f0"
BOOT = "#1c1c1c"

# Start number -> silk (and saddle cloth) colour, number colour, coat, mane/points, socks.
# Cloth colours follow the usual track order, so a punter knows "1 red, 2 white, 3 blue ...".
FIELD = {
    1: dict(silk="#d8262b", num="#ffffff", coat="#8e4b22", mane="#1f1510", points=True, socks="", blaze=False),
    2: dict(silk="#f6f6f2", num="#111111", coat="#2b2522", mane="#120e0c", points=False, socks="", blaze=True),
    3: dict(silk="#1f5fd6", num="#ffffff", coat="#b9602c", mane="#8a3f18", points=False, socks="nf", blaze=True),
    4: dict(silk="#ffd21f", num="#111111", coat="#5b311a", mane="#150e0a", points=True, socks="", blaze=False),
    5: dict(silk="#3fd05a", num="#ffffff", coat="#a7a7a3", mane="#ececea", points=False, socks="", blaze=False),
    6: dict(silk="#1e1e1e", num="#ffd21f", coat="#d9a94c", mane="#f6ead0", points=False, socks="nh", blaze=True),
    7: dict(silk="#ff8a1c", num="#111111", coat="#dcdcd8", mane="#f8f8f6", points=False, socks="", blaze=False),
    8: dict(silk="#ff7eb8", num="#111111", coat="#a4662f", mane="#21160f", points=True, socks="nh", blaze=True),
    9: dict(silk="#1cc6c1", num="#111111", coat="#caa063", mane="#1e1611", points=True, socks="", blaze=False),
    10: dict(silk="#7a3fc2", num="#ffffff", coat="#6b6e76", mane="#17171a", points=True, socks="", blaze=False),
}


def mix(c, factor):
    """Lighter (factor > 1) or darker (factor < 1) shade of a #rrggbb colour."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        f = factor - 1
        r, g, b = (round(v + (255 - v) * f) for v in (r, g, b))
    else:
        r, g, b = (round(v * factor) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


# Leg joints, top (hidden in the body) to toe. "a": legs stretched, "b": legs gathered.
LEGS = {
    "a": {
        "far_hind": [(190, 180), (198, 222), (136, 258), (104, 306), (94, 330)],
        "far_fore": [(345, 182), (362, 226), (402, 266), (430, 306), (446, 328)],
        "near_hind": [(168, 172), (172, 216), (106, 250), (62, 290), (40, 301)],
        "near_fore": [(362, 180), (386, 222), (434, 254), (478, 280), (502, 296)],
    },
    "b": {
        "far_hind": [(190, 180), (214, 222), (186, 266), (226, 326), (248, 340)],
        "far_fore": [(345, 182), (352, 228), (348, 276), (356, 326), (374, 342)],
        "near_hind": [(168, 172), (204, 218), (172, 262), (236, 306), (260, 314)],
        "near_fore": [(362, 180), (372, 224), (398, 266), (356, 290), (346, 310)],
    },
}
# Width of each leg segment: arm/thigh, forearm/gaskin, cannon, pastern.
LEG_W = [40, 26, 15, 14]
HIND_W = [50, 30, 16, 14]

BODY = ("M392,178 C400,160 420,138 450,112 C462,120 482,132 504,141 "
        "C514,144 524,140 529,132 C534,124 533,113 526,107 "
        "C514,92 500,74 488,60 C484,54 478,48 472,45 "
        "C458,44 444,50 434,58 C404,80 372,100 338,112 "
        "C310,122 275,130 245,128 C210,126 180,113 150,115 "
        "C124,117 107,140 109,165 C111,190 124,210 146,222 "
        "C182,233 250,235 310,230 C345,227 366,219 381,204 "
        "C388,197 391,188 392,178 Z")

TAIL = {
    "a": ("M124,126 C96,112 58,116 26,140 C44,141 40,152 20,170 C42,168 46,176 30,192 "
          "C70,180 100,162 118,150 Z"),
    "b": ("M124,126 C94,118 60,130 34,160 C52,158 46,170 28,190 C50,186 52,196 40,212 "
          "C78,194 104,168 118,150 Z"),
}

MANE = {
    "a": ("M468,44 C452,36 430,46 408,64 L392,66 L396,78 L374,84 L378,96 L352,100 L358,110 "
          "L338,112 C372,100 404,80 434,58 C444,50 458,44 468,44 Z"),
    "b": ("M468,44 C452,34 428,42 406,58 L390,58 L394,72 L372,76 L376,90 L350,94 L356,106 "
          "L338,112 C372,100 404,80 434,58 C444,50 458,44 468,44 Z"),
}


def seg_path(p, q):
    return "M%d,%d L%d,%d" % (p[0], p[1], q[0], q[1])


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def leg(points, coat, lower, sock, outline_only=False, fill_only=False, widths=LEG_W):
    """One leg as round-capped strokes: a dark outline pass, then the colour pass."""
    out = []
    if not fill_only:
        for i in range(4):
            out.append('<path d="%s" stroke="%s" stroke-width="%d" stroke-linecap="round" fill="none"/>'
                       % (seg_path(points[i], points[i + 1]), OUTLINE, widths[i] + 7))
    if not outline_only:
        for i in range(4):
            colour = coat if i < 2 else lower
            out.append('<path d="%s" stroke="%s" stroke-width="%d" stroke-linecap="round" fill="none"/>'
                       % (seg_path(points[i], points[i + 1]), colour, widths[i]))
        if sock:
            s = lerp(points[2], points[3], 0.45)
            out.append('<path d="M%.1f,%.1f L%d,%d L%.1f,%.1f" stroke="%s" stroke-width="15" '
                       'stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
                       % (s[0], s[1], points[3][0], points[3][1], *lerp(points[3], points[4], 0.4), sock))
        h0 = lerp(points[3], points[4], 0.5)
        out.append('<path d="M%.1f,%.1f L%d,%d" stroke="%s" stroke-width="17" stroke-linecap="round" fill="none"/>'
                   % (h0[0], h0[1], points[4][0], points[4][1], HOOF))
    return "\n".join(out)


def number_path(n):
    size = 76 if n < 10 else 68
    stretch = 1.0 if n < 10 else 0.74
    return text_path(str(n), DEJAVU_BOLD, 260, 197, size, anchor="middle", stretch=stretch)


def horse(n, frame, pid):
    """Defs and drawing of horse n in one frame, in a 540 x 360 box; pid keeps ids unique."""
    f = FIELD[n]
    coat, mane = f["coat"], f["mane"]
    far = mix(coat, 0.68)
    lower = mane if f["points"] else coat
    far_lower = mix(lower, 0.7) if f["points"] else far
    white = "#f4f2ee"
    defs = f"""
  <linearGradient id="{pid}coat" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="{mix(coat, 1.28)}"/>
   <stop offset="0.45" stop-color="{coat}"/>
   <stop offset="1" stop-color="{mix(coat, 0.72)}"/>
  </linearGradient>
  <radialGradient id="{pid}sheen" cx="0.5" cy="0.5" r="0.5">
   <stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>
   <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="{pid}silk" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="{mix(f['silk'], 1.3)}"/>
   <stop offset="0.55" stop-color="{f['silk']}"/>
   <stop offset="1" stop-color="{mix(f['silk'], 0.75)}"/>
  </linearGradient>
  <linearGradient id="{pid}cloth" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="{mix(f['silk'], 1.15)}"/>
   <stop offset="1" stop-color="{mix(f['silk'], 0.82)}"/>
  </linearGradient>"""
    legs = LEGS[frame]
    socks = f["socks"]
    g = []
    # far side first, in shade
    g.append(leg(legs["far_hind"], far, far_lower, "", widths=HIND_W))
    g.append(leg(legs["far_fore"], far, far_lower, ""))
    g.append(f'<path d="{TAIL[frame]}" fill="{mane}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
    g.append(f'<path d="M118,136 C96,136 70,146 46,166" stroke="{mix(mane, 0.7)}" stroke-width="4" fill="none" '
             f'stroke-linecap="round"/>')
    g.append(leg(legs["near_hind"], coat, lower, "", outline_only=True, widths=HIND_W))
    g.append(leg(legs["near_fore"], coat, lower, "", outline_only=True))
    # far ear, then the body
    g.append(f'<path d="M460,50 L458,26 L472,44 Z" fill="{far}" stroke="{OUTLINE}" stroke-width="4" '
             f'stroke-linejoin="round"/>')
    g.append(f'<path d="{BODY}" fill="url(#{pid}coat)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
    g.append(leg(legs["near_hind"], mix(coat, 0.9), lower, white if "h" in socks else "", fill_only=True, widths=HIND_W))
    g.append(leg(legs["near_fore"], mix(coat, 0.9), lower, white if "f" in socks else "", fill_only=True))
    # muscle: quarters and shoulder catch the light
    g.append(f'<ellipse cx="172" cy="160" rx="58" ry="42" fill="url(#{pid}sheen)"/>')
    g.append(f'<ellipse cx="366" cy="150" rx="36" ry="40" fill="url(#{pid}sheen)"/>')
    g.append(f'<path d="M132,196 C150,172 178,160 204,166" stroke="{mix(coat, 0.7)}" stroke-width="4" fill="none" '
             f'stroke-linecap="round" stroke-opacity="0.7"/>')
    g.append(f'<path d="M348,126 C360,150 372,176 376,200" stroke="{mix(coat, 0.7)}" stroke-width="4" fill="none" '
             f'stroke-linecap="round" stroke-opacity="0.7"/>')
    # head: near ear, mane, blaze, eye, nostril, bridle
    g.append(f'<path d="M468,50 L470,22 L484,46 Z" fill="{coat}" stroke="{OUTLINE}" stroke-width="4" '
             f'stroke-linejoin="round"/>')
    g.append(f'<path d="{MANE[frame]}" fill="{mane}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
    g.append(f'<path d="M478,50 C470,54 466,62 470,70 C474,62 478,58 484,56 Z" fill="{mane}"/>')
    if f["blaze"]:
        g.append(f'<path d="M488,66 C500,82 514,98 524,112 C520,116 516,114 512,110 C502,96 492,82 484,70 Z" '
                 f'fill="{white}"/>')
    g.append(f'<ellipse cx="486" cy="78" rx="6" ry="5" fill="{OUTLINE}"/>')
    g.append('<circle cx="484" cy="76" r="1.8" fill="#ffffff"/>')
    g.append(f'<ellipse cx="521" cy="118" rx="4" ry="5.5" fill="{OUTLINE}" transform="rotate(-30 521 118)"/>')
    g.append(f'<path d="M512,136 C518,137 524,135 527,132" stroke="{OUTLINE}" stroke-width="3" fill="none"/>')
    g.append(f'<path d="M470,52 C476,80 490,110 505,134 M494,98 C504,96 514,94 524,98" stroke="#3a2418" '
             f'stroke-width="4" fill="none" stroke-linecap="round"/>')
    # saddle cloth with the start number, and the saddle
    g.append(f'<path d="M204,124 C240,131 284,127 318,120 L320,200 C308,212 296,214 284,214 L220,214 '
             f'C208,214 204,207 204,198 Z" fill="url(#{pid}cloth)" stroke="{OUTLINE}" stroke-width="4" '
             f'stroke-linejoin="round"/>')
    g.append(f'<path d="M212,132 C244,138 280,134 310,128 L312,196 C302,205 292,206 284,206 L222,206 '
             f'C215,206 212,202 212,196 Z" fill="none" stroke="{f["num"]}" stroke-width="2.5" stroke-opacity="0.8"/>')
    g.append(f'<path d="{number_path(n)}" fill="{f["num"]}"/>')
    g.append(f'<path d="M244,122 C262,110 296,108 318,116 C300,124 268,128 244,122 Z" fill="#4a2e1c" '
             f'stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    # jockey: leg, torso, arm, head; drawn a size up so the silks still read on a small track
    g.append('<g transform="translate(300 118) scale(1.2) translate(-300 -118)">')
    g.append(f'<path d="M294,100 L338,132" stroke="{OUTLINE}" stroke-width="31" stroke-linecap="round"/>')
    g.append(f'<path d="M338,132 L312,168" stroke="{OUTLINE}" stroke-width="25" stroke-linecap="round"/>')
    g.append(f'<path d="M294,100 L338,132" stroke="{BREECHES}" stroke-width="24" stroke-linecap="round"/>')
    g.append(f'<path d="M340,138 L312,168" stroke="{BOOT}" stroke-width="18" stroke-linecap="round"/>')
    g.append(f'<path d="M300,172 L326,170" stroke="#9aa0a6" stroke-width="5" stroke-linecap="round"/>')
    g.append(f'<path d="M276,104 C276,80 304,60 340,52 C360,48 376,56 378,72 C380,88 364,98 346,104 '
             f'C330,110 312,118 298,118 C284,118 276,114 276,104 Z" fill="url(#{pid}silk)" stroke="{OUTLINE}" '
             f'stroke-width="4.5" stroke-linejoin="round"/>')
    g.append(f'<path d="M356,68 L384,98 L414,110" stroke="{OUTLINE}" stroke-width="21" stroke-linecap="round" '
             f'stroke-linejoin="round" fill="none"/>')
    g.append(f'<path d="M356,68 L384,98 L410,109" stroke="{f["silk"]}" stroke-width="14" stroke-linecap="round" '
             f'stroke-linejoin="round" fill="none"/>')
    g.append(f'<circle cx="416" cy="111" r="8" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="3"/>')
    g.append(f'<circle cx="392" cy="48" r="19" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="4"/>')
    g.append(f'<path d="M372,46 C372,28 384,22 396,24 C408,26 414,36 412,46 L426,48 C424,52 418,52 410,51 '
             f'L374,50 Z" fill="{f["num"] if f["silk"] != "#f6f6f2" else "#d8262b"}" stroke="{OUTLINE}" '
             f'stroke-width="4" stroke-linejoin="round"/>')
    g.append(f'<path d="M380,34 C386,28 394,27 400,29" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3" '
             f'fill="none" stroke-linecap="round"/>')
    g.append('</g>')
    g.append(f'<path d="M440,112 C466,124 490,130 508,132" stroke="#3a2418" stroke-width="3" fill="none"/>')
    return defs, "\n".join(g)


def horse_svg(n, frame):
    defs, body = horse(n, frame, "h")
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="540" height="360" viewBox="0 0 540 360">\n'
            f'<defs>{defs}\n</defs>\n{body}\n</svg>\n')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "horses")
    os.makedirs(out, exist_ok=True)
    for n in FIELD:
        for frame in "ab":
            with open(os.path.join(out, f"horse{n}{frame}.svg"), "w") as fh:
                fh.write(horse_svg(n, frame))


if __name__ == "__main__":
    main()
