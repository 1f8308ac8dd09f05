// Small level activities that each change one piece of game state when they run or when an event reaches
// them: a hero's health, save keys, power charge, revoked justice powers, what enemies may attack, turret
// targeting, the engine avatars' alert, tile colours and the level render's scripted effect.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class TriggerStandard;

class LevelActivitySetHealth : public LevelActivity {
public:
    PlayerType player = PlayerType::Undefined;
    int setToHealth = 0;
    bool setAtPercentage = false;
    float percentage = 0.0f;

    engine::Routine StartActivity() override;
    // The health the activity gives a character with this current maximum.
    int HealthFor(int currentMaxHealth) const;
    engine::Routine ShowInjuredFeedback(engine::Ref<PlayerStateControl> target);
};

class LevelActivitySetSaveData : public LevelActivity {
public:
    struct StringEntry {
        std::string key, value;
    };
    struct BoolEntry {
        std::string key;
        bool value = false;
    };
    struct IntEntry {
        std::string key;
        int value = 0;
    };
    std::vector<StringEntry> stringData;
    std::vector<BoolEntry> boolData;
    std::vector<IntEntry> intData;

    engine::Routine StartActivity() override;
};

class LevelActivityChargePowers : public LevelActivity {
public:
    bool justiceToo = false;
    PlayerType player = PlayerType::Undefined;
    engine::Routine StartActivity() override;
};

class LevelActivityRevokeJusticePowers : public LevelActivity {
public:
    engine::Routine StartActivity() override;
};

class LevelActivitySetPotPlantsAsAttackTargets : public LevelActivity {
public:
    engine::Routine StartActivity() override;
};

class LevelActivitySetTurretsAttackAnything : public LevelActivity {
public:
    engine::Ref<engine::SceneObject> fritzFXRef;
    // Before the first round is over the work waits on its own, so a caller that awaits the activity is not
    // held: the turn loop that runs the activity is what ends the round.
    engine::Routine StartActivity() override;
    bool applied() const { return hasApplied; }

private:
    engine::Routine ApplyAfterFirstRound();
    void Apply();
    bool hasApplied = false;
};

class LevelActivityAvatarsAlertOnCombat : public LevelActivity {
public:
    bool hasBeenRun = false;
    void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) override;
    engine::Routine StartActivity() override;
};

class LevelActivityModifyTiles : public LevelActivityOnTurn {
public:
    static constexpr float kTileSeconds = 0.25f;
    std::string tileTag;
    CollectibleType tileType = CollectibleType::Health;
    engine::Routine StartActivity() override;
};

class LevelActivityTriggerRenderOnTypeKilled : public LevelActivity {
public:
    CharacterType characterType = CharacterType::Undefined;
    void CharacterKilled(CharacterStateControl* character) override;
    engine::Routine StartActivity() override { co_return; }
};

}  // namespace game

VQZ_STRUCT(game::LevelActivitySetSaveData::StringEntry, key, value)
VQZ_STRUCT(game::LevelActivitySetSaveData::BoolEntry, key, value)
VQZ_STRUCT(game::LevelActivitySetSaveData::IntEntry, key, value)
