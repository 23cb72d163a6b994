#!/usr/bin/env python3
"""Compares the pixels of two PNG files (as ZOLTRANE writes them: not
interlaced, palette or grey or true colour) and prints where they differ.

Usage: png_difference.py A.png B.png
Prints the size of each picture, the number of pixels that differ, the box
around them and the first few of them with their values. Exit status 0 when
the pixels agree, 1 when they differ, 2 when a file cannot be read.
"""

import struct
import sys
import zlib


class NotReadable(Exception):
    pass


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise NotReadable("not a PNG file")
    at = 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def pixels(path):
    """Width, height and the rows of pixel values (tuples for colour pictures)."""
    with open(path, "rb") as f:
        data = f.read()
    header, compressed, palette = None, b"", None
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"PLTE":
            palette = body
    if header is None:
        raise NotReadable("no header")
    width, height, depth, colour, _, _, interlace = header
    if interlace:
        raise NotReadable("interlaced")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bits = depth * channels
    stride = (width * bits + 7) // 8
    step = max(1, bits // 8)
    raw = zlib.decompress(compressed)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                row[i] = (row[i] + paeth(left, up, corner)) & 255
        previous = row
        if bits < 8:
            per_byte = 8 // bits
            mask = (1 << bits) - 1
            values = [(row[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & mask for x in range(width)]
        else:
            values = [tuple(row[x * step:(x + 1) * step]) for x in range(width)]
        rows.append(values)
    return width, height, rows, palette


def main():
    if len(sys.argv) != 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        a = pixels(sys.argv[1])
        b = pixels(sys.argv[2])
    except (OSError, NotReadable, zlib.error, KeyError, struct.error) as e:
        print("cannot read the pictures: %s" % e)
        return 2
    if a[:2] != b[:2]:
        print("sizes differ: %d x %d and %d x %d" % (a[0], a[1], b[0], b[1]))
        return 1
    width, height = a[:2]
    differing = [(x, y, a[2][y][x], b[2][y][x]) for y in range(height) for x in range(width)
                 if a[2][y][x] != b[2][y][x]]
    palettes_agree = a[3] == b[3]
    if not differing:
        print("%d x %d pixels agree%s" % (width, height, "" if palettes_agree else "; the palettes differ"))
        return 0 if palettes_agree else 1
    xs = [d[0] for d in differing]
    ys = [d[1] for d in differing]
    print("%d of %d x %d pixels differ, within x %d-%d, y %d-%d%s" % (
        len(differing), width, height, min(xs), max(xs), min(ys), max(ys),
        "" if palettes_agree else "; the palettes differ"))
    for x, y, va, vb in differing[:8]:
        print("  pixel (%d, %d): %s against %s" % (x, y, va, vb))
    return 1


if __name__ == "__main__":
    sys.exit(main())
