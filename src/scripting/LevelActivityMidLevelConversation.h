// LevelActivityMidLevelConversation: plays a conversation file during a level, after an optional delay.
#pragma once

#include <string>

#include "scripting/LevelActivity.h"

namespace game {

class LevelActivityMidLevelConversation : public LevelActivity {
public:
    std::string conversationFile;
    bool midLevel = false;
    float delay = 0.0f;  // game seconds before it starts

    // A queued conversation is due until it has played.
    bool CheckMidLevelActivation() override { return midLevel && !played; }
    engine::Routine StartActivity() override;
    bool hasPlayed() const { return played; }

private:
    bool played = false;
};

}  // namespace game
