#!/usr/bin/env python3
"""Converts the printable ASCII glyphs of an 8 x 14 PSF1 console font into the
C++ data file zoltrane/font8x14.cpp. Run once; the output is committed.

    python3 zoltrane/tools/psf_to_cpp.py \
        /usr/share/consolefonts/Lat15-Fixed14.psf.gz > zoltrane/font8x14.cpp

The glyph of each character is found through the font's Unicode table, so the
font's own glyph order does not matter.
"""
import gzip
import struct
import sys

FIRST, LAST = 0x20, 0x7E


def load(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        data = f.read()
    if data[0:2] != b"\x36\x04":
        sys.exit("not a PSF1 font: " + path)
    mode, height = data[2], data[3]
    if height != 14:
        sys.exit("glyphs are %d rows high, 14 wanted" % height)
    count = 512 if mode & 0x01 else 256
    glyphs = data[4:4 + count * height]
    table = {}
    if mode & 0x02:
        rest = data[4 + count * height:]
        values = struct.unpack("<%dH" % (len(rest) // 2), rest[: len(rest) // 2 * 2])
        glyph, in_sequence = 0, False
        for v in values:
            if v == 0xFFFF:
                glyph, in_sequence = glyph + 1, False
            elif v == 0xFFFE:
                in_sequence = True
            elif not in_sequence:
                table.setdefault(v, glyph)
    else:
        table = {c: c for c in range(count)}
    return glyphs, table


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: psf_to_cpp.py FONT.psf[.gz]")
    path = sys.argv[1]
    glyphs, table = load(path)
    name = path.rsplit("/", 1)[-1]
    out = []
    out.append("// The 8 x 14 glyphs of the chart screen's text layer, printable ASCII 32..126.")
    out.append("// Generated once by zoltrane/tools/psf_to_cpp.py from %s" % name)
    out.append("// of Debian's console-setup-linux package. That font is built from the X11")
    out.append("// \"Fixed\" 7x14 bitmap font, which is in the public domain (Debian's")
    out.append("// copyright.fonts of console-setup: \"Public domain. Donated ... by")
    out.append("// H. Kagotani, BIZNET Poland, Inc., Dmitry Yu. Bolkhovityanov, Thomas Bagli,")
    out.append("// PCS Computer Systeme - West Germany, Takahashi N., Mark J. Reed,")
    out.append("// P. Peterlin, Mark Leisher, Roman Czyborra, Kosta Kostis and others\").")
    out.append("// Each glyph is 14 rows from the top; bit 7 of a row is the leftmost pixel.")
    out.append('#include "font8x14.h"')
    out.append("")
    out.append("namespace nav {")
    out.append("")
    out.append("const unsigned char kFont8x14[kFontGlyphs][kGlyphRows] = {")
    for code in range(FIRST, LAST + 1):
        if code not in table:
            sys.exit("font has no glyph for %r" % chr(code))
        g = table[code]
        rows = glyphs[g * 14:(g + 1) * 14]
        text = ", ".join("0x%02X" % b for b in rows)
        shown = chr(code).replace("\\", "backslash")
        out.append("    {%s},  // %s" % (text, "space" if code == 0x20 else shown))
    out.append("};")
    out.append("")
    out.append("}  // namespace nav")
    print("\n".join(out))


if __name__ == "__main__":
    main()
