// Enemy: the avatar base of every hostile character and board object: the weapon's attack state, the
// damage reaction, and a walk that glides tile by tile or follows the movement spline by root motion.
#pragma once

#include <functional>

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
    // The axis direction (+column, -column, +row, -row) with a hostile in line, else the longest free line;
    // the first wins ties. The kinds that shoot the way they face end their turns facing it.
    engine::Vec3 DirectionForLongestGridLine(FieldElement* startElement) const;

protected:
    // Turns toward that direction from its own tile, waits 0.5 s and calls `finished`.
    engine::Routine FaceLongestFreeLine(std::function<void()> finished);
};

}  // namespace game
