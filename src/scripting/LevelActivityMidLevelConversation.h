// LevelActivityMidLevelConversation: a conversation queued during a level by a game event (the first gem,
// a charged justice power), played once at the next turn end or player evaluate step, after its delay.
#pragma once

#include <string>

#include "scripting/LevelActivity.h"

namespace game {

class LevelActivityMidLevelConversation : public LevelActivity {
public:
    std::string conversationFile;
    float delay = 0.0f;  // game seconds before it starts
    bool dontDeactivateBackground = false;
    // Due while set; cleared when it plays.
    bool midLevel = false;

    bool CheckMidLevelActivation() override { return midLevel; }
    engine::Routine StartActivity() override;
    bool hasPlayed() const { return played; }

private:
    bool played = false;
};

}  // namespace game
