#!/usr/bin/env python3
"""Writes the first chapter's map conversations and party-chat conversations into data/Dialogues/Comic/Ch1/
in English, German and French (the German and French files carry the ".de" / ".fr" suffix).

Each conversation is a list of lines: (speaker, emotion, English, German, French). Run it again after
changing a line; the output is deterministic.
"""
import os

from conversation_files import DIALOGUES, write_conversation

ROOT = os.path.join(DIALOGUES, "Comic", "Ch1")

CONVERSATIONS = {
    # Plays by itself on the first visit of the outskirts map.
    "Map/Intro": ("Dusk", [
        ("Rose", "Determined",
         "The outskirts. Three places still have lights on: the yard, the pump house and the cistern.",
         "Die Außenbezirke. An drei Orten brennt noch Licht: im Hof, im Pumpenhaus und an der Zisterne.",
         "Les faubourgs. Trois endroits ont encore de la lumière : la cour, la station de pompage et la citerne."),
        ("Wolf", "Grin",
         "Then we start with the yard. Whoever is squatting there has our supplies.",
         "Dann fangen wir mit dem Hof an. Wer sich dort breitgemacht hat, sitzt auf unseren Vorräten.",
         "Alors on commence par la cour. Ceux qui s'y sont installés gardent nos provisions."),
    ]),
    # Offered at the broadcast tower once the yard is taken.
    "Map/Tower": ("Dusk", [
        ("Doc", "Default",
         "Is this thing on? This is Doc at the old relay mast. I heard the shooting in the yard.",
         "Ist das Ding an? Hier spricht Doc am alten Sendemast. Ich habe die Schüsse im Hof gehört.",
         "Ça marche, ce truc ? Ici Doc, au vieux mât relais. J'ai entendu les tirs dans la cour."),
        ("Rose", "Determined",
         "We cleared it. Stay on this channel, Doc. We will need a medic before the night is over.",
         "Wir haben ihn geräumt. Bleib auf diesem Kanal, Doc. Vor Ende der Nacht brauchen wir einen Sanitäter.",
         "Nous l'avons nettoyée. Reste sur ce canal, Doc. Il nous faudra un médecin avant la fin de la nuit."),
    ]),
    # The first opening of the party chat.
    "1.00.CHAT": ("Plain", [
        ("Rose", "Default",
         "Between missions the team talks. Pick someone with a new mark to hear what is on their mind.",
         "Zwischen den Einsätzen redet das Team. Wähle jemanden mit neuer Markierung, um zu hören, was ihn beschäftigt.",
         "Entre deux missions, l'équipe discute. Choisis quelqu'un marqué d'un signe pour savoir ce qui le préoccupe."),
    ]),
    "Chat/RoseYard": ("Yard", [
        ("Rose", "Default",
         "The yard was only the door. Whoever armed those squatters is further in.",
         "Der Hof war nur die Tür. Wer diese Besetzer bewaffnet hat, sitzt weiter drinnen.",
         "La cour n'était que la porte. Celui qui a armé ces squatteurs se cache plus loin."),
    ]),
    "Chat/WolfYard": ("Yard", [
        ("Wolf", "Grin",
         "Did you see their crates? Stamped with the pump house seal. Someone there is selling.",
         "Hast du ihre Kisten gesehen? Mit dem Siegel des Pumpenhauses. Dort verkauft jemand.",
         "Tu as vu leurs caisses ? Marquées du sceau de la station de pompage. Quelqu'un là-bas fait du trafic."),
        ("Rose", "Determined",
         "Then the pump house is next. Keep your eyes open, Wolf.",
         "Dann ist das Pumpenhaus als Nächstes dran. Halt die Augen offen, Wolf.",
         "Alors la station de pompage est la suivante. Garde l'œil ouvert, Wolf."),
    ]),
    "Chat/DocTower": ("Dusk", [
        ("Doc", "Default",
         "I can keep two of you standing, not three. Choose who goes in with you, and choose well.",
         "Zwei von euch kann ich auf den Beinen halten, nicht drei. Wähle gut, wer mit dir hineingeht.",
         "Je peux soigner deux d'entre vous, pas trois. Choisis bien qui t'accompagne."),
    ]),
    "Chat/RoseNothing": ("Plain", [
        ("Rose", "Default", "Nothing new. Let's keep moving.", "Nichts Neues. Gehen wir weiter.",
         "Rien de neuf. Continuons."),
    ]),
    "Chat/WolfNothing": ("Plain", [
        ("Wolf", "Grin", "Talk later. Shoot first.", "Reden später. Erst schießen.",
         "On parlera plus tard. D'abord, on tire."),
    ]),
    "Chat/DocNothing": ("Plain", [
        ("Doc", "Default", "Come back when someone is bleeding.", "Komm wieder, wenn jemand blutet.",
         "Reviens quand quelqu'un saignera."),
    ]),
}


for name, (background, lines) in CONVERSATIONS.items():
    write_conversation(ROOT, name, background, lines)
