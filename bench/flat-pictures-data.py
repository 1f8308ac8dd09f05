#!/usr/bin/env python3
"""Writes a copy of the game's content whose pictures are flat: every PNG under data/Sprites (icons,
portraits, the chapter maps, the title, panels, gems and weapons) becomes one grey pixel, while meshes,
textures, lightmaps, sounds and templates stay as they are.

The window benchmarks read it through VQZ_BENCH_DATA, so the same build measures what the pictures
themselves cost, beside a run on the real content:

    bench/flat-pictures-data.py /tmp/flat
    VQZ_BENCH_DATA=/tmp/flat/data build/default/bench/Level0Bench --benchmark_filter=BM_Level0WindowPeakMemory
"""
import shutil
import struct
import sys
import zlib
from pathlib import Path


def grey_pixel_png() -> bytes:
    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)  # 1 x 1, 8-bit RGBA
    row = b"\x00" + bytes([128, 128, 128, 255])
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row)) + chunk(b"IEND", b"")


def main() -> int:
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} OUT (writes OUT/data)", file=sys.stderr)
        return 2
    source = Path(__file__).resolve().parent.parent / "data"
    out = Path(sys.argv[1]) / "data"
    if out.exists():
        shutil.rmtree(out)
    shutil.copytree(source, out)
    flat = grey_pixel_png()
    pictures = sorted((out / "Sprites").rglob("*.png"))
    for picture in pictures:
        picture.write_bytes(flat)
    print(f"{out}: {len(pictures)} pictures made flat")
    return 0


if __name__ == "__main__":
    sys.exit(main())
