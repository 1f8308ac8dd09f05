// UIHarvesterSwipe: the hint that the dragged path has just become long enough for the harvester to collect
// pickups, shown over the path's last tile.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "scene/triggers/TriggerStandard.h"

namespace game {

class FieldElement;

class UIHarvesterSwipe : public TriggerStandard, public engine::SceneSingleton<UIHarvesterSwipe> {
public:
    std::string sfx = "AnimeBlade";
    bool debugDisable = false;

    static UIHarvesterSwipe* instance() { return engine::SceneSingleton<UIHarvesterSwipe>::instance(); }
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
