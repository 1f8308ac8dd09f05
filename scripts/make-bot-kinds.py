#!/usr/bin/env python3
"""Builds the machine and mutant enemies: the bots' and the floaty freak's controllers
(data/Animations/BotFigure.json, SpiderBotFigure.json, MutantFigure.json), their figures (data/Prefabs/Avatars/), weapons
(data/Prefabs/WeaponObjects/) and logic templates (data/Prefabs/EnemyControl/).

The bots stand on a small bone tree of their own (a chassis over legs, a top that turns, two arms); the
freak and the gobbler on a floating one; the elevated human on the shared humanoid tree of
scripts/make-avatars.py. Run it again after changing a kind; the output is deterministic.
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
part, clip, rot, pos, back_to, when, write = av.part, av.clip, av.rot, av.pos, av.back_to, av.when, av.write
trigger, weapon, control = ek.trigger, ek.weapon, ek.control
UNLIT = "Unlit"

BOT_PARAMETERS = [{"name": "Walk", "type": "Bool"}, {"name": "Stunned", "type": "Float"},
                  {"name": "InAir", "type": "Bool"}]
CHASSIS_Y = 0.45


# ----------------------------------------------------------------------------------------------------
# Controllers.

def chassis(*rows):
    """Chassis keys as (t, lift, pitch, roll) around its rest height."""
    return {"position": [[t, 0, CHASSIS_Y + lift, 0] for t, lift, _, _ in rows],
            "rotation": [[t, pitch, 0, roll] for t, _, pitch, roll in rows]}


def bot_controller():
    hop = chassis((0, 0, 0, 0), (0.25, 0.12, -6, 0), (0.5, 0, 0, 0), (0.75, 0.12, 6, 0), (1, 0, 0, 0))
    jolt = chassis((0, 0, 0, 0), (0.2, 0.05, -18, 8), (1, 0, 0, 0))
    low = chassis((0, -0.12, 0, 0), (1, -0.12, 0, 0))
    clips = [
        clip("Idle", 1.6, {"Chassis": chassis((0, 0, 0, 0), (0.5, 0.02, 0, 0), (1, 0, 0, 0))}, loop=True),
        clip("Walk", 0.5, {"Chassis": hop, "LeftArm": rot((0, -20, 0, 0), (0.5, 20, 0, 0), (1, -20, 0, 0)),
                           "RightArm": rot((0, 20, 0, 0), (0.5, -20, 0, 0), (1, 20, 0, 0))}, loop=True),
        clip("Stunned", 1.4, {"Chassis": chassis((0, -0.06, 14, -8), (0.5, -0.06, 14, 8), (1, -0.06, 14, -8)),
                              "Top": rot((0, 0, -25, 0), (0.5, 0, 25, 0), (1, 0, -25, 0))}, loop=True),
        clip("Damage", 0.4, {"Chassis": jolt}),
        clip("DamageMove", 0.4, {"Chassis": jolt}),
        clip("DamagedCountDown", 0.4, {"Chassis": jolt}),
        clip("DamageLockDown", 0.4, {"Chassis": chassis((0, -0.12, 0, 0), (0.2, -0.08, -14, 6), (1, -0.12, 0, 0))}),
        clip("LockDown", 1.0, {"Chassis": low, "Top": rot((0, -25, 0, 0), (1, -25, 0, 0))}, loop=True),
        clip("InAir", 1.0, {"Chassis": chassis((0, 0.1, 20, 10), (0.5, 0.1, 25, -10), (1, 0.1, 20, 10))}, loop=True),
        clip("InAirLockDown", 1.0, {"Chassis": chassis((0, 0, 20, 0), (1, 0, 20, 0)),
                                    "Top": rot((0, -25, 0, 0), (1, -25, 0, 0))}, loop=True),
        clip("BombBotCountDown", 0.3, {"Chassis": chassis((0, 0, 0, -5), (0.5, 0.04, 0, 5), (1, 0, 0, -5))}, loop=True),
        clip("Attack", 0.5, {"Top": rot((0, 0, 0, 0), (0.2, -30, 0, 0), (1, 0, 0, 0)),
                             "Chassis": chassis((0, 0, 0, 0), (0.2, -0.04, 8, 0), (1, 0, 0, 0))}),
        clip("SpinAttack", 1.2, {"Top": rot((0, 0, 0, 0), (0.5, 0, 360, 0), (1, 0, 720, 0)),
                                 "LeftArm": rot((0, 0, 0, -80), (1, 0, 0, -80)),
                                 "RightArm": rot((0, 0, 0, 80), (1, 0, 0, 80))}),
        clip("Special", 1.0, {"LeftArm": rot((0, 0, 0, 0), (0.4, -120, 0, 0), (1, 0, 0, 0)),
                              "RightArm": rot((0, 0, 0, 0), (0.4, -120, 0, 0), (1, 0, 0, 0))}),
        clip("TurnBegins", 0.6, {"Top": rot((0, 0, 0, 0), (0.3, 0, 30, 0), (0.6, 0, -30, 0), (1, 0, 0, 0))}),
    ]
    idle_out = [when("Walk", "If", "Walk"), when("Stunned", "Greater", "Stunned", 0.2, 0.5),
                when("InAir", "If", "InAir", 0.05)]
    states = [
        {"name": "Idle", "tags": ["Idle"], "transitions": idle_out},
        {"name": "Walk", "tags": ["Move"], "transitions": [when("Walk", "IfNot", "Idle", 0.15)]},
        {"name": "Stunned", "transitions": [when("Stunned", "Less", "Idle", 0.2, 0.5)]},
        {"name": "Damage", "transitions": [back_to("Idle")]},
        {"name": "DamageMove", "transitions": [back_to("Walk")]},
        {"name": "DamagedCountDown", "transitions": [back_to("BombBotCountDown")]},
        {"name": "DamageLockDown", "transitions": [back_to("LockDown")]},
        {"name": "LockDown", "transitions": [when("Walk", "If", "Walk", 0.2),
                                             when("InAir", "If", "InAirLockDown", 0.05)]},
        {"name": "InAir", "transitions": [when("InAir", "IfNot", "Idle", 0.1)]},
        {"name": "InAirLockDown", "transitions": [when("InAir", "IfNot", "LockDown", 0.1)]},
        {"name": "BombBotCountDown"},
        {"name": "Attack", "transitions": [back_to("Idle")]},
        {"name": "SpinAttack", "transitions": [back_to("Idle")]},
        {"name": "Special", "transitions": [back_to("Idle")]},
        {"name": "TurnBegins", "transitions": [back_to("Idle")]},
    ]
    return {"parameters": BOT_PARAMETERS, "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states}]}


def spider_controller():
    """The bot controller whose "Special" (the repair) calls the spider's RepairFX halfway through."""
    c = bot_controller()
    for cl in c["clips"]:
        if cl["name"] == "Special":
            cl["events"] = [{"time": 0.5, "function": "RepairFX"}]
    return c


def mutant_controller():
    float_y = 0.55

    def core(*rows):
        return {"position": [[t, 0, float_y + lift, 0] for t, lift, _ in rows],
                "rotation": [[t, pitch, 0, 0] for t, _, pitch in rows]}

    clips = [
        clip("Idle", 2.0, {"Core": core((0, 0, 0), (0.5, 0.06, 0), (1, 0, 0))}, loop=True),
        clip("Walk", 0.8, {"Core": core((0, 0.04, 12), (0.5, 0.08, 12), (1, 0.04, 12))}, loop=True),
        clip("Stunned", 1.4, {"Core": core((0, -0.15, 25), (0.5, -0.18, 30), (1, -0.15, 25))}, loop=True),
        clip("Damage", 0.4, {"Core": core((0, 0, 0), (0.2, 0.03, -20), (1, 0, 0))}),
        clip("DamageMove", 0.4, {"Core": core((0, 0.04, 12), (0.2, 0.06, -10), (1, 0.04, 12))}),
        clip("Attack", 0.6, {"Core": core((0, 0, 0), (0.3, -0.05, 30), (1, 0, 0))}),
        clip("MeleeAttack", 0.6, {"Core": core((0, 0, 0), (0.3, -0.1, 45), (1, 0, 0)),
                                  "Jaw": rot((0, 0, 0, 0), (0.3, 40, 0, 0), (1, 0, 0, 0))}),
        clip("BlastAttack", 1.0, {"Core": core((0, 0, 0), (0.3, 0.2, -25), (1, 0, 0)),
                                  "Crown": rot((0, 0, 0, 0), (0.3, 0, 180, 0), (1, 0, 360, 0))}),
        clip("EnergyDrain", 1.0, {"Core": core((0, 0, 0), (0.4, 0.1, 20), (1, 0, 0)),
                                  "Crown": rot((0, 0, 0, 0), (1, 0, -360, 0))}),
        clip("GobblerSpawn", 0.5, {"Core": core((0, -0.6, 0), (0.6, 0.08, -10), (1, 0, 0))}),
        clip("Special", 0.8, {"Core": core((0, 0, 0), (0.4, 0.15, -15), (1, 0, 0))}),
        clip("OverlayIdle", 1.0, {}, loop=True),
        clip("MoveOverlay", 0.6, {"Crown": rot((0, 0, 0, 0), (0.5, 0, 20, 0), (1, 0, 0, 0))}, loop=True),
    ]
    one_shots = ["Damage", "Attack", "MeleeAttack", "BlastAttack", "EnergyDrain", "GobblerSpawn", "Special"]
    states = [{"name": "Idle", "tags": ["Idle"], "transitions": [when("Walk", "If", "Walk"),
                                                                when("Stunned", "Greater", "Stunned", 0.2, 0.5)]},
              {"name": "Walk", "tags": ["Move"], "transitions": [when("Walk", "IfNot", "Idle", 0.15)]},
              {"name": "Stunned", "transitions": [when("Stunned", "Less", "Idle", 0.2, 0.5)]},
              {"name": "DamageMove", "transitions": [back_to("Walk")]}]
    states += [{"name": s, "transitions": [back_to("Idle")]} for s in one_shots]
    return {"parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Stunned", "type": "Float"}],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states},
                       {"name": "MoveOverlay", "weight": 0, "blending": "Additive", "mask": ["Crown"],
                        "defaultState": "OverlayIdle",
                        "states": [{"name": "OverlayIdle"}, {"name": "MoveOverlay"}]}]}


# ----------------------------------------------------------------------------------------------------
# Bodies.

def bone(name, position, parts, children=(), rotation=None):
    node = av.bone(name, position, parts, children)
    if rotation:
        node["transform"]["rotation"] = list(rotation)
    return node


def bot_body(scale, legs, chassis_parts, top_parts, arm_parts=None, arm_colour=(0.3, 0.3, 0.32)):
    """A machine on the bot bone tree: legs under a chassis, a top that turns and two arms."""
    arm_parts = arm_parts or {}

    def arm(side, x):
        default = [part("Mesh", "Capsule", (0, -0.12, 0.04), (0.07, 0.12, 0.07), arm_colour)]
        return bone(side + "Arm", (x, 0.05, 0.05), arm_parts.get(side, default))

    top = bone("Top", (0, 0.18, 0), top_parts)
    body = bone("Chassis", (0, CHASSIS_Y, 0), chassis_parts, [top, arm("Left", -0.3), arm("Right", 0.3)])
    return {"name": "Body", "transform": {"scale": [scale] * 3}, "children": legs + [body]}


def spider_legs(colour):
    legs = []
    for i, (x, z, yaw) in enumerate([(-0.28, 0.2, 35), (0.28, 0.2, -35), (-0.32, -0.05, 80), (0.32, -0.05, -80),
                                     (-0.26, -0.28, 130), (0.26, -0.28, -130)]):
        legs.append(part("Leg%d" % i, "Capsule", (x, 0.22, z), (0.05, 0.24, 0.05), colour, (0, yaw, 35 if x < 0 else -35)))
    return legs


def wheel_legs(colour):
    return [part("TreadLeft", "Cube", (-0.22, 0.12, 0), (0.14, 0.22, 0.5), colour),
            part("TreadRight", "Cube", (0.22, 0.12, 0), (0.14, 0.22, 0.5), colour)]


def stub_legs(colour):
    return [part("LegLeft", "Cylinder", (-0.14, 0.15, 0), (0.12, 0.15, 0.12), colour),
            part("LegRight", "Cylinder", (0.14, 0.15, 0), (0.12, 0.15, 0.12), colour)]


def bot_avatar(name, kind, body, sounds, fields=None, children=(), height=1.0, controller="Animations/BotFigure"):
    f = {"animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
         "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"},
         "preferredAttackPosition": {"ref": "Body/Chassis"}, "useRootMotion": False, "movementTimePerUnit": 0.45}
    f.update(fields or {})
    return {"name": name + "Avatar",
            "components": [{"type": kind, "fields": f},
                           {"type": "Animator", "fields": {"controller": {"asset": controller},
                                                           "avatarRoot": {"ref": "Body"}}},
                           av.sound_table(sounds)],
            "children": [body, {"name": "HealthBarAnchor", "transform": {"position": [0, height, 0]}}] + list(children)}


BOT_SOUNDS = [("ATTACK", "AvatarGrowl", 0), ("ATTACK_2", "TurretServo", 0), ("TAKE_DAMAGE", "Hit", 0),
              ("DEATH", "AvatarDeath", 0), ("SPAWN", "AvatarBeam", 0), ("MOVE_BEGIN", "TurretServo", 0)]

STEEL = (0.42, 0.45, 0.5)
DARK = (0.18, 0.19, 0.22)


def mortar_launcher():
    """The bot's built-in launcher on its top: a tube, its shell, the arc and the marker of the aimed tile."""
    m = ek.mortar_emplacement()
    m["transform"] = {"position": [0, 0, 0]}
    m["components"][0]["type"] = "MortarStaticBot"
    for key in ("mortar", "muzzlePosition", "trajectoryLineRenderer", "trajectoryLineFX", "targetIndicator"):
        ref = m["components"][0]["fields"][key]["ref"]
        m["components"][0]["fields"][key]["ref"] = ref.replace("Mortar/", "Launcher/")
    m["name"] = "Launcher"
    m["children"] = [c for c in m["children"] if c["name"] not in ("Tube", "LegLeft", "LegRight")]
    m["children"][0]["transform"] = {"position": [0, 0.95, 0.2]}
    return m


def mortar_bot(name, shell_colour, extra_top=(), extra_chassis=()):
    body = bot_body(0.8, wheel_legs(DARK),
                    [part("Hull", "Cube", (0, 0, 0), (0.5, 0.22, 0.55), shell_colour),
                     part("Vent", "Cube", (0, 0.02, -0.3), (0.3, 0.12, 0.06), DARK)] + list(extra_chassis),
                    [part("Turret", "Cylinder", (0, 0.05, 0), (0.36, 0.08, 0.36), STEEL),
                     part("Tube", "Cylinder", (0, 0.22, 0.1), (0.14, 0.22, 0.14), DARK, (-40, 0, 0)),
                     part("Muzzle", "Cylinder", (0, 0.38, 0.24), (0.16, 0.03, 0.16), (1.0, 0.45, 0.15), (-40, 0, 0), UNLIT)]
                    + list(extra_top))
    return bot_avatar(name, "MortarBot", body, BOT_SOUNDS, {"mortarStatic": {"ref": "Launcher#MortarStaticBot"}},
                      [mortar_launcher()], 1.0)


def spider_bot():
    window = av.material((0.9, 0.2, 0.2), UNLIT)
    body = bot_body(0.75, spider_legs(DARK),
                    [{"name": "Shell", "transform": {"position": [0, 0, 0], "scale": [0.55, 0.28, 0.5]},
                      "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                                     {"type": "MeshRenderer", "fields": {"materials": [av.material((0.3, 0.5, 0.55)), window]}}]},
                     part("Window", "Sphere", (0, 0.08, 0.18), (0.26, 0.16, 0.2), (0.9, 0.2, 0.2), shader=UNLIT)],
                    [part("Antenna", "Cylinder", (0, 0.12, -0.05), (0.02, 0.12, 0.02), STEEL),
                     part("AntennaTip", "Sphere", (0, 0.25, -0.05), (0.06, 0.06, 0.06), (0.4, 1.0, 0.9), shader=UNLIT)],
                    {"Left": [part("Emitter", "Cylinder", (0, -0.05, 0.12), (0.06, 0.12, 0.06), STEEL, (90, 0, 0))],
                     "Right": [part("Emitter", "Cylinder", (0, -0.05, 0.12), (0.06, 0.12, 0.06), STEEL, (90, 0, 0))]})
    colours = {"Health": (0.9, 0.2, 0.2), "Will": (0.6, 0.3, 0.95), "Melee": (0.95, 0.6, 0.15),
               "Ranged": (0.2, 0.85, 0.3), "All": (0.15, 0.15, 0.15)}
    children = [trigger("Drain" + k, (0, 0.9, 0), c) for k, c in colours.items()]
    children += [trigger("Repair", (0, 0.6, 0), (0.3, 1.0, 0.5)), trigger("Hit", (0, 0.5, 0), (1.0, 0.8, 0.3)),
                 trigger("Shoot0", (-0.25, 0.45, 0.3), (0.6, 0.9, 1.0)), trigger("Shoot1", (0.25, 0.45, 0.3), (0.6, 0.9, 1.0))]
    fields = {"mainMesh": {"ref": "Body/Chassis/Shell#MeshRenderer"},
              "triggerDrainColourHealth": {"ref": "DrainHealth#TriggerStandard"},
              "triggerDrainColourWill": {"ref": "DrainWill#TriggerStandard"},
              "triggerDrainColourMelee": {"ref": "DrainMelee#TriggerStandard"},
              "triggerDrainColourRanged": {"ref": "DrainRanged#TriggerStandard"},
              "triggerDrainColourAll": {"ref": "DrainAll#TriggerStandard"},
              "triggerRepair": {"ref": "Repair#TriggerStandard"}, "hitFX": {"ref": "Hit#TriggerStandard"},
              "shootFX0": {"ref": "Shoot0#TriggerStandard"}, "shootFX1": {"ref": "Shoot1#TriggerStandard"},
              "windowColorHealth": list(colours["Health"]) + [1], "windowColorWill": list(colours["Will"]) + [1],
              "windowColorMelee": list(colours["Melee"]) + [1], "windowColorRanged": list(colours["Ranged"]) + [1],
              "windowColorZeridid": list(colours["All"]) + [1], "windowColorDefault": [0.5, 0.8, 0.9, 1]}
    return bot_avatar("SpiderBot", "SpiderBot", body, BOT_SOUNDS, fields, children, 0.85,
                      "Animations/SpiderBotFigure")


def claw_bot():
    claw = (0.8, 0.82, 0.86)
    arms = {side: [part("Mesh", "Capsule", (0, -0.14, 0.06), (0.08, 0.14, 0.08), (0.55, 0.25, 0.2)),
                   part("ClawUpper", "Cube", (0, -0.3, 0.14), (0.04, 0.22, 0.05), claw, (-30, 0, 0)),
                   part("ClawLower", "Cube", (0, -0.3, 0.02), (0.04, 0.22, 0.05), claw, (30, 0, 0))]
            for side in ("Left", "Right")}
    body = bot_body(0.8, stub_legs(DARK),
                    [part("Hull", "Cylinder", (0, 0, 0), (0.5, 0.16, 0.5), (0.62, 0.28, 0.2))],
                    [part("Dome", "Sphere", (0, 0.04, 0), (0.34, 0.2, 0.34), (0.75, 0.35, 0.22)),
                     part("Eye", "Cube", (0, 0.06, 0.16), (0.2, 0.05, 0.04), (1.0, 0.2, 0.1), shader=UNLIT)], arms)
    return bot_avatar("ClawBot", "ClawBot", body, BOT_SOUNDS, children=[], height=0.95)


def bomb_bot(name, casing, glow):
    body = bot_body(0.7, stub_legs(DARK),
                    [part("Casing", "Sphere", (0, 0.05, 0), (0.55, 0.5, 0.55), casing),
                     part("Band", "Cylinder", (0, 0.05, 0), (0.57, 0.05, 0.57), DARK)],
                    [part("Fuse", "Cylinder", (0, 0.12, 0), (0.06, 0.1, 0.06), DARK),
                     part("Spark", "Sphere", (0, 0.26, 0), (0.18, 0.18, 0.18), glow, shader=UNLIT)],
                    {"Left": [], "Right": []})
    children = [trigger("CountDown", (0, 0.8, 0), glow)]
    return bot_avatar(name, "BombBot", body, BOT_SOUNDS, {"countDownFX": {"ref": "CountDown#TriggerStandard"}},
                      children, 0.9)


def mutant_avatar(name, kind, body, fields, children, height, sounds):
    f = {"animator": {"ref": "#Animator"}, "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
         "sfxHelper": {"ref": "#SFXHelper"}, "scaleNode": {"ref": "Body"},
         "preferredAttackPosition": {"ref": "Body/Core"}, "useRootMotion": False, "movementTimePerUnit": 0.5}
    f.update(fields)
    return {"name": name + "Avatar",
            "components": [{"type": kind, "fields": f},
                           {"type": "Animator", "fields": {"controller": {"asset": "Animations/MutantFigure"},
                                                           "avatarRoot": {"ref": "Body"}}},
                           av.sound_table(sounds)],
            "children": [body, {"name": "HealthBarAnchor", "transform": {"position": [0, height, 0]}}] + children}


MUTANT_SOUNDS = [("ATTACK", "AvatarGrowl", 0), ("TAKE_DAMAGE", "Hit", 0), ("DEATH", "AvatarDeath", 0),
                 ("SPAWN", "AvatarGrowl", 0.1)]


def floaty_freak():
    skin = (0.72, 0.85, 0.6)
    crown = bone("Crown", (0, 0.32, 0), [part("Ring", "Cylinder", (0, 0, 0), (0.5, 0.02, 0.5), (0.8, 0.4, 1.0), shader=UNLIT)] +
                 [part("Tendril%d" % i, "Capsule", (0.22 * x, -0.1, 0.22 * z), (0.04, 0.14, 0.04), skin, (0, 0, 20 * x))
                  for i, (x, z) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1)])])
    core = bone("Core", (0, 0.55, 0), [part("Head", "Sphere", (0, 0.12, 0), (0.5, 0.46, 0.5), skin),
                                       part("Brain", "Sphere", (0, 0.26, -0.04), (0.36, 0.24, 0.36), (0.9, 0.55, 0.7)),
                                       part("EyeLeft", "Sphere", (-0.1, 0.14, 0.2), (0.09, 0.07, 0.05), (1.0, 0.9, 0.2), shader=UNLIT),
                                       part("EyeRight", "Sphere", (0.1, 0.14, 0.2), (0.09, 0.07, 0.05), (1.0, 0.9, 0.2), shader=UNLIT),
                                       part("Tail", "Capsule", (0, -0.2, -0.05), (0.1, 0.22, 0.1), skin, (15, 0, 0))],
                [crown, bone("Jaw", (0, 0, 0.12), [])])
    body = {"name": "Body", "transform": {"scale": [0.85] * 3}, "children": [core]}
    beam = {"name": "LeechLine", "components": [
        {"type": "LineRenderer", "enabled": False,
         "fields": {"useWorldSpace": False, "startWidth": 0.08, "endWidth": 0.03,
                    "startColor": [0.5, 1.0, 0.4, 1], "endColor": [0.9, 0.3, 0.9, 1]}}]}
    children = [trigger("Hit", (0, 0.6, 0), (1.0, 0.8, 0.3)), trigger("SpawnBurst", (0, 0.4, 0), (0.7, 0.4, 1.0)),
                trigger("LeechStart", (0, 0.7, 0), (0.5, 1.0, 0.4)), trigger("LeechEnd", (0, 0.7, 0), (0.9, 0.3, 0.9)),
                trigger("PowerGlow", (0, 0.8, 0), (0.8, 0.4, 1.0)), beam]
    fields = {"hitFX": {"ref": "Hit#TriggerStandard"}, "spawnFX": {"ref": "SpawnBurst#TriggerStandard"},
              "leechLineStart": {"ref": "LeechStart#TriggerStandard"}, "leechLineEnd": {"ref": "LeechEnd#TriggerStandard"},
              "leechLineRenderer": {"ref": "LeechLine#LineRenderer"},
              "specialPowerActivateFX": {"ref": "PowerGlow#TriggerStandard"},
              "leechLineRendererGradient": {"colorKeys": [{"color": [0.5, 1.0, 0.4, 1], "time": 0},
                                                          {"color": [0.9, 0.3, 0.9, 1], "time": 1}]}}
    return mutant_avatar("FloatyFreak", "FloatyFreak", body, fields, children, 1.35, MUTANT_SOUNDS)


def gobbler():
    hide = (0.45, 0.32, 0.55)
    core = bone("Core", (0, 0.55, 0), [part("Belly", "Sphere", (0, -0.05, 0), (0.6, 0.5, 0.55), hide),
                                       part("EyeLeft", "Sphere", (-0.12, 0.2, 0.18), (0.1, 0.12, 0.08), (0.95, 0.95, 0.3), shader=UNLIT),
                                       part("EyeRight", "Sphere", (0.12, 0.2, 0.18), (0.1, 0.12, 0.08), (0.95, 0.95, 0.3), shader=UNLIT),
                                       part("FootLeft", "Sphere", (-0.16, -0.35, 0.05), (0.16, 0.1, 0.22), hide),
                                       part("FootRight", "Sphere", (0.16, -0.35, 0.05), (0.16, 0.1, 0.22), hide)],
                [bone("Jaw", (0, -0.02, 0.2), [part("Mouth", "Cube", (0, 0, 0.03), (0.32, 0.06, 0.1), (0.3, 0.05, 0.1))]),
                 bone("Crown", (0, 0.28, 0), [part("Horn", "Capsule", (0, 0.05, 0), (0.05, 0.1, 0.05), (0.9, 0.85, 0.7))])])
    body = {"name": "Body", "transform": {"scale": [0.7] * 3}, "children": [core]}
    children = [trigger("Burrow", (0, 0.05, 0), (0.35, 0.25, 0.15))]
    return mutant_avatar("Gobbler", "Gobbler", body, {"bugHole": {"ref": "Burrow#TriggerStandard"}}, children, 0.95,
                         MUTANT_SOUNDS)


def elevated():
    f = ek.body(scale=0.68, skin=(0.78, 0.82, 0.95), handColor=(0.78, 0.82, 0.95), torso=(0.22, 0.16, 0.38),
                sleeve=(0.2, 0.14, 0.34), belt=(0.55, 0.45, 0.9), legs=(0.16, 0.12, 0.26), boots=(0.1, 0.08, 0.14),
                head=(0.3, 0.34, 0.3), extra={
                    "Head": [part("Brow", "Sphere", (0, 0.22, -0.02), (0.34, 0.26, 0.32), (0.85, 0.75, 0.95)),
                             part("ThirdEye", "Sphere", (0, 0.2, 0.14), (0.07, 0.07, 0.04), (0.6, 0.3, 1.0), shader=UNLIT),
                             part("Halo", "Cylinder", (0, 0.44, 0), (0.36, 0.015, 0.36), (0.6, 0.3, 1.0), shader=UNLIT)],
                    "Hips": [part("Robe", "Cylinder", (0, -0.32, 0), (0.4, 0.34, 0.32), (0.22, 0.16, 0.38))],
                    "RightHand": [part("Orb", "Sphere", (0, -0.04, 0.06), (0.14, 0.14, 0.14), (0.6, 0.3, 1.0), shader=UNLIT)]})
    a = ek.kind_avatar("Elevated", "Elevated", f, {})
    a["children"].append(trigger("PowerGlow", (0, 1.6, 0), (0.6, 0.3, 1.0)))
    a["components"][0]["fields"]["specialPowerActivateFX"] = {"ref": "PowerGlow#TriggerStandard"}
    return a


# ----------------------------------------------------------------------------------------------------
# Weapons and logic.

def drain_weapon():
    w = weapon("SpiderBotDrainer", "WeaponRanged", 1, 6.5, 3, ranged=True)
    w["children"] = [{"template": "Prefabs/Projectiles/PowerDrainDart", "name": "Drain"}]
    w["components"][0]["fields"]["weaponProjectileTemplate"] = {"ref": "Drain#Projectile"}
    return w


WEAPONS = {
    "MortarBotGun": weapon("MortarBotGun", "WeaponMelee", 3, 1.5, 8),
    "SpiderBotDrainer": drain_weapon(),
    "ClawBotClaws": weapon("ClawBotClaws", "WeaponMelee", 3, 1.5, 9),
    "BombBotFuse": weapon("BombBotFuse", "WeaponMelee", 1, 1.5, 1),
    "FloatyFreakTouch": weapon("FloatyFreakTouch", "WeaponMelee", 3, 1.5, 8),
    "ElevatedOrb": weapon("ElevatedOrb", "WeaponRanged", 3, 3.5, 8, ranged=True),
}


def trig(name, colour, position=(0, 0.5, 0)):
    return trigger(name, position, colour)


def controls():
    c = {}
    c["EnemyMortarBotControl"] = control("MortarBot", "MortarBotStateControl", "MortarBot", "CYBER", "MortarBot", 18,
                                         (8, 6, 9, 5), 2, ["MortarBotGun"])
    shielded = control("MortarBotShielded", "MortarBotStateControl", "MortarBot2", "CYBER", "MortarBotShielded", 22,
                       (8, 6, 10, 6), 2, ["MortarBotGun"],
                       fields={"doesShieldAtTurnStart": True, "shieldPower": {"ref": "Shield#SpecialPower"}})
    shielded["children"].append({"template": "Prefabs/SpecialPower/SpecialBarrier", "name": "Shield"})
    c["EnemyMortarBotShieldedControl"] = shielded
    c["EnemySpiderBotControl"] = control("SpiderBot", "EnemySpiderBotStateControl", "SpiderBot", "CYBER", "SpiderBot",
                                         16, (6, 9, 7, 8), 2, ["SpiderBotDrainer"],
                                         fields={"powerDrainProjectile": {"ref": "SpiderBotDrainer/Drain#ProjectilePowerDrain"}})
    claw = control("ClawBot", "EnemyClawBotStateControl", "ClawBot", "CYBER", "ClawBot", 22, (10, 8, 9, 5), 2,
                   ["ClawBotClaws"], fields={"killedFX": {"ref": "Wreck#TriggerStandard"},
                                             "teleportFX": {"ref": "Beam#TriggerStandard"}})
    claw["children"] += [trig("Wreck", (1.0, 0.5, 0.1)), trig("Beam", (0.5, 0.8, 1.0))]
    c["EnemyClawBotControl"] = claw
    for name, ctype, logic, extra in (("BombBot", "BombBot", "BombBotStateControl", {}),
                                      ("BombBotDirty", "BomBot_Dirty", "BombBotDirtyStateControl",
                                       {"poisonExplosionTrigger": {"ref": "Gas#TriggerStandard"}})):
        fields = {"turnsTillExplode": 2, "explodeFX": {"ref": "Blast#TriggerStandard"},
                  "deathFXNonExplosive": {"ref": "Fizzle#TriggerStandard"}}
        fields.update(extra)
        b = control(name, logic, ctype, "CYBER", name, 12, (4, 7, 6, 4), 2, ["BombBotFuse"], fields=fields)
        b["children"] += [trig("Blast", (1.0, 0.55, 0.1)), trig("Fizzle", (0.6, 0.6, 0.6)), trig("Gas", (0.5, 0.9, 0.2))]
        c["Enemy%sControl" % name] = b
    freak = control("FloatyFreak", "EnemyFloatyFreakControl", "FloatyFreak", "ORGANIC", "FloatyFreak", 20,
                    (7, 8, 6, 11), 2, ["FloatyFreakTouch"],
                    fields={"psychicScream": {"ref": "Scream#SpecialPsychicScream"},
                            "explosionFX": {"ref": "Burst#TriggerStandard"},
                            "teleportFXOut": {"ref": "Out#TriggerStandard"}, "teleportFXIn": {"ref": "In#TriggerStandard"}})
    freak["children"] += [{"template": "Prefabs/SpecialPower/SpecialPsychicScream", "name": "Scream"},
                          trig("Burst", (0.8, 1.0, 0.4)), trig("Out", (0.7, 0.4, 1.0)), trig("In", (0.7, 0.4, 1.0))]
    c["EnemyFloatyFreakControl"] = freak
    el = control("Elevated", "EnemyElevatedHumanStateControl", "Elevated", "ORGANIC", "Elevated", 26, (7, 8, 8, 9), 2,
                 ["ElevatedOrb"], fields={"teleportFXOut": {"ref": "Out#TriggerStandard"},
                                          "teleportFXIn": {"ref": "In#TriggerStandard"},
                                          "blindsightFX": {"ref": "Blindsight#TriggerStandard"}})
    el["children"] += [trig("Out", (0.6, 0.3, 1.0)), trig("In", (0.6, 0.3, 1.0)), trig("Blindsight", (0.95, 0.95, 1.0))]
    c["EnemyElevatedControl"] = el
    return c


def main():
    write("Animations/BotFigure.json", bot_controller())
    write("Animations/SpiderBotFigure.json", spider_controller())
    write("Animations/MutantFigure.json", mutant_controller())
    write("Prefabs/Avatars/MortarBotAvatar.json", mortar_bot("MortarBot", (0.5, 0.52, 0.35)))
    write("Prefabs/Avatars/MortarBotShieldedAvatar.json",
          mortar_bot("MortarBotShielded", (0.3, 0.42, 0.62),
                     [part("Mast", "Cylinder", (0, 0.3, -0.2), (0.04, 0.3, 0.04), STEEL),
                      part("Emitter", "Sphere", (0, 0.62, -0.2), (0.16, 0.16, 0.16), (0.4, 0.8, 1.0), shader=UNLIT)],
                     [part("PlateLeft", "Cube", (-0.36, 0.08, 0), (0.08, 0.42, 0.6), (0.3, 0.42, 0.62), (0, 0, -12)),
                      part("PlateRight", "Cube", (0.36, 0.08, 0), (0.08, 0.42, 0.6), (0.3, 0.42, 0.62), (0, 0, 12))]))
    write("Prefabs/Avatars/SpiderBotAvatar.json", spider_bot())
    write("Prefabs/Avatars/ClawBotAvatar.json", claw_bot())
    write("Prefabs/Avatars/BombBotAvatar.json", bomb_bot("BombBot", (0.2, 0.2, 0.22), (1.0, 0.3, 0.1)))
    write("Prefabs/Avatars/BombBotDirtyAvatar.json", bomb_bot("BombBotDirty", (0.35, 0.45, 0.12), (0.6, 1.0, 0.2)))
    write("Prefabs/Avatars/FloatyFreakAvatar.json", floaty_freak())
    write("Prefabs/Avatars/GobblerAvatar.json", gobbler())
    write("Prefabs/Avatars/ElevatedAvatar.json", elevated())
    for name, w in WEAPONS.items():
        write("Prefabs/WeaponObjects/%s.json" % name, w)
    for name, c in controls().items():
        write("Prefabs/EnemyControl/%s.json" % name, c)


if __name__ == "__main__":
    main()
