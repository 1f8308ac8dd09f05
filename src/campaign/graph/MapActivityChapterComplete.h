// MapActivityChapterComplete: the end of a chapter's story. Launched as the auto activity, it marks the
// story complete, unlocks the next chapter and leaves the map a second later for the next scene or the
// credits; the map is not evaluated again.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "campaign/MapActivity.h"
#include "engine/core/Routine.h"

namespace game {

class MapActivityChapterComplete : public MapActivity {
public:
    static constexpr const char* kCreditsScene = "CutScene-Credits";
    static constexpr float kSecondsBeforeNextScene = 1.0f;

    Chapter chapter = Chapter::Chapter1;
    // UNDEFINED: the story ends here.
    Chapter nextChapter = Chapter::UNDEFINED;
    std::string sceneToLoadIfNextChapterAvailable;
    std::string sceneToLoadIfNextChapterNotAvailable;
    std::string sceneToLoadAfterCredits;
    bool setSessionSettingsToNextChapter = false;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void LaunchActivity() override;
    void DebugSetComplete() override;
    // The display name of a chapter's map ("The Old City"); empty without a group.
    static std::string AreaNameOf(Chapter chapter);

private:
    engine::Routine DelayNextScene(std::string nextScene);
};

// MapActivityChapterCleanup: switches scene objects on and off two frame ends after every evaluation that
// reaches it; never complete, never the auto activity, no children.
class MapActivityChapterCleanup : public MapActivity {
public:
    engine::Ref<engine::SceneObject> positionToTarget;
    std::string locationName;
    std::vector<engine::Ref<engine::SceneObject>> objectsOn;
    std::vector<engine::Ref<engine::SceneObject>> objectsOff;
    engine::Ref<engine::Component> audioManager;

    int numberOfChildrenTypes() const override { return 0; }
    bool IsCompleted() override { return false; }
    void EvaluateStatus() override { LaunchActivity(); }
    void LaunchActivity() override;

private:
    engine::Routine ActivityRoutine();
};

}  // namespace game
