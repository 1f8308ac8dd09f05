#!/usr/bin/env python3
"""Builds the board characters' bodies: primitive figures on a bone tree (data/Prefabs/Avatars/) and their
animation controllers (data/Animations/PlayerFigure.json, EnemyFigure.json).

Every figure shares one bone tree (Hips at 1 unit, the limbs below), so one controller animates them all; the
figures differ in shape, colour and proportions, and the scale node sizes them for a one-unit tile.
Run it again after changing a figure or a clip; the output is deterministic.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


# ----------------------------------------------------------------------------------------------------
# Clips: bone keys are [t, x, y, z] with t normalised; rotations are Euler degrees.

def keys(*rows):
    return [list(r) for r in rows]


def swing(bone_amp, phase=0.0):
    """A looping swing of a bone about x: amplitude, starting phase 0 or 0.5."""
    a = bone_amp
    if phase:
        a = -a
    return keys((0, 0, 0, 0), (0.25, a, 0, 0), (0.5, 0, 0, 0), (0.75, -a, 0, 0), (1, 0, 0, 0))


def rot(*rows):
    return {"rotation": keys(*rows)}


def pos(*rows):
    return {"position": keys(*rows)}


FOOT_CURVES = {"LeftFootstep": [[0, -1], [0.5, 1], [1, -1]], "RightFootstep": [[0, -1], [0.5, 1], [1, -1]]}


def gait(leg, knee, arm, bob, lean=0.0):
    bones = {
        "Hips": pos((0, 0, 1.0, 0), (0.25, 0, 1.0 + bob, 0), (0.5, 0, 1.0, 0), (0.75, 0, 1.0 + bob, 0), (1, 0, 1.0, 0)),
        "LeftUpperLeg": {"rotation": swing(leg)},
        "RightUpperLeg": {"rotation": swing(leg, 0.5)},
        "LeftLowerLeg": rot((0, knee * 0.3, 0, 0), (0.5, knee, 0, 0), (1, knee * 0.3, 0, 0)),
        "RightLowerLeg": rot((0, knee, 0, 0), (0.5, knee * 0.3, 0, 0), (1, knee, 0, 0)),
        "LeftUpperArm": {"rotation": swing(arm, 0.5)},
        "RightUpperArm": {"rotation": swing(arm)},
    }
    if lean:
        bones["Spine"] = rot((0, lean, 0, 0), (1, lean, 0, 0))
    return bones


def outward_arms(bones):
    # Clips below are written as if a positive z swung an arm out; about the figure's z axis the left arm
    # swings out with a negative angle and the right arm with a positive one, so both turn over.
    for side in ("LeftUpperArm", "RightUpperArm"):
        if side in bones and "rotation" in bones[side]:
            bones[side]["rotation"] = [[t, x, y, -z] for t, x, y, z in bones[side]["rotation"]]
    return bones


def clip(name, length, bones, loop=False, velocity=None, angular=None, curves=None, events=None):
    bones = outward_arms(bones)
    c = {"name": name, "length": length, "loop": loop}
    if velocity is not None or angular is not None:
        rm = {}
        if velocity is not None:
            rm["velocity"] = [0, 0, velocity]
        if angular is not None:
            rm["angularSpeed"] = angular
        c["rootMotion"] = rm
    if curves:
        c["curves"] = curves
    if events:
        c["events"] = events
    c["bones"] = bones
    return c


def idle_bones(hunch=0.0):
    return {
        "Hips": pos((0, 0, 1.0, 0), (0.5, 0, 0.985, 0), (1, 0, 1.0, 0)),
        "Spine": rot((0, hunch, 0, 0), (1, hunch, 0, 0)),
        "Chest": rot((0, 0, 0, 0), (0.5, 3, 0, 0), (1, 0, 0, 0)),
        "LeftUpperArm": rot((0, 0, 0, 6), (0.5, 0, 0, 9), (1, 0, 0, 6)),
        "RightUpperArm": rot((0, 0, 0, -6), (0.5, 0, 0, -9), (1, 0, 0, -6)),
        "Head": rot((0, -hunch, 0, 0), (0.25, -hunch, 4, 0), (0.75, -hunch, -4, 0), (1, -hunch, 0, 0)),
    }


def stunned_bones(hunch=0.0):
    # Slumped and swaying, head lolling, arms hanging: the pose a stun or a sleep holds.
    return {
        "Hips": pos((0, 0, 0.94, 0), (0.5, 0, 0.92, 0), (1, 0, 0.94, 0)),
        "Spine": rot((0, hunch + 18, -4, 0), (0.5, hunch + 22, 4, 0), (1, hunch + 18, -4, 0)),
        "Head": rot((0, 28, 0, 10), (0.5, 32, 0, -10), (1, 28, 0, 10)),
        "LeftUpperArm": rot((0, 10, 0, 3), (0.5, 14, 0, 5), (1, 10, 0, 3)),
        "RightUpperArm": rot((0, 14, 0, -5), (0.5, 10, 0, -3), (1, 14, 0, -5)),
        "LeftLowerLeg": rot((0, 12, 0, 0), (1, 12, 0, 0)),
        "RightLowerLeg": rot((0, 12, 0, 0), (1, 12, 0, 0)),
    }


def fall_back():
    return {
        "Hips": {"position": keys((0, 0, 1.0, 0), (0.4, 0, 0.7, -0.15), (0.75, 0, 0.22, -0.35), (1, 0, 0.2, -0.35)),
                 "rotation": keys((0, 0, 0, 0), (0.4, -30, 0, 0), (0.75, -88, 0, 0), (1, -90, 0, 0))},
        "LeftUpperLeg": rot((0, 0, 0, 0), (0.5, -35, 0, 0), (1, -10, 0, 4)),
        "RightUpperLeg": rot((0, 0, 0, 0), (0.5, -20, 0, 0), (1, -5, 0, -6)),
        "LeftUpperArm": rot((0, 0, 0, 0), (0.5, -60, 0, 30), (1, -10, 0, 60)),
        "RightUpperArm": rot((0, 0, 0, 0), (0.5, -60, 0, -30), (1, -10, 0, -60)),
        "Head": rot((0, 0, 0, 0), (0.5, -25, 0, 0), (1, 5, 20, 0)),
    }


def crumple():
    return {
        "Hips": {"position": keys((0, 0, 1.0, 0), (0.35, 0, 0.62, 0.05), (0.7, 0, 0.4, 0.2), (1, 0, 0.24, 0.45)),
                 "rotation": keys((0, 0, 0, 0), (0.35, 10, 0, 0), (0.7, 40, 0, 0), (1, 85, 0, 0))},
        "LeftUpperLeg": rot((0, 0, 0, 0), (0.35, -80, 0, 0), (0.7, -70, 0, 0), (1, -20, 0, 0)),
        "RightUpperLeg": rot((0, 0, 0, 0), (0.35, -75, 0, 0), (0.7, -60, 0, 0), (1, -15, 0, 0)),
        "LeftLowerLeg": rot((0, 0, 0, 0), (0.35, 110, 0, 0), (0.7, 90, 0, 0), (1, 20, 0, 0)),
        "RightLowerLeg": rot((0, 0, 0, 0), (0.35, 100, 0, 0), (0.7, 80, 0, 0), (1, 15, 0, 0)),
        "Spine": rot((0, 0, 0, 0), (0.5, 30, 0, 0), (1, 10, 0, 0)),
        "LeftUpperArm": rot((0, 0, 0, 0), (0.6, -40, 0, 20), (1, -150, 0, 20)),
        "RightUpperArm": rot((0, 0, 0, 0), (0.6, -40, 0, -20), (1, -150, 0, -20)),
        "Head": rot((0, 0, 0, 0), (1, 20, -30, 0)),
    }


def player_clips():
    return [
        clip("Idle", 2.0, idle_bones(), loop=True),
        clip("Walk", 1.0, gait(25, 30, 20, 0.03), loop=True, velocity=1.2, curves=FOOT_CURVES),
        clip("Run", 0.6, gait(42, 70, 38, 0.06, lean=10), loop=True, velocity=2.2, curves=FOOT_CURVES),
        clip("RunBegins", 0.35, {"Spine": rot((0, 0, 0, 0), (1, 14, 0, 0)),
                                 "LeftUpperLeg": rot((0, 0, 0, 0), (1, -35, 0, 0)),
                                 "RightUpperLeg": rot((0, 0, 0, 0), (1, 20, 0, 0)),
                                 "RightUpperArm": rot((0, 0, 0, 0), (1, -30, 0, 0))}, velocity=1.6),
        # Begun a tile early, it must carry the figure over the last two tiles before it settles.
        clip("RunStop", 1.1, {"Spine": rot((0, 10, 0, 0), (0.5, -8, 0, 0), (1, 0, 0, 0)),
                              "Hips": pos((0, 0, 1.0, 0), (0.4, 0, 0.93, 0), (1, 0, 1.0, 0)),
                              "LeftUpperLeg": rot((0, -30, 0, 0), (0.4, -20, 0, 0), (1, 0, 0, 0)),
                              "RightUpperLeg": rot((0, 25, 0, 0), (0.4, 10, 0, 0), (1, 0, 0, 0)),
                              "LeftLowerLeg": rot((0, 20, 0, 0), (0.4, 40, 0, 0), (1, 0, 0, 0))},
             velocity=2.0, curves={"LeftFootstep": [[0, -1], [0.3, 1], [1, 1]], "RightFootstep": [[0, 1], [1, 1]]}),
        clip("TurnInPlaceLeft", 0.6, gait(12, 15, 5, 0.01), loop=True, angular=-300),
        clip("TurnInPlaceRight", 0.6, gait(12, 15, 5, 0.01), loop=True, angular=300),
        clip("Attack", 0.8, {
            "Chest": rot((0, 0, 0, 0), (0.3, -5, -35, 0), (0.55, 10, 30, 0), (1, 0, 0, 0)),
            "RightUpperArm": rot((0, 0, 0, 0), (0.3, -160, 0, -10), (0.55, -40, 0, 10), (0.8, -30, 0, 0), (1, 0, 0, 0)),
            "RightLowerArm": rot((0, 0, 0, 0), (0.3, -40, 0, 0), (0.55, 0, 0, 0), (1, 0, 0, 0)),
            "LeftUpperArm": rot((0, 0, 0, 0), (0.3, -30, 0, 25), (0.55, 20, 0, 10), (1, 0, 0, 0)),
            "LeftUpperLeg": rot((0, 0, 0, 0), (0.45, -35, 0, 0), (1, 0, 0, 0)),
            "LeftLowerLeg": rot((0, 0, 0, 0), (0.45, 30, 0, 0), (1, 0, 0, 0)),
            "Hips": pos((0, 0, 1.0, 0), (0.45, 0, 0.94, 0.08), (1, 0, 1.0, 0)),
        }),
        clip("Damage", 0.45, {"Chest": rot((0, 0, 0, 0), (0.25, -22, 8, 0), (1, 0, 0, 0)),
                              "Head": rot((0, 0, 0, 0), (0.25, -20, 0, 0), (1, 0, 0, 0)),
                              "Hips": pos((0, 0, 1.0, 0), (0.25, 0, 0.97, -0.06), (1, 0, 1.0, 0)),
                              "LeftUpperArm": rot((0, 0, 0, 0), (0.25, -25, 0, 35), (1, 0, 0, 0)),
                              "RightUpperArm": rot((0, 0, 0, 0), (0.25, -25, 0, -35), (1, 0, 0, 0))}),
        clip("DamageMove", 0.45, {"Chest": rot((0, 0, 0, 0), (0.3, -18, 0, 0), (1, 0, 0, 0)),
                                  "Head": rot((0, 0, 0, 0), (0.3, -15, 0, 0), (1, 0, 0, 0))}, velocity=1.0),
        clip("DeathFall", 1.2, fall_back()),
        clip("DeathCrumple", 1.4, crumple()),
        clip("TurnBegins", 0.8, {"Chest": rot((0, 0, 0, 0), (0.4, -8, 0, 0), (1, 0, 0, 0)),
                                 "RightUpperArm": rot((0, 0, 0, 0), (0.4, -120, 0, -20), (1, 0, 0, 0)),
                                 "RightLowerArm": rot((0, 0, 0, 0), (0.4, -60, 0, 0), (1, 0, 0, 0)),
                                 "Head": rot((0, 0, 0, 0), (0.4, -10, 0, 0), (1, 0, 0, 0))}),
        clip("Victory", 1.2, {"Hips": pos((0, 0, 1.0, 0), (0.3, 0, 1.1, 0), (0.5, 0, 1.0, 0), (1, 0, 1.0, 0)),
                              "LeftUpperArm": rot((0, 0, 0, 0), (0.3, -170, 0, 15), (0.8, -170, 0, 15), (1, 0, 0, 0)),
                              "RightUpperArm": rot((0, 0, 0, 0), (0.3, -170, 0, -15), (0.8, -170, 0, -15), (1, 0, 0, 0)),
                              "Head": rot((0, 0, 0, 0), (0.3, -15, 0, 0), (1, 0, 0, 0))}),
        clip("VictoryBrutal", 1.2, {"Chest": rot((0, 0, 0, 0), (0.3, 0, -40, 0), (0.5, 10, 40, 0), (1, 0, 0, 0)),
                                    "RightUpperArm": rot((0, 0, 0, 0), (0.3, -150, 0, 0), (0.5, -20, 0, 0), (1, 0, 0, 0)),
                                    "LeftUpperArm": rot((0, 0, 0, 0), (0.5, -90, 0, 40), (1, 0, 0, 0)),
                                    "Hips": pos((0, 0, 1.0, 0), (0.5, 0, 0.92, 0), (1, 0, 1.0, 0))},
             events=[{"time": 0.45, "function": "AnimatorSoundTrigger", "string": "SlapClap"}]),
        clip("Special", 0.8, {"LeftUpperArm": rot((0, 0, 0, 0), (0.4, -20, 0, 80), (1, 0, 0, 0)),
                              "RightUpperArm": rot((0, 0, 0, 0), (0.4, -20, 0, -80), (1, 0, 0, 0)),
                              "Head": rot((0, 0, 0, 0), (0.4, -25, 0, 0), (1, 0, 0, 0))}),
        clip("Stunned", 2.0, stunned_bones(), loop=True),
        clip("AdditiveIdle", 0.5, {}, loop=True),
        clip("RunBeginsOverlay", 0.5, {"Chest": rot((0, 0, 0, 0), (0.3, 10, 0, 0), (1, 0, 0, 0))}),
        # Doubled over, a hand on the belly, swaying: the poisoned hero's fidget while it waits.
        clip("SickRetch", 1.6, {"Spine": rot((0, 0, 0, 0), (0.3, 35, 0, 0), (0.6, 40, 0, 0), (1, 0, 0, 0)),
                                "Head": rot((0, 0, 0, 0), (0.3, 20, 0, 0), (0.6, 25, 0, 0), (1, 0, 0, 0)),
                                "LeftUpperArm": rot((0, 0, 0, 0), (0.3, -50, 0, 10), (1, 0, 0, 0)),
                                "LeftLowerArm": rot((0, 0, 0, 0), (0.3, -70, 0, 0), (1, 0, 0, 0)),
                                "Hips": pos((0, 0, 1.0, 0), (0.4, 0, 0.94, 0), (1, 0, 1.0, 0))}),
        # Held crouch behind a barricade; the "Cover" layer adds it by the parameter of that name.
        clip("Crouch", 1.0, {"Hips": pos((0, 0, 0.62, 0.05), (1, 0, 0.62, 0.05)),
                             "Spine": rot((0, 28, 0, 0), (1, 28, 0, 0)),
                             "Head": rot((0, -18, 0, 0), (1, -18, 0, 0)),
                             "LeftUpperLeg": rot((0, -75, 0, 0), (1, -75, 0, 0)),
                             "RightUpperLeg": rot((0, -60, 0, 0), (1, -60, 0, 0)),
                             "LeftLowerLeg": rot((0, 105, 0, 0), (1, 105, 0, 0)),
                             "RightLowerLeg": rot((0, 95, 0, 0), (1, 95, 0, 0)),
                             "LeftUpperArm": rot((0, -40, 0, 10), (1, -40, 0, 10)),
                             "RightUpperArm": rot((0, -40, 0, -10), (1, -40, 0, -10))}, loop=True),
    ]


def enemy_clips():
    hunch = 22
    walk = gait(22, 28, 12, 0.03, lean=hunch)
    walk["LeftUpperArm"] = rot((0, -35, 0, 10), (0.5, -45, 0, 12), (1, -35, 0, 10))
    walk["RightUpperArm"] = rot((0, -45, 0, -12), (0.5, -35, 0, -10), (1, -45, 0, -12))
    walk["Head"] = rot((0, -hunch, 0, 6), (0.5, -hunch, 0, -6), (1, -hunch, 0, 6))
    run = gait(38, 60, 30, 0.05, lean=hunch + 10)
    return [
        clip("Idle", 1.6, idle_bones(hunch), loop=True),
        clip("Walk", 1.0, walk, loop=True, velocity=1.3, curves=FOOT_CURVES),
        clip("Run", 0.6, run, loop=True, velocity=2.2, curves=FOOT_CURVES),
        clip("Attack", 0.7, {
            "Spine": rot((0, hunch, 0, 0), (0.3, 0, 0, 0), (0.55, hunch + 25, 0, 0), (1, hunch, 0, 0)),
            "LeftUpperArm": rot((0, 0, 0, 0), (0.3, -170, 0, 20), (0.55, -40, 0, 10), (1, 0, 0, 0)),
            "RightUpperArm": rot((0, 0, 0, 0), (0.3, -170, 0, -20), (0.55, -40, 0, -10), (1, 0, 0, 0)),
            "Head": rot((0, 0, 0, 0), (0.3, -30, 0, 0), (1, 0, 0, 0)),
        }),
        clip("Damage", 0.45, {"Spine": rot((0, hunch, 0, 0), (0.25, -5, 0, 0), (1, hunch, 0, 0)),
                              "Head": rot((0, 0, 0, 0), (0.25, -30, 15, 0), (1, 0, 0, 0)),
                              "LeftUpperArm": rot((0, 0, 0, 0), (0.25, -30, 0, 40), (1, 0, 0, 0)),
                              "RightUpperArm": rot((0, 0, 0, 0), (0.25, -30, 0, -40), (1, 0, 0, 0))}),
        clip("DamageMove", 0.45, {"Spine": rot((0, hunch, 0, 0), (0.3, 0, 0, 0), (1, hunch, 0, 0))}, velocity=0.8),
        clip("DeathFall", 1.2, fall_back()),
        clip("DeathCollapse", 1.4, crumple()),
        clip("TurnBegins", 0.9, {"Spine": rot((0, hunch, 0, 0), (0.4, -10, 0, 0), (1, hunch, 0, 0)),
                                 "Head": rot((0, 0, 0, 0), (0.4, -35, 0, 0), (1, 0, 0, 0)),
                                 "LeftUpperArm": rot((0, 0, 0, 0), (0.4, -60, 0, 70), (1, 0, 0, 0)),
                                 "RightUpperArm": rot((0, 0, 0, 0), (0.4, -60, 0, -70), (1, 0, 0, 0))}),
        clip("Victory", 1.0, {"LeftUpperArm": rot((0, 0, 0, 0), (0.25, -160, 0, 20), (0.5, -120, 0, 20), (0.75, -160, 0, 20), (1, 0, 0, 0)),
                              "RightUpperArm": rot((0, 0, 0, 0), (0.25, -120, 0, -20), (0.5, -160, 0, -20), (0.75, -120, 0, -20), (1, 0, 0, 0)),
                              "Head": rot((0, 0, 0, 0), (0.5, -30, 0, 0), (1, 0, 0, 0))}),
        clip("TurnInPlaceLeft", 0.6, gait(10, 12, 5, 0.01, lean=hunch), loop=True, angular=-240),
        clip("TurnInPlaceRight", 0.6, gait(10, 12, 5, 0.01, lean=hunch), loop=True, angular=240),
        clip("Stunned", 2.0, stunned_bones(hunch), loop=True),
    ]


def back_to(state, exit_time=0.92, duration=0.1):
    return {"to": state, "exitTime": exit_time, "duration": duration}


def when(param, mode, state, duration=0.1, threshold=None):
    c = {"parameter": param, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return {"to": state, "conditions": [c], "duration": duration}


PARAMETERS = [
    {"name": "Walk", "type": "Bool"},
    {"name": "MovementSpeed", "type": "Float", "default": 1},
    {"name": "LeftFootstep", "type": "Float"},
    {"name": "RightFootstep", "type": "Float"},
    {"name": "Cover", "type": "Float"},
    {"name": "Stunned", "type": "Float"},
]


# A stun or a sleep sets "Stunned" to 1 and holds the figure slumped from its idle until it is 0 again.
STUNNED_STATE = {"name": "Stunned", "transitions": [when("Stunned", "Less", "Idle", 0.2, 0.5)]}
INTO_STUNNED = when("Stunned", "Greater", "Stunned", 0.2, 0.5)


def player_controller():
    states = [
        {"name": "Idle", "tags": ["Idle"], "transitions": [when("Walk", "If", "Walk"), INTO_STUNNED]},
        {"name": "Walk", "tags": ["Move"], "transitions": [when("Walk", "IfNot", "Idle", 0.15)]},
        {"name": "Run", "tags": ["Move"]},
        {"name": "RunBegins", "tags": ["Move"], "transitions": [back_to("Run", 0.9, 0.1)]},
        {"name": "RunStop", "tags": ["Move"], "transitions": [back_to("Idle", 0.95, 0.15)]},
        {"name": "TurnInPlaceLeft"},
        {"name": "TurnInPlaceRight"},
        {"name": "Attack", "transitions": [back_to("Idle")]},
        {"name": "Damage", "transitions": [back_to("Idle", 0.9, 0.15)]},
        {"name": "DamageMove", "transitions": [back_to("Run", 0.9, 0.1)]},
        {"name": "DeathFall"},
        {"name": "DeathCrumple"},
        {"name": "TurnBegins", "transitions": [back_to("Idle")]},
        {"name": "Victory", "transitions": [back_to("Idle", 0.95, 0.15)]},
        {"name": "VictoryBrutal", "transitions": [back_to("Idle", 0.95, 0.15)]},
        {"name": "Special", "transitions": [back_to("Idle")]},
        {"name": "Sick", "clip": "SickRetch", "transitions": [back_to("Idle", 0.95, 0.15)]},
        STUNNED_STATE,
        # Seven's cure of Doc in the lab: Doc lies where he fell until he stands up again, and Seven's
        # laying on of hands borrows the special gesture.
        {"name": "DocLieDown", "clip": "DeathCrumple"},
        {"name": "DocStandUp", "clip": "RunBegins", "transitions": [back_to("Idle", 0.95, 0.3)]},
        {"name": "SevenCuresDoc", "clip": "Special", "transitions": [back_to("Idle", 0.95, 0.2)]},
    ]
    overlay = [
        {"name": "AdditiveIdle"},
        {"name": "RunBeginsOverlay", "transitions": [back_to("AdditiveIdle", 0.95, 0.1)]},
    ]
    return {
        "parameters": PARAMETERS,
        "clips": player_clips(),
        "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "ikPass": True, "states": states},
            {"name": "RunOverlay", "weight": 1, "blending": "Additive", "mask": ["Spine", "Chest"],
             "defaultState": "AdditiveIdle", "states": overlay},
            {"name": "Cover", "weight": 0, "blending": "Additive", "weightParameter": "Cover",
             "defaultState": "Crouch", "states": [{"name": "Crouch"}]},
        ],
    }


def wolf_controller():
    # Wolf's pad comes out as he raises his arm for a power and goes back as the arm drops.
    c = player_controller()
    for cl in c["clips"]:
        if cl["name"] == "Special":
            cl["events"] = [{"time": 0.15, "function": "WolfPadActivate"}, {"time": 0.9, "function": "WolfPadDeactivate"}]
    return c


def enemy_controller():
    states = [
        {"name": "Idle", "tags": ["Idle"], "transitions": [when("Walk", "If", "Walk"), INTO_STUNNED]},
        {"name": "Walk", "tags": ["Move"], "transitions": [when("Walk", "IfNot", "Idle", 0.15),
                                                          when("MovementSpeed", "Greater", "Run", 0.2, 1.5)]},
        {"name": "Run", "tags": ["Move"], "transitions": [when("Walk", "IfNot", "Idle", 0.2),
                                                         when("MovementSpeed", "Less", "Walk", 0.2, 1.5)]},
        {"name": "Attack", "transitions": [back_to("Idle")]},
        {"name": "Damage", "transitions": [back_to("Idle", 0.9, 0.15)]},
        {"name": "DamageMove", "transitions": [back_to("Walk", 0.9, 0.1)]},
        {"name": "DeathFall"},
        {"name": "DeathCollapse"},
        {"name": "TurnBegins", "transitions": [back_to("Idle")]},
        {"name": "Victory", "transitions": [back_to("Idle", 0.95, 0.15)]},
        {"name": "TurnInPlaceLeft"},
        {"name": "TurnInPlaceRight"},
        STUNNED_STATE,
    ]
    return {"parameters": PARAMETERS, "clips": enemy_clips(),
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": True, "states": states}]}


# ----------------------------------------------------------------------------------------------------
# Figures


def material(color, shader="Lit"):
    return {"shader": shader, "color": list(color) + [1]}


def part(name, mesh, position, scale, color, rotation=None, shader="Lit"):
    t = {"position": list(position), "scale": list(scale)}
    if rotation:
        t["rotation"] = list(rotation)
    return {"name": name, "transform": t,
            "components": [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                           {"type": "MeshRenderer", "fields": {"materials": [material(color, shader)]}}]}


def bone(name, position, parts, children=()):
    node = {"name": name, "transform": {"position": list(position)}}
    kids = list(parts) + list(children)
    if kids:
        node["children"] = kids
    return node


def figure_body(f):
    """The shared bone tree with the figure's parts; f holds colours, proportions and extra parts."""
    extra = f.get("extra", {})
    sw = f["shoulder"]
    arm = f["armWidth"]
    lower = f.get("lowerArm", 0.3)

    def arm_tree(side):
        sgn = -1 if side == "Left" else 1
        hand_parts = [part("Mesh", "Sphere", (0, -0.03, 0), (f["hand"],) * 3, f["handColor"])] + extra.get(side + "Hand", [])
        hand = bone(side + "Hand", (0, -lower + 0.02, 0), hand_parts)
        lower_arm = bone(side + "LowerArm", (0, -0.3, 0),
                         [part("Mesh", "Capsule", (0, -lower / 2, 0), (arm * 0.9, lower / 2, arm * 0.9), f["sleeve"])]
                         + extra.get(side + "LowerArm", []), [hand])
        return bone(side + "UpperArm", (sgn * sw, 0.18, 0),
                    [part("Mesh", "Capsule", (0, -0.15, 0), (arm, 0.15, arm), f["sleeve"])] + extra.get(side + "UpperArm", []),
                    [lower_arm])

    def leg_tree(side):
        sgn = -1 if side == "Left" else 1
        foot = bone(side + "Foot", (0, -0.45, 0), [part("Mesh", "Cube", (0, 0.0, 0.05), (0.12, 0.08, 0.24), f["boots"])])
        lower_leg = bone(side + "LowerLeg", (0, -0.45, 0),
                         [part("Mesh", "Capsule", (0, -0.22, 0), (f["leg"] * 0.85, 0.22, f["leg"] * 0.85), f["legs"])], [foot])
        return bone(side + "UpperLeg", (sgn * f.get("hipWidth", 0.12), -0.05, 0),
                    [part("Mesh", "Capsule", (0, -0.22, 0), (f["leg"], 0.22, f["leg"]), f["legs"])] + extra.get(side + "UpperLeg", []),
                    [lower_leg])

    cw, ch, cd = f["chest"]
    head = bone("Head", (0, 0.08, 0),
                [part("Mesh", "Sphere", (0, 0.12, 0), f["head"], f["skin"])] + extra.get("Head", []))
    neck = bone("Neck", (0, 0.26, 0), [part("Mesh", "Cylinder", (0, 0.03, 0), (0.08, 0.04, 0.08), f["skin"])], [head])
    chest = bone("Chest", (0, 0.2, 0), [part("Mesh", "Cube", (0, 0.1, 0), (cw, ch, cd), f["torso"])] + extra.get("Chest", []),
                 [neck, arm_tree("Left"), arm_tree("Right")])
    spine = bone("Spine", (0, 0.1, 0), [part("Mesh", "Cube", (0, 0.08, 0), (cw * 0.75, 0.18, cd * 0.85), f["torso"])] + extra.get("Spine", []),
                 [chest])
    hips = bone("Hips", (0, 1, 0), [part("Mesh", "Cube", (0, 0, 0), (cw * 0.8, 0.16, cd * 0.9), f["belt"])] + extra.get("Hips", []),
                [spine, leg_tree("Left"), leg_tree("Right")])
    return {"name": "Body", "transform": {"scale": [f["scale"]] * 3}, "children": [hips]}


HAND_PATH = "Body/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand"
CHEST_PATH = "Body/Hips/Spine/Chest"
HEAD_PATH = "Body/Hips/Spine/Chest/Neck/Head"
HIPS_PATH = "Body/Hips"
FOOT_PATH = "Body/Hips/%sUpperLeg/%sLowerLeg/%sFoot"


def ik_control(f):
    """Feet planted where the bind pose puts them; the hips lean a little into curves, starts and stops."""
    hip = f.get("hipWidth", 0.12) * f["scale"]
    ankle = round(0.05 * f["scale"], 4)
    return {"type": "IKControl", "fields": {
        "footPlantPositionLeft": [-round(hip, 4), ankle, 0], "footPlantRotationLeft": [0, 0, 1],
        "footPlantPositionRight": [round(hip, 4), ankle, 0], "footPlantRotationRight": [0, 0, 1],
        "eyeHeight": {"ref": HEAD_PATH}, "weightRoot": {"ref": HIPS_PATH},
        "leftFoot": {"ref": FOOT_PATH % ("Left", "Left", "Left")},
        "rightFoot": {"ref": FOOT_PATH % ("Right", "Right", "Right")},
        "leanLeftOffet": [-0.06, -0.02, 0], "leanRightOffset": [0.06, -0.02, 0],
        "leanBackOffset": [0, -0.01, -0.05], "leanForwardOffset": [0, -0.03, 0.06],
        "leanLeftRotationOffset": [0, 0, 7], "leanRightRotationOffset": [0, 0, -7],
        "leanBackRotationOffset": [-6, 0, 0], "leanForwardRotationOffset": [9, 0, 0]}}


def ragdoll(name, f):
    """The loose body a figure falls as: the same bones and parts on one body that the avatar's pose is
    copied onto; it slides a little on the tiles and lies there."""
    height = 1.95
    return {"name": name, "transform": {"scale": [f["scale"]] * 3},
            "components": [{"type": "Ragdoll", "fields": {"rootRigidBody": {"ref": "#Rigidbody"}}},
                           {"type": "Rigidbody", "fields": {"mass": 60, "drag": 2.5, "angularDrag": 1.5}},
                           {"type": "BoxCollider", "fields": {"size": [0.5, height, 0.4], "center": [0, height / 2, 0]}}],
            "children": figure_body(f)["children"]}


def sound_table(events):
    return {"type": "SFXHelper", "fields": {"allSFX": [
        {"eventName": e, "sfx": [{"id": g, "is3D": False, "attachToTransform": False, "delay": d}]} for e, g, d in events]}}


PLAYER_SOUNDS = [("FOOTSTEP", "Footstep", 0), ("ATTACK", "AvatarSwing", 0.15), ("TAKE_DAMAGE", "Hit", 0),
                 ("DEATH", "AvatarDeath", 0), ("SPAWN", "AvatarBeam", 0), ("VICTORY_POSE", "AvatarVictory", 0.1),
                 ("TURN_BEGIN", "UI_Confirm", 0)]
ENEMY_SOUNDS = [("FOOTSTEP", "Footstep", 0), ("ATTACK", "AvatarGrowl", 0), ("TAKE_DAMAGE", "Hit", 0),
                ("DEATH", "AvatarDeath", 0), ("SPAWN", "AvatarGrowl", 0.1), ("VICTORY_POSE", "AvatarGrowl", 0)]


def avatar(name, kind, f, controller, use_root_motion, sounds, ragdoll_resource=None):
    height = 1.95 * f["scale"]
    fields = {
        "animator": {"ref": "#Animator"},
        "uiHealthBarPosition": {"ref": "HealthBarAnchor"},
        "sfxHelper": {"ref": "#SFXHelper"},
        "scaleNode": {"ref": "Body"},
        "weaponAttachmentPoint": {"ref": HAND_PATH},
        "preferredAttackPosition": {"ref": CHEST_PATH},
        "useRootMotion": use_root_motion,
    }
    if ragdoll_resource:
        fields["ragDollResource"] = ragdoll_resource
        fields["ragDollTransformRoot"] = {"ref": "Body"}
    return {
        "name": name,
        "components": [
            {"type": kind, "fields": fields},
            {"type": "Animator", "fields": {"controller": {"asset": controller}, "avatarRoot": {"ref": "Body"}}},
            sound_table(sounds),
            ik_control(f),
        ],
        "children": [
            figure_body(f),
            {"name": "HealthBarAnchor", "transform": {"position": [0, height + 0.15, 0]}},
        ],
    }


SKIN = (0.93, 0.76, 0.63)
FIGURES = {
    # A slim swordswoman in a crimson coat with a long dark ponytail and a straight blade.
    "Rose": dict(scale=0.6, shoulder=0.25, armWidth=0.085, hand=0.09, leg=0.11, chest=(0.36, 0.3, 0.2),
                 head=(0.24, 0.27, 0.25), skin=SKIN, handColor=SKIN, torso=(0.68, 0.1, 0.14), sleeve=(0.6, 0.08, 0.12),
                 belt=(0.2, 0.12, 0.1), legs=(0.14, 0.12, 0.18), boots=(0.1, 0.08, 0.08),
                 extra={
                     "Head": [part("Hair", "Sphere", (0, 0.16, -0.03), (0.26, 0.25, 0.26), (0.08, 0.07, 0.12)),
                              part("Ponytail", "Capsule", (0, 0.08, -0.16), (0.07, 0.14, 0.07), (0.08, 0.07, 0.12), (25, 0, 0))],
                     "RightHand": [part("Blade", "Cube", (0, -0.04, 0.48), (0.025, 0.025, 0.85), (0.86, 0.88, 0.92)),
                                   part("Guard", "Cube", (0, -0.04, 0.04), (0.14, 0.03, 0.04), (0.85, 0.68, 0.2))],
                     "Hips": [part("CoatTail", "Cube", (0, -0.16, -0.06), (0.34, 0.3, 0.06), (0.6, 0.08, 0.12))],
                 }),
    # A broad soldier in blue-grey plates with shoulder guards, a visor and a stubby rifle.
    "Wolf": dict(scale=0.66, shoulder=0.33, armWidth=0.12, hand=0.12, leg=0.15, chest=(0.54, 0.34, 0.3),
                 head=(0.27, 0.28, 0.27), skin=(0.72, 0.54, 0.4), handColor=(0.22, 0.22, 0.24), torso=(0.3, 0.38, 0.48),
                 sleeve=(0.25, 0.3, 0.38), belt=(0.2, 0.2, 0.22), legs=(0.22, 0.26, 0.3), boots=(0.12, 0.12, 0.13),
                 hipWidth=0.14,
                 extra={
                     "LeftUpperArm": [part("Pad", "Sphere", (0, -0.02, 0), (0.22, 0.16, 0.22), (0.36, 0.45, 0.56))],
                     "RightUpperArm": [part("Pad", "Sphere", (0, -0.02, 0), (0.22, 0.16, 0.22), (0.36, 0.45, 0.56))],
                     "Head": [part("Visor", "Cube", (0, 0.15, 0.11), (0.22, 0.06, 0.08), (0.95, 0.6, 0.15), shader="Unlit"),
                              part("Helmet", "Sphere", (0, 0.18, -0.01), (0.29, 0.22, 0.29), (0.3, 0.38, 0.48))],
                     "RightHand": [part("Rifle", "Cube", (0, -0.05, 0.18), (0.08, 0.12, 0.46), (0.1, 0.1, 0.11)),
                                   part("Barrel", "Cylinder", (0, -0.02, 0.5), (0.04, 0.12, 0.04), (0.18, 0.18, 0.2), (90, 0, 0))],
                 }),
    # A stocky doctor in a long white coat with a bald head, spectacles and big green gloves.
    "Doc": dict(scale=0.58, shoulder=0.28, armWidth=0.11, hand=0.17, leg=0.14, chest=(0.48, 0.32, 0.3),
                head=(0.3, 0.3, 0.29), skin=(0.82, 0.62, 0.5), handColor=(0.2, 0.62, 0.3), torso=(0.9, 0.9, 0.87),
                sleeve=(0.88, 0.88, 0.85), belt=(0.85, 0.85, 0.82), legs=(0.28, 0.24, 0.2), boots=(0.2, 0.14, 0.1),
                hipWidth=0.13,
                extra={
                    "Hips": [part("CoatSkirt", "Cube", (0, -0.24, 0), (0.44, 0.42, 0.3), (0.9, 0.9, 0.87))],
                    "Head": [part("Glasses", "Cube", (0, 0.15, 0.14), (0.22, 0.05, 0.03), (0.1, 0.1, 0.1)),
                             part("Moustache", "Cube", (0, 0.07, 0.14), (0.12, 0.03, 0.03), (0.5, 0.5, 0.5))],
                }),
    # A slender figure in violet with an iron crown that holds a flickering flame.
    "Seven": dict(scale=0.6, shoulder=0.24, armWidth=0.08, hand=0.085, leg=0.1, chest=(0.34, 0.3, 0.19),
                  head=(0.23, 0.27, 0.24), skin=(0.86, 0.8, 0.9), handColor=(0.86, 0.8, 0.9), torso=(0.36, 0.18, 0.52),
                  sleeve=(0.3, 0.14, 0.44), belt=(0.12, 0.08, 0.16), legs=(0.16, 0.1, 0.22), boots=(0.08, 0.06, 0.1),
                  hipWidth=0.11,
                  extra={
                      "Head": [part("Crown", "Cylinder", (0, 0.26, 0), (0.26, 0.035, 0.26), (0.35, 0.35, 0.38)),
                               part("Flame", "Sphere", (0, 0.36, 0), (0.18, 0.24, 0.18), (1.0, 0.55, 0.12), shader="Unlit"),
                               part("FlameCore", "Sphere", (0, 0.33, 0), (0.1, 0.14, 0.1), (1.0, 0.9, 0.5), shader="Unlit")],
                      "Chest": [part("Sash", "Cube", (0, 0.12, 0.1), (0.06, 0.3, 0.02), (0.95, 0.75, 0.2), (0, 0, 30))],
                  }),
    # A hunched machine zombie: rusted green plates, long arms ending in claws and a glowing toxic core.
    "Zozezi": dict(scale=0.62, shoulder=0.3, armWidth=0.1, hand=0.1, leg=0.13, chest=(0.46, 0.32, 0.32),
                   head=(0.25, 0.22, 0.28), skin=(0.45, 0.5, 0.38), handColor=(0.3, 0.3, 0.28), torso=(0.34, 0.4, 0.3),
                   sleeve=(0.38, 0.42, 0.33), belt=(0.25, 0.2, 0.16), legs=(0.3, 0.34, 0.26), boots=(0.2, 0.18, 0.14),
                   lowerArm=0.38, hipWidth=0.14,
                   extra={
                       "Head": [part("EyeLeft", "Sphere", (-0.06, 0.13, 0.13), (0.05, 0.05, 0.05), (0.45, 1.0, 0.3), shader="Unlit"),
                                part("EyeRight", "Sphere", (0.06, 0.13, 0.13), (0.05, 0.05, 0.05), (0.45, 1.0, 0.3), shader="Unlit"),
                                part("Jaw", "Cube", (0, 0.02, 0.06), (0.18, 0.06, 0.16), (0.3, 0.3, 0.28))],
                       "Chest": [part("Core", "Sphere", (0, 0.12, 0.15), (0.12, 0.12, 0.06), (0.45, 1.0, 0.3), shader="Unlit"),
                                 part("Spike", "Cube", (0, 0.3, -0.12), (0.06, 0.16, 0.06), (0.3, 0.3, 0.28), (-30, 0, 0))],
                       "LeftHand": [part("Claw" + str(i), "Cube", (x, -0.12, 0.03), (0.025, 0.16, 0.025), (0.75, 0.78, 0.7), (-20, 0, 0))
                                    for i, x in enumerate((-0.04, 0, 0.04))],
                       "RightHand": [part("Claw" + str(i), "Cube", (x, -0.12, 0.03), (0.025, 0.16, 0.025), (0.75, 0.78, 0.7), (-20, 0, 0))
                                     for i, x in enumerate((-0.04, 0, 0.04))],
                   }),
}

KINDS = {"Rose": "Player", "Wolf": "PlayerWolf", "Doc": "PlayerDoc", "Seven": "PlayerSeven", "Zozezi": "Zozezi"}


def embers(name, color, size, rate):
    return {"name": name, "transform": {"position": [0, 0.36, 0], "rotation": [-90, 0, 0]},
            "components": [{"type": "ParticleSystem", "fields": {
                "startLifetime": [0.4, 0.7], "startSpeed": [0.3, 0.6], "startSize": [size, size * 1.6],
                "startColor": list(color) + [1], "startColorMax": list(color) + [1], "rateOverTime": rate,
                "shape": "Cone", "shapeRadius": 0.06, "shapeAngle": 15, "maxParticles": 40,
                "materials": [{"shader": "Unlit", "color": [1, 1, 1, 1], "colors": {"_TintColor": list(color) + [1]}}]}}]}


def seven_extras(a):
    """Seven's head of flames: the flame mesh's two materials blend fire and alpha, two ember emitters
    take the head's tint and a burst plays when the head flares up."""
    head = a["children"][0]
    for path in ("Hips", "Spine", "Chest", "Neck", "Head"):
        head = next(c for c in head["children"] if c["name"] == path)
    flame = next(c for c in head["children"] if c["name"] == "Flame")
    mat = flame["components"][1]["fields"]["materials"][0]
    mat["floats"] = {"_FireBlend": 0, "_AlphaBlend": 1}
    flame["components"][1]["fields"]["materials"].append(dict(mat))
    head["children"] += [embers("Embers0", (0.3, 0.55, 1.0), 0.05, 24), embers("Embers1", (0.6, 0.8, 1.0), 0.03, 16)]
    burst = embers("FlameBurst", (1.0, 0.6, 0.15), 0.08, 0)
    ps = burst["components"][0]["fields"]
    ps.update({"looping": False, "playOnAwake": False, "duration": 0.5, "bursts": [{"time": 0, "count": 14}],
               "startSpeed": [1.0, 1.8]})
    head["children"].append(burst)
    hp = HEAD_PATH
    a["components"][0]["fields"].update({
        "weaponAttachmentPointHead": {"ref": hp},
        "hairMesh": {"ref": hp + "/Flame#MeshRenderer"},
        "headParticles0": {"ref": hp + "/Embers0#ParticleSystem"},
        "headParticles1": {"ref": hp + "/Embers1#ParticleSystem"},
        "headFlameBurst": {"ref": hp + "/FlameBurst#ParticleSystem"},
        "leechLineRendererGradient": {"colorKeys": [{"color": [0.55, 0.95, 0.45, 0.0], "time": 0},
                                                    {"color": [0.55, 0.95, 0.45, 0.9], "time": 0.3},
                                                    {"color": [0.8, 1.0, 0.6, 0.0], "time": 1}]},
    })


def wolf_extras(a):
    """Wolf's data pad: a flat slate on his left hand, hidden until his power raises it."""
    hand = a["children"][0]
    for path in ("Hips", "Spine", "Chest", "LeftUpperArm", "LeftLowerArm", "LeftHand"):
        hand = next(c for c in hand["children"] if c["name"] == path)
    pad = part("WolfPad", "Cube", (0, -0.08, 0.12), (0.22, 0.02, 0.3), (0.15, 0.7, 0.9), shader="Unlit")
    hand["children"].append(pad)
    a["components"][0]["fields"]["wolfPad"] = {
        "ref": "Body/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand/WolfPad"}


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")
    print("wrote", os.path.relpath(path))


def main():
    write("Animations/PlayerFigure.json", player_controller())
    write("Animations/EnemyFigure.json", enemy_controller())
    write("Animations/WolfFigure.json", wolf_controller())
    for who, fig in FIGURES.items():
        is_player = KINDS[who] != "Zozezi"
        controller = "Animations/WolfFigure" if who == "Wolf" else (
            "Animations/PlayerFigure" if is_player else "Animations/EnemyFigure")
        a = avatar(who + "Avatar", KINDS[who], fig, controller, is_player, PLAYER_SOUNDS if is_player else ENEMY_SOUNDS)
        if who == "Seven":
            seven_extras(a)
        if who == "Wolf":
            wolf_extras(a)
        write("Prefabs/Avatars/%sAvatar.json" % who, a)
    # A scavenger of the scenery: the zozezi's body walking by its own animation, no board character.
    scavenger = dict(FIGURES["Zozezi"], torso=(0.5, 0.42, 0.3), sleeve=(0.46, 0.38, 0.28))
    deco = avatar("DecorativeScavengerAvatar", "DecorativeCharacter", scavenger, "Animations/EnemyFigure", True, ENEMY_SOUNDS)
    deco["components"] = [c for c in deco["components"] if c["type"] != "SFXHelper"]
    del deco["components"][0]["fields"]["sfxHelper"]
    write("Prefabs/Avatars/DecorativeScavengerAvatar.json", deco)


if __name__ == "__main__":
    main()
