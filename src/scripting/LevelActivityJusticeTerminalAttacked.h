// LevelActivityJusticeTerminalAttacked: Rose or Prime striking the justice engine's generator with a weapon
// says something about it, once each, at the end of that turn.
#pragma once

#include <string>

#include "scripting/LevelActivity.h"

namespace game {

class LevelActivityJusticeTerminalAttacked : public LevelActivity {
public:
    std::string conversationFileRose;
    std::string conversationFilePrime;
    bool doActivateRose = false;
    bool doActivatePrime = false;
    bool roseConvoPlayed = false;
    bool primeConvoPlayed = false;

    // Told by the generator of every blow, with whatever dealt it.
    void JusticEngineGeneratorAttacked(engine::Component* attackedBy);
    bool CheckMidLevelActivation() override { return doActivateRose || doActivatePrime; }
    engine::Routine StartActivity() override;
};

}  // namespace game
