// One achievement of the game: its ids, whether it is still to be earned, and the hooks the registry passes
// on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The hooks hand on the game's own objects; the kinds that read them live on the floors that know them.
class CharacterStateControl;
class PlayerStateControl;
class FieldElement;
class SpecialPower;
class Pickup;
class LevelControl;
struct WeaponInfo;
class Perk;
struct CachedSpecialPowerInformation;

class Achievement : public engine::Component {
public:
    std::string achievementID;
    std::string googlePlayAchievementID;
    bool isPending = true;

    virtual void Init();
    // Records the achievement in the save (written with the next save) and queues it for the game service.
    virtual void OnCompleted();
    virtual void PathMoved(const std::vector<FieldElement*>& path) {}
    virtual void CompletedMovingPath(PlayerStateControl* player) {}
    virtual void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) {}
    virtual void SpecialPowerUsed(SpecialPower* powerUsed) {}
    virtual void PickupCollected(Pickup* pickup, CharacterStateControl* characterStateControl) {}
    virtual void LevelBegin(LevelControl* level) {}
    virtual void LevelCompleted(LevelControl* level) {}
    virtual void DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) {}
    virtual void PowerPurchased(const CachedSpecialPowerInformation* power) {}
    virtual void WeaponPurchased(WeaponInfo* weapon) {}
    virtual void TalentPurchased(Perk* perk) {}
    virtual void ActivateByID(const std::string& a_id) {}
};

}  // namespace game
