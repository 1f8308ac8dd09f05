#!/usr/bin/env python3
"""Builds the ghost, zealot, jackal and turret enemies: their figures (data/Prefabs/Avatars/), their weapons
(data/Prefabs/WeaponObjects/), their logic templates (data/Prefabs/EnemyControl/) and the gang controller
(data/Animations/GangFigure.json, the enemy controller with the kinds' special states).

The figures stand on the shared bone tree of scripts/make-avatars.py; each kind has its own silhouette, head
and weapon. Run it again after changing a kind; the output is deterministic.
"""
import copy
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("make_avatars", os.path.join(HERE, "make-avatars.py"))
av = importlib.util.module_from_spec(spec)
spec.loader.exec_module(av)
part, clip, rot, back_to, write = av.part, av.clip, av.rot, av.back_to, av.write


# ----------------------------------------------------------------------------------------------------
# The gang controller: the enemy controller plus the special states the kinds cross-fade to.

def gang_controller():
    c = av.enemy_controller()
    c["parameters"] = c["parameters"] + [{"name": "SniperState", "type": "Float"}]
    hunch = 22
    raise_arms = {"LeftUpperArm": rot((0, 0, 0, 0), (0.4, -150, 0, 30), (1, 0, 0, 0)),
                  "RightUpperArm": rot((0, 0, 0, 0), (0.4, -150, 0, -30), (1, 0, 0, 0))}
    aim = {"RightUpperArm": rot((0, -80, 0, 0), (1, -80, 0, 0)), "LeftUpperArm": rot((0, -70, 0, 20), (1, -70, 0, 20))}
    crouch = {"Hips": {"position": [[0, 0, 1.0, 0], [0.5, 0, 0.8, 0], [1, 0, 0.8, 0]]},
              "Spine": rot((0, hunch, 0, 0), (1, hunch + 20, 0, 0))}
    lunge = {"Spine": rot((0, hunch, 0, 0), (0.3, 50, 0, 0), (1, hunch, 0, 0)),
             "RightUpperArm": rot((0, 0, 0, 0), (0.3, -100, 0, -40), (0.6, 20, 0, -20), (1, 0, 0, 0))}
    extra_clips = [
        clip("Special", 1.0, raise_arms),
        clip("SpecialPurify", 1.0, raise_arms),
        clip("SpecialAttack", 0.6, lunge),
        clip("GangsterLaserEye", 0.7, {"Head": rot((0, 0, 0, 0), (0.3, -20, 0, 0), (1, 0, 0, 0))}),
        clip("GangsterShootMortar", 1.2, crouch),
        clip("MiniGunSetupMortar", 0.9, crouch),
        clip("MiniGunTurnMortar", 0.6, crouch, loop=True),
        clip("MiniGunSetupMortarIdle", 1.6, crouch, loop=True),
        clip("MortarDamage", 0.45, crouch),
        clip("ZealotSpecialPrepare", 0.6, crouch),
        clip("ZealotSpecialRun", 0.5, av.gait(45, 70, 10, 0.04, lean=40), loop=True, velocity=4.0),
        clip("ZealotSpecialAttack", 0.6, lunge),
        clip("DamageSpecial", 0.45, aim),
    ]
    c["clips"] = c["clips"] + extra_clips
    states = c["layers"][0]["states"]
    for name in ("Special", "SpecialPurify", "SpecialAttack", "GangsterLaserEye", "GangsterShootMortar",
                 "ZealotSpecialPrepare", "ZealotSpecialAttack", "DamageSpecial"):
        states.append({"name": name, "transitions": [back_to("Idle")]})
    states.append({"name": "MiniGunSetupMortar", "transitions": [back_to("MiniGunSetupMortarIdle")]})
    states.append({"name": "MiniGunTurnMortar"})
    states.append({"name": "MiniGunSetupMortarIdle"})
    states.append({"name": "MortarDamage", "transitions": [back_to("MiniGunSetupMortarIdle")]})
    states.append({"name": "ZealotSpecialRun"})
    return c


def turret_controller():
    still = {}
    return {"parameters": [], "clips": [clip("Idle", 1.0, still, loop=True), clip("Spawn", 0.75, still),
                                        clip("Damage", 0.3, still), clip("Shoot", 0.3, still)],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "tags": ["Idle"]},
                                   {"name": "Spawn", "transitions": [back_to("Idle")]},
                                   {"name": "Damage", "transitions": [back_to("Idle")]},
                                   {"name": "Shoot", "transitions": [back_to("Idle")]}]}]}


# ----------------------------------------------------------------------------------------------------
# Figures. Palettes: ghosts pale blue-grey in dark coats, zealots white robes with red, jackals leather
# browns with orange.

GHOST_SKIN = (0.72, 0.8, 0.9)
ZEALOT_SKIN = (0.9, 0.78, 0.68)
JACKAL_SKIN = (0.78, 0.58, 0.42)
UNLIT = "Unlit"


def body(**kw):
    base = dict(scale=0.62, shoulder=0.28, armWidth=0.1, hand=0.1, leg=0.13, chest=(0.44, 0.32, 0.28),
                head=(0.25, 0.27, 0.26), hipWidth=0.13)
    base.update(kw)
    return base


def ghost(**kw):
    return body(skin=GHOST_SKIN, handColor=(0.15, 0.15, 0.18), torso=(0.16, 0.18, 0.24), sleeve=(0.14, 0.16, 0.2),
                belt=(0.1, 0.1, 0.12), legs=(0.12, 0.13, 0.17), boots=(0.06, 0.06, 0.07), **kw)


def zealot(**kw):
    return body(skin=ZEALOT_SKIN, handColor=ZEALOT_SKIN, torso=(0.92, 0.9, 0.86), sleeve=(0.9, 0.88, 0.84),
                belt=(0.7, 0.08, 0.1), legs=(0.85, 0.83, 0.8), boots=(0.35, 0.1, 0.1), **kw)


def jackal(**kw):
    return body(skin=JACKAL_SKIN, handColor=JACKAL_SKIN, torso=(0.42, 0.26, 0.14), sleeve=(0.36, 0.22, 0.12),
                belt=(0.2, 0.14, 0.08), legs=(0.24, 0.22, 0.2), boots=(0.14, 0.1, 0.06), **kw)


def hood(color):
    return [part("Hood", "Sphere", (0, 0.16, -0.03), (0.3, 0.32, 0.3), color),
            part("HoodPeak", "Cube", (0, 0.3, -0.02), (0.1, 0.12, 0.1), color, (20, 0, 45))]


def hat(name, color, shape="Cylinder", scale=(0.3, 0.06, 0.3), y=0.26):
    return part(name, shape, (0, y, 0), scale, color)


def hidden(p):
    p = copy.deepcopy(p)
    p["active"] = False
    return p


KINDS = {
    # Ghost gang.
    "GhostThug": ("GangsterGhostThug", ghost(extra={
        "Head": [hidden(part("HairSpiky", "Cube", (0, 0.26, 0), (0.2, 0.1, 0.2), (0.9, 0.9, 0.95), (0, 45, 0))),
                 hidden(part("HairBun", "Sphere", (0, 0.22, -0.1), (0.12, 0.12, 0.12), (0.9, 0.9, 0.95))),
                 hidden(part("EyesGlow", "Cube", (0, 0.14, 0.12), (0.18, 0.03, 0.03), (0.4, 0.9, 1.0), shader=UNLIT)),
                 hidden(part("EyesPatch", "Cube", (-0.06, 0.14, 0.13), (0.07, 0.06, 0.02), (0.05, 0.05, 0.05))),
                 hidden(part("Beard", "Cube", (0, 0.0, 0.1), (0.16, 0.1, 0.06), (0.85, 0.85, 0.9))),
                 hidden(part("Goatee", "Capsule", (0, -0.01, 0.12), (0.05, 0.07, 0.05), (0.85, 0.85, 0.9)))],
        "Chest": [part("Collar", "Cube", (0, 0.26, 0), (0.5, 0.08, 0.32), (0.3, 0.34, 0.42))],
        "RightHand": [part("Pistol", "Cube", (0, -0.04, 0.12), (0.07, 0.14, 0.28), (0.2, 0.22, 0.26))],
    }), {"hairOptions": ["HairSpiky", "HairBun"], "eyeOptions": ["EyesGlow", "EyesPatch"],
         "beardOptions": ["Beard", "Goatee"]}),
    "GhostLieutenant": ("GhostLieutenant", ghost(scale=0.68, chest=(0.46, 0.36, 0.28), extra={
        "Head": [hidden(part("EyePiece", "Sphere", (0.07, 0.14, 0.13), (0.08, 0.08, 0.04), (1.0, 0.15, 0.1), shader=UNLIT)),
                 hidden(part("Visor", "Cube", (0, 0.15, 0.12), (0.22, 0.05, 0.04), (0.3, 0.9, 1.0), shader=UNLIT)),
                 hat("Cap", (0.1, 0.1, 0.14), "Cylinder", (0.28, 0.05, 0.3))],
        "Hips": [part("LongCoat", "Cube", (0, -0.28, -0.02), (0.4, 0.5, 0.26), (0.12, 0.14, 0.2))],
        "RightHand": [part("Baton", "Cylinder", (0, -0.04, 0.22), (0.05, 0.22, 0.05), (0.3, 0.9, 1.0), (90, 0, 0), UNLIT)],
    }), {"headEyePiece": "EyePiece", "headVisor": "Visor"}),
    "GhostHammer": ("GhostHammer", ghost(scale=0.7, shoulder=0.34, armWidth=0.14, chest=(0.6, 0.38, 0.34), extra={
        "Head": [hidden(part("EyePiece", "Sphere", (0.07, 0.14, 0.13), (0.08, 0.08, 0.04), (1.0, 0.15, 0.1), shader=UNLIT)),
                 hidden(part("Visor", "Cube", (0, 0.15, 0.12), (0.22, 0.05, 0.04), (0.3, 0.9, 1.0), shader=UNLIT)),
                 part("Helmet", "Sphere", (0, 0.2, 0), (0.3, 0.2, 0.3), (0.25, 0.27, 0.32))],
        "Chest": [part("Backpack", "Cube", (0, 0.12, -0.22), (0.34, 0.3, 0.14), (0.3, 0.32, 0.36))],
        "RightHand": [part("MiniGun", "Cylinder", (0, -0.05, 0.25), (0.12, 0.26, 0.12), (0.25, 0.25, 0.28), (90, 0, 0)),
                      part("Drum", "Cylinder", (0, -0.12, 0.05), (0.16, 0.06, 0.16), (0.5, 0.4, 0.15))],
    }), {"headEyePiece": "EyePiece", "headVisor": "Visor"}),
    "GhostFlamer": ("GhostFlamer", ghost(extra={
        "Head": [part("GasMask", "Cube", (0, 0.08, 0.12), (0.16, 0.12, 0.1), (0.2, 0.2, 0.22)),
                 part("Lens", "Sphere", (0, 0.15, 0.14), (0.16, 0.06, 0.04), (1.0, 0.55, 0.1), shader=UNLIT)],
        "Chest": [part("TankLeft", "Capsule", (-0.1, 0.12, -0.2), (0.1, 0.2, 0.1), (0.75, 0.2, 0.1)),
                  part("TankRight", "Capsule", (0.1, 0.12, -0.2), (0.1, 0.2, 0.1), (0.75, 0.2, 0.1))],
        "RightHand": [part("Nozzle", "Cylinder", (0, -0.04, 0.25), (0.06, 0.25, 0.06), (0.3, 0.3, 0.3), (90, 0, 0)),
                      part("PilotFlame", "Sphere", (0, -0.04, 0.52), (0.06, 0.06, 0.08), (1.0, 0.6, 0.1), shader=UNLIT)],
    }), {}),
    "GhostSniper": ("GhostSniper", ghost(scale=0.6, chest=(0.38, 0.3, 0.24), extra={
        "Head": hood((0.16, 0.2, 0.18)) + [part("Scope", "Sphere", (0.06, 0.15, 0.14), (0.06, 0.06, 0.06), (0.4, 1.0, 0.5), shader=UNLIT)],
        "RightHand": [part("Rifle", "Cube", (0, -0.04, 0.4), (0.04, 0.06, 0.8), (0.22, 0.2, 0.16)),
                      part("RifleScope", "Cylinder", (0, 0.03, 0.3), (0.04, 0.1, 0.04), (0.1, 0.1, 0.1), (90, 0, 0))],
    }), {"randomiseAppearance": False}),
    # Zealots.
    "ZealotAngel": ("ZealotAngel", zealot(extra={
        "Head": [part("Halo", "Cylinder", (0, 0.36, 0), (0.3, 0.015, 0.3), (1.0, 0.85, 0.3), shader=UNLIT)],
        "Chest": [part("WingLeft", "Cube", (-0.22, 0.2, -0.18), (0.34, 0.4, 0.03), (0.98, 0.96, 0.94), (0, 30, 20)),
                  part("WingRight", "Cube", (0.22, 0.2, -0.18), (0.34, 0.4, 0.03), (0.98, 0.96, 0.94), (0, -30, -20))],
        "Hips": [part("Robe", "Cylinder", (0, -0.3, 0), (0.42, 0.32, 0.34), (0.92, 0.9, 0.86))],
    }), {}),
    "ZealotFist": ("ZealotFist", zealot(scale=0.66, shoulder=0.32, armWidth=0.13, chest=(0.52, 0.34, 0.3), extra={
        "Head": [part("Mask", "Cube", (0, 0.13, 0.12), (0.2, 0.16, 0.04), (0.7, 0.08, 0.1))],
        "LeftHand": [part("Gauntlet", "Sphere", (0, -0.04, 0), (0.24, 0.24, 0.24), (0.75, 0.65, 0.3))],
        "RightHand": [part("Gauntlet", "Sphere", (0, -0.04, 0), (0.24, 0.24, 0.24), (0.75, 0.65, 0.3))],
    }), {}),
    "ZealotBlade": ("ZealotBlade", zealot(scale=0.6, chest=(0.38, 0.3, 0.24), extra={
        "Head": hood((0.7, 0.08, 0.1)),
        "LeftLowerArm": [part("Blade", "Cube", (0, -0.3, 0.06), (0.02, 0.5, 0.06), (0.9, 0.92, 0.95))],
        "RightLowerArm": [part("Blade", "Cube", (0, -0.3, 0.06), (0.02, 0.5, 0.06), (0.9, 0.92, 0.95))],
    }), {}),
    "ZealotScythe": ("ZealotScythe", zealot(extra={
        "Head": hood((0.3, 0.3, 0.32)),
        "RightHand": [part("ScythePole", "Cylinder", (0, 0.1, 0.05), (0.04, 0.6, 0.04), (0.3, 0.2, 0.1)),
                      part("ScytheBlade", "Cube", (0, 0.68, 0.22), (0.03, 0.08, 0.42), (0.85, 0.85, 0.9), (20, 0, 0))],
    }), {"deactivateWhenKilled": ["ScythePole", "ScytheBlade"]}),
    # Jackals.
    "JackalLieutenant": ("Gangster", jackal(scale=0.66, chest=(0.48, 0.34, 0.3), extra={
        "Head": [hidden(hat("PeakedCap", (0.15, 0.12, 0.1), "Cylinder", (0.3, 0.07, 0.32))),
                 hidden(part("Bandana", "Cube", (0, 0.2, 0), (0.27, 0.08, 0.28), (0.95, 0.45, 0.1)))],
        "Chest": [part("Sash", "Cube", (0, 0.12, 0.15), (0.07, 0.34, 0.02), (0.95, 0.45, 0.1), (0, 0, 30))],
        "RightHand": [part("Megaphone", "Cylinder", (0, -0.04, 0.16), (0.12, 0.14, 0.12), (0.95, 0.45, 0.1), (90, 0, 0))],
    }), {"headGear": ["PeakedCap", "Bandana"]}),
    "JackalCollector": ("Gangster", jackal(extra={
        "Head": [hidden(hat("BeanieHat", (0.3, 0.3, 0.32), "Sphere", (0.27, 0.14, 0.27), 0.22)),
                 hidden(part("Bandana", "Cube", (0, 0.2, 0), (0.27, 0.08, 0.28), (0.95, 0.45, 0.1)))],
        "Chest": [part("Sack", "Sphere", (0, 0.1, -0.24), (0.34, 0.38, 0.26), (0.6, 0.5, 0.3))],
        "RightHand": [part("Hook", "Cube", (0, -0.1, 0.06), (0.03, 0.22, 0.03), (0.6, 0.6, 0.62), (-30, 0, 0))],
    }), {"headGear": ["BeanieHat", "Bandana"]}),
    "JackalBomber": ("Gangster", jackal(scale=0.58, extra={
        "Head": [hidden(hat("Helmet", (0.35, 0.38, 0.2), "Sphere", (0.28, 0.16, 0.28), 0.22)),
                 hidden(part("Goggles", "Cube", (0, 0.15, 0.12), (0.22, 0.06, 0.05), (0.3, 0.8, 0.9), shader=UNLIT))],
        "RightHand": [part("Bomb", "Sphere", (0, -0.06, 0.04), (0.2, 0.2, 0.2), (0.08, 0.08, 0.08)),
                      part("Fuse", "Sphere", (0, 0.06, 0.04), (0.05, 0.05, 0.05), (1.0, 0.8, 0.2), shader=UNLIT)],
        "Chest": [part("Bandolier", "Cube", (0, 0.1, 0.15), (0.08, 0.36, 0.03), (0.1, 0.1, 0.1), (0, 0, -35))],
    }), {"headGear": ["Helmet", "Goggles"]}),
    "JackalThug": ("Gangster", jackal(scale=0.66, shoulder=0.32, armWidth=0.12, chest=(0.52, 0.34, 0.3), extra={
        "Head": [hidden(hat("FlatCap", (0.2, 0.18, 0.16), "Cylinder", (0.29, 0.04, 0.31))),
                 hidden(part("Bandana", "Cube", (0, 0.2, 0), (0.27, 0.08, 0.28), (0.95, 0.45, 0.1)))],
        "RightHand": [part("Bat", "Capsule", (0, -0.04, 0.3), (0.06, 0.3, 0.06), (0.55, 0.38, 0.2), (90, 0, 0))],
    }), {"headGear": ["FlatCap", "Bandana"]}),
    "JackalEnforcer": ("Gangster", jackal(scale=0.7, shoulder=0.34, armWidth=0.14, chest=(0.58, 0.38, 0.34), extra={
        "Head": [hidden(hat("RiotHelmet", (0.12, 0.12, 0.14), "Sphere", (0.3, 0.22, 0.3), 0.2)),
                 hidden(part("Bandana", "Cube", (0, 0.2, 0), (0.27, 0.08, 0.28), (0.95, 0.45, 0.1)))],
        "LeftHand": [part("Shield", "Cube", (0, 0.05, 0.1), (0.05, 0.5, 0.34), (0.3, 0.3, 0.34), (0, 90, 0))],
        "RightHand": [part("Club", "Cylinder", (0, -0.04, 0.2), (0.06, 0.2, 0.06), (0.15, 0.15, 0.15), (90, 0, 0))],
    }), {"headGear": ["RiotHelmet", "Bandana"]}),
}


def find_path(node, name, prefix=""):
    here = prefix + node["name"] if prefix or node["name"] != "__root" else ""
    for child in node.get("children", []):
        p = (here + "/" if here else "") + child["name"]
        if child["name"] == name:
            return p
        found = find_path(child, name, (here + "/" if here else ""))
        if found:
            return found
    return None


def refs(tree, names):
    return [{"ref": find_path(tree, n)} for n in names]


# The ghosts who shoot fall as loose bodies, thrown away from their killer.
RAGDOLLS = ("GhostThug", "GhostSniper")


def kind_avatar(name, kind, figure, extras):
    ragdoll = "Prefabs/Avatars/%sRagdoll" % name if name in RAGDOLLS else None
    a = av.avatar(name + "Avatar", kind, figure, "Animations/GangFigure", False, av.ENEMY_SOUNDS, ragdoll)
    fields = a["components"][0]["fields"]
    root = {"name": "__root", "children": a["children"]}
    for key, value in extras.items():
        if isinstance(value, list) and value and isinstance(value[0], str):
            fields[key] = refs(root, value)
        elif isinstance(value, str):
            fields[key] = {"ref": find_path(root, value)}
        else:
            fields[key] = value
    if kind == "GhostHammer":
        a["children"].append(mortar_emplacement())
        fields["mortarStatic"] = {"ref": "Mortar#MortarStatic"}
        fields["mortarTransform"] = {"ref": "Mortar"}
    if kind == "ZealotBlade":
        a["children"].append(trigger("DashTrail", (0, 0.5, 0), (0.9, 0.95, 1.0)))
        a["children"].append(trigger("DashImpact", (0, 0.5, 0), (1.0, 0.3, 0.2)))
        fields["specialAttackFX"] = {"ref": "DashTrail#TriggerStandard"}
        fields["specialImpactFX"] = {"ref": "DashImpact#TriggerStandard"}
    return a


def trigger(name, position, color):
    """A trigger whose target shows a small glowing marker while it is active."""
    return {"name": name, "transform": {"position": list(position)},
            "components": [{"type": "TriggerStandard"}],
            "children": [{"name": "Glow", "transform": {"scale": [0.3, 0.3, 0.3]},
                          "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                                         {"type": "MeshRenderer", "enabled": False,
                                          "fields": {"materials": [av.material(color, UNLIT)]}},
                                         {"type": "TargetVisibility"}]}]}


def mortar_emplacement():
    """The hammer's ground mortar: a tube on a tripod, its shell, the arc and the marker of the aimed tile."""
    dark = (0.22, 0.24, 0.28)
    return {"name": "Mortar", "transform": {"position": [0, 0, 0.35]},
            "components": [{"type": "MortarStatic", "fields": {
                "mortar": {"ref": "Mortar/Shell#ProjectileMortar"}, "muzzlePosition": {"ref": "Mortar/Muzzle"},
                "trajectoryLineRenderer": {"ref": "Mortar/Arc#LineRenderer"},
                "trajectoryLineFX": {"ref": "Mortar/Arc#TriggerStandard"},
                "targetIndicator": {"ref": "Mortar/Marker#TriggerStandard"}}}],
            "children": [
                part("Tube", "Cylinder", (0, 0.35, 0), (0.12, 0.25, 0.12), dark, (-35, 0, 0)),
                part("LegLeft", "Cube", (-0.1, 0.12, 0), (0.03, 0.25, 0.03), dark, (0, 0, 20)),
                part("LegRight", "Cube", (0.1, 0.12, 0), (0.03, 0.25, 0.03), dark, (0, 0, -20)),
                {"name": "Muzzle", "transform": {"position": [0, 0.55, 0.15]}},
                {"template": "Prefabs/Projectiles/MortarShell", "name": "Shell"},
                {"name": "Arc", "components": [
                    {"type": "LineRenderer", "enabled": False,
                     "fields": {"startWidth": 0.04, "endWidth": 0.04, "startColor": [1, 0.4, 0.2, 1], "endColor": [1, 0.4, 0.2, 1]}},
                    {"type": "TriggerStandard"},
                    {"type": "TargetVisibility"}]},
                trigger("Marker", (0, 0, 0), (1.0, 0.3, 0.15)),
            ]}


# ----------------------------------------------------------------------------------------------------
# Weapons and logic.

def bolt(color_material="Materials/Projectiles/ChokeBolt", speed=20):
    return {"name": "Bolt", "active": False,
            "components": [{"type": "ProjectileObject", "fields": {"speed": speed, "activateFX": {"ref": "Bolt#TriggerStandard"}}},
                           {"type": "TriggerStandard"}],
            "children": [{"name": "Body", "transform": {"scale": [0.07, 0.07, 0.4]},
                          "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                         {"type": "MeshRenderer", "enabled": False, "fields": {"materials": [color_material]}},
                                         {"type": "TargetVisibility"}]}]}


def weapon(name, kind, strength, reach, max_damage, ranged=False, extra=None, state="Attack"):
    fields = {"weaponName": name, "isSellable": False, "baseAttackStength": strength, "weaponRange": reach,
              "maxDamage": max_damage, "animatorAttackStateName": state}
    fields.update(extra or {})
    w = {"name": name, "components": [{"type": kind, "fields": fields}]}
    if ranged:
        fields["weaponProjectileTemplate"] = {"ref": "Bolt#Projectile"}
        w["children"] = [bolt()]
    return w


WEAPONS = {
    "GhostThugPistol": weapon("GhostThugPistol", "WeaponRanged", 2, 3.5, 6, ranged=True),
    "GhostLieutenantBaton": weapon("GhostLieutenantBaton", "WeaponMelee", 3, 1.5, 8),
    "GhostLieutenantEye": weapon("GhostLieutenantEye", "WeaponGhostLieutenantRanged", 2, 3.5, 7, ranged=True,
                                 state="GangsterLaserEye"),
    "GhostHammerGun": weapon("GhostHammerGun", "WeaponGhostHammer", 3, 1.5, 8),
    "GhostFlamerTorch": weapon("GhostFlamerTorch", "WeaponRangedFlamer", 3, 5, 9),
    "GhostSniperRifle": weapon("GhostSniperRifle", "WeaponRanged", 4, 6.5, 10, ranged=True),
    "ZealotAngelStaff": weapon("ZealotAngelStaff", "WeaponMelee", 2, 1.5, 6),
    "ZealotFistGauntlets": weapon("ZealotFistGauntlets", "WeaponMelee", 3, 1.5, 8),
    "ZealotBladeEdges": weapon("ZealotBladeEdges", "WeaponMeleeBlade", 3, 1.5, 8),
    "ZealotScytheBlade": weapon("ZealotScytheBlade", "WeaponMelee", 3, 1.5, 8),
    "JackalLieutenantPistol": weapon("JackalLieutenantPistol", "WeaponRanged", 2, 3.5, 6, ranged=True),
    "JackalCollectorHook": weapon("JackalCollectorHook", "WeaponJackalCollector", 2, 1.5, 6),
    "JackalBomberBombs": weapon("JackalBomberBombs", "WeaponJackalBomber", 3, 3.5, 8, ranged=True),
    "JackalThugBat": weapon("JackalThugBat", "WeaponMelee", 3, 1.5, 8),
    "JackalEnforcerClub": weapon("JackalEnforcerClub", "WeaponMelee", 3, 1.5, 9),
    "TurretGuns": weapon("TurretGuns", "WeaponRangedTurret", 3, 4.5, 8, ranged=True),
    "TurretFlamerJet": weapon("TurretFlamerJet", "WeaponRangedTurretFlamer", 3, 3.5, 8),
}


def control(name, logic, ctype, race, avatar_name, health, stats, actions, weapons, finder="EnemyPathFinder",
            fields=None, finder_fields=None, walk_again=True):
    f = {"characterType": ctype, "characterRace": race, "characterNameKey": name,
         "characterModelResourcePath": "Prefabs/Avatars/%sAvatar" % avatar_name, "maxHealth": health,
         "baseSTR": stats[0], "baseAGL": stats[1], "baseVIT": stats[2], "baseWILL": stats[3],
         "numActionsAllowedPerTurn": actions, "useUpAllTurnsWithMovement": walk_again}
    f.update(fields or {})
    comps = [{"type": logic, "fields": f}]
    if finder:
        comps.append({"type": finder, "fields": finder_fields or {"rangeLimit": 5}})
    comps.append({"type": "PersistentStateControl"})
    return {"name": "Enemy%sControl" % name, "components": comps,
            "children": [{"template": "Prefabs/WeaponObjects/" + w, "name": w} for w in weapons]}


CONTROLS = {
    "EnemyGhostThugControl": control("GhostThug", "GhostThugStateControl", "GhostThug", "ORGANIC", "GhostThug", 16,
                                     (8, 9, 8, 6), 2, ["GhostThugPistol"]),
    "EnemyGhostLieutenantControl": control("GhostLieutenant", "GhostLieutenantStateControl", "GhostLieutenant",
                                           "ORGANIC", "GhostLieutenant", 22, (10, 8, 9, 8), 2,
                                           ["GhostLieutenantBaton", "GhostLieutenantEye"],
                                           fields={"weaponMelee": {"ref": "GhostLieutenantBaton#Weapon"},
                                                   "weaponRanged": {"ref": "GhostLieutenantEye#Weapon"}}),
    "EnemyGhostHammerControl": control("GhostHammer", "GhostHammerStateControl", "GhostHammer", "ORGANIC",
                                       "GhostHammer", 24, (10, 6, 10, 6), 1, ["GhostHammerGun"]),
    "EnemyGhostFlamerStateControl": control("GhostFlamer", "EnemyGhostFlamerStateControl", "Ghost_Flamer", "ORGANIC",
                                            "GhostFlamer", 18, (9, 8, 8, 6), 2, ["GhostFlamerTorch"],
                                            finder="EnemyPathFinderZozeziRanged"),
    "EnemyGhostSniperControl": control("GhostSniper", "EnemyGhostSniperStateControl", "Ghost_Sniper", "ORGANIC",
                                       "GhostSniper", 14, (8, 11, 7, 7), 2, ["GhostSniperRifle"]),
    "EnemyZealotAngelControl": control("ZealotAngel", "ZealotAngelStateControl", "ZealotAngel", "ORGANIC",
                                       "ZealotAngel", 20, (8, 9, 8, 10), 2, ["ZealotAngelStaff"]),
    "EnemyZealotFistControl": control("ZealotFist", "ZealotFistStateControl", "ZealotFist", "ORGANIC", "ZealotFist",
                                      22, (11, 8, 9, 6), 2, ["ZealotFistGauntlets"]),
    "EnemyZealotBladeControl": control("ZealotBlade", "ZealotBladeStateControl", "ZealotBlade", "ORGANIC",
                                       "ZealotBlade", 18, (9, 11, 8, 6), 2, ["ZealotBladeEdges"],
                                       finder="ZealotBladePathFinder"),
    "EnemyZealotScytheControl": control("ZealotScythe", "ZealotScytheStateControl", "ZealotScythe", "ORGANIC",
                                        "ZealotScythe", 20, (9, 9, 9, 7), 2, ["ZealotScytheBlade"],
                                        finder="ZealotScythePathFinder"),
    "EnemyJackalLieutenantControl": control("JackalLieutenant", "JackalLieutenantStateControl", "JackalLieutenant",
                                            "ORGANIC", "JackalLieutenant", 20, (9, 9, 8, 8), 2,
                                            ["JackalLieutenantPistol"]),
    "EnemyJackalCollectorControl": control("JackalCollector", "JackalCollectorStateControl", "JackalCollector",
                                           "ORGANIC", "JackalCollector", 16, (8, 9, 8, 7), 2, ["JackalCollectorHook"],
                                           fields={"meleeRushPowerPath": "Prefabs/SpecialPower/SpecialStrengthRush"}),
    "EnemyJackalBomberControl": control("JackalBomber", "JackalBomberStateControl", "JackalBomber", "ORGANIC",
                                        "JackalBomber", 14, (8, 9, 7, 6), 2, ["JackalBomberBombs"]),
    "EnemyJackalThugControl": control("JackalThug", "JackalThugStateControl", "JackalThug", "ORGANIC", "JackalThug",
                                      20, (10, 8, 9, 6), 2, ["JackalThugBat"]),
    "EnemyJackalEnforcerControl": control("JackalEnforcer", "JackalEnforcerStateControl", "JackalEnforcer", "ORGANIC",
                                          "JackalEnforcer", 26, (10, 7, 11, 6), 2, ["JackalEnforcerClub"]),
    "EnemyTurretControl": control("Turret", "TurretStateControl", "Turret", "CYBER", "Turret", 14, (6, 4, 8, 4), 1,
                                  ["TurretGuns"], finder=None, walk_again=False),
    "EnemyTurretFlamerControl": control("TurretFlamer", "TurretFlamerStateControl", "Turret_Flamer", "CYBER",
                                        "TurretFlamer", 14, (6, 4, 8, 4), 1, ["TurretFlamerJet"], finder=None,
                                        walk_again=False),
}


def turret_avatar(name, kind, head_color, flame):
    metal = (0.3, 0.3, 0.32)
    head_children = [part("HeadMesh", "Cube", (0, 0, 0), (0.25, 0.4, 0.4), head_color),
                     part("Barrel", "Cylinder", (0.3, 0, 0), (0.08, 0.2, 0.08), (0.12, 0.12, 0.12), (0, 0, 90))]
    if flame:
        head_children.append(part("Nozzle", "Sphere", (0.5, 0, 0), (0.14, 0.14, 0.14), (1.0, 0.5, 0.1), shader=UNLIT))
    base = [part("Base", "Cylinder", (0, 0.15, 0), (0.55, 0.15, 0.55), metal),
            part("Post", "Cylinder", (0, 0.32, 0), (0.16, 0.12, 0.16), metal)]
    if flame:
        base.append(part("FuelTank", "Capsule", (0.3, 0.45, -0.2), (0.16, 0.25, 0.16), (0.75, 0.2, 0.1)))
    # The head's aim is (-90, heading, 0) and it fires along the aim's up axis turned -90 degrees about the
    # vertical, which is the head's local +x: the barrel sits on +x.
    head = {"name": "Head", "transform": {"position": [0, 0.5, 0], "rotation": [-90, 0, 0]}, "children": head_children}
    a = {"name": name + "Avatar",
         "components": [{"type": kind, "fields": {
             "animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
             "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"}, "preferredAttackPosition": {"ref": "Body/Head"},
             "useRootMotion": False, "turretRotationNode": {"ref": "Body/Head"},
             "disabledTillSpawnBegins": {"ref": "Body/Head"},
             "laserFX": {"ref": "Laser#TriggerStandard"}, "fxGunsRight": {"ref": "Muzzle#TriggerStandard"},
             "explosionTrigger": {"ref": "Explosion#TriggerStandard"},
             "lineOfSightIndicator": {"ref": "Sight#TriggerStandard"}}},
             {"type": "Animator", "fields": {"controller": {"asset": "Animations/TurretFigure"}, "avatarRoot": {"ref": "Body"}}},
             av.sound_table([("ATTACK", "AvatarGrowl", 0), ("TAKE_DAMAGE", "Hit", 0), ("DEATH", "AvatarDeath", 0)])],
         "children": [
             {"name": "Body", "children": base + [head]},
             {"name": "HealthBarAnchor", "transform": {"position": [0, 0.95, 0]}},
             trigger("Laser", (0, 0.5, 0), (1.0, 0.1, 0.1)),
             trigger("Muzzle", (0, 0.5, 0.4), (1.0, 0.9, 0.4)),
             trigger("Explosion", (0, 0.4, 0), (1.0, 0.5, 0.1)),
             trigger("Sight", (0, 0.05, 0), (0.9, 0.2, 0.2)),
         ]}
    if flame:
        a["children"].append(trigger("Flame", (0, 0.5, 0.6), (1.0, 0.45, 0.05)))
        a["components"][0]["fields"]["flameFX"] = {"ref": "Flame#TriggerStandard"}
    return a


def main():
    write("Animations/GangFigure.json", gang_controller())
    write("Animations/TurretFigure.json", turret_controller())
    for name, (kind, figure, extras) in KINDS.items():
        write("Prefabs/Avatars/%sAvatar.json" % name, kind_avatar(name, kind, figure, extras))
        if name in RAGDOLLS:
            write("Prefabs/Avatars/%sRagdoll.json" % name, av.ragdoll(name + "Ragdoll", figure))
    write("Prefabs/Avatars/TurretAvatar.json", turret_avatar("Turret", "Turret", (0.45, 0.5, 0.55), False))
    write("Prefabs/Avatars/TurretFlamerAvatar.json", turret_avatar("TurretFlamer", "TurretFlamer", (0.75, 0.35, 0.1), True))
    for name, w in WEAPONS.items():
        write("Prefabs/WeaponObjects/%s.json" % name, w)
    for name, c in CONTROLS.items():
        write("Prefabs/EnemyControl/%s.json" % name, c)


if __name__ == "__main__":
    main()
