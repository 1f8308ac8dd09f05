#!/usr/bin/env python3
"""Builds the two player-side characters who join the party on single levels and keep their template's
statistics: the justice servitor who fights beside Rose and Wolf in the air plant, and Prime, the warden who
walks Rose to the justice terminal. Writes their board templates (data/Prefabs/PlayerControl/), their
figures (data/Prefabs/Avatars/), Prime's baton and their terms (data/Localization/GuestPlayers.csv).

Their powers come from the levels they play (a LevelSpecificPowersForPlayer on the level's template); the
defaults here only serve a level that names none. Run from anywhere; the output is deterministic. Afterwards
run scripts/render-art.py Sprites/Portraits/Turn for their turn-list faces.
"""
import copy
import csv
import importlib.util
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

_spec = importlib.util.spec_from_file_location("make_avatars", os.path.join(HERE, "make-avatars.py"))
A = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(A)


def read(rel):
    with open(os.path.join(DATA, rel)) as f:
        return json.load(f)


def write(rel, data, indent=1):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=indent, ensure_ascii=False)
        out.write("\n")
    print("wrote", os.path.relpath(path))


def blob_shadow():
    """The heroes' blob shadow, as Rose's figure carries it."""
    rose = read("Prefabs/Avatars/RoseAvatar.json")
    return copy.deepcopy(next(c for c in rose["children"] if c["name"] == "BlobShadow"))


def servitor_avatar():
    """The enemy servitor's body on the player side: no laser eyes (the player servitor fights with its
    fists), the heroes' controller and their blob shadow."""
    a = read("Prefabs/Avatars/ServitorAvatar.json")
    a["name"] = "ServitorPlayerAvatar"
    logic = a["components"][0]
    logic["type"] = "PlayerServitor"
    logic["fields"].pop("laserEyes", None)
    for c in a["components"]:
        if c["type"] == "Animator":
            c["fields"]["controller"] = {"asset": "Animations/PlayerFigure"}
        if c["type"] == "SFXHelper":
            c.update(A.sound_table(A.PLAYER_SOUNDS))

    def drop_eyes(node):
        node["children"] = [drop_eyes(ch) for ch in node.get("children", []) if ch["name"] != "LaserEyes"]
        if not node["children"]:
            del node["children"]
        return node

    drop_eyes(a)
    a["children"].append(blob_shadow())
    return a


# A tall warden in slate armour with a white tabard, a gold-crested helm and a shock baton.
PRIME = dict(scale=0.64, shoulder=0.3, armWidth=0.11, hand=0.11, leg=0.14, chest=(0.5, 0.34, 0.28),
             head=(0.26, 0.28, 0.26), skin=(0.78, 0.6, 0.48), handColor=(0.25, 0.27, 0.32), torso=(0.92, 0.92, 0.9),
             sleeve=(0.3, 0.33, 0.4), belt=(0.78, 0.62, 0.22), legs=(0.26, 0.28, 0.34), boots=(0.14, 0.14, 0.16),
             hipWidth=0.13,
             extra={
                 "Head": [A.part("Helm", "Sphere", (0, 0.17, -0.01), (0.28, 0.22, 0.28), (0.3, 0.33, 0.4)),
                          A.part("Crest", "Cube", (0, 0.3, -0.02), (0.04, 0.1, 0.24), (0.85, 0.7, 0.25)),
                          A.part("Visor", "Cube", (0, 0.13, 0.12), (0.2, 0.04, 0.06), (0.4, 0.85, 1.0), shader="Unlit")],
                 "Chest": [A.part("Badge", "Cylinder", (0.1, 0.18, 0.15), (0.08, 0.01, 0.08), (0.85, 0.7, 0.25), (90, 0, 0))],
                 "RightHand": [A.part("Baton", "Cylinder", (0, -0.04, 0.26), (0.045, 0.24, 0.045), (0.16, 0.16, 0.2), (90, 0, 0)),
                               A.part("BatonTip", "Sphere", (0, -0.04, 0.5), (0.07, 0.07, 0.07), (0.4, 0.85, 1.0), shader="Unlit")],
             })


def prime_avatar():
    a = A.avatar("PrimeAvatar", "Player", PRIME, "Animations/PlayerFigure", True, A.PLAYER_SOUNDS)
    a["children"].append(blob_shadow())
    return a


def player_control(name, player, avatar, weapon, health, stats, powers, justice):
    """A player template whose statistics are its own (usePrefabStatsOnly): no save, shop or perk changes it."""
    fields = {
        "characterType": "Player_Char",
        "characterRace": "CYBER" if player == "Servitor" else "ORGANIC",
        "characterNameKey": player,
        "characterModelResourcePath": "Prefabs/Avatars/" + avatar,
        "playerType": player,
        "playerClassName": "ClassName/" + player,
        "usePrefabStatsOnly": True,
        "maxHealth": health,
        "BaseMaxHealth": health,
        "baseSTR": stats[0],
        "baseAGL": stats[1],
        "baseVIT": stats[2],
        "baseWILL": stats[3],
        "defaultPowerJustice": justice,
        "turnPortrait": "Sprites/Portraits/Turn/" + player,
        "uiPortrait": "Sprites/Portraits/Turn/" + player,
    }
    for slot, power in enumerate(powers):
        if power:
            fields["defaultPower%d" % slot] = power
    return {
        "name": name,
        "components": [
            {"type": "PlayerStateControl", "fields": fields},
            {"type": "PersistentStateControl",
             "fields": {"stunnedResistance": 0.2 if player == "Servitor" else 0.1, "poisonResistance":
                        0.5 if player == "Servitor" else 0.05}},
            {"type": "PickupAutoCollect", "fields": {"isEnabled": True}},
            {"type": "FieldElementTracker"},
            {"type": "InputTracker"},
            {"type": "SelectionControl"},
            {"type": "EnemyPathFinder", "fields": {"rangeLimit": 6}},
        ],
        "children": [
            {"template": "Prefabs/WeaponObjects/" + weapon, "name": weapon},
            {"name": "Powers", "components": [{"type": "SpecialPowerControl"}]},
        ],
    }


PRIME_BATON = {
    "name": "PrimeShockBaton",
    "components": [{"type": "WeaponMelee", "fields": {
        "weaponName": "PrimeShockBaton",
        "weaponLocalizedNameKey": "Weapon/Name/PrimeShockBaton",
        "isSellable": False,
        "maxDamage": 10,
        "baseAttackStength": 4,
        "weaponRange": 1.5,
        "weaponImpactDelay": 0.3,
        "animatorAttackStateName": "Attack",
    }}],
}

# Prime's own hack: it opens a justice engine generator like the terminal's justice power, but charges from
# the board's ring tiles like any combat power, so it sits in his mind slot and needs no justice coins
# (he passes those on).
PRISONER_TRANSFER = {
    "name": "SpecialPrisonerTransfer",
    "components": [{"type": "SpecialHack", "fields": {
        "powerType": "Will",
        "sortingGroup": 0,
        "costLevel": 0,
        "actionPointCost": 1,
        "powerCost": 2,
        "goldCost": 0,
        "target": "Anyone",
        "powerRange": 3,
        "sfxDoEffect": "ShockPathActivate",
        "convoHack1": "Comic/Terminal01/Hack1",
        "convoHack2": "Comic/Terminal01/Hack2",
        "convoHack3": "Comic/Terminal01/Hack3",
        "convoHack4": "Comic/Terminal01/Hack4",
        "uiIcon": "Sprites/Icons/Powers/SpecialHack",
        "uiIconRevoked": "Sprites/Icons/Powers/Revoked/SpecialHack",
    }}],
}

TERMS = [
    ("CharacterName/Servitor", "Servitor", "Diener", "Serviteur"),
    ("CharacterName/Prime", "Prime", "Prime", "Prime"),
    ("ClassName/Servitor", "Guardian", "Wächter", "Gardien"),
    ("ClassName/Prime", "Warden", "Aufseher", "Gardien-chef"),
    ("Weapon/Name/PrimeShockBaton", "Shock Baton", "Schockstab", "Matraque à choc"),
]


def write_terms():
    path = os.path.join(DATA, "Localization", "GuestPlayers.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Term", "English", "German", "French"])
        w.writerows(TERMS)
    print("wrote", os.path.relpath(path))


def main():
    write("Prefabs/Avatars/ServitorPlayerAvatar.json", servitor_avatar())
    write("Prefabs/Avatars/PrimeAvatar.json", prime_avatar())
    write("Prefabs/WeaponObjects/PrimeShockBaton.json", PRIME_BATON)
    write("Prefabs/SpecialPower/SpecialPrisonerTransfer.json", PRISONER_TRANSFER, 2)
    write("Prefabs/PlayerControl/ServitorPlayerControl.json",
          player_control("ServitorPlayerControl", "Servitor", "ServitorPlayerAvatar", "ServitorFists", 140,
                         (13, 7, 14, 6), ("SpecialGroundPunch", "", "SpecialHealMyself", "SpecialBarrier"), ""), 2)
    write("Prefabs/PlayerControl/PrimePlayerControl.json",
          player_control("PrimePlayerControl", "Prime", "PrimeAvatar", "PrimeShockBaton", 120, (12, 11, 11, 12),
                         ("SpecialShockStrike", "SpecialStunningBlow", "SpecialHealMyself", "SpecialPrisonerTransfer"),
                         ""), 2)
    write_terms()


if __name__ == "__main__":
    main()
