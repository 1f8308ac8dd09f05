// MapActivityChapterComplete and MapActivityChapterCleanup.
#include "campaign/graph/MapActivityChapterComplete.h"

#include "board/Utilities.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "level/SessionSettings.h"
#include "save/PlayerProfiles.h"
#include "save/SaveControl.h"
#include "ui/SceneChange.h"

namespace game {

// Ends a chapter: records completion and unlocks in the save, works out which scene follows, and
// changes to it after a delay. The area name for the profile row comes from the next chapter's own
// template, by way of its MapMissionSequence and the localised name, and is empty if any step
// fails. The cleanup activity is separate: it waits two frames after launch, then re-enables a hub
// button and switches its listed objects on and off.
std::string MapActivityChapterComplete::AreaNameOf(Chapter chapter) {
    const std::string path = MapMasterControl::ChapterResourceName(chapter);
    engine::SceneObject* group = path.empty() || !engine::TemplateLoader::Exists(path)
                                     ? nullptr
                                     : engine::TemplateLoader::Load(path);
    auto* sequence = group ? group->GetComponentInChildren<MapMissionSequence>(true) : nullptr;
    std::string name;
    if (!sequence || !engine::Localization::TryGet(sequence->localisedNameKey, name)) return {};
    return Utilities::CamelCase(name);
}

void MapActivityChapterComplete::LaunchActivity() {
    MapActivity::LaunchActivity();
    SaveControl* save = SaveControl::instance();
    SessionSettings* settings = SessionSettings::instance();
    if (save) save->SetChapterCompletedStory(chapter);
    std::string nextScene = sceneToLoadIfNextChapterAvailable;
    std::string afterMovie;
    // Three outcomes. Next chapter available: its scene loads and nothing is set to follow. Not
    // available: the alternative scene loads, with the credits after it. No next chapter: the
    // credits load at once, followed by sceneToLoadAfterCredits if one is set.
    if (nextChapter != Chapter::UNDEFINED) {
        // Unlocking is recorded even if the chapter turns out not to be available; the two are
        // separate questions to the save.
        if (save) save->SetChapterUnlocked(nextChapter);
        if (save && !save->GetChapterAvailable(nextChapter)) {
            nextScene = sceneToLoadIfNextChapterNotAvailable;
            afterMovie = kCreditsScene;
        }
        if (setSessionSettingsToNextChapter) {
            if (settings) settings->currentChapter = nextChapter;
            SaveControl::SetStartSceneChapter(nextChapter);
        }
        // The profile row named this chapter's last mission; until a mission of the next one is offered it
        // names the next chapter's map.
        if (std::string area = AreaNameOf(nextChapter); !area.empty())
            PlayerProfiles::selectedPlayerProfile_currentLevel = area;
    } else {
        if (!sceneToLoadAfterCredits.empty()) afterMovie = sceneToLoadAfterCredits;
        nextScene = kCreditsScene;
    }
    // Written even when empty, so a scene left over from an earlier use does not follow this one.
    if (settings) settings->sceneToLoadAfterMovie = afterMovie;
    // Set before Save so that the completion is part of what gets written.
    SetCompletionKey(true);
    if (save) save->Save();
    StartRoutine(DelayNextScene(nextScene), "DelayNextScene");
}

// Takes the name by value: the coroutine resumes after LaunchActivity has returned, when a
// reference to its local string would dangle.
engine::Routine MapActivityChapterComplete::DelayNextScene(std::string nextScene) {
    co_await engine::WaitSeconds{kSecondsBeforeNextScene};
    SceneChange::Request(nextScene, false);
}

// Makes the same chapter and completion entries as a launch, but changes no scene, session setting
// or profile row.
void MapActivityChapterComplete::DebugSetComplete() {
    EvaluateStatus();
    if (SaveControl* save = SaveControl::instance()) {
        save->SetChapterCompletedStory(chapter);
        if (nextChapter != Chapter::UNDEFINED) save->SetChapterUnlocked(nextChapter);
        SetCompletionKey(true);
        save->Save();
    }
    MapActivity::DebugSetComplete();
}

void MapActivityChapterCleanup::LaunchActivity() {
    MapActivity::LaunchActivity();
    // The routine is started only on an object active in the hierarchy; otherwise the launch is
    // counted by the base call and the objects stay as they are.
    if (gameObject()->activeInHierarchy()) StartRoutine(ActivityRoutine(), "ActivityRoutine");
}

engine::Routine MapActivityChapterCleanup::ActivityRoutine() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance())
        hub->MapInfoOverlayButtonEnabled(true);
    for (const auto& ref : objectsOn)
        if (engine::SceneObject* object = ref.get()) object->SetActive(true);
    // Runs after objectsOn, so an object in both lists ends up off.
    for (const auto& ref : objectsOff)
        if (engine::SceneObject* object = ref.get()) object->SetActive(false);
}

VQZ_COMPONENT(MapActivityChapterComplete, game::MapActivity) {
    VQZ_FIELDS(r, chapter, nextChapter, sceneToLoadIfNextChapterAvailable,
               sceneToLoadIfNextChapterNotAvailable, sceneToLoadAfterCredits,
               setSessionSettingsToNextChapter);
}

VQZ_COMPONENT(MapActivityChapterCleanup, game::MapActivity) {
    VQZ_FIELDS(r, positionToTarget, locationName, objectsOn, objectsOff, audioManager);
}

}  // namespace game
