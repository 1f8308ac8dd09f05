// The scene's achievement registry: hands each hook to the pending achievements, keeps the running totals
// that every save stores, and sends what was earned to the game service while a player is signed in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/Achievement.h"

namespace game {

class SaveControl;

// Never created on request: instance() is none outside scenes that hold a registry.
class ZQAchievements : public Achievement, public engine::SceneSingleton<ZQAchievements> {
public:
    bool useDebugUI = false;
    std::vector<engine::Ref<Achievement>> achievements;
    std::vector<engine::Ref<Achievement>> pendingAchievements;
    // Counter name ("kills", "justicePowers", "tiles") to its running count.
    std::map<std::string, int> counts;
    std::vector<std::string> achievementIDsToAward;
    std::map<std::string, int> googleAchievementsStepsToUpload;
    // Ids reported through ActivateByID in this scene, in order, whether or not an achievement took them.
    std::vector<std::string> activated;

    // The powers report by id without holding the registry: a literal id reaches this scene's registry, if
    // any.
    static void ActivateByID(const char* id) {
        if (ZQAchievements* registry = instance()) registry->ActivateByID(std::string(id));
    }

    // The demo build earns nothing; the session sets this from its run-wide settings.
    static inline bool demoBuild = false;
    static bool IsEnabledOnCurrentPlatform() { return !demoBuild; }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Init() override;
    void PathMoved(const std::vector<FieldElement*>& path) override;
    void CompletedMovingPath(PlayerStateControl* player) override;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
    // `isJustice`: whether the power is of the justice school (the caller knows the power's type).
    void SpecialPowerUsed(SpecialPower* powerUsed, bool isJustice);
    void SpecialPowerUsed(SpecialPower* powerUsed) override { SpecialPowerUsed(powerUsed, false); }
    void PickupCollected(Pickup* pickup, CharacterStateControl* characterStateControl) override;
    void LevelBegin(LevelControl* level) override;
    void LevelCompleted(LevelControl* level) override;
    void DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) override;
    void PowerPurchased(const CachedSpecialPowerInformation* power) override;
    void WeaponPurchased(WeaponInfo* weapon) override;
    void TalentPurchased(Perk* perk) override;
    void ActivateByID(const std::string& a_id) override;

    virtual void AwardAchievement(Achievement* achievement);
    void ShowAndroidAchievementsScreen();
    void ClearAchievements();
    Achievement* GetAchievementByID(const std::string& id) const;
    void IncrementStepsOnAndroidAchievement(const std::string& platformID, int steps);
    // One pass of the sender: everything queued goes out when a player is signed in, else it waits.
    void AndroidAwardAllAchievements();

    // The save of the chosen profile. On desktop none before the player chose one: asking for the save then
    // would make a default profile of its own.
    static SaveControl* ChosenSave();
    // Reads the save (again) once a profile is chosen or another one is: until then the totals are not the
    // profile's, and a save must not write them over the profile's own.
    void ReadSaveIfChosen();

private:
    bool saveRead = false;
    std::string readProfile;
    template <typename Call>
    void WalkPending(Call call);
    engine::Routine SendLoop();
};

}  // namespace game
