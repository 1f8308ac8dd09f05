// LevelActivityLogicGateDestroyed: each logic gate destroyed raises the next pillar of the level's bridge and
// queues the next of the level's conversations; the conversations play in order when the activity is due.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class JusticeInteriorBridgeTile;

class LevelActivityLogicGateDestroyed : public LevelActivity {
public:
    std::vector<engine::Ref<JusticeInteriorBridgeTile>> bridge;
    std::vector<std::string> convosOnDestruction;
    int numLogicGatesDestroyed = 0;
    int convoIndex = 0;
    bool activateForConvo = false;

    // Gates beyond the bridge's pillars raise nothing; beyond the conversations they queue none.
    void CharacterKilled(CharacterStateControl* character) override;
    bool CheckMidLevelActivation() override { return activateForConvo; }
    engine::Routine StartActivity() override;
};

}  // namespace game
