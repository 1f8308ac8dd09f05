#!/usr/bin/env python3
"""Writes the map conversations that open and close chapters 2 to 4 into data/Dialogues/Comic/Ch<N>/Map/
in English, German and French: "Intro" plays when a chapter's map first opens, "Outro" just before the
chapter completes. Together they carry the story between the levels: the old city where Doc joins, the
justice engine where Seven comes back through the crystal, and the falling core at the end.

Each conversation is a list of lines: (speaker, emotion, English, German, French). The output is
deterministic; run it again after changing a line.
"""
import os

from conversation_files import DIALOGUES, write_conversation

CHAPTERS = {
    2: {
        "Intro": ("Dusk", [
            ("Rose", "Determined",
             "The old city. Every tower here was dark for ten years, and tonight three of them have lights on.",
             "Die Altstadt. Zehn Jahre lang war jeder Turm hier dunkel, und heute Nacht brennt in dreien Licht.",
             "La vieille ville. Toutes ses tours sont restées éteintes pendant dix ans, et ce soir trois d'entre elles sont allumées."),
            ("Wolf", "Serious",
             "Lights mean generators, and generators mean someone with money to guard them.",
             "Licht heißt Generatoren, und Generatoren heißen, dass jemand Geld hat, sie bewachen zu lassen.",
             "De la lumière, ça veut dire des générateurs, et des générateurs, quelqu'un qui a de quoi payer des gardes."),
            ("Doc", "Default",
             "Doc here, on the street below the clinic. They have been shooting at my patients since sundown.",
             "Hier ist Doc, auf der Straße unter der Klinik. Seit Sonnenuntergang schießen sie auf meine Patienten.",
             "Ici Doc, dans la rue sous la clinique. Ils tirent sur mes patients depuis le coucher du soleil."),
            ("Rose", "Smile",
             "Hold on, Doc. We are coming down the main street. This time you walk out with us.",
             "Halt durch, Doc. Wir kommen die Hauptstraße hinunter. Diesmal gehst du mit uns.",
             "Tiens bon, Doc. Nous descendons la grande rue. Cette fois, tu repars avec nous."),
        ]),
        "Outro": ("Dusk", [
            ("Doc", "Default",
             "The clinic is quiet. Whoever paid the snipers paid them in engine scrip, not in city money.",
             "In der Klinik ist es ruhig. Wer die Scharfschützen bezahlt hat, zahlte mit Scheinen der Maschine, nicht mit Stadtgeld.",
             "La clinique est calme. Celui qui payait les tireurs les payait en bons de la machine, pas en monnaie de la ville."),
            ("Wolf", "Grin",
             "The justice engine. I thought that old thing had rusted solid.",
             "Die Gerechtigkeitsmaschine. Ich dachte, das alte Ding wäre längst festgerostet.",
             "La machine de justice. Je croyais que cette vieille carcasse avait rouillé sur place."),
            ("Rose", "Determined",
             "It is humming again, and someone is feeding it. Pack the medkits, Doc. We go east at first light.",
             "Sie summt wieder, und jemand füttert sie. Pack die Verbände ein, Doc. Im Morgengrauen geht es nach Osten.",
             "Elle ronronne de nouveau, et quelqu'un l'alimente. Prends les trousses de soin, Doc. Nous partons vers l'est à l'aube."),
        ]),
    },
    3: {
        "Intro": ("Plain", [
            ("Rose", "Determined",
             "The engine district. Every pipe here runs to one machine: the engine that decides who is guilty.",
             "Das Maschinenviertel. Jedes Rohr hier führt zu einer Maschine: der Maschine, die entscheidet, wer schuldig ist.",
             "Le quartier de la machine. Chaque tuyau ici mène à une seule machine : celle qui décide qui est coupable."),
            ("Doc", "Default",
             "My scanner reads a crystal under the entrance hall. It pulses like a heartbeat.",
             "Mein Scanner zeigt einen Kristall unter der Eingangshalle. Er pulsiert wie ein Herzschlag.",
             "Mon scanner détecte un cristal sous le hall d'entrée. Il pulse comme un cœur."),
            ("Wolf", "Serious",
             "Seven vanished next to a crystal like that. Nobody ever found a trace of her.",
             "Seven ist neben so einem Kristall verschwunden. Niemand hat je eine Spur von ihr gefunden.",
             "Seven a disparu près d'un cristal comme celui-là. Personne n'a jamais retrouvé sa trace."),
            ("Rose", "Default",
             "We start at the entrance hall. Break the terminals that feed the engine and watch that crystal.",
             "Wir fangen in der Eingangshalle an. Zerstört die Terminals der Maschine und behaltet den Kristall im Auge.",
             "On commence par le hall d'entrée. Cassez les terminaux de la machine et surveillez ce cristal."),
        ]),
        "Outro": ("Plain", [
            ("Seven", "Default",
             "The engine has stopped judging. But its heart was never here: it beats in the core under the city.",
             "Die Maschine hat aufgehört zu richten. Aber ihr Herz war nie hier: Es schlägt im Kern unter der Stadt.",
             "La machine a cessé de juger. Mais son cœur n'a jamais été ici : il bat dans le noyau sous la ville."),
            ("Doc", "Hurt",
             "And Zero left on the shuttle before we reached the yard. He took the beacon with him.",
             "Und Zero ist mit dem Shuttle weg, bevor wir den Hof erreicht haben. Er hat das Leuchtfeuer mitgenommen.",
             "Et Zero est parti dans la navette avant que nous atteignions la cour. Il a emporté la balise."),
            ("Seven", "Hurt",
             "I can hear the core calling. It wants me back, and it will pull the whole ward down to get me.",
             "Ich höre den Kern rufen. Er will mich zurück, und er reißt die ganze Station mit, um mich zu holen.",
             "J'entends le noyau m'appeler. Il veut que je revienne, et il entraînera toute la station pour m'avoir."),
            ("Rose", "Determined",
             "Then it gets all four of us instead. Nobody goes down there alone.",
             "Dann bekommt er stattdessen uns alle vier. Niemand geht dort allein hinunter.",
             "Alors il nous aura tous les quatre. Personne ne descend là-bas seul."),
        ]),
    },
    4: {
        "Intro": ("Dusk", [
            ("Rose", "Determined",
             "This is it. The core, the reactor, and everything Zero built to keep the engine alive.",
             "Das ist es. Der Kern, der Reaktor und alles, was Zero gebaut hat, um die Maschine am Leben zu halten.",
             "Nous y voilà. Le noyau, le réacteur, et tout ce que Zero a construit pour garder la machine en vie."),
            ("Wolf", "Grin",
             "Malady on the bridge, Kurtz on his train, and a champion who wants a crowd. Busy night.",
             "Malady auf der Brücke, Kurtz in seinem Zug und ein Champion, der Publikum will. Arbeitsreiche Nacht.",
             "Malady sur le pont, Kurtz dans son train et un champion qui veut du public. La nuit sera chargée."),
            ("Doc", "Default",
             "I have patched everyone twice. After tonight I would like to patch nobody ever again.",
             "Ich habe jeden zweimal geflickt. Nach dieser Nacht würde ich gern nie wieder jemanden flicken.",
             "J'ai recousu tout le monde deux fois. Après cette nuit, j'aimerais ne plus jamais recoudre personne."),
            ("Seven", "Default",
             "Stay close to me at the core. When it opens, I will know what to do.",
             "Bleibt am Kern nah bei mir. Wenn er sich öffnet, weiß ich, was zu tun ist.",
             "Restez près de moi au noyau. Quand il s'ouvrira, je saurai quoi faire."),
        ]),
        "Outro": ("Dusk", [
            ("Seven", "Default",
             "The core is dark. The voices are gone, all of them. It is so quiet.",
             "Der Kern ist dunkel. Die Stimmen sind fort, alle. Es ist so still.",
             "Le noyau est éteint. Les voix se sont tues, toutes. C'est si calme."),
            ("Wolf", "Grin",
             "No engine, no judges, no Zero. The city will have to learn to argue like everybody else.",
             "Keine Maschine, keine Richter, kein Zero. Die Stadt muss lernen, sich zu streiten wie alle anderen auch.",
             "Plus de machine, plus de juges, plus de Zero. La ville devra apprendre à se disputer comme tout le monde."),
            ("Doc", "Default",
             "And I will have to learn to sleep. Let's go home.",
             "Und ich muss wieder lernen zu schlafen. Gehen wir nach Hause.",
             "Et moi, je devrai réapprendre à dormir. Rentrons."),
            ("Rose", "Smile",
             "Home. The lights are coming on in the old city, and this time nobody has to pay for them.",
             "Nach Hause. In der Altstadt gehen die Lichter an, und diesmal muss niemand dafür bezahlen.",
             "À la maison. Les lumières se rallument dans la vieille ville, et cette fois personne n'a à les payer."),
        ]),
    },
}


for chapter, conversations in CHAPTERS.items():
    root = os.path.join(DIALOGUES, "Comic", "Ch%d" % chapter, "Map")
    for name, (background, lines) in conversations.items():
        write_conversation(root, name, background, lines)
