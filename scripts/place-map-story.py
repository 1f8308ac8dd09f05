#!/usr/bin/env python3
"""Puts the map's own story steps into the chapter groups of chapters 2 to 4, after
scripts/make-campaign-maps.py and scripts/render-art.py have written them. The city: the curfew notice after
the market, Doc's lab as his side mission, the armoury's sign flying into the hub, the roadblock gone once
both side streets are swept, the docks pointed out, and after the docks the dawn the save names (the sun
rising over the canal) with the freighter that comes in and sails again. The refinery: Seven's first loadout,
and once the foundry is won the icons cleared, the lit map rolling in, the old refinery pointed out, the smoke
and the machines heard. The landing: the flare over the crater before the first mission, and the justice
missions closed once the pole hall is won. Every object it adds is named in PLACED, so a later run strips and
replaces them. Run from the repository's top."""
import csv
import json

GROUPS = "data/Prefabs/ChapterGroups/"
TERMS = "data/Localization/MapStory.csv"

# Objects this script adds to a group's root or its sequence; a rerun takes them out first.
PLACED = {"Sky", "Freighter", "StreetBarrier", "Lights", "Smoke", "RefineryLocator", "Landing", "FirstLandingLocator",
          "MapTarget", "AmbienceQuiet", "AmbienceWorking", "DawnBreaks", "SkyShown", "FreighterArrives",
          "FreighterLeaves", "PointToDocks", "CurfewNotice", "ArmouryOpens", "StreetSweep", "SweepTokens",
          "ClearRoadblocks", "SevenLoadout", "IconsCleared", "FurnacesLit", "SmokeRises", "MachinesHeard",
          "FlareRises"}


def ref(path):
    return {"ref": path}


def rect(pos=(0, 0), size=(0, 0), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(sprite, colour=(1, 1, 1, 1)):
    return {"type": "Image", "fields": {"sprite": sprite, "color": list(colour), "raycastTarget": False}}


def picture(name, sprite, pos, size, active=True, extra=()):
    o = {"name": name, "components": [rect(pos, size), image(sprite)] + list(extra)}
    if not active:
        o["active"] = False
    return o


def step(name, kind, fields, children=()):
    f = dict(fields)
    if children:
        f["childActivities"] = [ref("Sequence/%s#%s" % c) for c in children]
    return {"name": name, "components": [{"type": kind, "fields": f}]}


def marker():
    """The highlight marker: a ring and a name, hidden until its trigger fires; the trigger reports done two
    seconds later (the ring stays on the place it points at)."""
    return {"name": "MapTarget", "components": [
        rect((0, 0), (140, 140)),
        {"type": "TriggerStandard", "fields": {"getChildTargets": True}},
        {"type": "UIMapTarget", "fields": {"triggerStandard": ref("MapTarget#TriggerStandard"),
                                           "nameText": ref("MapTarget/Name#Text")}}],
        "children": [
            {"name": "Ring", "components": [rect((0, 0), (120, 120)),
                                            image("Sprites/WorldMap/Story/Target"),
                                            {"type": "MapActivityIcon"}, {"type": "TargetVisibility"}]},
            {"name": "Name", "components": [
                rect((0, -84), (320, 36)),
                {"type": "Text", "fields": {"text": "", "fontSize": 24, "alignment": "MiddleCenter",
                                            "color": [1, 0.92, 0.6, 1], "raycastTarget": False, "fontStyle": "Bold"}},
                {"type": "Shadow", "fields": {"effectColor": [0, 0, 0, 0.85], "effectDistance": [2, -2]}},
                {"type": "TargetVisibility"}]},
            {"name": "Hold", "components": [{"type": "TargetTimer", "fields": {"timeOn": 2.0}}]}]}


def load(n):
    with open(GROUPS + "Chapter%dGroup.json" % n) as f:
        return json.load(f)


def save(n, group):
    with open(GROUPS + "Chapter%dGroup.json" % n, "w") as f:
        json.dump(group, f, indent=2, ensure_ascii=False)
        f.write("\n")


class Group:
    def __init__(self, n):
        self.n, self.group = n, load(n)
        kids = self.group["children"]
        kids[:] = [c for c in kids if c["name"] not in PLACED]
        self.seq = next(c for c in kids if c["name"] == "Sequence")
        self.seq["children"] = [a for a in self.seq["children"] if a["name"] not in PLACED]
        self.by = {a["name"]: a for a in self.seq["children"]}
        # The recorded links of the steps this script placed go too; each chapter puts them back below.
        for a in self.seq["children"]:
            f = a["components"][0]["fields"]
            for key in ("childActivities", "groupActivities"):
                if key in f:
                    f[key] = [r for r in f[key] if r["ref"].split("/")[1].split("#")[0] not in PLACED]

    def fields(self, activity):
        return self.by[activity]["components"][0]["fields"]

    def kind(self, activity):
        return self.by[activity]["components"][0]["type"]

    def set_children(self, activity, names):
        refs = []
        for name in names:
            assert name in self.by, "chapter %d has no step %s" % (self.n, name)
            refs.append(ref("Sequence/%s#%s" % (name, self.kind(name))))
        self.fields(activity)["childActivities"] = refs

    def add(self, s, after=None):
        kids = self.seq["children"]
        at = len(kids) if after is None else next(i for i, a in enumerate(kids) if a["name"] == after) + 1
        kids.insert(at, s)
        self.by[s["name"]] = s

    def root(self, obj, after):
        kids = self.group["children"]
        at = next(i for i, c in enumerate(kids) if c["name"] == after) + 1
        kids.insert(at, obj)

    def before_sequence(self, obj):
        kids = self.group["children"]
        kids.insert(next(i for i, c in enumerate(kids) if c["name"] == "Sequence"), obj)

    def sequence_fields(self):
        return next(c for c in self.seq["components"] if c["type"] == "MapMissionSequence")["fields"]


def city():
    """Chapter 2. Doc's lab is a side mission; after the market a curfew notice; the city armoury's sign flies
    into the hub; once the sniper street and the barricades are both swept the roadblocks go; the chapel
    points out the docks; the docks bring the dawn (the sun the docks' story wrote into the save) and the
    freighter, which sails again once the loading bay is won."""
    g = Group(2)
    # Doc's lab: his own side mission, marked by his portrait.
    lab = g.by["Lab01"]
    lab["components"][0] = {"type": "MapActivitySideMission", "fields": {
        "levelResource": "Prefabs/LevelData/Lab01", "playerType": "Doc", "mapLocation": ref("Lab#MapLocation")}}
    # The map's look: the dawn sky (drawn over the ground, under the places), the freighter on the canal and
    # the roadblock between the alley and the chapel.
    sky = {"name": "Sky", "active": False, "components": [
        rect(stretch=True), {"type": "Animator", "fields": {"controller": {"asset": "Animations/MapSky"}}}],
        "children": [picture("Glow", "Sprites/WorldMap/Story/DawnGlow", (0, 0), (0, 0)),
                     picture("Sun", "Sprites/WorldMap/Story/Sun", (-580, -420), (110, 110))]}
    sky["children"][0]["components"][0] = rect(stretch=True)
    g.root(sky, "Ground")
    g.root(picture("Freighter", "Sprites/WorldMap/Story/Freighter", (330, -312), (220, 80), active=False,
                   extra=[{"type": "MapShip"}]), "Sky")
    g.root(picture("StreetBarrier", "Sprites/WorldMap/Story/Roadblock", (-142, 20), (96, 40)), "Freighter")
    g.before_sequence(marker())
    g.seq["components"] = [c for c in g.seq["components"] if c["type"] != "MapSunriseController"]
    g.seq["components"].append({"type": "MapSunriseController", "fields": {"sunriseAnimator": ref("Sky#Animator")}})

    # After the market: the curfew, then the road on.
    g.add(step("CurfewNotice", "MapActivityUIMessage", {
        "messageTitle": "Map/Message/CurfewTitle", "message": "Map/Message/Curfew"}),
        after="Market01")
    g.set_children("CurfewNotice", ["Branch"])
    g.set_children("Market01", ["CurfewNotice", "Lab01"])

    # The hub's return after the first mission: the armoury's sign flies into the hub before it opens.
    g.add(step("ArmouryOpens", "MapActivityUnlockLocation", {
        "shopType": "Armoury", "mapLocation": ref("Armoury#MapLocation")}), after="HubButtons")
    g.set_children("ArmouryOpens", ["Armoury"])
    g.set_children("HubButtons", ["NewPowers", "Station", "ArmouryOpens", "TalentHall"])

    # The alley's two side streets, swept together, clear the roadblocks and count the party's tokens.
    g.add(step("StreetSweep", "MapActivityGroup", {
        "groupActivities": [ref("Sequence/%s#MapActivityLevel" % s) for s in ("Street01", "Barricade01")]}),
        after="Alley01")
    g.add(step("SweepTokens", "MapActivityAddTokenAwardablePlayers", {"awardablePlayers": ["Rose", "Wolf", "Doc"]}),
          after="StreetSweep")
    g.add(step("ClearRoadblocks", "MapActivityChapterCleanup", {"objectsOff": [ref("StreetBarrier")]}),
          after="SweepTokens")
    g.set_children("StreetSweep", ["SweepTokens", "ClearRoadblocks"])
    g.set_children("Alley01", ["Chapel01", "StreetSweep"])

    # The chapel points the way to the docks.
    g.add(step("PointToDocks", "MapActivityHighlightLocation", {
        "positionToTarget": ref("Docks"), "locationName": "Docks", "delay": 0.5}), after="Chapel01")
    g.set_children("PointToDocks", ["Docks01"])
    g.set_children("Chapel01", ["PointToDocks", "Train01", "Clinic01"])

    # The docks won: the sun of the save rises, the city's dawn sky stays, the freighter comes in; the loading
    # bay won, it sails again (evaluated first, it keeps the arrival from showing it).
    g.add(step("DawnBreaks", "MapActivityPlayAnimation", {
        "animator": ref("Sky#Animator"), "lookupAnimationFromSaveControl": True,
        "animationName": "MapSunriseCurrentAnim", "initialDelay": 0.5, "postDelay": 2.5}), after="Docks01")
    g.add(step("SkyShown", "MapActivityGameObjectActive", {"targetGameObject": ref("Sky")}), after="DawnBreaks")
    g.add(step("FreighterArrives", "MapActivityGameObjectActive", {
        "targetGameObject": ref("Freighter"), "useFirstTimeVars": True, "delayOnFirstTime": 1.0,
        "sfxOnFirstTime": "Whoosh"}), after="SkyShown")
    g.add(step("FreighterLeaves", "MapActivityGameObjectActive", {
        "targetGameObject": ref("Freighter"), "setToActive": False,
        "deactivatesOther": ref("Sequence/FreighterArrives#MapActivityGameObjectActive")}), after="Depot02")
    g.set_children("DawnBreaks", ["SkyShown", "Depot02"])
    g.set_children("Docks01", ["DawnBreaks", "FreighterArrives", "Ambush01", "Depot01"])
    g.set_children("Depot02", ["FreighterLeaves", "Outro"])
    save(2, g.group)


def refinery():
    """Chapter 3. Seven comes with a first loadout; the foundry won, the icons are cleared, the lit refinery
    rolls in over the cold map and points out the old refinery, its chimneys smoke and its machines are
    heard."""
    g = Group(3)
    lights = {"name": "Lights", "components": [
        rect(stretch=True), {"type": "Animator", "fields": {"controller": {"asset": "Animations/RefineryLights"}}},
        {"type": "ShowLocationInfoEventHelper", "fields": {"refineryLocator": ref("RefineryLocator")}}],
        "children": [{"name": "GroundLit", "active": False, "components": [
            rect(stretch=True), image("Sprites/WorldMap/Chapter3MapLit")]}]}
    g.root(lights, "Ground")
    g.root(picture("Smoke", "Sprites/WorldMap/Story/Smoke", (-410, 318), (280, 110), active=False), "Lights")
    g.root({"name": "RefineryLocator", "components": [rect((-410, 225), (10, 10))]}, "Smoke")
    g.before_sequence(marker())
    seq = g.sequence_fields()
    seq.update({"lookupMusicAmbienceFromSaveData": True, "musicKey": "RefineryMusic", "ambience": "RefineryQuiet",
                "ambienceKey": "RefineryAmbience"})
    g.seq["children"].insert(0, {"name": "AmbienceQuiet", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "RefineryQuiet", "ambience": ["Ambience_Wind"]}}]})
    g.seq["children"].insert(1, {"name": "AmbienceWorking", "components": [
        {"type": "AmbienceHelper", "fields": {"id": "RefineryWorking", "ambience": ["Ambience_Machines",
                                                                                  "Ambience_Hum"]}}]})

    # Seven joins with a melee blow beside the template's heart and will powers and his justice power.
    g.add(step("SevenLoadout", "MapActivitySetPowers", {"setUpPowers": [{
        "playerType": "Seven", "power0": "SpecialKnockbackPunch", "power1": "", "power2": "SpecialTransfusion",
        "power3": "SpecialDismiss", "powerJustice": "SpecialWormHole"}]}), after="Joins")
    g.set_children("Intro", ["Workshop01", "Joins", "SevenLoadout"])

    g.add(step("IconsCleared", "MapActivityHideLocationsInstant", {}), after="Foundry01")
    g.add(step("FurnacesLit", "MapActivityFadeInMapGroup", {
        "crossFadeAnimation": ref("Lights#Animator"), "crossFadeAnimationName": "LightsUp", "animationTime": 2.2,
        "newMapGroup": ref("Lights/GroundLit"), "oldMapGroup": ref("Ground")}), after="IconsCleared")
    g.add(step("SmokeRises", "MapActivityGameObjectsActiveInactive", {"objectsTurnOn": [ref("Smoke")]}),
          after="FurnacesLit")
    g.add(step("MachinesHeard", "MapActivitySetAmbience", {"newAmbienceID": "RefineryWorking",
                                                            "ambienceKey": "RefineryAmbience"}), after="SmokeRises")
    g.set_children("FurnacesLit", ["SmokeRises", "MachinesHeard", "Plant01", "Branch"])
    g.set_children("IconsCleared", ["FurnacesLit"])
    g.set_children("Foundry01", ["IconsCleared"])
    save(3, g.group)


def landing():
    """Chapter 4. Before the first mission a flare rises over the crater and the landing site is pointed out;
    the pole hall won, the justice missions still open are closed."""
    g = Group(4)
    g.root({"name": "Landing", "components": [
        rect(stretch=True), {"type": "Animator", "fields": {"controller": {"asset": "Animations/LandingFlare"}}},
        {"type": "ShowLocationInfoEventHelper", "fields": {"firstLandingLocator": ref("FirstLandingLocator")}}],
        "children": [picture("Flare", "Sprites/WorldMap/Story/Sun", (-480, -300), (44, 44))]}, "Ground")
    g.root({"name": "FirstLandingLocator", "components": [rect((-480, -230), (10, 10))]}, "Landing")
    g.before_sequence(marker())
    g.add(step("FlareRises", "MapActivityPlayAnimation", {
        "animator": ref("Landing#Animator"), "animationName": "FlareRises", "initialDelay": 0.5, "postDelay": 2.5,
        "playThisIfActivityComplete": "FlareHigh"}), after="Intro")
    g.set_children("FlareRises", ["Lobby01"])
    g.set_children("Intro", ["FlareRises"])
    g.set_children("Lobby01", ["HubButtons", "Yard01"])

    reactor = g.by["Reactor01"]["components"][0]
    reactor["type"] = "MapActivityLevelShutsDownJusticeMissions"
    reactor["fields"]["completingSkipsTheseLevels"] = [
        ref("Sequence/%s#MapActivityLevel" % level) for level in ("Terminal01", "ServitorHall01", "Arena01")]
    save(4, g.group)


# The map story's own texts: term, English, German, French.
TEXTS = [
    ("Map/Highlight/Docks", "The Docks", "Der Hafen", "Les quais"),
    ("Map/Message/CurfewTitle", "CURFEW", "AUSGANGSSPERRE", "COUVRE-FEU"),
    ("Map/Message/Curfew", "Patrols sweep the old city after dark. Keep to the back ways between missions.",
     "Nachts durchkämmen Patrouillen die Altstadt. Bleibt zwischen den Einsätzen auf den Schleichwegen.",
     "La nuit, des patrouilles ratissent la vieille ville. Passez par les ruelles entre les missions."),
]


def terms():
    with open(TERMS, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["Term", "English", "German", "French"])
        out.writerows(TEXTS)


if __name__ == "__main__":
    city()
    refinery()
    landing()
    terms()
