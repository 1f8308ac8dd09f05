// Toggle: an on/off switch that flips when clicked, shows its state with a check-mark graphic and may
// belong to a toggle group (one of the group on at a time).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = true;
    // Shown while on, hidden while off (by its draw alpha, so its own colour and enabled flag stay).
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets the state; a change raises onValueChanged and informs the group.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);
    void OnPointerClick(PointerEventData& data) override;
    void OnCanvasUpdate(CanvasUpdateStage stage) override;

private:
    void Set(bool on, bool notify);
    void ShowState();
    Ref<ToggleGroup> registeredRef;
};

}  // namespace engine
