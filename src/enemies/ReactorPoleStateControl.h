// ReactorPoleStateControl: an indestructible pole of the reactor ring: its health never drops below 1 and it
// regains 5 at each of its turns. Zero charges from a pole at full health beside a recharge tile.
#pragma once

#include "enemies/DestructibleBarrierStateControl.h"

namespace engine {
class SceneObject;
}

namespace game {

// The pole's avatar: where its health bar hangs, which Zero's beam aims at.
class ReactorPoleView {
public:
    virtual ~ReactorPoleView() = default;
    virtual engine::SceneObject* HealthBarAnchor() const = 0;
};

class ReactorPoleStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr int kRegenPerTurn = 5;

    void SetHealth(int newValue) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    // The avatar when it is a pole's; none otherwise (rules tests).
    ReactorPoleView* reactorPole() const;
};

}  // namespace game
