#!/usr/bin/env python3
"""Draws the program icon: 32 x 32 pixels in the 16 classic Windows colours.

The picture is a small copy of the program's own window: a raised grey tile
holding the navy input field with a yellow "T" and the green output field
with the code of "T", 00001, in white. It is written as an indexed PNG
(4 bits per pixel, one palette entry transparent) for Linux and as a 16-colour
ICO with a transparency mask for Windows.

Only the standard library is used, so the icon can be rebuilt anywhere:

    python3 packaging/make_icon.py [output-folder]

The output is byte-for-byte repeatable; the committed PNG and ICO are its
output.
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


def Draw():
    """Returns the picture as 32 rows of 32 palette indices."""
    img = [[CLEAR] * SIZE for _ in range(SIZE)]

    def Fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                img[y][x] = colour

    def Frame(x0, y0, x1, y1, top_left, bottom_right):
        Fill(x0, y0, x1, y0, top_left)
        Fill(x0, y0, x0, y1, top_left)
        Fill(x0, y1, x1, y1, bottom_right)
        Fill(x1, y0, x1, y1, bottom_right)

    # Raised tile in the button-face grey, with rounded corners.
    Fill(0, 0, 31, 31, SILVER)
    Frame(0, 0, 31, 31, WHITE, BLACK)
    Frame(1, 1, 30, 30, SILVER, GREY)
    for x, y in [(0, 0), (31, 0), (0, 31), (31, 31)]:
        img[y][x] = CLEAR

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
            for dx, pixel in enumerate(row):
                if pixel == "#":
                    img[22 + dy][left + dx] = WHITE
        left += 4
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


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.abspath(__file__))
    img = Draw()
    with open(os.path.join(out_dir, "tavik-codierung.png"), "wb") as f:
        f.write(PngBytes(img))
    with open(os.path.join(out_dir, "tavik-codierung.ico"), "wb") as f:
        f.write(IcoBytes(img))


if __name__ == "__main__":
    main()
