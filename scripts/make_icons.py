#!/usr/bin/env python3
"""Renders ui/icons/quorrin.svg into the PNG sizes of the Linux desktop and
into quorrin.ico for Windows: two 96 by 96 images, one of 16 colours and one
of 32 bits per pixel. Needs rsvg-convert (Debian: librsvg2-bin) and the
Python standard library; run it again after editing the SVG."""

import pathlib
import struct
import subprocess
import zlib

ICONS = pathlib.Path(__file__).resolve().parent.parent / "ui" / "icons"
SVG = ICONS / "quorrin.svg"
PNG_SIZES = (16, 24, 32, 48, 64, 96, 128, 256)
ICO_SIZE = 96

# The sixteen colours of a 16-colour icon, in their usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def render(size: int) -> bytes:
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(SVG)],
                          check=True, capture_output=True).stdout


def rgba_pixels(png: bytes) -> list:
    """Rows of (r, g, b, a) from an 8-bit RGBA, non-interlaced PNG."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, width, height = 8, b"", 0, 0
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), "expected 8-bit RGBA"
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    raw = zlib.decompress(data)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + predictor) & 0xFF
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
        previous = line
    return rows


def and_mask(rows) -> bytes:
    """1 where the pixel is transparent; rows bottom-up, each padded to 4 bytes."""
    out = b""
    for row in reversed(rows):
        bits = 0
        for r, g, b, a in row:
            bits = (bits << 1) | (a < 128)
        width = len(row)
        padded = (width + 31) // 32 * 32
        out += (bits << (padded - width)).to_bytes(padded // 8, "big")
    return out


def info_header(size: int, bits: int, image_bytes: int, colours: int) -> bytes:
    # The height counts the colour image and the mask together.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0, colours, 0)


def image_16_colours(rows) -> bytes:
    def nearest(r, g, b, a):
        if a < 128:
            return 0
        # Half-transparent edges are seen against a light background.
        r, g, b = (c * a // 255 + 255 * (255 - a) // 255 for c in (r, g, b))
        return min(range(16), key=lambda i: sum((p - q) ** 2 for p, q in zip(PALETTE[i], (r, g, b))))

    pixels = b""
    for row in reversed(rows):
        indices = [nearest(*p) for p in row]
        pixels += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))
    mask = and_mask(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return info_header(len(rows), 4, len(pixels) + len(mask), 16) + palette + pixels + mask


def image_32_bits(rows) -> bytes:
    pixels = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    mask = and_mask(rows)
    return info_header(len(rows), 32, len(pixels) + len(mask), 0) + pixels + mask


def ico(images) -> bytes:
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, _, data in images)


def main() -> None:
    for size in PNG_SIZES:
        (ICONS / f"quorrin-{size}.png").write_bytes(render(size))
    rows = rgba_pixels(render(ICO_SIZE))
    (ICONS / "quorrin.ico").write_bytes(ico([
        (ICO_SIZE, 16, 4, image_16_colours(rows)),
        (ICO_SIZE, 0, 32, image_32_bits(rows)),
    ]))


if __name__ == "__main__":
    main()
