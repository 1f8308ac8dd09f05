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
