// Toggle state, visuals and group membership.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Keeps an on/off flag, mirrors it in the alpha of a graphic and agrees it with an optional group.
// Clicks and the public setters end in Set, which asks the group before going off and tells it
// after going on. The group is reached through registeredRef, which SetGroup fills and OnDisable
// clears.
VQZ_COMPONENT(Toggle, Selectable) {
    VQZ_FIELDS(r, isOn, graphic, group, onValueChanged);
    r.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.get());
    ShowState();
}

void Toggle::OnDisable() {
    // The group field is left alone, so OnEnable can join the same group again.
    if (ToggleGroup* g = registeredRef.get()) g->UnregisterToggle(this);
    registeredRef.Reset();
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = registeredRef.get(); old && old != newGroup) old->UnregisterToggle(this);
    group = newGroup;
    registeredRef = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the current state again does nothing, so no event is raised twice.
    if (isOn == on) return;
    ToggleGroup* g = registeredRef.get();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && isActiveAndEnabled() && !g->CanSwitchOff(this)) return;
    isOn = on;
    // The group comes before the event, so listeners find the other members already off.
    if (g && on && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetRendererAlpha(isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!IsPrimary(data) || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnCanvasUpdate(CanvasUpdateStage stage) {
    Selectable::OnCanvasUpdate(stage);
    // Follows writes to the public flag as well.
    if (stage == CanvasUpdateStage::PreLayout) ShowState();
}

}  // namespace engine
