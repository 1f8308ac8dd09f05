#!/usr/bin/env python3
"""Writes the conversations of the first chapter's justice tutorial (the guided loadout at the justice
terminal and the visit inside the justice engine) in English, German and French under data/Dialogues/."""
from conversation_files import DIALOGUES, write_conversation

CONVERSATIONS = {
    "Comic/Ch1/1.03.C2": [
        ("Wolf", "Grin", "The terminal woke up the moment you touched it. It wants to know how you fight.",
         "Das Terminal ist aufgewacht, als du es berührt hast. Es will wissen, wie du kämpfst.",
         "Le terminal s'est réveillé dès que tu l'as touché. Il veut savoir comment tu te bats."),
        ("Rose", "Determined", "Then I start with my blade. Close work first.",
         "Dann fange ich mit meiner Klinge an. Zuerst der Nahkampf.",
         "Alors je commence par ma lame. Le corps à corps d'abord."),
    ],
    "Comic/Ch1/1.03.D": [
        ("Rose", "Default", "Good. Now the other schools: each one holds a power of its own.",
         "Gut. Jetzt die anderen Schulen: Jede hat ihre eigene Kraft.",
         "Bien. Maintenant les autres écoles : chacune a son propre pouvoir."),
    ],
    "Chapter1-JusticeTutorialPowerMelee": [
        ("Wolf", "Grin", "Another blade trick? You never get tired of those.",
         "Noch ein Klingentrick? Davon bekommst du nie genug.",
         "Encore un tour de lame ? Tu ne t'en lasses jamais."),
    ],
    "Comic/Ch1/1.03.E": [
        ("Wolf", "Grin", "A ranged power. Now they cannot hide behind the crates.",
         "Eine Fernkraft. Jetzt können sie sich nicht mehr hinter den Kisten verstecken.",
         "Un pouvoir à distance. Ils ne pourront plus se cacher derrière les caisses."),
    ],
    "Comic/Ch1/1.03.F": [
        ("Rose", "Default", "A power of the heart. It keeps us standing when the fight turns bad.",
         "Eine Kraft des Herzens. Sie hält uns auf den Beinen, wenn der Kampf schlecht läuft.",
         "Un pouvoir du cœur. Il nous garde debout quand le combat tourne mal."),
    ],
    "Comic/Ch1/1.03.G": [
        ("Rose", "Determined", "And one of the will. The mind can strike as hard as the hand.",
         "Und eine des Willens. Der Geist kann so hart zuschlagen wie die Hand.",
         "Et un de la volonté. L'esprit peut frapper aussi fort que la main."),
    ],
    "Comic/Ch1/1.03.H": [
        ("Wolf", "Grin", "Four schools, four powers. And that glow in the last slot?",
         "Vier Schulen, vier Kräfte. Und dieses Leuchten im letzten Feld?",
         "Quatre écoles, quatre pouvoirs. Et cette lueur dans le dernier emplacement ?"),
        ("Rose", "Determined", "The justice blades. The engine gives them to whoever answers its call.",
         "Die Klingen der Gerechtigkeit. Die Maschine gibt sie jedem, der ihrem Ruf folgt.",
         "Les lames de justice. Le moteur les donne à qui répond à son appel."),
    ],
    "Comic/Ch1/1.03.I": [
        ("Rose", "Default", "So this is the heart of the justice engine. It hums like a living thing.",
         "Das ist also das Herz der Justizmaschine. Sie summt wie etwas Lebendiges.",
         "Voici donc le cœur du moteur de justice. Il bourdonne comme un être vivant."),
        ("Wolf", "Grin", "Touch it and let us get out of here before it starts talking back.",
         "Fass es an, und dann raus hier, bevor es anfängt zu antworten.",
         "Touche-le et sortons d'ici avant qu'il ne se mette à répondre."),
    ],
}


for name, lines in CONVERSATIONS.items():
    write_conversation(DIALOGUES, name, "Plain", lines)
