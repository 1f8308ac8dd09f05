#!/usr/bin/env python3
# Writes the hand-made seeds of the image and font fuzz corpora: a one-block baseline JPEG and a TrueType font
# of one square glyph, each as small as its format allows, so the fuzzers start inside the decoders.
import struct
import sys
from pathlib import Path


def jpeg_gray_block() -> bytes:
    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    quant = segment(0xDB, bytes([0x00]) + bytes([1] * 64))
    frame = segment(0xC0, struct.pack(">BHHB", 8, 8, 8, 1) + bytes([1, 0x11, 0]))
    # One code of length 1 in each table: category 0 for the DC difference, end of block for the AC terms.
    one_code = bytes([1] + [0] * 15) + bytes([0])
    dc = segment(0xC4, bytes([0x00]) + one_code)
    ac = segment(0xC4, bytes([0x10]) + one_code)
    scan = segment(0xDA, bytes([1, 1, 0x00, 0, 63, 0]))
    return b"\xFF\xD8" + quant + frame + dc + ac + scan + bytes([0x3F]) + b"\xFF\xD9"


def truetype_square() -> bytes:
    def checksum(data):
        data += b"\0" * (-len(data) % 4)
        return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF

    square = struct.pack(">hhhhh", 1, 100, 0, 600, 700) + struct.pack(">HH", 3, 0) + bytes([1, 1, 1, 1])
    square += struct.pack(">hhhh", 100, 0, 500, 0) + struct.pack(">hhhh", 0, 700, 0, -700)
    square += b"\0" * (len(square) % 2)
    tables = {
        b"glyf": square,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B, 1000, 0, 0, 0, 0,
                             600, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x10000, 800, -200, 0, 700, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0,
                             0, 2),
        b"hmtx": struct.pack(">HhHh", 500, 0, 700, 100),
        b"loca": struct.pack(">HHH", 0, 0, len(square) // 2),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": struct.pack(">HHH", 0, 1, 18) + struct.pack(">HHHHHH", 3, 1, 0x409, 1, 8, 0)
        + "Fuzz".encode("utf-16-be"),
        b"post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    # cmap's segment arrays as the format wants them: ends, a reserved word, starts, deltas, range offsets.
    end_codes, starts, deltas, ranges = (0x41, 0xFFFF), (0x41, 0xFFFF), ((1 - 0x41) & 0xFFFF, 1), (0, 0)
    subtable = struct.pack(">HHHHHHH", 4, 16 + 16, 0, 4, 4, 1, 0)
    subtable += struct.pack(">HH", *end_codes) + b"\0\0" + struct.pack(">HH", *starts)
    subtable += struct.pack(">HH", *deltas) + struct.pack(">HH", *ranges)
    tables[b"cmap"] = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable
    count = len(tables)
    out = struct.pack(">IHHHH", 0x10000, count, 128, 3, count * 16 - 128)
    offset = len(out) + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        out += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(out + body)
    head = out.index(b"head")
    head_offset = struct.unpack(">I", out[head + 8:head + 12])[0]
    font[head_offset + 8:head_offset + 12] = struct.pack(">I", (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


corpus = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "fuzz" / "corpus")
(corpus / "ImageFile").mkdir(parents=True, exist_ok=True)
(corpus / "TrueTypeFont").mkdir(parents=True, exist_ok=True)
(corpus / "ImageFile" / "gray_block.jpg").write_bytes(jpeg_gray_block())
# The font target reads the pixel size from the first byte.
(corpus / "TrueTypeFont" / "square_16px.ttf").write_bytes(bytes([12]) + truetype_square())
