#!/usr/bin/env python3
"""Draws the program's icon: two crossing line segments with a rectangle on
their crossing point. Writes src/win32/m716.ico (16, 24, 32 and 48 pixels,
32-bit colour with alpha), pixel by pixel so that small sizes stay sharp."""
import struct
import sys
from pathlib import Path

LINE = (40, 40, 40, 255)
RECT = (215, 25, 25, 255)


def draw(size):
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    t = max(1, size // 16)  # stroke width

    def dot(x, y, c):
        for dy in range(t):
            for dx in range(t):
                xx, yy = x + dx, y + dy
                if 0 <= xx < size and 0 <= yy < size:
                    px[yy][xx] = c

    def line(x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    m = size - t
    # a gentle and a steep segment, crossing near the middle
    line(0, m * 3 // 4, m, m // 4, LINE)
    line(m // 4, 0, m * 3 // 5, m, LINE)
    # the rectangle centred on their crossing
    cx, cy = _crossing(size, m)
    h = max(3, size * 3 // 16)
    x0, y0, x1, y1 = cx - h, cy - h * 2 // 3, cx + h, cy + h * 2 // 3
    line(x0, y0, x1, y0, RECT)
    line(x1, y0, x1, y1, RECT)
    line(x1, y1, x0, y1, RECT)
    line(x0, y1, x0, y0, RECT)
    return px


def _crossing(size, m):
    # intersection of the two segments drawn above
    ax0, ay0, ax1, ay1 = 0, m * 3 // 4, m, m // 4
    bx0, by0, bx1, by1 = m // 4, 0, m * 3 // 5, m
    d = (ax1 - ax0) * (by1 - by0) - (ay1 - ay0) * (bx1 - bx0)
    u = ((bx0 - ax0) * (by1 - by0) - (by0 - ay0) * (bx1 - bx0)) / d
    return round(ax0 + u * (ax1 - ax0)), round(ay0 + u * (ay1 - ay0))


def dib(px):
    size = len(px)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b''.join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    stride = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(px):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'src/win32/m716.ico'
    sizes = (16, 24, 32, 48)
    images = [dib(draw(s)) for s in sizes]
    data = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, img in zip(sizes, images):
        data += struct.pack('<BBBBHHII', s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    out.write_bytes(data + b''.join(images))


if __name__ == '__main__':
    main()
