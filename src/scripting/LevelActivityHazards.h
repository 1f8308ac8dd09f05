// Environmental hazards: freezing cold, toxic zeridid, failing life support and lack of oxygen, each a pass
// over the board's characters that hurts the ones it affects, one after another, with a caption over each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

// One hazard hit: the caption, the damage routine (armour and difficulty applied), then the pause.
engine::Routine HazardDamage(engine::Component* source, engine::Ref<CharacterStateControl> victim, int damage,
                             std::string caption, float pause);

class LevelActivityFreezingCold : public LevelActivity {
public:
    int damage = 0;
    bool playersOnly = false;
    std::string onColdConversation;
    // The conversation follows the cold damage whose running count reaches this (any value up to 1: the
    // first).
    int playConvoOnDamageNum = -1;
    bool hasPlayedConversation = false;
    int numTimesDoneDamage = 0;

    void Init() override;
    void OnDestroy() override;
    engine::Routine StartActivity() override;
    static bool IsNearWarmth(CharacterStateControl* character);
    static bool IsVulnerableCold(CharacterStateControl* character);
    engine::Routine DoColdDamage(engine::Ref<CharacterStateControl> character);

private:
    void PlayerMovementCompleted(CharacterStateControl* player);
    std::vector<engine::Ref<CharacterStateControl>> subscribed;
};

class LevelActivityToxicZeridid : public LevelActivity {
public:
    int damage = 5;
    engine::Routine StartActivity() override;
};

class LevelActivityLifeSupportDamage : public LevelActivity {
public:
    int damagePerRegulator = 10;
    engine::Routine StartActivity() override;
};

class LevelActivityNoOxygen : public LevelActivity {
public:
    std::vector<int> damageProgression;

    // Whatever the template holds, the progression is the game's own.
    void Init() override { damageProgression = {5, 5, 5, 10, 10, 10, 15, 15, 20}; }
    engine::Routine StartActivity() override;
    // The damage for the round counter now.
    int DamageNow() const;
};

}  // namespace game
