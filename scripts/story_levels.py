"""What the story-sequence placers share: the speakers of their conversations and the small builders of the
level JSON they write (references, spots, way-point paths, component and list look-ups). A placement names
every child it adds "Story..." so that place-story-sequences.py can take it out again before a new run."""

FIGURE = "Prefabs/Avatars/DecorativeScavengerAvatar"

# (speaker, portrait, panel style) of a comic panel.
ROSE = ("Rose", "RoseFullBody", "LeftBattle")
WOLF = ("Wolf", "WolfFullBody", "RightBattle")
SEVEN = ("Seven", "SevenFullBody", "RightBattle")
DOC = ("Doc", "DocFullBody", "LeftBattle")
SIX = ("Six", "", "RightBattle")
KURTZ = ("Kurtz", "", "RightBattle")
MALADY = ("Malady", "", "RightBattle")
SPIKE = ("Spike", "", "RightBattle")


def ref(path):
    return {"ref": path}


def spot(name, x, z, turn=0):
    return {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, turn, 0]}}


def figure(name, x, z, turn=0):
    return {"template": FIGURE, "name": name, "transform": {"position": [x, 0, z], "rotation": [0, turn, 0]}}


def path(name, points):
    assert len(points) >= 2, name
    return {"name": name, "components": [{"type": "WayPointPath"}],
            "children": [dict(spot("WayPoint%d" % i, x, z), components=[{"type": "WayPoint"}])
                         for i, (x, z) in enumerate(points)]}


def component(obj, kind):
    for c in obj.get("components", []):
        if c.get("type") == kind:
            return c
    raise KeyError(kind)


def level_fields(level):
    return component(level, "LevelControl")["fields"]


def add_to_list(level, field, *refs):
    level_fields(level).setdefault(field, []).extend(refs)


def insert_objective(level, objective):
    """Puts an objective on the level's own object, where the level reads its objectives: after the
    level's other objectives, before the pickup controller."""
    kinds = [c.get("type", "") for c in level["components"]]
    at = max(i for i, k in enumerate(kinds) if k.startswith("Mission")) + 1
    level["components"].insert(at, objective)


def story_child(level, name):
    return next(c for c in level["children"] if c.get("name") == name)


def place_activity(level, list_field, name, kind, fields=None):
    """A story child object holding one activity, and the level list that starts it."""
    add_to_list(level, list_field, ref("%s#%s" % (name, kind)))
    activity = {"type": kind}
    if fields is not None:
        activity["fields"] = fields
    level["children"].append({"name": name, "components": [activity]})
