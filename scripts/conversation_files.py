"""Writes conversation files under data/Dialogues/ for the scripts that make them: one file per language
(English, and German and French with the ".de" / ".fr" suffix), each line a panel of its speaker."""
import json
import os

DIALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Dialogues")
SIDE = {"Rose": "LeftBattle", "Wolf": "RightBattle", "Doc": "RightBattle", "Seven": "RightBattle"}
SLIDE = {"Rose": "SlightLeft", "Wolf": "SlightRight", "Doc": "SlightRight", "Seven": "SlightRight"}


def write(root, name, lines):
    path = os.path.join(root, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(lines, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_conversation(root, name, background, lines):
    """`lines` holds (speaker, emotion, English, German, French)."""
    for suffix, column in (("", 2), (".de", 3), (".fr", 4)):
        write(root, name + suffix, [{
            "Animation": SLIDE[line[0]],
            "Background": background,
            "PanelStyle": SIDE[line[0]],
            "CharacterPortrait": line[0] + "FullBody",
            "CharacterName": line[0],
            "CharacterEmotion": line[1],
            "Dialogue": line[column],
        } for line in lines])


def write_comic_panels(level, name, lines, background="Dusk"):
    """One conversation of a level under Comic/<level>/: `lines` holds ((speaker, portrait, panel style),
    English, German, French); a left-hand panel slides in from the left."""
    for suffix, column in (("", 0), (".de", 1), (".fr", 2)):
        write(os.path.join(DIALOGUES, "Comic", level), name + suffix, [{
            "Animation": "SlightLeft" if side.startswith("Left") else "SlightRight",
            "Background": background, "PanelStyle": side, "CharacterPortrait": portrait,
            "CharacterName": speaker, "CharacterEmotion": "Default", "Dialogue": texts[column],
        } for (speaker, portrait, side), *texts in lines])


def write_terms(path, rows):
    """A localisation table: the header, then (term, English, German, French) rows."""
    import csv
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Term", "English", "German", "French"])
        w.writerows(rows)
