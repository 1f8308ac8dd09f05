#!/usr/bin/env python3
"""Builds the last mutant and zombie enemies: the leech's controller (data/Animations/LeechFigure.json) and
figure, and the dummy's figure (data/Prefabs/Avatars/), weapons (data/Prefabs/WeaponObjects/) and logic
templates (data/Prefabs/EnemyControl/) of the gobblers, the leech, the orderly and the test dummy. The
gobbler's figure comes from scripts/make-bot-kinds.py, the orderly's from scripts/make-named-enemies.py.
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
bk = load("make_bot_kinds", "make-bot-kinds.py")
weapon, control, write, trigger = ek.weapon, ek.control, av.write, ek.trigger
part, clip, rot, pos, back_to, when, bone = av.part, av.clip, av.rot, av.pos, av.back_to, av.when, bk.bone
UNLIT = "Unlit"

WEAPONS = {
    "GobblerBite": weapon("GobblerBite", "WeaponMelee", 3, 1.5, 8, state="MeleeAttack"),
    "GobblerSpit": weapon("GobblerSpit", "WeaponGobbler", 2, 3.5, 6, ranged=True),
    "GobblerToxicBite": weapon("GobblerToxicBite", "WeaponMeleeGobblerTox", 3, 1.5, 8, state="MeleeAttack"),
    "LeechMaw": weapon("LeechMaw", "WeaponMelee", 1, 1.5, 4),
    "OrderlyBaton": weapon("OrderlyBaton", "WeaponMelee", 3, 1.5, 8),
    "DummyStuffing": weapon("DummyStuffing", "WeaponMelee", 0, 1.0, 1),
}


# ----------------------------------------------------------------------------------------------------
# The leech: a stalk that rises out of the floor, a swollen sac on top and a ring of mouths.

def leech_controller():
    def sac(*rows):
        return {"position": [[t, 0, 0.5 + lift, 0] for t, lift, _ in rows],
                "rotation": [[t, pitch, 0, 0] for t, _, pitch in rows]}

    clips = [
        clip("Idle", 2.4, {"Sac": sac((0, 0, 0), (0.5, 0.05, 4), (1, 0, 0))}, loop=True),
        clip("Walk", 1.0, {"Sac": sac((0, 0, 0), (1, 0, 0))}, loop=True),
        clip("Stunned", 1.6, {"Sac": sac((0, -0.12, 20), (0.5, -0.15, 24), (1, -0.12, 20))}, loop=True),
        clip("Spawn", 0.5, {"Sac": sac((0, -0.3, 0), (0.7, 0.06, 0), (1, 0, 0))}),
        clip("Damaged", 0.4, {"Sac": sac((0, 0, 0), (0.2, -0.04, -18), (1, 0, 0))}),
        clip("Damage", 0.4, {"Sac": sac((0, 0, 0), (0.2, -0.04, -18), (1, 0, 0))}),
        clip("DamageMove", 0.4, {"Sac": sac((0, 0, 0), (0.2, -0.04, -18), (1, 0, 0))}),
        clip("Attack", 2.5, {"Sac": sac((0, 0, 0), (0.2, 0.12, -10), (0.8, 0.12, -10), (1, 0, 0)),
                             "Mouths": rot((0, 0, 0, 0), (1, 0, 720, 0))}),
        clip("TurnBegins", 0.6, {"Sac": sac((0, 0, 0), (0.5, 0.05, 0), (1, 0, 0))}),
        clip("Victory", 1.0, {"Sac": sac((0, 0, 0), (0.5, 0.1, -8), (1, 0, 0))}),
        clip("Death", 0.6, {"Sac": sac((0, 0, 0), (1, -0.5, 40))}),
        clip("Death2", 0.6, {"Sac": sac((0, 0, 0), (1, -0.5, -40))}),
    ]
    one_shots = ["Spawn", "Damaged", "Damage", "Attack", "TurnBegins", "Victory"]
    states = [{"name": "Idle", "tags": ["Idle"], "transitions": [when("Stunned", "Greater", "Stunned", 0.2, 0.5)]},
              {"name": "Walk", "tags": ["Move"], "transitions": [back_to("Idle")]},
              {"name": "Run", "tags": ["Move"], "transitions": [back_to("Idle")]},
              {"name": "Stunned", "transitions": [when("Stunned", "Less", "Idle", 0.2, 0.5)]},
              {"name": "DamageMove", "transitions": [back_to("Idle")]},
              {"name": "Death"}, {"name": "Death2"}]
    states += [{"name": n, "transitions": [back_to("Idle")]} for n in one_shots]
    for st in states:
        if st["name"] == "Run":
            st["clip"] = "Walk"
    return {"parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Stunned", "type": "Float"}],
            "clips": clips, "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states}]}


def flash_layer():
    layer = part("Flash", "Sphere", (0, 0.1, 0), (0.62, 0.66, 0.62), (0.7, 1.0, 0.5), shader=UNLIT)
    layer["components"].append({"type": "ZombieLeechMaterial"})
    return layer


def test_dummy():
    """A straw target on a post: a sack body, a round head with a painted ring."""
    straw, sack = (0.85, 0.72, 0.35), (0.7, 0.6, 0.45)
    sac = bone("Sac", (0, 0.5, 0), [part("Sack", "Capsule", (0, 0.15, 0), (0.4, 0.4, 0.3), sack),
                                    part("Head", "Sphere", (0, 0.62, 0), (0.32, 0.32, 0.32), straw),
                                    part("Ring", "Cylinder", (0, 0.2, 0.16), (0.26, 0.01, 0.26), (0.85, 0.15, 0.12), (90, 0, 0)),
                                    part("Arms", "Cube", (0, 0.3, 0), (0.9, 0.08, 0.08), straw)],
               [bone("Mouths", (0, 0.3, 0), [])])  # the shared controller's attack spins it
    body = {"name": "Body", "children": [part("Post", "Cylinder", (0, 0.3, 0), (0.08, 0.3, 0.08), (0.4, 0.28, 0.15)),
                                         part("Foot", "Cube", (0, 0.03, 0), (0.5, 0.06, 0.5), (0.4, 0.28, 0.15)), sac]}
    fields = {"animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
              "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"},
              "preferredAttackPosition": {"ref": "Body/Sac"}, "useRootMotion": False, "movementTimePerUnit": 0.5}
    return {"name": "TestDummyAvatar",
            "components": [{"type": "Enemy", "fields": fields},
                           {"type": "Animator", "fields": {"controller": {"asset": "Animations/LeechFigure"},
                                                           "avatarRoot": {"ref": "Body"}}},
                           av.sound_table([("TAKE_DAMAGE", "Hit", 0)])],
            "children": [body, {"name": "HealthBarAnchor", "transform": {"position": [0, 1.5, 0]}}]}


def zombie_leech():
    flesh = (0.55, 0.62, 0.38)
    mouths = bone("Mouths", (0, 0.2, 0), [part("Mouth%d" % i, "Sphere", (0.2 * x, 0, 0.2 * z), (0.12, 0.08, 0.12),
                                                (0.55, 0.1, 0.15)) for i, (x, z) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1)])])
    sac = bone("Sac", (0, 0.5, 0), [part("Bulb", "Sphere", (0, 0.1, 0), (0.55, 0.6, 0.55), flesh),
                                    part("Veins", "Sphere", (0, 0.12, 0), (0.58, 0.4, 0.58), (0.35, 0.8, 0.3), shader=UNLIT),
                                    flash_layer()],
                [mouths])
    stalk = part("Stalk", "Cylinder", (0, 0.25, 0), (0.22, 0.25, 0.22), (0.4, 0.45, 0.28))
    body = {"name": "Body", "children": [stalk, sac]}
    beam = {"name": "Beam", "components": [
        {"type": "LineRenderer", "enabled": False,
         "fields": {"useWorldSpace": False, "startWidth": 0.1, "endWidth": 0.04,
                    "startColor": [0.6, 1.0, 0.3, 1], "endColor": [0.8, 0.2, 0.2, 1]}}]}
    impact = trigger("Impact", (0, 0, 0), (0.7, 1.0, 0.4))
    pool = {"name": "Impacts", "components": [{"type": "TriggerPool", "fields": {"triggerTemplate": {"ref": "Impact#TriggerStandard"}}}]}
    children = [trigger("Rise", (0, 0.05, 0), (0.4, 0.35, 0.2)), trigger("Hit", (0, 0.7, 0), (1.0, 0.8, 0.3)),
                impact, pool, beam]
    fields = {"animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
              "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"},
              "preferredAttackPosition": {"ref": "Body/Sac"}, "useRootMotion": False, "movementTimePerUnit": 0.5,
              "spawnFX": {"ref": "Rise#TriggerStandard"}, "damageFX": {"ref": "Hit#TriggerStandard"},
              "impactFXPool": {"ref": "Impacts#TriggerPool"}, "lineFXPool": [{"ref": "Beam#LineRenderer"}],
              "zombieLeechMaterial": {"ref": "Body/Sac/Flash#ZombieLeechMaterial"},
              "leechedFlashFXColor": [0.6, 0.9, 0.5, 1],
              "lineRendererGradient": {"colorKeys": [{"color": [0.6, 1.0, 0.3, 1], "time": 0},
                                                     {"color": [0.8, 0.2, 0.2, 1], "time": 1}]}}
    return {"name": "ZombieLeechAvatar",
            "components": [{"type": "ZombieLeech", "fields": fields},
                           {"type": "Animator", "fields": {"controller": {"asset": "Animations/LeechFigure"},
                                                           "avatarRoot": {"ref": "Body"}}},
                           av.sound_table(bk.MUTANT_SOUNDS)],
            "children": [body, {"name": "HealthBarAnchor", "transform": {"position": [0, 1.25, 0]}}] + children}

GOBBLER_STATS = (6, 8, 6, 4)


# The variants' own figures come from scripts/make-zombie-kinds.py.
def gobbler(name, ctype, bite, fields=None, logic="EnemyGobblerStateControl", health=14, weapons=None,
            avatar="Gobbler"):
    f = {"weaponMelee": {"ref": "%s#Weapon" % bite}, "weaponRanged": {"ref": "GobblerSpit#Weapon"},
         "bonusBeaterRangeLimit": 2}
    f.update(fields or {})
    return control(name, logic, ctype, "ORGANIC", avatar, health, GOBBLER_STATS, 2,
                   weapons or [bite, "GobblerSpit"], fields=f, finder_fields={"rangeLimit": 4})


def controls():
    c = {}
    c["EnemyGobblerControl"] = gobbler("Gobbler", "Gobbler", "GobblerBite")
    c["EnemyGobblerControlRangedOnly"] = gobbler("GobblerRangedOnly", "Gobbler_RangedOnly", "GobblerBite",
                                                 {"canDoMeleeAttack": False}, avatar="GobblerSpitter")
    c["EnemyGobblerControlMeleeOnly"] = gobbler("GobblerMeleeOnly", "Gobbler_MeleeOnly", "GobblerBite",
                                                {"canDoRangedAttack": False}, avatar="GobblerBiter")
    c["EnemyGobblerToxicControl"] = gobbler("GobblerToxic", "Gobbler_Toxic", "GobblerToxicBite", health=18,
                                                  avatar="GobblerToxic")
    tutorial = gobbler("GobblerTutorial", "GobblerTutorial", "GobblerBite",
                       {"initialPathName": "Roach0", "targetTagName": "RoachTarget", "forceExplosiveDeath": True},
                       logic="EnemyGobblerTutorialStateControl", health=8, weapons=["GobblerBite"])
    del tutorial["components"][0]["fields"]["weaponRanged"]
    c["EnemyGobblerTutorialControl"] = tutorial
    c["EnemyKurtzOrderlyControl"] = control("KurtzOrderly", "KurtzOrderlyStateControl", "KurtzOrderly", "ORGANIC",
                                            "KurtzOrderly", 22, (9, 7, 9, 6), 2, ["OrderlyBaton"])
    c["EnemyTestDummyControl"] = control("TestDummy", "EnemyTestDummyControl", "TestDummy", "ORGANIC",
                                         "TestDummy", 30, (1, 1, 8, 1), 1, ["DummyStuffing"], walk_again=False)
    return c


def leech_control():
    leech = control("MutantLeech", "MutantLeechStateControl", "ZombieLeech", "ORGANIC", "ZombieLeech", 24, (5, 3, 9, 6),
                    1, ["LeechMaw"], fields={"leechDamage": 15, "killedFX": {"ref": "Splat#TriggerStandard"}},
                    finder_fields={"rangeLimit": 1}, walk_again=False)
    leech["children"].append(trigger("Splat", (0, 0.2, 0), (0.5, 0.8, 0.3)))
    return leech


def main():
    write("Animations/LeechFigure.json", leech_controller())
    write("Prefabs/Avatars/ZombieLeechAvatar.json", zombie_leech())
    write("Prefabs/Avatars/TestDummyAvatar.json", test_dummy())
    for name, w in WEAPONS.items():
        write("Prefabs/WeaponObjects/%s.json" % name, w)
    for name, c in controls().items():
        write("Prefabs/EnemyControl/%s.json" % name, c)
    # The leech is placed like the board's fixtures.
    write("Prefabs/Terrain/MutantLeechStateControl.json", leech_control())


if __name__ == "__main__":
    main()
