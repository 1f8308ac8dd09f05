// TurnLoop: the level's session as the level definition sees it: the rules' view of the running level
// plus the level definition being played, to which it forwards what the rules tell and ask the level. The
// turn-loop controller derives from it and completes the list handling (insertion after the current
// character, HUD updates).
#pragma once

#include "characters/LevelSession.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class LevelControl;

class TurnLoop : public LevelSession, public engine::SceneSingleton<TurnLoop> {
public:
    // The level definition being played.
    engine::Ref<LevelControl> currLevelControl;

    static TurnLoop* instance() { return engine::SceneSingleton<TurnLoop>::instance(); }
    void OnEnable() override;
    void OnDisable() override;

    void CharacterInstantiated(CharacterStateControl* character) override;
    void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) override;
    void MadeAttack(int damage, CharacterStateControl* victim, engine::Component* damageSource) override;
    void MadeMove(int steps) override;
    void PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) override;
    void EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) override;
    void CollectedTile(CollectibleType collectibleType) override;
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) override;
    void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* player) override;
    void SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) override;
    bool ShowMidTurnConversation(const std::string& conversationFile, float delay) override;
    bool PlayConversation(const std::string& conversationFile, float delay,
                          std::function<void()> onEnd) override;
    bool InARDemoLevel() const override;

    engine::Routine CharacterTurnBegins(engine::Ref<CharacterStateControl> character) override;
    bool LevelCompletedOrFailed() override;
    std::optional<engine::Vec3> NearestExitRunToPoint(engine::Vec3 referencePoint) const override;
    bool MaySpawnJusticeTiles() const override;

    // ---- Pickups and powers ----
    void PickedUpItem(PickupType pickupType) override;
    void GemPickedUp(const GemInfo& gem) override;
    LevelSpecificPowersForPlayer* GetLevelSpecificPowersForPlayer(PlayerType player) override;
    std::string LevelJusticePowerPath() override;
    PlayerStateControl* InstantiatePlayer(PlayerType playerType) override;

    // ---- Objectives and level activities (TurnLoop.cpp) ----
    bool HasConversationPlayer() const override;
    MissionObjective* PrimaryObjective() const override;
    void ResetEnemyTurnSpeedUp() override;
    void SwapPrimaryObjective(MissionObjective* newPrimary) override;
    void StopAllEnemiesSpawning() override;
    void ShowObjectivePopUp(const std::string& text) override;
    bool OpenNewPrimaryBanner(const std::string& title) override;
    bool NewPrimaryBannerActive() const override;
    void AvoidedCold(PlayerStateControl* player) override;
    std::string EnemyResourceString(CharacterType type) const override;
    EnemyStateControl* InstantiateEnemy(CharacterType type) override;
    std::vector<LevelActivity*> MidLevelActivities() const override;
    int PartyMaxSize() const override;
    bool PartyAtFullHealth() const override;
    std::optional<bool> EnemyWavesComplete() const override;
    TriggerStandard* LevelRenderCustomTrigger() const override;
};

}  // namespace game
