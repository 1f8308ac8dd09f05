#!/usr/bin/env python3
"""Writes the conversations of the first chapter's refinery, talent and armoury lessons in English, German
and French under data/Dialogues/."""
from conversation_files import DIALOGUES, write_conversation

CONVERSATIONS = {
    # The armoury, right after the justice lessons.
    "Comic/Ch1/1.04.A": [
        ("Wolf", "Grin", "The quartermaster left the armoury open. Credits buy steel here, and steel wins fights.",
         "Der Quartiermeister hat die Waffenkammer offen gelassen. Hier kaufen Credits Stahl, und Stahl gewinnt Kämpfe.",
         "L'intendant a laissé l'armurerie ouverte. Ici, les crédits achètent de l'acier, et l'acier gagne les combats."),
        ("Rose", "Determined", "Cheapest first, and only what we can carry. Show me the racks.",
         "Das Günstigste zuerst, und nur, was wir tragen können. Zeig mir die Regale.",
         "Le moins cher d'abord, et seulement ce qu'on peut porter. Montre-moi les râteliers."),
        ("Wolf", "Grin", "A weapon you outgrow sells back for what you paid. Leave when you are done.",
         "Eine Waffe, aus der du herauswächst, verkaufst du zum vollen Preis zurück. Geh, wenn du fertig bist.",
         "Une arme que tu dépasses se revend au prix payé. Pars quand tu as fini."),
    ],
    # The refinery and the weapon sockets.
    "Comic/Ch1/1.05.A": [
        ("Wolf", "Grin", "Those red crystals the yard coughed up? Someone in the old refinery wants to see them.",
         "Diese roten Kristalle aus dem Hof? Jemand in der alten Raffinerie will sie sehen.",
         "Ces cristaux rouges trouvés dans la cour ? Quelqu'un à la vieille raffinerie veut les voir."),
        ("Rose", "Default", "Then we bring them. Carefully.",
         "Dann bringen wir sie hin. Vorsichtig.",
         "Alors on les apporte. Avec précaution."),
    ],
    "Comic/Ch1/1.05.B": [
        ("Wolf", "Grin", "Five red shards, counted twice. Every recipe says how many of each colour it takes.",
         "Fünf rote Splitter, zweimal gezählt. Jedes Rezept sagt, wie viele von jeder Farbe es braucht.",
         "Cinq éclats rouges, comptés deux fois. Chaque recette dit combien il en faut de chaque couleur."),
    ],
    "Comic/Ch1/1.05.C": [
        ("Rose", "Determined", "This one needs nothing but red. Refine it, and let us see what comes out.",
         "Dieses braucht nur Rot. Raffiniere es, und schauen wir, was herauskommt.",
         "Celle-ci ne demande que du rouge. Raffine-la, et voyons ce qui en sort."),
    ],
    "Comic/Ch1/1.05.D": [
        ("Doc", "Default", "A refined gem does nothing in a pocket. Set it into a weapon's socket and it works.",
         "Ein raffiniertes Juwel nützt in der Tasche nichts. Setz es in den Sockel einer Waffe, dann wirkt es.",
         "Une gemme raffinée ne sert à rien dans une poche. Sertis-la dans le logement d'une arme et elle agit."),
        ("Doc", "Default", "My gloves have one socket. Click it, then pick the gem you made.",
         "Meine Handschuhe haben einen Sockel. Klick ihn an und wähle das Juwel, das du gemacht hast.",
         "Mes gants ont un logement. Clique dessus, puis choisis la gemme que tu as faite."),
    ],
    "Comic/Ch1/1.05.E": [
        ("Doc", "Default", "There. Click a filled socket and the gem comes back out, whole, for another weapon.",
         "So. Klick einen besetzten Sockel an, und das Juwel kommt ganz wieder heraus, für eine andere Waffe.",
         "Voilà. Clique sur un logement occupé et la gemme ressort, intacte, pour une autre arme."),
        ("Rose", "Default", "Good to have you with us, Doc.",
         "Schön, dass du dabei bist, Doc.",
         "Content de t'avoir avec nous, Doc."),
    ],
    # The talent terminal.
    "Comic/Ch1/1.07.C": [
        ("Wolf", "Grin", "The talent terminal is humming. Every fight we win earns tokens to spend there.",
         "Das Talentterminal summt. Jeder gewonnene Kampf bringt Marken, die wir dort ausgeben können.",
         "Le terminal des talents ronronne. Chaque combat gagné rapporte des jetons à y dépenser."),
    ],
    "Comic/Ch1/1.07.D": [
        ("Rose", "Determined", "So this is my tree. Each talent I learn opens the ones beyond it.",
         "Das ist also mein Baum. Jedes Talent, das ich lerne, öffnet die dahinter.",
         "Voici donc mon arbre. Chaque talent appris ouvre ceux qui le suivent."),
    ],
    "Comic/Ch1/1.07.P1": [
        ("Wolf", "Grin", "This arrow steps back to the one before you in the squad.",
         "Dieser Pfeil geht zu dem zurück, der vor dir im Trupp steht.",
         "Cette flèche revient à celui qui te précède dans l'escouade."),
    ],
    "Comic/Ch1/1.07.P2": [
        ("Wolf", "Grin", "And this one on to the next. Everyone has a tree of their own.",
         "Und dieser weiter zum Nächsten. Jeder hat seinen eigenen Baum.",
         "Et celle-ci passe au suivant. Chacun a son propre arbre."),
        ("Rose", "Default", "Then I pick one for myself first.",
         "Dann suche ich mir zuerst eines aus.",
         "Alors j'en choisis d'abord un pour moi."),
    ],
    "Comic/Ch1/1.07.E": [
        ("Rose", "Determined", "Learned. I can feel it already.",
         "Gelernt. Ich spüre es schon.",
         "Appris. Je le sens déjà."),
        ("Wolf", "Grin", "Chose badly? Justice coins buy the tokens back at the reset.",
         "Schlecht gewählt? Mit Justizmünzen bekommst du die Marken beim Zurücksetzen wieder.",
         "Mauvais choix ? Les pièces de justice rendent les jetons à la réinitialisation."),
    ],
}


for name, lines in CONVERSATIONS.items():
    write_conversation(DIALOGUES, name, "Plain", lines)
