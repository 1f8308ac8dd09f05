"""The one look every picture of the game shares (docs/art.md describes it): the palette of the power
schools, tile colours, status families and places, the ink line and the light. Change a value here and run
scripts/render-art.py: every icon, portrait, map and the title are drawn again from it."""

# The ink line: every shape is outlined in it, at a weight proportional to the picture's size.
INK = "#1f1a24"
CREAM = "#f7f0df"      # the glyph colour on a coloured ground
SHADE = 0.28           # opacity of the ink shadow cast by a glyph, down and right
LINE = 0.045           # ink line weight as a share of the picture's side (icons)
GLYPH_LINE = 3.6       # the glyph's ink line in its 100-unit box
RADIUS = 0.2           # corner radius of an icon's tile, share of its side

# The power schools and tile colours: (base, dark, light). The board's collectibles use the same bases
# (src/items/CollectibleAtlas.cpp, data/Prefabs/Utilities/VQZColorHelper.json).
SCHOOLS = {
    "Melee": ("#ecbb66", "#9e7838", "#f8dda0"),
    "Ranged": ("#b16bb9", "#6e3d75", "#d9a8de"),
    "Health": ("#d0757f", "#87404a", "#f0aeb4"),
    "Will": ("#6da39a", "#3d665e", "#a9d4cc"),
    "Justice": ("#d8dce4", "#7d8596", "#f6f8fc"),
    "Zeridid": ("#4a4a50", "#2a2a2e", "#8a8a92"),
}
GOLD = ("#e8c15a", "#9a7424", "#f8e6a6")
STEEL = ("#9aa3b0", "#586170", "#d5dbe3")

# The heroes' own colours, shared by their portraits, turn-list frames and party tokens.
HEROES = {
    "Rose": dict(outfit="#3f6b99", trim="#c9d6e6", hair="#8c2a24", skin="#efc3a4", eye="#3b6f3a"),
    "Wolf": dict(outfit="#6b4a32", trim="#d9b27c", hair="#2e2a28", skin="#c9926c", eye="#4a3422"),
    "Doc": dict(outfit="#3f7a55", trim="#e6efe6", hair="#a8a8a8", skin="#e3b695", eye="#2b4a6a"),
    "Seven": dict(outfit="#2c2f3a", trim="#e0c060", hair="#d8d2c8", skin="#d9d6e6", eye="#7d4fb0"),
    "Zozezi": dict(outfit="#4c5a2a", trim="#b6d05a", hair="#6a7d2c", skin="#9fbf5a", eye="#e0402a"),
}

# Where the light comes from: the top left. Highlights sit there, shadows to the bottom right.
LIGHT = (-0.6, -0.8)
