# Turns text into SVG path outlines, so the pictures never depend on the fonts installed.
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
DEJAVU_BOLD_OBLIQUE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"

_fonts = {}


def _font(path):
    if path not in _fonts:
        _fonts[path] = TTFont(path)
    return _fonts[path]


def text_width(text, font_file, size, spacing=0.0):
    font = _font(font_file)
    scale = size / font["head"].unitsPerEm
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    return sum(hmtx[cmap[ord(c)]][0] * scale for c in text) + spacing * (len(text) - 1)


def text_path(text, font_file, x, y, size, anchor="middle", skew=0.0, spacing=0.0, stretch=1.0):
    """Outline of `text` with its baseline at y; anchor is start, middle or end.
    skew slants it (0.2 is a fair italic); stretch widens or narrows it."""
    font = _font(font_file)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    scale = size / font["head"].unitsPerEm
    width = text_width(text, font_file, size, spacing) * stretch
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    pen = SVGPathPen(glyphs, ntos=lambda v: ("%.2f" % v).rstrip("0").rstrip("."))
    cursor = x
    for c in text:
        name = cmap[ord(c)]
        # font units are y-up; the picture is y-down
        t = (scale * stretch, 0, skew * scale, -scale, cursor, y)
        glyphs[name].draw(TransformPen(pen, t))
        cursor += hmtx[name][0] * scale * stretch + spacing * stretch
    return pen.getCommands()
