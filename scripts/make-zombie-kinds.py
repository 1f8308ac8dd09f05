#!/usr/bin/env python3
"""Builds the zombies: their controller (data/Animations/ZombieFigure.json), figures (data/Prefabs/Avatars/),
weapons (data/Prefabs/WeaponObjects/) and logic templates (data/Prefabs/EnemyControl/) of the melee, ranged,
bomber and slicer zombies. The figures stand on the shared bone tree of scripts/make-avatars.py.
Run it again after changing a kind; the output is deterministic.
"""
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
ne = load("make_named_enemies", "make-named-enemies.py")
bk = load("make_bot_kinds", "make-bot-kinds.py")
part, clip, rot, pos, back_to, write = av.part, av.clip, av.rot, av.pos, av.back_to, av.write
weapon, control, trigger, glow, hang = ek.weapon, ek.control, ek.trigger, ne.glow, ne.hang
UNLIT = "Unlit"
HUNCH = 30

WEAPONS = {
    "ZombieClaws": weapon("ZombieClaws", "WeaponMelee", 3, 1.5, 8),
    "ZombieSpit": weapon("ZombieSpit", "WeaponRanged", 2, 3.5, 6, ranged=True),
    # The bomber never strikes; the reach is what its warning shows on the board.
    "ZombieBombBelly": weapon("ZombieBombBelly", "WeaponMelee", 0, 1.5, 1),
    "SlicerClaws": weapon("SlicerClaws", "WeaponZombieSlicer", 3, 1.5, 9,
                          extra={"weaponImpactDelayIfRage": 0.2, "secondImactDamageTimeIfRaged": 0.3}),
}


def controller():
    """The enemy controller with the bomber's ready pose and warning flinch, the slicer's rage and a fall."""
    c = av.enemy_controller()
    ready = {"Spine": rot((0, -10, 0, 0), (0.5, -14, 0, 0), (1, -10, 0, 0)),
             "LeftUpperArm": rot((0, -20, 0, 80), (0.5, -25, 0, 85), (1, -20, 0, 80)),
             "RightUpperArm": rot((0, -20, 0, -80), (0.5, -25, 0, -85), (1, -20, 0, -80)),
             "Head": rot((0, -20, 0, 0), (0.5, -25, 0, 0), (1, -20, 0, 0))}
    flinch = {"Spine": rot((0, -10, 0, 0), (0.3, 10, 0, 0), (1, -10, 0, 0)),
              "Head": rot((0, -20, 0, 0), (0.3, 10, 20, 0), (1, -20, 0, 0))}
    shake = {"Spine": rot(*[(i / 10, HUNCH + (8 if i % 2 else -8), 0, 0) for i in range(11)]),
             "Head": rot(*[(i / 10, 0, 0, 14 if i % 2 else -14) for i in range(11)]),
             "LeftUpperArm": rot((0, 0, 0, 0), (0.5, -60, 0, 40), (1, -40, 0, 30)),
             "RightUpperArm": rot((0, 0, 0, 0), (0.5, -60, 0, -40), (1, -40, 0, -30))}
    raged = {"Spine": rot((0, HUNCH + 10, 0, 0), (0.5, HUNCH + 14, 0, 0), (1, HUNCH + 10, 0, 0)),
             "LeftUpperArm": rot((0, -50, 0, 35), (0.5, -55, 0, 40), (1, -50, 0, 35)),
             "RightUpperArm": rot((0, -50, 0, -35), (0.5, -55, 0, -40), (1, -50, 0, -35))}
    clips = [clip("AttackReady", 0.8, ready, loop=True), clip("DamageWarning", 0.45, flinch),
             clip("RageShake", 1.9, shake), clip("Rage", 1.0, raged, loop=True), clip("LaserShot", 1.2, av.fall_back())]
    states = [{"name": "AttackReady"}, {"name": "DamageWarning", "transitions": [back_to("AttackReady", 0.9, 0.1)]},
              {"name": "RageShake"}, {"name": "Rage", "transitions": [back_to("Idle", 0.95, 0.2)]},
              {"name": "LaserShot"}]
    c = ne.with_states(c, clips, states)
    c["parameters"] = c["parameters"] + [{"name": "Rage", "type": "Float"}]
    return c


def zombie(**kw):
    return ne.body(**kw)


ROTTEN = (0.55, 0.62, 0.5)
FIGURES = {
    # A shambling corpse in a torn brown shirt, one eye glowing green.
    "ZombieMelee": zombie(scale=0.64, skin=ROTTEN, torso=(0.42, 0.3, 0.2), sleeve=(0.38, 0.27, 0.18),
                          belt=(0.2, 0.15, 0.1), legs=(0.25, 0.25, 0.3), boots=(0.15, 0.12, 0.1), extra={
                              "Head": [part("Eye", "Sphere", (0.06, 0.14, 0.12), (0.05, 0.05, 0.04), (0.5, 1.0, 0.3), shader=UNLIT),
                                       part("Jaw", "Cube", (0, 0.02, 0.1), (0.14, 0.05, 0.08), (0.4, 0.45, 0.36))],
                              "Chest": [part("Tear", "Cube", (0.1, 0.05, 0.15), (0.14, 0.16, 0.02), ROTTEN)]}),
    # A pale, bloated spitter with a swollen yellow throat sac.
    "ZombieRanged": zombie(scale=0.62, skin=(0.78, 0.8, 0.6), torso=(0.3, 0.35, 0.45), sleeve=(0.78, 0.8, 0.6),
                           belt=(0.2, 0.2, 0.22), legs=(0.3, 0.32, 0.38), boots=(0.2, 0.2, 0.2), extra={
                               "Head": [part("ThroatSac", "Sphere", (0, -0.02, 0.1), (0.2, 0.16, 0.16), (0.9, 0.85, 0.2)),
                                        part("Drool", "Cube", (0, -0.1, 0.16), (0.03, 0.1, 0.03), (0.7, 0.95, 0.2), shader=UNLIT)]}),
    # A huge swollen belly full of glowing orange boils.
    "ZombieBomb": zombie(scale=0.66, skin=(0.7, 0.6, 0.5), chest=(0.55, 0.36, 0.4), torso=(0.5, 0.4, 0.3),
                         sleeve=(0.7, 0.6, 0.5), belt=(0.25, 0.2, 0.15), legs=(0.35, 0.3, 0.25), boots=(0.2, 0.15, 0.1), extra={
                             "Chest": [part("Belly", "Sphere", (0, -0.05, 0.14), (0.6, 0.55, 0.5), (0.85, 0.55, 0.35)),
                                       part("Boil1", "Sphere", (0.15, 0.05, 0.38), (0.12, 0.12, 0.08), (1.0, 0.5, 0.1), shader=UNLIT),
                                       part("Boil2", "Sphere", (-0.14, -0.12, 0.36), (0.1, 0.1, 0.07), (1.0, 0.4, 0.1), shader=UNLIT),
                                       part("Boil3", "Sphere", (0.0, -0.22, 0.3), (0.09, 0.09, 0.06), (1.0, 0.6, 0.2), shader=UNLIT)]}),
    # A tall, gaunt, dark violet hunter; its claws come out in its rage.
    "ZombieSlicer": zombie(scale=0.72, shoulder=0.25, armWidth=0.08, leg=0.1, chest=(0.38, 0.32, 0.22),
                           skin=(0.42, 0.3, 0.45), torso=(0.18, 0.12, 0.2), sleeve=(0.42, 0.3, 0.45),
                           belt=(0.1, 0.08, 0.1), legs=(0.18, 0.12, 0.2), boots=(0.1, 0.08, 0.1), extra={
                               "Head": [part("EyeLeft", "Sphere", (-0.06, 0.14, 0.12), (0.05, 0.03, 0.03), (1.0, 0.2, 0.2), shader=UNLIT),
                                        part("EyeRight", "Sphere", (0.06, 0.14, 0.12), (0.05, 0.03, 0.03), (1.0, 0.2, 0.2), shader=UNLIT),
                                        part("Spines", "Cube", (0, 0.25, -0.08), (0.04, 0.14, 0.2), (0.3, 0.2, 0.32))]}),
}

SOUNDS = [("FOOTSTEP", "Footstep", 0), ("ATTACK", "AvatarGrowl", 0), ("TAKE_DAMAGE", "Hit", 0),
          ("DEATH", "AvatarDeath", 0), ("SPAWN", "AvatarGrowl", 0.1), ("VICTORY_POSE", "AvatarGrowl", 0)]


def claw(name):
    return {"name": name, "active": False, "children": [
        part("Blade%d" % i, "Cube", (0.03 * (i - 1), -0.08, 0.18), (0.02, 0.02, 0.34), (0.85, 0.85, 0.9)) for i in range(3)]}


def avatar(name, kind, fields=None, children=None, sounds=SOUNDS):
    a = av.avatar(name + "Avatar", kind, FIGURES[name], "Animations/ZombieFigure", True, sounds)
    f = a["components"][0]["fields"]
    f["deathFXControl"] = {"ref": "#ZombieDeathFX"}
    f.update(fields or {})
    a["components"].append({"type": "ZombieDeathFX", "fields": {
        "animator": {"ref": "#Animator"}, "zombieMesh": {"ref": "Body"}, "disolveSpeed": 0.6,
        "particles": {"ref": "Gore#ParticleSystem"}}})
    a["children"] += (children or []) + [{"name": "Gore", "transform": {"position": [0, 0.8, 0]}, "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 0.4, "rateOverTime": 0,
                                              "bursts": [{"time": 0, "count": 24}], "startLifetime": [0.6, 0.9],
                                              "startSpeed": [1.5, 2.5], "startSize": [0.06, 0.12],
                                              "startColor": [0.4, 0.55, 0.25, 1], "startColorMax": [0.5, 0.2, 0.15, 1],
                                              "gravityModifier": 1.0}}]}]
    return a


def avatars():
    melee = avatar("ZombieMelee", "ZombieMelee", {"ambientFX": {"ref": "Flies#TriggerStandard"}},
                   [ne.effect("Flies", (0, 1.45, 0), [part("Fly%d" % i, "Sphere", (0.15 * x, 0.05 * i, 0.15 * z), (0.04,) * 3,
                                                           (0.1, 0.1, 0.1)) for i, (x, z) in enumerate([(1, 0), (-1, 1), (0, -1)])])])
    ranged = avatar("ZombieRanged", "ZombieRoot")
    bomb = avatar("ZombieBomb", "ZombieBomb", {"ambientFX": {"ref": "Fumes#TriggerStandard"}},
                  [glow("Fumes", (0, 0.75, 0.25), (1.0, 0.55, 0.1), (0.5, 0.5, 0.5))])
    slicer = avatar("ZombieSlicer", "ZombieSlicer", {
        "claws": [{"ref": av.HAND_PATH + "/Claws"}, {"ref": av.HAND_PATH.replace("Right", "Left") + "/Claws"}],
        "rageTrigger": {"ref": "RageGlow#TriggerStandard"}},
        [glow("RageGlow", (0, 1.0, 0), (0.9, 0.1, 0.1), (0.9, 1.4, 0.9))],
        sounds=SOUNDS + [("ATTACK_2", "MutantSlicerSlash", 0)])
    hang(slicer, "RightHand", [claw("Claws")])
    hang(slicer, "LeftHand", [claw("Claws")])
    return {"ZombieMelee": melee, "ZombieRanged": ranged, "ZombieBomb": bomb, "ZombieSlicer": slicer}


# ----------------------------------------------------------------------------------------------------
# The gobbler variants' own looks on the gobbler's body (scripts/make-bot-kinds.py); the logic templates of
# scripts/make-mutant-kinds.py name them.

def recolour(node, old, new):
    for c in node.get("components", []):
        for m in c.get("fields", {}).get("materials", []):
            if isinstance(m, dict) and m.get("color", [])[:3] == list(old):
                m["color"] = list(new) + [1]
    for ch in node.get("children", []):
        recolour(ch, old, new)


def gobbler_variant(name, hide, extra, scale):
    a = bk.gobbler()
    a["name"] = name + "Avatar"
    a["children"][0]["transform"]["scale"] = [scale] * 3
    recolour(a, (0.45, 0.32, 0.55), hide)
    hang(a, "Core", extra)
    return a


def gobbler_variants():
    return {
        # The spitter: a mustard hide and a swollen spit sac under its jaw.
        "GobblerSpitter": gobbler_variant("GobblerSpitter", (0.62, 0.6, 0.22), [
            part("SpitSac", "Sphere", (0, -0.12, 0.28), (0.34, 0.28, 0.26), (0.95, 0.9, 0.3), shader=UNLIT),
            part("Frill", "Cube", (0, 0.42, -0.05), (0.5, 0.22, 0.04), (0.62, 0.6, 0.22))], 0.6),
        # The biter: a dark red hide and two long mandibles.
        "GobblerBiter": gobbler_variant("GobblerBiter", (0.55, 0.18, 0.16), [
            part("MandibleLeft", "Cube", (-0.14, -0.02, 0.34), (0.05, 0.05, 0.26), (0.92, 0.88, 0.8), (0, 20, 0)),
            part("MandibleRight", "Cube", (0.14, -0.02, 0.34), (0.05, 0.05, 0.26), (0.92, 0.88, 0.8), (0, -20, 0))],
            0.85),
        # The toxic one: a sickly green hide with glowing blisters on its back.
        "GobblerToxic": gobbler_variant("GobblerToxic", (0.3, 0.48, 0.22), [
            part("Blister%d" % i, "Sphere", (0.14 * x, 0.22, -0.18), (0.14, 0.14, 0.14), (0.45, 1.0, 0.2), shader=UNLIT)
            for i, x in enumerate((-1, 0, 1))], 0.75),
    }


def controls():
    c = {}
    c["EnemyZombieMeleeControl"] = control("ZombieMelee", "ZombieMeleeStateControl", "ZombieMelee", "ORGANIC",
                                           "ZombieMelee", 18, (9, 6, 9, 4), 2, ["ZombieClaws"])
    c["EnemyZombieRangedControl"] = control("ZombieRanged", "ZombieRangedStateControl", "ZombieRanged", "ORGANIC",
                                            "ZombieRanged", 14, (6, 8, 7, 4), 2, ["ZombieSpit"])
    bomb = control("ZombieBomb", "ZombieBombStateControl", "ZombieBomber", "ORGANIC", "ZombieBomb", 16, (6, 5, 8, 3),
                   2, ["ZombieBombBelly"], fields={"damage": 50, "explosionFX": {"ref": "Blast#TriggerStandard"}},
                   finder_fields={"rangeLimit": 4}, walk_again=False)
    bomb["children"].append(glow("Blast", (0, 0.6, 0), (1.0, 0.5, 0.1), (2.6, 1.2, 2.6)))
    c["EnemyZombieBombControl"] = bomb
    c["EnemyZombieSlicerControl"] = control("ZombieSlicer", "EnemyZombieSlicerStateControl", "ZombieSlicer", "ORGANIC",
                                            "ZombieSlicer", 24, (10, 9, 8, 4), 2, ["SlicerClaws"],
                                            fields={"pathLimitPassive": 2, "pathLimitActive": 10, "turnsUntilRage": 2,
                                                    "animSpeedPassive": 1.0, "animSpeedActive": 1.1},
                                            finder_fields={"rangeLimit": 2})
    return c


def main():
    write("Animations/ZombieFigure.json", controller())
    for name, a in avatars().items():
        write("Prefabs/Avatars/%sAvatar.json" % name, a)
    for name, a in gobbler_variants().items():
        write("Prefabs/Avatars/%sAvatar.json" % name, a)
    for name, w in WEAPONS.items():
        write("Prefabs/WeaponObjects/%s.json" % name, w)
    for name, c in controls().items():
        write("Prefabs/EnemyControl/%s.json" % name, c)


if __name__ == "__main__":
    main()
