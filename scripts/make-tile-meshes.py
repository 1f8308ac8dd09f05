#!/usr/bin/env python3
"""Writes the floor tile's slab: the unit cube of the engine's primitives, scaled and lowered into place.

A floor tile drew its slab as a child object holding a scaled cube; the slab is now a mesh of the tile's
terrain object itself, so every floor tile is one object fewer to copy, start and free when a board
loads. The faces, their corner order, normals and texture coordinates are the cube primitive's, so the
slab looks as it did.

Usage: scripts/make-floor-slab-mesh.py [data folder]   (default: data/ next to this script)
"""
import json
import pathlib
import struct
import sys

SCALE = (0.94, 0.1, 0.94)
OFFSET = (0.0, -0.05, 0.0)
H = 0.5

# (centre, du, dv) of each face, as the engine's cube builds them: front, back, right, left, top, bottom.
FACES = [
    ((0, 0, -H), (H, 0, 0), (0, H, 0)),
    ((0, 0, H), (-H, 0, 0), (0, H, 0)),
    ((H, 0, 0), (0, 0, H), (0, H, 0)),
    ((-H, 0, 0), (0, 0, -H), (0, H, 0)),
    ((0, H, 0), (H, 0, 0), (0, 0, H)),
    ((0, -H, 0), (H, 0, 0), (0, 0, -H)),
]


def f32(x):
    """The value as the engine holds it (a float), written with the fewest digits that read back to it."""
    v = struct.unpack("f", struct.pack("f", x))[0]
    for digits in range(1, 10):
        text = f"{v:.{digits}g}"
        if struct.unpack("f", struct.pack("f", float(text)))[0] == v:
            return float(text)
    return v


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def slab():
    verts, normals, uvs, tris = [], [], [], []
    for centre, du, dv in FACES:
        n = cross(dv, du)
        length = sum(c * c for c in n) ** 0.5
        normal = [f32(c / length) + 0.0 for c in n]
        base = len(verts)
        for j in range(2):
            for i in range(2):
                a, b = float(i), float(j)
                p = [centre[k] + du[k] * (a * 2 - 1) + dv[k] * (b * 2 - 1) for k in range(3)]
                verts.append([f32(p[k] * SCALE[k] + OFFSET[k]) + 0.0 for k in range(3)])
                normals.append(normal)
                uvs.append([a, b])
        p00, p10, p01, p11 = base, base + 1, base + 2, base + 3
        tris += [p00, p11, p10, p11, p00, p01]
    return {"vertices": verts, "normals": normals, "uv": uvs, "triangles": tris}


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    out = data / "Meshes" / "FloorSlab.json"
    out.write_text(json.dumps(slab(), separators=(",", ":")) + "\n")
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
