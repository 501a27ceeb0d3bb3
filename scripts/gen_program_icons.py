#!/usr/bin/env python3
"""Draws the embedded pictures of the companion programs as PNG files (standard library only).

Usage: python3 scripts/gen_program_icons.py   (writes into programs/brimvale and programs/thessor)
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def disc(size, colour, inner):
    """A filled disc of colour with the shape `inner(u, v)` (coordinates -1..1) drawn in white."""
    r = size / 2.0
    def pixel(x, y):
        u, v = (x - r) / r, (y - r) / r
        d = math.hypot(u, v)
        if d > 0.96:
            return (0, 0, 0, 0)
        if inner(u, v):
            return (255, 255, 255, 255)
        shade = 1.0 - 0.25 * (v + 1) / 2
        return tuple(int(c * shade) for c in colour) + (255,)
    return pixel


def arrow_down(u, v):
    shaft = abs(u) < 0.14 and -0.6 < v < 0.15
    head = v >= 0.05 and v < 0.55 and abs(u) < (0.55 - v) * 0.9
    tray = 0.6 < v < 0.72 and abs(u) < 0.55
    return shaft or head or tray


def camera_clock(u, v):
    d = math.hypot(u, v)
    ring = 0.5 < d < 0.64
    hand1 = abs(u) < 0.07 and -0.42 < v < 0.02
    hand2 = abs(v) < 0.07 and -0.02 < u < 0.32
    return ring or hand1 or hand2


def house(u, v):
    roof = v < -0.05 and v > -0.6 and abs(u) < (v + 0.6) * 1.1
    body = -0.1 <= v < 0.55 and abs(u) < 0.42 and not (abs(u) < 0.13 and v > 0.2)
    return roof or body


def cross(u, v):
    return (abs(u - v) < 0.16 or abs(u + v) < 0.16) and abs(u) < 0.5 and abs(v) < 0.5


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "programs/brimvale/Resources/update.png"), 64, disc(64, (40, 120, 200), arrow_down))
    write_png(os.path.join(ROOT, "programs/thessor/Thessor/Thessor.png"), 64, disc(64, (200, 60, 50), camera_clock))
    write_png(os.path.join(ROOT, "programs/thessor/button/tray_home.png"), 32, disc(32, (60, 140, 80), house))
    write_png(os.path.join(ROOT, "programs/thessor/button/tray_close.png"), 32, disc(32, (150, 60, 60), cross))
