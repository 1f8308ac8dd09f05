// ReactorPole: the avatar of a reactor pole: a breakable board object's damage looks, the anchor over it
// where its health bar hangs and Zero's energy beam ends, the line of its field to the next pole and the
// crystal lit at full health.
#pragma once

#include "avatars/DestructibleBarrier.h"
#include "enemies/ReactorPoleStateControl.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

class ReactorPole : public DestructibleBarrier, public ReactorPoleView {
public:
    engine::Ref<engine::LineRenderer> electricLine;
    engine::Ref<engine::SceneObject> crystalLit;

    engine::SceneObject* HealthBarAnchor() const override {
        return uiHealthBarPosition ? uiHealthBarPosition.get() : gameObject();
    }
    void ShowElectricLine(ReactorPoleView* to) override;
    void SetCrystalLit(bool lit) override;
    void FireDamageFX() override;
};

}  // namespace game
