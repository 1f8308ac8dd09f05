// LevelActivity: a scripted step of a level, started by the turn loop or the level definition at its trigger
// points and told of game events; each kind supplies its own StartActivity. LevelActivityOnTurn is due once,
// in the round whose counter equals its activateOnTurn.
#pragma once

#include <string>

#include "board/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class PlayerStateControl;

class LevelActivity : public engine::Component {
public:
    // Whoever starts the activity waits for it to finish.
    bool yieldToActivity = true;

    virtual void Init() {}
    virtual engine::Routine StartActivity();
    // Whether the activity is due now.
    virtual bool CheckMidLevelActivation() { return false; }
    virtual void CharacterInstantiated(CharacterStateControl* character) {}
    virtual void CharacterKilled(CharacterStateControl* character) {}
    virtual void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) {}
    virtual void PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) {}
    virtual void EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) {}
    // The character left the board by an exit.
    virtual void CharacterExited(CharacterStateControl* character) {}
    virtual engine::Routine CharacterTurnBeginsRoutine(CharacterStateControl* character);

    // Plays the conversation and waits for its end; ends at once when the level has no conversation player.
    static engine::Routine PlayConversationAndWait(std::string conversation, float delay);
    static bool HasConversationPlayer();
    // The turn loop's count of completed rounds (0 without a level).
    static int RoundCount();
};

class LevelActivityOnTurn : public LevelActivity {
public:
    int activateOnTurn = 0;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
};

}  // namespace game
