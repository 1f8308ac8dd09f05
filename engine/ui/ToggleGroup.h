// ToggleGroup: keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Start() override;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // A member went on: every other member goes off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Whether a member may go off by itself (only when another is on, or switching off is allowed).
    bool CanSwitchOff(const Toggle* toggle) const;
    // With switching off not allowed and none on, turns the first member on.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& toggles() const { return members; }

private:
    std::vector<Ref<Toggle>> members;
};

}  // namespace engine
