#!/usr/bin/python3
"""Builds the factory external-character font EUDC.TTE from its table.

    /usr/bin/python3 tools/eudc/make_eudc.py [TABLE] [OUTPUT] [SOURCE_FONT]

TABLE (resources/factory/EUDC.txt) lists, per line, a user-defined Shift-JIS
code, the character, its Unicode code points (a base and, for a variant, its
ideographic variation selector) and a note. Each character's glyph is taken
from the installed IPAmj明朝 (Debian's fonts-ipamj-mincho) and placed at the
Private Use code point that Windows maps the code to (F040 -> U+E000). The
glyph is named after the code points it stands for ("u20BB7",
"u9089_uE0110"), so the program knows which typed character to store as that
code. Needs Debian's python3-fonttools.

The result is a derived font of IPAmj明朝 under the IPA Font License
(resources/factory/EUDC-LICENSE.txt); it carries its own name, as the
license requires. To go back to the original glyphs, install IPAmj明朝 and
type the characters with their Unicode code points instead.
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "YuikazaGaiji"
FAMILY_JA = "ゆいかざ外字"


def user_defined_char(code):
    lead, trail = code >> 8, code & 0xFF
    if not (0xF0 <= lead <= 0xF9 and 0x40 <= trail <= 0xFC and trail != 0x7F):
        raise ValueError("not a user-defined code: %04X" % code)
    return 0xE000 + (lead - 0xF0) * 188 + trail - 0x40 - (1 if trail > 0x7F else 0)


def read_table(path):
    rows = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        code = int(fields[0], 16)
        points = [int(p[2:], 16) for p in fields[2].split()]
        if len(points) not in (1, 2):
            raise ValueError("line %d: one character, or one with a selector" % number)
        rows.append((code, points))
    codes = [c for c, _ in rows]
    if len(set(codes)) != len(codes):
        raise ValueError("a code is listed twice")
    return rows


def source_glyph(font, points):
    cmap = font.getBestCmap()
    if len(points) == 1:
        return cmap.get(points[0])
    base, selector = points
    for table in font["cmap"].tables:
        if table.format == 14:
            for b, glyph in table.uvsDict.get(selector, []):
                if b == base:
                    return glyph or cmap.get(base)
    return None


def main():
    table = sys.argv[1] if len(sys.argv) > 1 else "resources/factory/EUDC.txt"
    output = sys.argv[2] if len(sys.argv) > 2 else "resources/factory/EUDC.TTE"
    source_path = sys.argv[3] if len(sys.argv) > 3 else "/usr/share/fonts/truetype/ipamj/ipamjm.ttf"
    source = TTFont(source_path)
    glyph_set = source.getGlyphSet()
    hmtx, vmtx = source["hmtx"], source["vmtx"]
    upem = source["head"].unitsPerEm

    order = [".notdef"]
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    advances = {".notdef": (upem, 0)}
    heights = {".notdef": (upem, 0)}
    cmap = {}
    for code, points in read_table(table):
        name = "_".join("u%04X" % p for p in points)
        src = source_glyph(source, points)
        if src is None:
            raise SystemExit("%s lacks %s" % (source_path, name))
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[src].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(pen)
        order.append(name)
        glyphs[name] = pen.glyph()
        advances[name] = hmtx[src]
        heights[name] = vmtx[src]
        cmap[user_defined_char(code)] = name

    os2 = source["OS/2"]
    fb = FontBuilder(upem, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(advances)
    fb.setupHorizontalHeader(ascent=source["hhea"].ascent, descent=source["hhea"].descent)
    fb.setupVerticalMetrics(heights)
    fb.setupVerticalHeader(ascent=source["vhea"].ascent, descent=source["vhea"].descent)
    notice = ("Glyphs from IPAmj Mincho, Copyright(c) Information-technology Promotion Agency, "
              "Japan (IPA), 2011-2018. Derived font under the IPA Font License v1.0.")
    fb.setupNameTable({
        "familyName": {"en": FAMILY, "ja": FAMILY_JA},
        "styleName": "Regular",
        "copyright": notice,
        "version": "Version 1.0",
        "licenseDescription": "IPA Font License Agreement v1.0",
        "licenseInfoURL": "http://ipafont.ipa.go.jp/ipa_font_license_v1.html",
    })
    fb.setupOS2(sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender,
                sTypoLineGap=os2.sTypoLineGap, usWinAscent=os2.usWinAscent,
                usWinDescent=os2.usWinDescent, ulCodePageRange1=1 << 17)  # JIS/Japan
    # Glyph names stay in the file: they tell which character each one is.
    fb.setupPost(keepGlyphNames=True)
    fb.setupHead(unitsPerEm=upem)
    fb.save(output)
    print("%s: %d characters" % (output, len(cmap)))


if __name__ == "__main__":
    main()
