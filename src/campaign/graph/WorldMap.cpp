// The world map scene's chapter picker, marker, back button and globe.
#include "campaign/graph/WorldMap.h"

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Runs the world map scene. Each chapter element settles in Start whether its chapter is open, and
// that answer decides whether its tokens are counted and whether its clicks count. Chapter clicks
// and the back button both leave through ChangeSceneFromWorldMap, which prefers the level-load
// screen and falls back to the world's own loading. The marker reads the save separately from the
// elements, so debugUnlocked opens an element without moving the marker. The globe turns in its
// own routine and shares no state with the rest.
void ChangeSceneFromWorldMap(const std::string& scene) {
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance())
        loader->Activate(scene, false);
    else if (engine::World* world = engine::World::CurrentOrNull())
        world->LoadScene(scene);
}

namespace {

bool Unlocked(Chapter chapter) {
    SaveControl* save = SaveControl::instance();
    return save && save->GetChapterUnlocked(chapter);
}

bool Loading() {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::storedInstance();
    return loader && loader->isLoadingLevel();
}

}  // namespace

// ---- WorldMapElement ----

void WorldMapElement::Start() {
    // Settled once: a chapter unlocked later in this scene's life stays closed here. Until Start
    // has run the flag is false, so clicks are refused.
    isUnlocked = Unlocked(chapter) || debugUnlocked;
    if (!isUnlocked) {
        for (const auto& ref : hideWhenLocked)
            if (engine::SceneObject* o = ref.get()) o->SetActive(false);
        return;
    }
    int total = 0, collected = 0;
    // The history holds every chapter's wins; a chapter counts its own missions' tokens.
    const std::vector<std::string> own = MapMasterControl::ChapterLevelNames(chapter);
    if (SaveControl* save = SaveControl::instance())
        for (const std::string& entry : save->GetLevelCompleteHistory())
            if (std::find(own.begin(), own.end(), entry) != own.end()) CountTokens(entry, total, collected);
    // With no save, or no win in this chapter, the text reads 0/0.
    if (engine::Text* text = chapterTokensText.get()) text->SetText(fmt::format("{}/{}", collected, total));
}

// Adds to the counters it is given and never resets them, so the caller sets them to zero first. A
// level with three objectives, of which only the third is saved as complete, adds 3 to the total
// and 2 to the collected: the first by right of the win, the third by its save entry.
void WorldMapElement::CountTokens(const std::string& levelResource, int& tokensTotal, int& tokensCollected) {
    if (levelResource.empty() || levelResource.find('/') != std::string::npos) return;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(SessionSettings::kLevelFolder + levelResource);
    LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
    if (!level) return;
    bool first = true;
    for (MissionObjective* objective : level->GetOrderedMissionArray()) {
        if (!objective) continue;
        ++tokensTotal;
        // The level is won, so its first objective is done.
        if (first || objective->GetMissionSavedComplete(levelResource)) ++tokensCollected;
        // Cleared only after a real objective, so a null entry at the head does not use up the
        // credit for the win.
        first = false;
    }
}

void WorldMapElement::OnPointerClick(engine::PointerEventData&) {
    if (!isUnlocked || Loading()) return;
    SessionSettings* settings = SessionSettings::instance();
    // Stored before either scene change below, so the choice is in place when the next scene
    // starts.
    if (settings) settings->currentChapter = chapter;
    SaveControl* save = SaveControl::instance();
    // Without a save there is no record of what has been played, so the cutscene is skipped and
    // the map opens directly.
    if (!FirstTimeCutScene.empty() && save && !save->GetHasPlayedCutscene(FirstTimeCutScene)) {
        if (settings) settings->sceneToLoadAfterMovie = "Map";
        ChangeSceneFromWorldMap(FirstTimeCutScene);
    } else {
        ChangeSceneFromWorldMap("Map");
    }
}

// ---- UITransitionWorldMap ----

void UITransitionWorldMap::Awake() {
    UITransition::Awake();
    worldMapElements.clear();
    // Gathered here because Start walks this list to place the marker.
    for (WorldMapElement* e : GetComponentsInChildren<WorldMapElement>()) worldMapElements.emplace_back(e);
    Activate();
}

void UITransitionWorldMap::Start() {
    // The highest unlocked value wins, even across a gap: with chapters 1, 2 and 4 unlocked the
    // result is 4. With nothing unlocked, or no save, it stays at Chapter1.
    Chapter furthest = Chapter::Chapter1;
    // Enumeration order by number: the special editions come after the story chapters.
    for (Chapter c : engine::EnumValues<Chapter>())
        if (Unlocked(c)) furthest = c;
    engine::SceneObject* marker = latestChapterLocator.get();
    if (!marker) return;
    for (const auto& ref : worldMapElements) {
        WorldMapElement* e = ref.get();
        // The loop does not stop at a match, so if two elements carry the same chapter, the later
        // one with a locator places the marker.
        if (!e || e->chapter != furthest) continue;
        if (engine::SceneObject* at = e->currentChapterLocator.get())
            marker->transform().SetPosition(at->transform().position());
    }
}

// ---- UITransitionWorldMapNavigation ----

void UITransitionWorldMapNavigation::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = backButton.get())
        b->clickEvents.Add(this, &UITransitionWorldMapNavigation::BackClicked);
    Activate();
}

void UITransitionWorldMapNavigation::BackClicked() {
    if (!isActivated()) return;
    ChangeSceneFromWorldMap("Start");
}

// ---- UIWorldMapMaster ----

void UIWorldMapMaster::Awake() {
    for (const auto& ref : activateOnAwake)
        if (engine::SceneObject* o = ref.get()) o->SetActive(true);
}

// ---- SpinWorldOnAwake ----

void SpinWorldOnAwake::Start() {
    // The pose set in the scene is the one the globe ends in, so it must be read before the start
    // turn is applied on top of it.
    toRotation = transform().rotation();
    transform().SetRotation(toRotation * engine::Quat::Euler(startRotation));
    fromRotation = transform().rotation();
    StartRoutine(RotatePlanet(), "RotatePlanet");
}

// The curve gives the share of the start turn still left: 1 shows fromRotation, 0.25 is three
// quarters of the way, 0 shows toRotation. Values outside 0 to 1 are clamped for the blend.
engine::Routine SpinWorldOnAwake::RotatePlanet() {
    float timer = 0.0f;
    while (true) {
        const float a = lerpCurve.Evaluate(timer);
        transform().SetRotation(
            engine::Quat::Lerp(fromRotation, toRotation, std::clamp(1.0f - a, 0.0f, 1.0f)));
        timer += static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
        // Tests the value already applied above, so the final pose is set before the routine ends.
        // A curve that never falls to 0 keeps it running.
        if (a <= 0.0f) co_return;
    }
}

VQZ_COMPONENT(WorldMapElement, engine::Component) {
    VQZ_FIELDS(r, FirstTimeCutScene, debugUnlocked, chapter, chapterTokensText, currentChapterLocator,
               hideWhenLocked);
}

VQZ_COMPONENT(UITransitionWorldMap, UITransition) {
    VQZ_FIELDS(r, latestChapterLocator);
}

VQZ_COMPONENT(UITransitionWorldMapNavigation, UITransition) {
    VQZ_FIELDS(r, backButton);
    r.Operation("BackClicked", &UITransitionWorldMapNavigation::BackClicked);
}

VQZ_COMPONENT(UIWorldMapMaster, engine::Component) {
    VQZ_FIELDS(r, activateOnAwake);
}

VQZ_COMPONENT(SpinWorldOnAwake, engine::Component) {
    VQZ_FIELDS(r, startRotation, lerpCurve);
}

}  // namespace game
