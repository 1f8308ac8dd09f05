// UIOverchargeSwipe: the hint that the dragged path's attack bonus has just reached overcharge, shown over
// the path's last tile.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "scene/triggers/TriggerStandard.h"

namespace game {

class FieldElement;

class UIOverchargeSwipe : public TriggerStandard, public engine::SceneSingleton<UIOverchargeSwipe> {
public:
    std::string sfx = "AnimeBlade";
    bool debugDisable = false;

    static UIOverchargeSwipe* instance() { return engine::SceneSingleton<UIOverchargeSwipe>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ActivateOnFieldElement(FieldElement* fieldElement);
    FieldElement* targetFieldElement() const { return m_targetFieldElement.get(); }

private:
    engine::Routine FollowRoutine(engine::Ref<FieldElement> tile);
    void Place(FieldElement* tile);

    engine::Vec3 offset{0.0f, 1.0f, 0.0f};
    engine::Ref<FieldElement> m_targetFieldElement;
};

}  // namespace game
