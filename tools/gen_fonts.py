#!/usr/bin/env python3
"""Turns the console fonts into the C++ glyph tables of the emulated PC.

Regenerate the committed tables (from the repository root) with:

    python3 tools/gen_fonts.py

Inputs (Debian's console fonts, from console-data or kbd; tools/setup.sh installs both):
  /usr/share/consolefonts/alt-8x8.psf.gz      codes 0-127 are the IBM PC ROM 8x8 shapes
  /usr/share/consolefonts/default8x16.psf.gz  the VGA 8x16 shapes
Outputs:
  src/platform/pc/font8x8.cpp   codes 0-127, 8 bytes each
  src/platform/pc/font8x16.cpp  codes 0-255 in code page 437 order, 16 bytes each
One byte per pixel row, top row first, bit 7 the leftmost column.
"""

import gzip
import os
import struct
import subprocess
import sys

FONT_DIR = "/usr/share/consolefonts"
FONT_8X8 = os.path.join(FONT_DIR, "alt-8x8.psf.gz")
FONT_8X16 = os.path.join(FONT_DIR, "default8x16.psf.gz")

# Unicode of code page 437 codes 0-31 and 127 (the graphic shapes the PC shows).
CP437_LOW = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def cp437_unicode(code):
    if code < 32:
        return CP437_LOW[code]
    if code == 127:
        return 0x2302
    return ord(bytes([code]).decode("cp437"))


def read_psf(path):
    """Returns (glyph height, list of glyph byte strings, {unicode: glyph index})."""
    with gzip.open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x36\x04":  # PSF 1
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        table = {}
        if mode & 2:
            pos, index = 4 + count * height, 0
            while pos + 1 < len(data) and index < count:
                (u,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if u == 0xFFFF:
                    index += 1
                elif u != 0xFFFE:  # 0xFFFE starts sequences, which single codes never need
                    table.setdefault(u, index)
        return height, glyphs, table
    if data[:4] == b"\x72\xb5\x4a\x86":  # PSF 2
        _, _, header, flags, count, size, height, width = struct.unpack_from("<8I", data, 0)
        if width != 8:
            sys.exit(f"{path}: glyphs {width} pixels wide, expected 8")
        glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
        table = {}
        if flags & 1:
            pos, index = header + count * size, 0
            while pos < len(data) and index < count:
                b = data[pos]
                if b == 0xFF:
                    index += 1
                    pos += 1
                    continue
                if b == 0xFE:  # sequence: skip to the end of this glyph's entry
                    while pos < len(data) and data[pos] != 0xFF:
                        pos += 1
                    continue
                length = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                table.setdefault(ord(data[pos:pos + length].decode("utf-8")), index)
                pos += length
        return height, glyphs, table
    sys.exit(f"{path}: not a PSF font")


def glyph_rows(glyph, height):
    return list(glyph[:height])


def show(rows):
    return "\n".join("".join("#" if r & (0x80 >> k) else "." for k in range(8)) for r in rows)


def check(name, rows, expected):
    if rows != expected:
        sys.exit(f"{name}: unexpected glyph\n{show(rows)}\nexpected\n{show(expected)}")


def build_8x8():
    height, glyphs, _ = read_psf(FONT_8X8)
    if height != 8 or len(glyphs) < 128:
        sys.exit(f"{FONT_8X8}: expected at least 128 glyphs of 8 rows")
    table = [glyph_rows(glyphs[c], 8) for c in range(128)]
    # A few IBM PC ROM shapes, to catch a font that is not the expected one.
    check("8x8 'A'", table[0x41], [0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00])
    check("8x8 code 7", table[7], [0x00, 0x00, 0x18, 0x3C, 0x3C, 0x18, 0x00, 0x00])
    return table


def build_8x16():
    height, glyphs, table = read_psf(FONT_8X16)
    if height != 16:
        sys.exit(f"{FONT_8X16}: expected glyphs of 16 rows")
    result = []
    for code in range(256):
        u = cp437_unicode(code)
        if table:
            if u in table:
                index = table[u]
            elif code == 0:
                result.append([0] * 16)  # the NUL cell shows as a blank
                continue
            else:
                sys.exit(f"{FONT_8X16}: no glyph for code page 437 code {code:#04x} (U+{u:04X})")
        else:
            index = code  # no table: trust the font to be in code page 437 order
        result.append(glyph_rows(glyphs[index], 16))
    # Shapes that tell code page 437 order from others.
    if not any(result[0xC9][5:]) or result[0xC9][15] == 0:
        sys.exit("8x16: code 0xC9 is not a double box corner")
    check("8x16 code 0x1A", result[0x1A][5:10], [0x18, 0x0C, 0xFE, 0x0C, 0x18])
    check("8x16 code 0xAF", result[0xAF][5:10], [0xD8, 0x6C, 0x36, 0x6C, 0xD8])
    return result


def write_table(path, comment, name, func, rows_per_glyph, table):
    lines = [
        "// Generated by tools/gen_fonts.py; do not edit.",
        f"// {comment}",
        '#include "platform/pc/fonts.h"',
        "",
        "namespace lobemap {",
        "",
        "namespace {",
        f"constexpr std::uint8_t {name}[{len(table)}][{rows_per_glyph}] = {{",
    ]
    for code, rows in enumerate(table):
        body = ", ".join(f"0x{r:02X}" for r in rows)
        lines.append(f"    {{{body}}},  // {code:#04x}")
    lines += [
        "};",
        f"constexpr std::uint8_t kBlank[{rows_per_glyph}] = {{}};",
        "}  // namespace",
        "",
        f"const std::uint8_t* {func}(int code) {{",
        f"  return code >= 0 && code < {len(table)} ? {name}[code] : kBlank;",
        "}",
        "",
        "}  // namespace lobemap",
        "",
    ]
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))
    # The tables are committed in the project's format like every other file.
    subprocess.run(["clang-format", "-i", path], check=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "src", "platform", "pc")
    write_table(os.path.join(out, "font8x8.cpp"),
                "IBM PC ROM 8 x 8 shapes, codes 0-127 (from console-data's alt-8x8).",
                "kFont8x8", "Glyph8x8", 8, build_8x8())
    write_table(os.path.join(out, "font8x16.cpp"),
                "VGA 8 x 16 shapes in code page 437 order (from default8x16).",
                "kFont8x16", "Glyph8x16", 16, build_8x16())


if __name__ == "__main__":
    main()
