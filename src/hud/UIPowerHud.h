// UIPowerHud: the HUD's side of PowerHud: while a power asks the player to choose on the board it closes
// and reopens the in-level HUD, drives the scene tint, the tip banner and the cancel and confirm buttons,
// spins the slot machine, opens the detonation's colour choice, passes a swapped power on to the HUD's
// buttons, hands a unit or tile choice to the gamepad's target picker, and shows the justice symbol.
#pragma once

#include "engine/core/Event.h"
#include "powers/PowerHud.h"

namespace game {

class UIPowerHud : public PowerHud {
public:
    void HideHud(CharacterStateControl* owner) override;
    void ShowHud(CharacterStateControl* owner) override;
    void FadeTintTo(const std::vector<engine::SceneObject*>& includeInTint,
                    const std::vector<engine::SceneObject*>& excludeFromTint, engine::Color colour,
                    float seconds, TintRenderBehaviour renderBehaviour) override;
    void ResetTint(float seconds) override;
    void FadeWorldTintTo(engine::Color colour, float seconds, bool lockoutOtherFX) override;
    void ShowTip(const std::string& tip) override;
    void HideTip() override;
    void ActivateCancel(std::function<void()> onCancel) override;
    void DeactivateCancel() override;
    void ActivateConfirm(std::function<void()> onConfirm) override;
    void DeactivateConfirm() override;
    engine::Routine SpinSlotMachine(engine::Ref<CharacterStateControl> shooter,
                                    engine::Ref<CharacterStateControl> victim,
                                    slot_wheel_detail::PowerContext context,
                                    std::shared_ptr<SlotMachineSpin> result) override;
    void ActivateDetonateSelect(int meleeCount, int rangedCount, int healthCount, int willCount,
                                int zerididCount) override;
    DetonateTileResponse DetonateSelectResponse() override;
    void CancelDetonateSelect() override;
    void SpecialPowerSwapped(PlayerStateControl* player, int slot) override;
    // In gamepad mode the board's target picker takes the choice and writes the power's target.
    bool ActivateGamepadPicker(SpecialPowerSelectUnit* power, CharacterStateControl* owner,
                               const std::vector<CharacterStateControl*>& targets) override;
    // In gamepad mode the picker walks the free tiles from the owner's, or steps through the listed ones.
    bool ActivateGamepadLocationPicker(CharacterStateControl* owner, const std::vector<FieldElement*>& tiles,
                                       std::function<void(FieldElement*)> onPicked) override;
    void DeactivateGamepadLocationPicker() override;
    bool GamepadLocationPickerOpen() override;
    void ShowJusticeSymbol() override;

private:
    engine::HandlerId locationPicked = 0;
};

}  // namespace game
