// Toggle groups: one member on at a time.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Holds weak-style references to its toggles and enforces one on at a time. A toggle going on
// calls NotifyToggleOn, which switches the others off; a toggle going off first asks CanSwitchOff.
VQZ_COMPONENT(ToggleGroup, Component) {
    VQZ_FIELDS(r, allowSwitchOff);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Enabling a toggle may register it repeatedly, so duplicates are ignored.
    for (auto& m : members)
        if (m.get() == t) return;
    members.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out entries whose toggle no longer exists.
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [t](const Ref<Toggle>& m) { return !m || m.get() == t; }),
                  members.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (auto& m : members) {
        Toggle* t = m.get();
        if (!t || t == on || !t->isOn) continue;
        // Bypass the group's own "keep one on" rule: `on` is on now.
        t->isOn = false;
        // The flag was written directly, so this call brings the check mark up to date.
        t->OnCanvasUpdate(CanvasUpdateStage::PreLayout);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& m : members)
        if (Toggle* t = m.get(); t && t->isOn) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& m : members)
        if (Toggle* t = m.get(); t && t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Otherwise CanSwitchOff would refuse the last active toggle that is still on. The old setting
    // returns after the loop.
    allowSwitchOff = true;
    for (auto& m : members)
        if (Toggle* t = m.get()) {
            if (notify)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

bool ToggleGroup::CanSwitchOff(const Toggle* toggle) const {
    if (allowSwitchOff) return true;
    for (auto& m : members)
        if (Toggle* t = m.get(); t && t != toggle && t->isOn) return true;
    return false;
}

void ToggleGroup::EnsureValidState() {
    // The empty test protects front(), which needs at least one member.
    if (allowSwitchOff || AnyTogglesOn() || members.empty()) return;
    if (Toggle* t = members.front().get()) t->SetIsOn(true);
}

}  // namespace engine
