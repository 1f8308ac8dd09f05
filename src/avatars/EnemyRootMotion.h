// EnemyRootMotion: the avatar base of the humanoid enemies that walk by animation root motion: a turn in
// place before they set off when the first tile lies off their facing, a run start, and an additive run
// layer at a kind's own weight.
#pragma once

#include "avatars/Enemy.h"

namespace game {

class EnemyRootMotion : public Enemy {
public:
    static constexpr float kTurnInPlaceBelowDot = 0.8f;

    bool hasRunBeginsState = false;

    void Init(CharacterStateControl* controlRef) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
    virtual float walkAddBlendStrength() const { return 1.0f; }

protected:
    // Turns on the spot with the animation's root motion until the facing reaches `stopDot` toward the
    // direction (starting only below `startDot`), crossing into the turn with `transition`; bounded so a
    // turn the animation cannot finish snaps instead of holding the caller.
    engine::Routine TurnOnTheSpot(engine::Vec3 direction, float startDot, float stopDot, float transition);
    engine::Routine WhileInTransition();
};

}  // namespace game
