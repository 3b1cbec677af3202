#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program icon: 32 x 32 pixels in the 16 classic Windows colours.

The picture is a small copy of the program's own window: a raised grey tile
holding the navy input field with a yellow "T" and the green output field
with the code of "T", 00001, in white. It is written as an indexed PNG
(4 bits per pixel, one palette entry transparent) for Linux and as a 16-colour
ICO with a transparency mask for Windows; these two are what the window and
the task bar show.

For the desktop's icon theme the same design is also written as a scalable
SVG (one rectangle per drawing step, on the 32-unit grid) and as PNGs of the
sizes desktops ask for, each the SVG's exact area-weighted rendering: the
multiples of 32 stay sharp, the other sizes are its smooth reduction or
enlargement.

Only the standard library is used, so the icons can be rebuilt anywhere:

    python3 packaging/make_icon.py [output-folder]

The output is byte-for-byte repeatable; the committed PNG, ICO and icons/
folder are its output, so the build needs no image tool.
"""

import os
import struct
import sys
import zlib

SIZE = 32

# The 16 colours of the classic Windows palette, in their usual order.
PALETTE = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 maroon
    (0, 128, 0),      # 2 green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 fuchsia: unused, serves as the PNG's transparent entry
    (0, 255, 255),    # 14 aqua
    (255, 255, 255),  # 15 white
]
BLACK, MAROON, GREEN, OLIVE, NAVY = 0, 1, 2, 3, 4
TEAL, SILVER, GREY, YELLOW, WHITE = 6, 7, 8, 11, 15
CLEAR = 13

# 3 x 5 pixel digits; '#' is a set pixel.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
}


def Steps():
    """The design: filled rectangles (x0, y0, x1, y1 inclusive, colour) in
    drawing order on the 32 x 32 grid, and the corner pixels left clear."""
    steps = []

    def Fill(x0, y0, x1, y1, colour):
        steps.append((x0, y0, x1, y1, colour))

    def Frame(x0, y0, x1, y1, top_left, bottom_right):
        Fill(x0, y0, x1, y0, top_left)
        Fill(x0, y0, x0, y1, top_left)
        Fill(x0, y1, x1, y1, bottom_right)
        Fill(x1, y0, x1, y1, bottom_right)

    # Raised tile in the button-face grey, with rounded corners.
    Fill(0, 0, 31, 31, SILVER)
    Frame(0, 0, 31, 31, WHITE, BLACK)
    Frame(1, 1, 30, 30, SILVER, GREY)
    corners = [(0, 0), (31, 0), (0, 31), (31, 31)]

    # Input field: navy, sunken, with a yellow "T" and its olive shadow.
    Frame(3, 3, 28, 18, GREY, WHITE)
    Fill(4, 4, 27, 17, NAVY)
    Fill(8, 7, 24, 9, OLIVE)     # shadow of the bar
    Fill(15, 10, 17, 16, OLIVE)  # shadow of the stem
    Fill(7, 6, 23, 8, YELLOW)    # bar
    Fill(14, 9, 16, 15, YELLOW)  # stem

    # Output field: green, sunken, with the code of "T" in white.
    Frame(3, 20, 28, 28, GREY, WHITE)
    Fill(4, 21, 27, 27, GREEN)
    left = 6
    for digit in "00001":
        for dy, row in enumerate(GLYPHS[digit]):
            # One rectangle per run of set pixels in the glyph's row.
            dx = 0
            while dx < len(row):
                if row[dx] == "#":
                    end = dx
                    while end + 1 < len(row) and row[end + 1] == "#":
                        end += 1
                    Fill(left + dx, 22 + dy, left + end, 22 + dy, WHITE)
                    dx = end
                dx += 1
        left += 4
    return steps, corners


def Draw():
    """Returns the picture as 32 rows of 32 palette indices."""
    img = [[CLEAR] * SIZE for _ in range(SIZE)]
    steps, corners = Steps()
    for x0, y0, x1, y1, colour in steps:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                img[y][x] = colour
    for x, y in corners:
        img[y][x] = CLEAR
    return img


def Chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def PngBytes(img):
    """An indexed PNG, 4 bits per pixel, 16 palette entries, one transparent."""
    raw = bytearray()
    for row in img:
        raw.append(0)  # filter type: none
        for x in range(0, SIZE, 2):
            raw.append(row[x] << 4 | row[x + 1])
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    alpha = bytes(0 if i == CLEAR else 255 for i in range(CLEAR + 1))
    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", header) +
            Chunk(b"PLTE", palette) + Chunk(b"tRNS", alpha) +
            Chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + Chunk(b"IEND", b""))


def IcoBytes(img):
    """A classic 16-colour icon: a 4-bit bitmap and a 1-bit transparency mask."""
    colour_rows = []
    mask_rows = []
    for row in reversed(img):  # bitmaps are stored bottom-up
        pixels = [BLACK if p == CLEAR else p for p in row]
        colour_rows.append(bytes(pixels[x] << 4 | pixels[x + 1]
                                 for x in range(0, SIZE, 2)))
        bits = 0
        for p in row:
            bits = bits << 1 | (p == CLEAR)
        mask_rows.append(struct.pack(">I", bits))  # 32 bits: one row, no padding
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    bitmap = b"".join(colour_rows) + b"".join(mask_rows)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                       len(bitmap), 0, 0, 16, 0)
    image = info + palette + bitmap
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image),
                        len(directory) + 16)
    return directory + entry + image


# The icon theme's fixed sizes besides 32, whose folder gets the indexed PNG
# itself.
THEME_SIZES = [16, 22, 24, 48, 64, 128, 256]


def Hex(colour):
    return "#%02x%02x%02x" % PALETTE[colour]


def SvgText():
    """The design as SVG: the tile's outline, corners cut, clips every step."""
    steps, corners = Steps()
    assert sorted(corners) == [(0, 0), (0, 31), (31, 0), (31, 31)]
    outline = ("M1 0H31V1H32V31H31V32H1V31H0V1H1Z")
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
        'viewBox="0 0 32 32">',
        '  <title>Tavik-Codierung</title>',
        '  <clipPath id="tile"><path d="%s"/></clipPath>' % outline,
        '  <g clip-path="url(#tile)">',
    ]
    for x0, y0, x1, y1, colour in steps:
        lines.append('    <rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                     % (x0, y0, x1 - x0 + 1, y1 - y0 + 1, Hex(colour)))
    lines += ['  </g>', '</svg>', '']
    return "\n".join(lines)


def Resample(img, size):
    """The picture at size x size pixels, RGBA rows: every pixel gets the
    area-weighted mean of the design pixels it covers (alpha-weighted), which
    is the exact rendering of the SVG at that size."""
    scale = SIZE / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            totals = [0.0, 0.0, 0.0, 0.0]
            x_start, x_end = px * scale, (px + 1) * scale
            y_start, y_end = py * scale, (py + 1) * scale
            for y in range(int(y_start), min(SIZE, int(-(-y_end // 1)))):
                height = min(y_end, y + 1) - max(y_start, y)
                for x in range(int(x_start), min(SIZE, int(-(-x_end // 1)))):
                    area = height * (min(x_end, x + 1) - max(x_start, x))
                    if area <= 0 or img[y][x] == CLEAR:
                        continue
                    r, g, b = PALETTE[img[y][x]]
                    totals[0] += area * r
                    totals[1] += area * g
                    totals[2] += area * b
                    totals[3] += area
            coverage = totals[3] / (scale * scale)
            if totals[3] == 0:
                row += bytes(4)
            else:
                row += bytes(min(255, int(c / totals[3] + 0.5)) for c in totals[:3])
                row.append(min(255, int(coverage * 255 + 0.5)))
        rows.append(bytes(row))
    return rows


def RgbaPngBytes(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + row for row in rows)  # filter type: none
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", header) +
            Chunk(b"IDAT", zlib.compress(raw, 9)) + Chunk(b"IEND", b""))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.abspath(__file__))
    img = Draw()
    with open(os.path.join(out_dir, "tavik-codierung.png"), "wb") as f:
        f.write(PngBytes(img))
    with open(os.path.join(out_dir, "tavik-codierung.ico"), "wb") as f:
        f.write(IcoBytes(img))

    # For the icon theme's <size>x<size>/apps and scalable/apps folders.
    theme_dir = os.path.join(out_dir, "icons")
    for size in THEME_SIZES:
        folder = os.path.join(theme_dir, "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "tavik-codierung.png"), "wb") as f:
            f.write(RgbaPngBytes(Resample(img, size)))
    folder = os.path.join(theme_dir, "scalable")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tavik-codierung.svg"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(SvgText())


if __name__ == "__main__":
    main()
