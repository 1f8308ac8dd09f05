// MapActivityChapterComplete and MapActivityChapterCleanup.
#include "campaign/graph/MapActivityChapterComplete.h"

#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/SceneChange.h"

namespace game {

void MapActivityChapterComplete::LaunchActivity() {
    MapActivity::LaunchActivity();
    SaveControl* save = SaveControl::instance();
    SessionSettings* settings = SessionSettings::instance();
    if (save) save->SetChapterCompletedStory(chapter);
    std::string nextScene = sceneToLoadIfNextChapterAvailable;
    std::string afterMovie;
    if (nextChapter != Chapter::UNDEFINED) {
        if (save) save->SetChapterUnlocked(nextChapter);
        if (save && !save->GetChapterAvailable(nextChapter)) {
            nextScene = sceneToLoadIfNextChapterNotAvailable;
            afterMovie = kCreditsScene;
        }
        if (setSessionSettingsToNextChapter) {
            if (settings) settings->currentChapter = nextChapter;
            SaveControl::SetStartSceneChapter(nextChapter);
        }
    } else {
        if (!sceneToLoadAfterCredits.empty()) afterMovie = sceneToLoadAfterCredits;
        nextScene = kCreditsScene;
    }
    if (settings) settings->sceneToLoadAfterMovie = afterMovie;
    SetCompletionKey(true);
    if (save) save->Save();
    StartRoutine(DelayNextScene(nextScene), "DelayNextScene");
}

engine::Routine MapActivityChapterComplete::DelayNextScene(std::string nextScene) {
    co_await engine::WaitSeconds{kSecondsBeforeNextScene};
    SceneChange::Request(nextScene, false);
}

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
    if (gameObject()->activeInHierarchy()) StartRoutine(ActivityRoutine(), "ActivityRoutine");
}

engine::Routine MapActivityChapterCleanup::ActivityRoutine() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance())
        hub->MapInfoOverlayButtonEnabled(true);
    for (const auto& ref : objectsOn)
        if (engine::SceneObject* object = ref.get()) object->SetActive(true);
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
