"""Writes conversation files under data/Dialogues/ for the scripts that make them: one file per language
(English, and German and French with the ".de" / ".fr" suffix), each line a panel of its speaker."""
import csv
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


LOCALIZATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Localization")
_NAMES = {}


def speaker_name(name, suffix):
    """The speaker's name as the bubble shows it in the language of `suffix` ("", ".de" or ".fr"): the name
    the tables give the character ("CharacterName/Seven" is "Sieben" in German), else as written."""
    if not _NAMES:
        for table in sorted(os.listdir(LOCALIZATION)):
            if not table.endswith(".csv"):
                continue
            with open(os.path.join(LOCALIZATION, table), encoding="utf-8-sig", newline="") as f:
                for row in csv.reader(f):
                    if len(row) >= 4 and row[0].startswith("CharacterName/"):
                        _NAMES[row[0][len("CharacterName/"):]] = {"": row[1], ".de": row[2], ".fr": row[3]}
    if suffix == "" or name not in _NAMES:
        return name
    return _NAMES[name][suffix] or name


def write_conversation(root, name, background, lines):
    """`lines` holds (speaker, emotion, English, German, French)."""
    for suffix, column in (("", 2), (".de", 3), (".fr", 4)):
        write(root, name + suffix, [{
            "Animation": SLIDE[line[0]],
            "Background": background,
            "PanelStyle": SIDE[line[0]],
            "CharacterPortrait": line[0] + "FullBody",
            "CharacterName": speaker_name(line[0], suffix),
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
            "CharacterName": speaker_name(speaker, suffix), "CharacterEmotion": "Default",
            "Dialogue": texts[column],
        } for (speaker, portrait, side), *texts in lines])


def write_terms(path, rows):
    """A localisation table: the header, then (term, English, German, French) rows."""
    import csv
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Term", "English", "German", "French"])
        w.writerows(rows)
