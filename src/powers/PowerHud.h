// PowerHud: the in-level HUD and the scene tint as the powers see them: closing and reopening the HUD, the
// tint, the tip banner, the cancel button and the gamepad's character picker while a power asks the player
// to choose on the board, and the power buttons' news of a swapped power. The HUD's UIPowerHud derives
// from it and fills the hooks in; without one (rules tests) every hook does nothing, so a choice is made by
// clicks alone and ends when a target is clicked or the power's CancelPicking is called.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "powers/DetonateTileResponse.h"
#include "powers/SlotMachineSpin.h"
#include "powers/SpecialPower.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class FieldElement;
class PlayerStateControl;
class SpecialPowerSelectUnit;

class PowerHud : public engine::Component, public engine::SceneSingleton<PowerHud> {
public:
    using TintRenderBehaviour = SpecialPower::TintRenderBehaviour;

    static PowerHud* instance() { return engine::SceneSingleton<PowerHud>::instance(); }
    // Derived components that override these hooks call the base versions so the instance stays known.
    void OnEnable() override;
    void OnDisable() override;

    // The in-level HUD closes and the owner's action pips go; then both come back, with the owner's panel.
    virtual void HideHud(CharacterStateControl* owner) {}
    virtual void ShowHud(CharacterStateControl* owner) {}
    // The scene blends towards the colour over `seconds`: the included objects tinted, the excluded ones
    // not, the scenery as the render behaviour says. ResetTint blends back.
    virtual void FadeTintTo(const std::vector<engine::SceneObject*>& includeInTint,
                            const std::vector<engine::SceneObject*>& excludeFromTint, engine::Color colour,
                            float seconds, TintRenderBehaviour renderBehaviour) {}
    virtual void ResetTint(float seconds) {}
    // The justice powers darken the world by multiplying it with the colour; `lockoutOtherFX` keeps other
    // flashes from taking the tint over until ResetTint.
    virtual void FadeWorldTintTo(engine::Color colour, float seconds, bool lockoutOtherFX) {}
    // The justice symbol over the screen, shown once and gone by itself.
    virtual void ShowJusticeSymbol() {}
    // The tip banner at the top of the screen.
    virtual void ShowTip(const std::string& tip) {}
    virtual void HideTip() {}
    // The cancel button of a choice: its press calls the callback.
    virtual void ActivateCancel(std::function<void()> onCancel) {}
    virtual void DeactivateCancel() {}
    // The confirm button of a choice that waits for the player's go-ahead: its press calls the callback.
    virtual void ActivateConfirm(std::function<void()> onConfirm) {}
    virtual void DeactivateConfirm() {}
    // Spins the slot machine for the shooter's shot at the victim and fills the result in once it has
    // stopped and closed. Without a machine: nothing, and the shooter's charge attack as the damage.
    virtual engine::Routine SpinSlotMachine(engine::Ref<CharacterStateControl> shooter,
                                            engine::Ref<CharacterStateControl> victim,
                                            slot_wheel_detail::PowerContext context,
                                            std::shared_ptr<SlotMachineSpin> result);
    // The detonation's colour choice, offering the colours with tiles; its answer is read until it is no
    // longer pending. Without the screen the answer is a cancel, so a detonation never waits for ever.
    using DetonateTileResponse = detonate_select_detail::DetonateTileResponse;
    virtual void ActivateDetonateSelect(int meleeCount, int rangedCount, int healthCount, int willCount,
                                        int zerididCount) {}
    virtual DetonateTileResponse DetonateSelectResponse() { return DetonateTileResponse::CANCELLED; }
    virtual void CancelDetonateSelect() {}
    // The power of a slot was swapped in the middle of the level: its button shows the new one.
    virtual void SpecialPowerSwapped(PlayerStateControl* player, int slot) {}
    // Hands the choice to the gamepad's character picker while gamepad input is in use; true when it took
    // it (it then sets the power's target). The default leaves the choice to clicks on the board.
    virtual bool ActivateGamepadPicker(SpecialPowerSelectUnit* power, CharacterStateControl* owner,
                                       const std::vector<CharacterStateControl*>& targets) {
        return false;
    }
    // The same for a choice of tiles: the listed ones, or with none listed every tile without a character,
    // starting at the owner's tile; each pick calls `onPicked`. True when the gamepad took the choice.
    virtual bool ActivateGamepadLocationPicker(CharacterStateControl* owner,
                                               const std::vector<FieldElement*>& tiles,
                                               std::function<void(FieldElement*)> onPicked) {
        return false;
    }
    virtual void DeactivateGamepadLocationPicker() {}
    // Whether the gamepad's tile choice is still open: a picker closed without a pick (its cancel, or the
    // player changing to the mouse) leaves the power to cancel its choice.
    virtual bool GamepadLocationPickerOpen() { return false; }
};

}  // namespace game
