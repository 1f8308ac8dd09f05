// TargetVisibility: a target that shows or hides the renderers and UI graphics of its object and its
// descendants when its trigger activates and deactivates.
#pragma once

#include "board/triggers/Target.h"
#include "engine/content/Enum.h"

namespace game {

namespace target_visibility_detail {
VQZ_ENUM(Behaviour, OffOnAwakeVisibleOnActive = 0, OnOnAwakeDisableOnActive = 1,
         OnOnAwakeDisableOnActiveAndLock = 2)
}

class TargetVisibility : public Target {
public:
    using Behaviour = target_visibility_detail::Behaviour;

    Behaviour behaviour = Behaviour::OffOnAwakeVisibleOnActive;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    bool requiresExplicitDeactivate() const override { return true; }
};

}  // namespace game
