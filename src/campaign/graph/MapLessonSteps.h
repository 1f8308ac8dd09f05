// What the map's lessons share. A conversation is started and waited for, once per frame, by the flag its
// end sets; a map without a conversation player ends the wait at once, so a lesson never stalls on it. A
// lesson's gift (shards, tokens) is recorded in the save beside its completion, so a lesson restarted after
// the player left it half way gives nothing twice.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Sprite;
}

namespace game {

class MapActivity;
class SaveControl;

struct TutorialConversationDone {
    bool done = false;
};

// Starts the conversation; `flag` is set when it ends (at once when the scene has no conversation player).
void PlayTutorialConversation(const std::string& name, std::shared_ptr<engine::Sprite> background,
                              bool fastStart, bool allowSkip, const std::shared_ptr<TutorialConversationDone>& flag);

// Plays the conversation and returns when it has ended, but not before `atLeastSeconds` of game time.
engine::Routine PlayTutorialConversationAndWait(std::string name, std::shared_ptr<engine::Sprite> background,
                                                bool allowSkip, float atLeastSeconds = 0.0f);

// The save key "<map area>_ActivityGranted_<activity>": set once the activity's gift was given.
bool LessonGiftGiven(const SaveControl& save, const MapActivity* lesson);
// Sets it; the caller writes the save with the gift itself.
void SetLessonGiftGiven(SaveControl& save, const MapActivity* lesson);

}  // namespace game
