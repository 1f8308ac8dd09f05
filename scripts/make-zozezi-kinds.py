#!/usr/bin/env python3
"""Builds the zozezi kinds of the clinic: the figures of the ranged, the advanced ranged and the toxic zozezi
(data/Prefabs/Avatars/), their ragdolls (the toxic one's and the clean one a decontaminated zozezi falls as,
data/Prefabs/Enemies/EnemyZozeziRagdoll), the laser and its visual (data/Prefabs/WeaponObjects/,
data/Prefabs/WeaponRenders/) and the logic templates (data/Prefabs/EnemyControl/). The plain zozezi's figure
comes from scripts/make-avatars.py. Run it again after changing a kind; the output is deterministic.
"""
import copy
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


av = load("make_avatars", "make-avatars.py")
ek = load("make_enemy_kinds", "make-enemy-kinds.py")
weapon, control, write, trigger, part = ek.weapon, ek.control, av.write, ek.trigger, av.part
UNLIT = "Unlit"
BASE = av.FIGURES["Zozezi"]
CHEST_MESH = av.CHEST_PATH + "/Mesh"


def figure(torso, sleeve, legs, eyes, chest_extra, head_extra=(), hands=True, back=()):
    """The zozezi's hunched body recoloured; the ranged ones carry a gun on the chest instead of claws."""
    f = copy.deepcopy(BASE)
    f.update(torso=torso, sleeve=sleeve, legs=legs)
    extra = f["extra"]
    extra["Head"] = [part("EyeLeft", "Sphere", (-0.06, 0.13, 0.13), (0.05, 0.05, 0.05), eyes, shader=UNLIT),
                     part("EyeRight", "Sphere", (0.06, 0.13, 0.13), (0.05, 0.05, 0.05), eyes, shader=UNLIT),
                     part("Jaw", "Cube", (0, 0.02, 0.06), (0.18, 0.06, 0.16), (0.3, 0.3, 0.28))] + list(head_extra)
    extra["Chest"] = list(chest_extra) + list(back)
    if not hands:
        extra["LeftHand"], extra["RightHand"] = [], []
    return f


def ranged_figure(name, kind, torso, sleeve, legs, eyes, head_extra=(), back=(), arms=()):
    gun = [part("Mount", "Cube", (0, 0.1, 0.2), (0.2, 0.14, 0.1), (0.2, 0.2, 0.22)),
           part("Barrel", "Cylinder", (0, 0.1, 0.42), (0.08, 0.2, 0.08), (0.16, 0.16, 0.18), (90, 0, 0))]
    f = figure(torso, sleeve, legs, eyes, gun, head_extra, hands=False, back=back)
    for side in ("Left", "Right"):
        f["extra"][side + "UpperArm"] = list(arms)
    a = av.avatar(name + "Avatar", kind, f, "Animations/EnemyFigure", False, av.ENEMY_SOUNDS)
    fields = a["components"][0]["fields"]
    # The gun is fixed to the chest: the laser's visual hangs there and points the way the body faces.
    fields["weaponAttachmentPoint"] = {"ref": av.CHEST_PATH}
    fields["mainMesh"] = {"ref": CHEST_MESH + "#MeshRenderer"}
    a["components"] = [c for c in a["components"] if c["type"] != "IKControl"]
    return a


def toxic_figure():
    green = (0.45, 1.0, 0.3)
    f = figure((0.3, 0.42, 0.22), (0.34, 0.44, 0.26), (0.28, 0.36, 0.22), green,
               [part("Core", "Sphere", (0, 0.12, 0.15), (0.12, 0.12, 0.06), green, shader=UNLIT),
                part("Spike", "Cube", (0, 0.3, -0.12), (0.06, 0.16, 0.06), (0.3, 0.3, 0.28), (-30, 0, 0))],
               back=[part("Canister", "Cylinder", (0, 0.14, -0.22), (0.16, 0.18, 0.16), (0.25, 0.3, 0.2)),
                     part("Sludge", "Cylinder", (0, 0.18, -0.22), (0.12, 0.12, 0.12), green, shader=UNLIT)])
    a = av.avatar("ZozeziToxAvatar", "Zozezi", f, "Animations/EnemyFigure", False, av.ENEMY_SOUNDS,
                  "Prefabs/Avatars/ZozeziToxRagdoll")
    # The toxic look: a pool of sludge at its feet and the glow of its canister, both lit from the start.
    cloud, glow = trigger("ToxicCloud", (0, 0.55, 0), green), trigger("ToxicGlow", (0, 0.95, -0.2), (0.7, 1.0, 0.4))
    cloud["transform"]["position"] = [0, 0.04, 0]
    for t, size in ((cloud, [0.75, 0.06, 0.75]), (glow, [0.3] * 3)):
        t["components"][0]["fields"] = {"activateOnStart": True}
        t["children"][0]["transform"]["scale"] = size
    a["children"] += [cloud, glow]
    a["components"][0]["fields"].update({"toxicEffect": {"ref": "ToxicCloud#TriggerStandard"},
                                         "toxicEffectGlow": {"ref": "ToxicGlow#TriggerStandard"}})
    clean = figure(BASE["torso"], BASE["sleeve"], BASE["legs"], (0.6, 0.6, 0.6), [])
    return a, av.ragdoll("ZozeziToxRagdoll", f), av.ragdoll("EnemyZozeziRagdoll", clean)


def laser_render(name, color):
    """The lens at the end of the chest gun's barrel and the beam it draws along the facing."""
    return {"name": name + "Render",
            "components": [{"type": "WeaponRenderZozeziRanged", "fields": {
                "optionalMuzzlePosition": {"ref": "Muzzle"}, "laserRenderer": {"ref": "Beam#LineRenderer"},
                "activateFX": {"ref": "Flash#TriggerStandard"}, "hitObjectFX": {"ref": "Spark#TriggerStandard"}}}],
            "children": [part("Lens", "Sphere", (0, 0.1, 0.62), (0.09, 0.09, 0.09), color, shader=UNLIT),
                         {"name": "Muzzle", "transform": {"position": [0, 0.1, 0.66]}},
                         trigger("Flash", (0, 0.1, 0.66), color), trigger("Spark", (0, 0, 0), color),
                         {"name": "Beam", "components": [{"type": "LineRenderer", "enabled": False, "fields": {
                             "startWidth": 0.06, "endWidth": 0.04, "startColor": list(color) + [1],
                             "endColor": list(color) + [1]}}]}]}


def laser(name, strength, max_damage):
    w = weapon(name, "WeaponRangedZozezi", strength, 8, max_damage)
    w["components"][0]["fields"]["weaponRenderResource"] = "Prefabs/WeaponRenders/" + name
    return w


STATS = (8, 7, 8, 6)


def controls():
    ranged = control("ZozeziRanged", "ZozeziRangedStateControl", "Zozezi_Ranged", "CYBER", "ZozeziRanged", 18, STATS, 2,
                     ["ZozeziLaser"], finder="EnemyPathFinderZozeziRanged", finder_fields={"rangeLimit": 3})
    ranged["name"] = "EnemyZozeziControlRanged"
    advanced = control("ZozeziRangedAdv", "ZozeziRangedAdvancedStateControl", "Zozezi_Ranged_Adv", "CYBER",
                       "ZozeziAdvanced", 22, (9, 8, 9, 7), 2, ["ZozeziHunterLaser"],
                       finder="EnemyPathFinderZozeziRanged", finder_fields={"rangeLimit": 4},
                       fields={"canShootTwice": True})
    advanced["name"] = "EnemyZozeziAdvControlRanged"
    # Its range area shows only once it hunts.
    advanced["children"].append({"template": "Prefabs/Characters/CharacterVision", "name": "CharacterVision",
                                 "fields": {"CharacterVision": {"disableVisuals": True}}})
    tox = control("Zozezi", "EnemyZozeziToxControl", "Zozezi_Tox", "OUTSIDER", "ZozeziTox", 20, (8, 9, 8, 6), 2,
                  ["ZozeziToxClaws"], fields={"characterProTipKey": "Zozezi"},
                  finder_fields={"lookForHealthWhenPossible": True, "rangeLimit": 5})
    tox["name"] = "EnemyZozeziToxControl"
    tox["components"][2]["fields"] = {"poisonResistance": 0.25, "sleepResistance": 0.1}
    return {"EnemyZozeziControlRanged": ranged, "EnemyZozeziAdvControlRanged": advanced, "EnemyZozeziToxControl": tox}


def main():
    write("Prefabs/Avatars/ZozeziRangedAvatar.json",
          ranged_figure("ZozeziRanged", "ZozeziRanged", (0.32, 0.38, 0.5), (0.36, 0.42, 0.52), (0.28, 0.32, 0.4),
                        (1.0, 0.35, 0.2)))
    write("Prefabs/Avatars/ZozeziAdvancedAvatar.json",
          ranged_figure("ZozeziAdvanced", "ZozeziRanged", (0.45, 0.16, 0.14), (0.4, 0.14, 0.12), (0.2, 0.18, 0.18),
                        (1.0, 0.85, 0.2),
                        head_extra=[part("Antenna", "Cylinder", (0.08, 0.34, -0.02), (0.02, 0.14, 0.02), (0.7, 0.7, 0.72)),
                                    part("Tip", "Sphere", (0.08, 0.5, -0.02), (0.06, 0.06, 0.06), (1.0, 0.85, 0.2), shader=UNLIT)],
                        back=[part("Dish", "Cylinder", (-0.3, 0.4, -0.06), (0.4, 0.03, 0.4), (0.6, 0.6, 0.62), (70, 0, 20))],
                        arms=[part("Plate", "Sphere", (0, 0.0, 0), (0.26, 0.2, 0.26), (0.3, 0.1, 0.1))]))
    tox, tox_ragdoll, clean_ragdoll = toxic_figure()
    write("Prefabs/Avatars/ZozeziToxAvatar.json", tox)
    write("Prefabs/Avatars/ZozeziToxRagdoll.json", tox_ragdoll)
    write("Prefabs/Enemies/EnemyZozeziRagdoll.json", clean_ragdoll)
    for name, color, strength, most in (("ZozeziLaser", (1.0, 0.35, 0.2), 3, 8), ("ZozeziHunterLaser", (1.0, 0.85, 0.2), 4, 9)):
        write("Prefabs/WeaponObjects/%s.json" % name, laser(name, strength, most))
        write("Prefabs/WeaponRenders/%s.json" % name, laser_render(name, color))
    for name, c in controls().items():
        write("Prefabs/EnemyControl/%s.json" % name, c)


if __name__ == "__main__":
    main()
