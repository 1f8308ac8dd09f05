// The zealot avatars: ZealotAngel (a plain root-motion walker), ZealotBlade (the dash's preparation, run and
// special strike), ZealotFist (its attack starts with a hard cut) and ZealotScythe (its guard pose on a hit,
// parts that vanish at death).
#pragma once

#include <vector>

#include "avatars/EnemyRootMotion.h"
#include "enemies/EnemyKindViews.h"

namespace game {

class ZealotAngel : public EnemyRootMotion {};

class ZealotBlade : public EnemyRootMotion, public ZealotBladeView {
public:
    engine::Ref<TriggerStandard> specialAttackFX;
    engine::Ref<TriggerStandard> specialImpactFX;

    void AttackInit(CharacterView* attackThisCharacter) override;
    void SpecialBegin() override;
    void SpecialRun() override;
    void SpecialAttackFXOff() override;
};

class ZealotFist : public EnemyRootMotion {
public:
    void AttackInit(CharacterView* attackThisCharacter) override;
};

class ZealotScythe : public EnemyRootMotion {
public:
    std::vector<engine::Ref<engine::SceneObject>> deactivateWhenKilled;

    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
};

}  // namespace game
