// Playing a map lesson's conversation and waiting for its end; the lessons' gift keys.
#include "campaign/graph/MapLessonSteps.h"

#include <optional>

#include "dialogue/DialogueController2.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "save/MapActivityNames.h"
#include "save/SaveControl.h"

namespace game {

// Plays a lesson's conversation, waits for its end and keeps the save keys of lesson gifts. The
// end callback sets a flag that the waiting routine polls; the flag is shared, so it lives as long
// as either of them still holds it. Gift keys are built from the names of the map area and the
// activity. When those names cannot be found, a gift reads as not given, and recording one logs an
// error and saves nothing.
void PlayTutorialConversation(const std::string& name, std::shared_ptr<engine::Sprite> background,
                              bool fastStart, bool allowSkip, const std::shared_ptr<TutorialConversationDone>& flag) {
    DialogueController2* dialogue = DialogueController2::instance();
    if (!dialogue) {
        engine::Log::Error("Map tutorial: no conversation player in the scene for '{}'", name);
        flag->done = true;
        return;
    }
    dialogue->LoadDialogue(
        name, [flag] { flag->done = true; }, std::move(background), 0.0f, false, fastStart, allowSkip);
}

engine::Routine PlayTutorialConversationAndWait(std::string name, std::shared_ptr<engine::Sprite> background,
                                                bool allowSkip, float atLeastSeconds) {
    auto flag = std::make_shared<TutorialConversationDone>();
    PlayTutorialConversation(name, std::move(background), false, allowSkip, flag);
    // The minimum time and the conversation run side by side. With a minimum of 3 seconds, a
    // conversation of 2 seconds returns after 3 and one of 5 seconds after 5.
    if (atLeastSeconds > 0.0f) co_await engine::WaitSeconds{atLeastSeconds};
    engine::WaitUntil ended{[flag] { return flag->done; }};
    co_await ended;
}

namespace {

std::optional<std::string> GiftKey(const MapActivity* lesson) {
    auto name = MapActivityNames::Of(lesson);
    if (!name) return std::nullopt;
    return name->mapAreaName + "_ActivityGranted_" + name->activityName;
}

}  // namespace

bool LessonGiftGiven(const SaveControl& save, const MapActivity* lesson) {
    auto key = GiftKey(lesson);
    return key && save.GetBool(*key);
}

void SetLessonGiftGiven(SaveControl& save, const MapActivity* lesson) {
    if (auto key = GiftKey(lesson))
        save.SetBool(*key, true);
    else
        engine::Log::Error("Map lesson: its gift key needs the map scene's mission sequence");
}

}  // namespace game
