#!/usr/bin/env python3
"""Builds Mad Dog's two forms, the confessor, the Five and the ghost gunners: their logic templates
(data/Prefabs/EnemyControl/), their weapons (data/Prefabs/WeaponObjects/) and the figures of the confessor, the
Five and the gunner (data/Prefabs/Avatars/). The figures stand on the named enemies' bone tree and controller
(scripts/make-named-enemies.py). Run it again after changing one; the output is deterministic.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("make_named_enemies", os.path.join(HERE, "make-named-enemies.py"))
ne = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ne)
part, write, body, glow, ref, hang, humanoid = ne.part, ne.write, ne.body, ne.glow, ne.ref, ne.hang, ne.humanoid
UNLIT, HEAD = ne.UNLIT, ne.HEAD

# ----------------------------------------------------------------------------------------------------
# Figures.

ne.FIGURES.update({
    # The confessor: a tall psychic in a hooded grey robe with a violet sash and two glowing white eyes.
    "Confessor": body(scale=0.64, shoulder=0.26, armWidth=0.09, chest=(0.4, 0.32, 0.24), torso=(0.45, 0.44, 0.48),
                      sleeve=(0.4, 0.4, 0.44), belt=(0.45, 0.2, 0.6), legs=(0.38, 0.38, 0.42),
                      boots=(0.15, 0.14, 0.16), skin=(0.78, 0.76, 0.8), extra={
                          "Head": [part("Hood", "Sphere", (0, 0.17, -0.04), (0.3, 0.32, 0.3), (0.4, 0.4, 0.44)),
                                   part("EyeLeft", "Sphere", (-0.05, 0.14, 0.12), (0.045, 0.035, 0.03), (0.95, 0.9, 1.0), shader=UNLIT),
                                   part("EyeRight", "Sphere", (0.05, 0.14, 0.12), (0.045, 0.035, 0.03), (0.95, 0.9, 1.0), shader=UNLIT)],
                          "Hips": [part("Robe", "Cylinder", (0, -0.24, 0), (0.34, 0.22, 0.3), (0.4, 0.4, 0.44))]}),
    # The Five: the same make in rust red with a cracked mask and amber eyes.
    "Five": body(scale=0.64, shoulder=0.26, armWidth=0.09, chest=(0.4, 0.32, 0.24), torso=(0.55, 0.2, 0.14),
                 sleeve=(0.48, 0.18, 0.12), belt=(0.2, 0.2, 0.2), legs=(0.3, 0.14, 0.1), boots=(0.12, 0.1, 0.1),
                 skin=(0.72, 0.66, 0.6), extra={
                     "Head": [part("Mask", "Cube", (0, 0.12, 0.11), (0.22, 0.22, 0.06), (0.85, 0.82, 0.76)),
                              part("EyeLeft", "Sphere", (-0.05, 0.14, 0.15), (0.045, 0.035, 0.03), (1.0, 0.7, 0.2), shader=UNLIT),
                              part("EyeRight", "Sphere", (0.05, 0.14, 0.15), (0.045, 0.035, 0.03), (1.0, 0.7, 0.2), shader=UNLIT)],
                     "Hips": [part("Robe", "Cylinder", (0, -0.24, 0), (0.34, 0.22, 0.3), (0.48, 0.18, 0.12))]}),
    # The ghost gunner: a broad ghost-gang heavy in a pale coat and goggles with a drum-fed gun at the hip.
    "GhostGunner": body(scale=0.7, shoulder=0.33, armWidth=0.13, hand=0.12, leg=0.15, chest=(0.54, 0.36, 0.32),
                        torso=(0.78, 0.8, 0.82), sleeve=(0.7, 0.72, 0.74), belt=(0.2, 0.2, 0.22),
                        legs=(0.26, 0.27, 0.3), boots=(0.12, 0.12, 0.13), skin=(0.62, 0.7, 0.74), extra={
                            "Head": [part("Goggles", "Cube", (0, 0.15, 0.12), (0.2, 0.05, 0.04), (0.3, 0.95, 0.85), shader=UNLIT)],
                            "RightHand": [part("Gun", "Cube", (0, -0.02, 0.2), (0.1, 0.1, 0.5), (0.22, 0.22, 0.24)),
                                          part("Drum", "Cylinder", (0, -0.1, 0.1), (0.14, 0.06, 0.14), (0.3, 0.3, 0.32), (0, 0, 90))]}),
})


def eye_beam(color):
    return {"name": "EyeBeam", "transform": {"position": [0, 0.14, 0.14]},
            "components": [{"type": "EyeBeam", "fields": {"line": {"ref": HEAD + "/EyeBeam/Line#LineRenderer"}}}],
            "children": [{"name": "Line", "components": [{"type": "LineRenderer", "enabled": False, "fields": {
                "startWidth": 0.08, "endWidth": 0.05, "materials": [ne.av.material(color, UNLIT)]}}]}]}


def psychic(name, color):
    a = humanoid(name, "InitiateConfessor", "Animations/NamedFigure",
                 {"eyeBeam": {"ref": HEAD + "/EyeBeam#EyeBeam"}}, [])
    return hang(a, "Head", [eye_beam(color)])


def gunner():
    return humanoid("GhostGunner", "GhostGunner", "Animations/NamedFigure", {}, [])


# ----------------------------------------------------------------------------------------------------
# Weapons.

def bolt(color, scale=(0.07, 0.07, 0.4), mesh="Cube"):
    return {"name": "Bolt", "active": False, "components": [
        {"type": "ProjectileObject", "fields": {"speed": 20, "activateFX": {"ref": "Bolt#TriggerStandard"}}},
        {"type": "TriggerStandard"}],
        "children": [part("Body", mesh, (0, 0, 0), scale, color, shader=UNLIT)]}


def ranged(name, kind, strength, reach, most, color, extra=None):
    fields = {"weaponName": name, "isSellable": False, "baseAttackStength": strength, "weaponRange": reach,
              "maxDamage": most, "animatorAttackStateName": "Attack",
              "weaponProjectileTemplate": {"ref": "Bolt#Projectile"}}
    fields.update(extra or {})
    return {"name": name, "components": [{"type": kind, "fields": fields}], "children": [bolt(color)]}


def melee(name, strength, most):
    return {"name": name, "components": [{"type": "WeaponMelee", "fields": {
        "weaponName": name, "isSellable": False, "baseAttackStength": strength, "weaponRange": 1.5,
        "maxDamage": most, "animatorAttackStateName": "Attack"}}]}


# ----------------------------------------------------------------------------------------------------
# Logic templates.

def fx(name, color, scale=0.35):
    return glow(name, (0, 0.5, 0), color, scale)


def exit_activity(boss_type):
    return {"name": "Exit", "components": [{"type": "LevelActivityBossDespawn", "fields": {"bossType": boss_type}}]}


def enemy(name, kind, fields, finder="EnemyPathFinder", children=(), finder_fields=None):
    return {"name": name, "components": [
        {"type": kind, "fields": fields},
        {"type": finder, "fields": finder_fields or {"rangeLimit": 5}},
        {"type": "PersistentStateControl"}], "children": list(children)}


def stats(kind_type, name_key, avatar, health, actions=2, **more):
    f = {"characterType": kind_type, "characterRace": "ORGANIC", "characterNameKey": name_key,
         "characterModelResourcePath": "Prefabs/Avatars/" + avatar, "maxHealth": health, "baseSTR": 9,
         "baseAGL": 9, "baseVIT": 9, "baseWILL": 10, "numActionsAllowedPerTurn": actions,
         "useUpAllTurnsWithMovement": True}
    f.update(more)
    return f


THUGS = ["GhostThug", "Ghost_Sniper", "GhostLieutenant"]
GREEN, RED, VIOLET, AMBER, CYAN = (0.55, 0.9, 0.2), (1.0, 0.2, 0.1), (0.8, 0.6, 1.0), (1.0, 0.7, 0.2), (0.3, 0.95, 0.85)


def mad_dog_story():
    return enemy("EnemyMadDogControl", "EnemyMadDogControl", stats(
        "MadDog", "MadDog", "MadDogAvatar", 60, minimumHealth=10, concentrateFireTypes=THUGS, vomitRange=3,
        laserRange=5, concentrateFireFX=ref("Rally"), teleportOutFX=ref("Out"),
        weaponMelee={"ref": "MadDogFists#WeaponMelee"}, weaponRangedVomit={"ref": "MadDogVomit#WeaponRanged"},
        weaponRangedLaserEye={"ref": "MadDogLaserEye#WeaponRanged"}), children=[
        {"template": "Prefabs/WeaponObjects/MadDogFists", "name": "MadDogFists"},
        {"template": "Prefabs/WeaponObjects/MadDogVomit", "name": "MadDogVomit"},
        {"template": "Prefabs/WeaponObjects/MadDogLaserEye", "name": "MadDogLaserEye"},
        fx("Rally", (1.0, 0.85, 0.3)), fx("Out", GREEN)])


def skull_shot(i):
    s = bolt((0.95, 0.9, 0.8), (0.16, 0.16, 0.16), "Sphere")
    s["name"] = "Skull%d" % i
    s["components"][0]["fields"]["activateFX"] = {"ref": "Skull%d#TriggerStandard" % i}
    return s


def mad_dog_boss():
    vomit = {"template": "Prefabs/Projectiles/Vomit", "name": "VomitShot"}
    return enemy("EnemyMadDogBossControl", "EnemyMadDogBossControl", stats(
        "MadDog", "MadDog", "MadDogAvatar", 80, minimumHealth=10, concentrateFireTypes=THUGS, vomitRange=3,
        laserRange=6, concentrateFireFX=ref("Rally"), teleportOutFX=ref("Out"),
        projectileVomit={"ref": "VomitShot#ProjectileVomit"},
        skullCannonProjectiles=[{"ref": "Skull%d#ProjectileObject" % i} for i in range(4)]), children=[
        {"template": "Prefabs/WeaponObjects/MadDogFists", "name": "MadDogFists"}, vomit] +
        [skull_shot(i) for i in range(4)] + [fx("Rally", (1.0, 0.85, 0.3)), fx("Out", GREEN)])


def psychic_enemy(name, kind, kind_type, name_key, avatar, eyes, **more):
    return enemy(name, kind, stats(kind_type, name_key, avatar, 40, teleportFXOut=ref("Out"),
                                   teleportFXIn=ref("In"), **more), children=[
        {"template": "Prefabs/WeaponObjects/ConfessorPalm", "name": "ConfessorPalm"},
        fx("Out", eyes), fx("In", eyes)])


def confessor():
    return psychic_enemy("EnemyInitiateConfessorControl", "InitiateConfessorControl", "InitiateConfessor",
                         "InitiateConfessor", "ConfessorAvatar", VIOLET)


def five():
    return psychic_enemy("EnemyFiveControl", "FiveStateControl", "Five", "Five", "FiveAvatar", AMBER)


def gunner_enemy(name, kind_type, **more):
    children = [{"template": "Prefabs/WeaponObjects/GhostGunnerDrumGun", "name": "GhostGunnerDrumGun"},
                fx("Out", CYAN)]
    if kind_type == "GhostGunner_Despawns":
        # The gun line's gunner has a word for the heroes before it beams out (its lines are written by
        # scripts/place-story-sequences.py with the gun line's other story).
        children.append({"name": "Exit", "components": [{"type": "LevelActivityGhostGunnerBossDespawns", "fields": {
            "conversation": "Comic/Gunline01/GunnerBeamsOut"}}]})
        more["levelActivityOnMinimumHealth"] = {"ref": "Exit#LevelActivityGhostGunnerBossDespawns"}
    return enemy(name, "GhostGunnerStateControl", stats(kind_type, "GhostGunner", "GhostGunnerAvatar", 45,
                                                        teleportFXOut=ref("Out"), **more),
                 finder="EnemyPathFinder", children=children)


def main():
    for name, a in (("Confessor", psychic("Confessor", VIOLET)), ("Five", psychic("Five", AMBER)),
                    ("GhostGunner", gunner())):
        write("Prefabs/Avatars/%sAvatar.json" % name, a)
    write("Prefabs/WeaponObjects/MadDogFists.json", melee("MadDogFists", 4, 10))
    vomit = ranged("MadDogVomit", "WeaponRanged", 4, 3, 9, GREEN)
    vomit["children"] = [{"template": "Prefabs/Projectiles/Vomit", "name": "Bolt"}]
    write("Prefabs/WeaponObjects/MadDogVomit.json", vomit)
    write("Prefabs/WeaponObjects/MadDogLaserEye.json", ranged("MadDogLaserEye", "WeaponRanged", 5, 5, 10, RED))
    write("Prefabs/WeaponObjects/ConfessorPalm.json", ranged("ConfessorPalm", "WeaponInitiateConfessor", 3, 3.5, 8, VIOLET))
    write("Prefabs/WeaponObjects/GhostGunnerDrumGun.json",
          ranged("GhostGunnerDrumGun", "WeaponGhostGunner", 3, 5, 8, CYAN, {"splashDamage": 5}))
    for name, t in (("EnemyMadDogControl", mad_dog_story()), ("EnemyMadDogBossControl", mad_dog_boss()),
                    ("EnemyInitiateConfessorControl", confessor()), ("EnemyFiveControl", five()),
                    ("EnemyGhostGunnerControl", gunner_enemy("EnemyGhostGunnerControl", "GhostGunner")),
                    ("EnemyGhostGunnerDespawnsControl",
                     gunner_enemy("EnemyGhostGunnerDespawnsControl", "GhostGunner_Despawns", minimumHealth=10))):
        write("Prefabs/EnemyControl/%s.json" % name, t)


if __name__ == "__main__":
    main()
