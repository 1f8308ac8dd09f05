// Enemy: the avatar base of every hostile character and board object: the weapon's attack state, the
// damage reaction, and a walk that glides tile by tile or follows the movement spline by root motion.
#pragma once

#include "avatars/Character.h"
#include "enemies/EnemyKindViews.h"

namespace game {

class Enemy : public Character, public EnemyAnimationView {
public:
    void CrossFadeState(const char* state, float transition) override {
        CrossFadeIfExists(state, transition);
    }
    void PlayStateFromStart(const char* state) override;
    bool IsEnemyAvatar() const override { return true; }
    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
};

}  // namespace game
