// LevelActivity: a scripted step of a level, started by the turn loop or the level definition at its trigger
// points and told of game events; each kind supplies its own StartActivity.
#pragma once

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
};

}  // namespace game
