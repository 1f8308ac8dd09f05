// ReactorPole: the avatar of a reactor pole: a breakable board object's damage looks, and the anchor over it
// where its health bar hangs and Zero's energy beam ends.
#pragma once

#include "avatars/DestructibleBarrier.h"
#include "enemies/ReactorPoleStateControl.h"

namespace game {

class ReactorPole : public DestructibleBarrier, public ReactorPoleView {
public:
    engine::SceneObject* HealthBarAnchor() const override {
        return uiHealthBarPosition ? uiHealthBarPosition.get() : gameObject();
    }
};

}  // namespace game
