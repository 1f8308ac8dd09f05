#!/usr/bin/env python3
"""Writes the path pieces the dragged path is laid with (data/Meshes/PlayerPath, data/Prefabs/PlayerPath)
and the range area's tile pieces (data/Meshes/Vision*). Run from the repository's top after changing a
shape; the files it writes are content like any other."""
import json
import math
import os

# Step directions by index, as the path control numbers them: 0 is towards -z (down the board), then
# clockwise seen from above.
D = 0.70710678
STEPS = [(0, -1), (-D, -D), (-1, 0), (-D, D), (0, 1), (D, D), (1, 0), (D, -D)]
HALF_WIDTH = 0.12


def arm(verts, tris, direction):
    dx, dz = direction
    length = 0.5 if dx == 0 or dz == 0 else 0.5 * math.sqrt(2)
    sx, sz = -dz * HALF_WIDTH, dx * HALF_WIDTH
    base = len(verts)
    verts += [[sx, 0, sz], [sx + dx * length, 0, sz + dz * length],
              [-sx + dx * length, 0, -sz + dz * length], [-sx, 0, -sz]]
    quad(tris, base)


def quad(tris, base):
    # Which way round the four corners run depends on the arm; both windings keep the piece seen from above.
    tris += [base, base + 1, base + 2, base + 2, base + 3, base, base, base + 2, base + 1, base + 2, base, base + 3]


def disc(verts, tris, radius, sides):
    centre = len(verts)
    verts.append([0, 0.001, 0])
    for k in range(sides):
        a = 2 * math.pi * k / sides
        verts.append([radius * math.cos(a), 0.001, radius * math.sin(a)])
    for k in range(sides):
        a, b = centre + 1 + k, centre + 1 + (k + 1) % sides
        tris += [centre, a, b, centre, b, a]


def write_mesh(path, verts, tris):
    uv = [[v[0] + 0.5, v[2] + 0.5] for v in verts]
    with open(path, "w") as f:
        json.dump({"vertices": [[round(c, 5) for c in v] for v in verts], "uv": uv, "triangles": tris}, f,
                  separators=(",", ":"))
        f.write("\n")


def write_piece(name, mesh):
    template = {
        "name": name,
        "components": [{"type": "PlayerPathElement", "fields": {"pathRender": {"ref": "Render#MeshRenderer"}}}],
        "children": [{
            "name": "Render",
            "components": [
                {"type": "MeshFilter", "fields": {"mesh": {"asset": mesh}}},
                {"type": "MeshRenderer", "fields": {"materials": ["Materials/PlayerPath/Path"],
                                                    "castShadows": False, "receiveShadows": False}}]}]}
    with open(f"data/Prefabs/PlayerPath/{name}.json", "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


def main():
    for a in range(8):
        for b in range(a + 1, 8):
            verts, tris = [], []
            disc(verts, tris, HALF_WIDTH, 8)
            arm(verts, tris, STEPS[a])
            arm(verts, tris, STEPS[b])
            write_mesh(f"data/Meshes/PlayerPath/Pair_{a}_{b}.json", verts, tris)
            write_piece(f"PathPair_{a}_{b}", f"Meshes/PlayerPath/Pair_{a}_{b}")
    for d in range(8):
        verts, tris = [], []
        disc(verts, tris, 0.22, 12)
        arm(verts, tris, STEPS[d])
        write_mesh(f"data/Meshes/PlayerPath/Start_{d}.json", verts, tris)
        write_piece(f"PathStart_{d}", f"Meshes/PlayerPath/Start_{d}")
        # The end: an arm back along the last step and a diamond on the tile.
        verts, tris = [], []
        arm(verts, tris, STEPS[d])
        base = len(verts)
        verts += [[0, 0.002, 0.3], [0.3, 0.002, 0], [0, 0.002, -0.3], [-0.3, 0.002, 0]]
        quad(tris, base)
        write_mesh(f"data/Meshes/PlayerPath/End_{d}.json", verts, tris)
        write_piece(f"PathEnd_{d}", f"Meshes/PlayerPath/End_{d}")

    control = {"name": "PlayerPathControl", "components": [{"type": "PlayerPathControl", "fields": {
        "pathElementObjects": [{"template": f"Prefabs/PlayerPath/PathPair_{a}_{b}"}
                               for a in range(8) for b in range(a + 1, 8)],
        "pathEndObjects": [{"template": f"Prefabs/PlayerPath/PathEnd_{d}"} for d in range(8)],
        "pathStartObjects": [{"template": f"Prefabs/PlayerPath/PathStart_{d}"} for d in range(8)],
        "materialPath": "Materials/PlayerPath/Path", "materialPathAttack": "Materials/PlayerPath/PathAttack",
        "materialShadow": "Materials/PlayerPath/Shadow", "yOffset": 0.2}}]}
    with open("data/Prefabs/PlayerPath/PlayerPathControl.json", "w") as f:
        json.dump(control, f, indent=1)
        f.write("\n")

    # The range area: a floor quad one tile across, the tile piece (its first four vertices are the corners
    # top-right, bottom-right, bottom-left, top-left) and the four border strips; all lie just over the tops
    # of the floor slabs and their markers, under the path's nodes and the collectibles.
    y = 0.03
    write_mesh("data/Meshes/VisionQuad.json", [[0.5, y, 0.5], [0.5, y, -0.5], [-0.5, y, -0.5], [-0.5, y, 0.5]],
               [0, 1, 2, 2, 3, 0])
    h = 0.48
    write_mesh("data/Meshes/VisionTile.json", [[h, y, h], [h, y, -h], [-h, y, -h], [-h, y, h]], [0, 1, 2, 2, 3, 0])
    t = 0.06
    b = y + 0.002
    borders = {"Up": [[h, b, h], [h, b, h - t], [-h, b, h - t], [-h, b, h]],
               "Down": [[h, b, -h + t], [h, b, -h], [-h, b, -h], [-h, b, -h + t]],
               "Left": [[-h + t, b, h], [-h + t, b, -h], [-h, b, -h], [-h, b, h]],
               "Right": [[h, b, h], [h, b, -h], [h - t, b, -h], [h - t, b, h]]}
    for side, verts in borders.items():
        write_mesh(f"data/Meshes/VisionBorder{side}.json", verts, [0, 1, 2, 2, 3, 0])


if __name__ == "__main__":
    main()
