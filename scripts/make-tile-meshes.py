#!/usr/bin/env python3
"""Writes the board tiles' terrain meshes: the unit cube of the engine's primitives, scaled and moved into
place, one box or several in one mesh.

A tile's terrain drew each box as a child object holding a scaled cube; the boxes are now meshes of fewer
objects (the floor's slab on the terrain object itself, a wall's block and cap as two sub-meshes of one
mesh, an exit's two posts and lintel as one), so a board has thousands of objects fewer to copy, start
and free when it loads. The faces, their corner order, normals and texture coordinates are the cube
primitive's, so every box looks as it did.

Usage: scripts/make-tile-meshes.py [data folder]   (default: data/ next to this script)
"""
import json
import pathlib
import struct
import sys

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

# Each mesh: a list of sub-meshes, each a list of boxes (scale, offset) as the child objects had them.
MESHES = {
    "FloorSlab": [[((0.94, 0.1, 0.94), (0.0, -0.05, 0.0))]],
    "SlumsCover": [
        [((0.9, 1.2, 0.9), (0.0, 0.6, 0.0))],  # block
        [((0.96, 0.08, 0.96), (0.0, 1.24, 0.0))],  # cap
    ],
    "ExitGate": [
        [
            ((0.12, 1.0, 0.12), (-0.4, 0.5, 0.0)),  # left post
            ((0.12, 1.0, 0.12), (0.4, 0.5, 0.0)),  # right post
            ((0.92, 0.12, 0.12), (0.0, 1.02, 0.0)),  # lintel
        ]
    ],
}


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


def add_box(mesh, tris, scale, offset):
    verts, normals, uvs = mesh["vertices"], mesh["normals"], mesh["uv"]
    for centre, du, dv in FACES:
        n = cross(dv, du)
        length = sum(c * c for c in n) ** 0.5
        normal = [f32(c / length) + 0.0 for c in n]
        base = len(verts)
        for j in range(2):
            for i in range(2):
                a, b = float(i), float(j)
                p = [centre[k] + du[k] * (a * 2 - 1) + dv[k] * (b * 2 - 1) for k in range(3)]
                verts.append([f32(p[k] * scale[k] + offset[k]) + 0.0 for k in range(3)])
                normals.append(normal)
                uvs.append([a, b])
        p00, p10, p01, p11 = base, base + 1, base + 2, base + 3
        tris += [p00, p11, p10, p11, p00, p01]


def build(sub_meshes):
    mesh = {"vertices": [], "normals": [], "uv": []}
    lists = []
    for boxes in sub_meshes:
        tris = []
        for scale, offset in boxes:
            add_box(mesh, tris, scale, offset)
        lists.append(tris)
    if len(lists) == 1:
        mesh["triangles"] = lists[0]
    else:
        mesh["subMeshes"] = lists
    return mesh


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    for name, sub_meshes in MESHES.items():
        out = data / "Meshes" / f"{name}.json"
        out.write_text(json.dumps(build(sub_meshes), separators=(",", ":")) + "\n")
        print(f"wrote {out}")


if __name__ == "__main__":
    main()
