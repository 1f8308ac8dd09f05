#!/usr/bin/env python3
"""Writes the single tile-collectible mesh and the board-wide grid meshes built from it.

The grid mesh holds one copy of the collectible per cell: cell (p, q) is block p * rowLength + q, centred
at (-q, p, 0). Every block's texture coordinates show the first picture of the atlas (its top-left
quarter cell); the game shifts them per colour.

Usage: scripts/make_collectible_meshes.py [data folder]   (default: data/ next to this script)
"""
import json
import math
import pathlib
import sys

SIDES = 8
RADIUS = 0.38
UV_CENTRE = (0.125, 0.875)
UV_RADIUS = 0.118


def single():
    verts = [(0.0, 0.0, 0.02)]
    uvs = [UV_CENTRE]
    for i in range(SIDES):
        a = math.pi * 2 * (i + 0.5) / SIDES
        verts.append((RADIUS * math.cos(a), RADIUS * math.sin(a), 0.0))
        uvs.append((UV_CENTRE[0] + UV_RADIUS * math.cos(a), UV_CENTRE[1] + UV_RADIUS * math.sin(a)))
    tris = []
    for i in range(SIDES):
        a, b = 1 + i, 1 + (i + 1) % SIDES
        # Both windings, so the chip shows from either side whatever way the grid is turned.
        tris += [0, a, b, 0, b, a]
    return verts, uvs, tris


def rounded(values):
    return [[round(c, 5) for c in v] for v in values]


def grid(cols, rows):
    verts, uvs, tris = single()
    all_v, all_uv, all_t = [], [], []
    for p in range(cols):
        for q in range(rows):
            base = len(all_v)
            cx, cy = -q, p
            all_v += [(x + cx, y + cy, z) for (x, y, z) in verts]
            all_uv += uvs
            all_t += [base + t for t in tris]
    return {"vertices": rounded(all_v), "uv": rounded(all_uv), "triangles": all_t}


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    meshes = data / "Meshes"
    meshes.mkdir(parents=True, exist_ok=True)
    v, uv, t = single()
    (meshes / "Collectible.json").write_text(
        json.dumps({"vertices": rounded(v), "uv": rounded(uv), "triangles": t}, separators=(",", ":")) + "\n")
    for size in (8, 12):
        (meshes / f"CollectibleGrid{size}.json").write_text(json.dumps(grid(size, size), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
