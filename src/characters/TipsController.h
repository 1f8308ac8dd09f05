// TipsController: the hint on the failed card. During a level it tallies the damage each enemy type and
// each status effect dealt to the heroes and which bespoke tips level content switched on; when the card
// opens it gathers every tip that applies and picks one at random.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "board/LevelFailReason.h"
#include "board/PersistentEffectType.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

struct CharacterTip {
    CharacterType characterType = CharacterType::Undefined;
    std::string tipKey;
};

struct RaceTip {
    CharacterRace race = CharacterRace::ORGANIC;
    std::string tipKey;
};

struct ObjectiveTip {
    MissionObjectiveType objectiveType = MissionObjectiveType::UNDEFINED;
    std::vector<std::string> tipKeys;
};

struct EffectTip {
    PersistentEffectType effect = PersistentEffectType::Undefined;
    std::string tipKey;
};

struct BespokeTip {
    std::string id;
    bool isTriggered = false;
    std::vector<std::string> tipKeys;
    void Trigger() { isTriggered = true; }
};

class TipsController : public engine::Component, public engine::SceneSingleton<TipsController> {
public:
    // A collector's hit stands for what it takes away, not for the damage it does.
    static constexpr int kCollectorHitWeight = 100;

    bool tipsEnabled = true;
    LevelFailReason levelFailedReason = LevelFailReason::UNDEFINED;
    int damageThreshold = 15;
    std::vector<CharacterTip> characterTips;
    std::vector<RaceTip> raceTips;
    std::vector<ObjectiveTip> objectiveTips;
    std::vector<EffectTip> effectTips;
    std::vector<std::string> basicTips;
    std::vector<BespokeTip> bespokeTips;
    // The level's kind of mission, told by the level definition when it sets the level up.
    MissionObjectiveType levelObjectiveType = MissionObjectiveType::UNDEFINED;

    static TipsController* instance() { return engine::SceneSingleton<TipsController>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void SetLevelFailedReason(LevelFailReason reason) { levelFailedReason = reason; }
    void CharacterDamagedPlayer(CharacterType enemy, CharacterRace race, int damage);
    void EffectDamagedPlayer(PersistentEffectType effect, int damage);
    void TriggerBespokeTip(const std::string& id);

    // The translated tip for the failed card, or "" when tips are off or none applies.
    std::string GenerateLevelFailedTip();

    // The steps of the choice.
    bool ShouldUseBasicTips() const;
    std::string GetBasicTip() const;
    std::vector<std::string> GetTriggeredBespokeTips() const;
    std::string GetTipForObjectiveFailed(MissionObjectiveType type) const;
    CharacterType GetEnemyDealtMostDamage(int& damage) const;
    PersistentEffectType GetEffectDealtMostDamage(int& damage) const;
    std::string GetTipForEnemy(CharacterType type) const;
    std::string GetTipforRace(CharacterRace race) const;
    std::string GetTipForEffect(PersistentEffectType effect) const;

    // The tallies, in the order the kinds first dealt damage.
    const std::vector<std::pair<CharacterType, int>>& damageDealt() const { return enemyDamage; }
    const std::vector<std::pair<PersistentEffectType, int>>& effectDamage() const { return effectTotals; }

private:
    void BuildLookups();

    // Lookups built from the configured lists; a later entry for a key replaces an earlier one.
    std::vector<std::pair<CharacterType, std::string>> characterTipsDict;
    std::vector<std::pair<CharacterRace, std::string>> raceTipsDict;
    std::vector<std::pair<MissionObjectiveType, std::vector<std::string>>> objectiveTipsDict;
    std::vector<std::pair<PersistentEffectType, std::string>> effectTipsDict;
    std::vector<std::pair<CharacterType, int>> enemyDamage;
    std::vector<std::pair<CharacterType, CharacterRace>> races;
    std::vector<std::pair<PersistentEffectType, int>> effectTotals;
    bool lookupsBuilt = false;
};

}  // namespace game

VQZ_STRUCT(game::CharacterTip, characterType, tipKey)
VQZ_STRUCT(game::RaceTip, race, tipKey)
VQZ_STRUCT(game::ObjectiveTip, objectiveType, tipKeys)
VQZ_STRUCT(game::EffectTip, effect, tipKey)
VQZ_STRUCT(game::BespokeTip, id, isTriggered, tipKeys)
