"""An RGBA canvas that fills shapes of tools/picture_shapes.py and gives its PNG bytes.

Edges are smoothed by the shape's distance at each pixel centre: a pixel half a pixel inside an
edge is covered fully, half a pixel outside not at all.  The PNG holds the pixels in stored
(uncompressed) deflate blocks, so its bytes depend on the pixels alone and not on the zlib build
of the machine.
"""

import math
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
STORED_BLOCK = 65535


def rgba(hex_colour):
    """"#rrggbb" or "#rrggbbaa" as four values from 0 to 1."""
    digits = hex_colour.lstrip("#")
    values = [int(digits[i:i + 2], 16) / 255 for i in range(0, len(digits), 2)]
    return tuple(values + [1.0] * (4 - len(values)))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [0.0] * (width * height * 4)  # premultiplied red, green, blue, alpha

    def fill(self, shape, colour):
        r, g, b, a = rgba(colour)
        x0, y0, x1, y1 = shape.box
        for y in range(max(0, math.floor(y0) - 1), min(self.height, math.ceil(y1) + 1)):
            for x in range(max(0, math.floor(x0) - 1), min(self.width, math.ceil(x1) + 1)):
                cover = 0.5 - shape.distance(x + 0.5, y + 0.5)
                if cover <= 0:
                    continue
                alpha = a * min(cover, 1.0)
                i = (y * self.width + x) * 4
                keep = 1 - alpha
                p = self.pixels
                p[i] = r * alpha + p[i] * keep
                p[i + 1] = g * alpha + p[i + 1] * keep
                p[i + 2] = b * alpha + p[i + 2] * keep
                p[i + 3] = alpha + p[i + 3] * keep

    def paste(self, other, left, top):
        """Lays `other` over this canvas with its top left corner at (left, top)."""
        for y in range(other.height):
            for x in range(other.width):
                j = (y * other.width + x) * 4
                i = ((top + y) * self.width + left + x) * 4
                keep = 1 - other.pixels[j + 3]
                for k in range(4):
                    self.pixels[i + k] = other.pixels[j + k] + self.pixels[i + k] * keep

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)  # no filter
            for i in range(y * self.width * 4, (y + 1) * self.width * 4, 4):
                alpha = self.pixels[i + 3]
                colour = [v / alpha if alpha > 0 else 0.0 for v in self.pixels[i:i + 3]]
                rows.extend(min(255, int(v * 255 + 0.5)) for v in colour + [alpha])
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (PNG_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", _stored_zlib(rows))
                + _chunk(b"IEND", b""))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _stored_zlib(data):
    out = bytearray(b"\x78\x01")
    for start in range(0, len(data), STORED_BLOCK):
        block = data[start:start + STORED_BLOCK]
        last = start + STORED_BLOCK >= len(data)
        out += struct.pack("<BHH", last, len(block), len(block) ^ 0xFFFF) + block
    return bytes(out + struct.pack(">I", zlib.adler32(data)))
