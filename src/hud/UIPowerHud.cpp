// UIPowerHud: forwarding a power's choice to the HUD root, the tint, the banner and the cancel button.
#include "hud/UIPowerHud.h"

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "hud/UIHealthBar.h"
#include "hud/UIMaster.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionDetonateTilesSelect.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITransitionSpecialConfirm.h"
#include "powers/SpecialHeal.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "powers/SpecialSupportPowers.h"
#include "scene/FlashFXControl.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"

namespace game {

namespace {
// Carries a power's requests to the HUD's singletons: tint, banner, cancel and confirm buttons,
// slot wheel, detonate choice and gamepad picker. Each is looked up at the time of the call, and a
// missing one makes the call do nothing or fall back: the wheel and the detonate response go to
// the base PowerHud, the picker methods return false. Between calls locationPicked holds the
// handle of the tile picker's subscription, with 0 for none, so opening and closing that picker
// must go through the methods here.
UIHealthBar* BarOf(CharacterStateControl* owner) {
    auto* avatar = owner ? dynamic_cast<Character*>(owner->characterModelRef.get()) : nullptr;
    return avatar ? avatar->uiHealthBar.get() : nullptr;
}
}  // namespace

void UIPowerHud::HideHud(CharacterStateControl* owner) {
    if (UIHealthBar* bar = BarOf(owner)) bar->HideActionIndicators(owner);
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
}

// Counterpart of HideHud. An owner without a Character model or a health bar skips only the
// indicators; the game HUD is still activated and given the owner.
void UIPowerHud::ShowHud(CharacterStateControl* owner) {
    if (UIHealthBar* bar = BarOf(owner)) bar->ShowActionIndicators(owner);
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        hud->Activate();
        hud->ActivatePlayerCharacterUI(owner);
    }
}

void UIPowerHud::FadeTintTo(const std::vector<engine::SceneObject*>& includeInTint,
                            const std::vector<engine::SceneObject*>& excludeFromTint, engine::Color colour,
                            float seconds, TintRenderBehaviour renderBehaviour) {
    FlashFXControl* tint = FlashFXControl::instance();
    if (!tint) return;
    // The exclude call comes second, so for an object in both lists it is the last one made.
    tint->SetupSpecialCaseOcclusion(includeInTint, true);
    tint->SetupSpecialCaseOcclusion(excludeFromTint, false);
    // Any behaviour other than LightmappedGeo is passed on as OverlayAll.
    tint->FadeToColor(colour, seconds, FlashFXControl::ColorBehaviour::Blend,
                      renderBehaviour == TintRenderBehaviour::LightmappedGeo
                          ? FlashFXControl::RenderBehaviour::LightmappedGeo
                          : FlashFXControl::RenderBehaviour::OverlayAll);
}

void UIPowerHud::ResetTint(float seconds) {
    if (FlashFXControl* tint = FlashFXControl::instance()) tint->ResetColor(seconds);
}

// Unlike FadeTintTo this multiplies the colour in instead of blending it, fixes the target to
// lightmapped geometry and leaves the special-case occlusion lists as they are.
void UIPowerHud::FadeWorldTintTo(engine::Color colour, float seconds, bool lockoutOtherFX) {
    if (FlashFXControl* tint = FlashFXControl::instance())
        tint->FadeToColor(colour, seconds, FlashFXControl::ColorBehaviour::Multiply,
                          FlashFXControl::RenderBehaviour::LightmappedGeo, lockoutOtherFX);
}

void UIPowerHud::ShowTip(const std::string& tip) {
    if (UISpecialInfo* banner = UISpecialInfo::instance())
        banner->Activate(tip, UISpecialInfo::Position::Top);
}

void UIPowerHud::HideTip() {
    if (UISpecialInfo* banner = UISpecialInfo::instance()) banner->Deactivate();
}

// With no cancel button in the scene the callback is dropped and never runs.
void UIPowerHud::ActivateCancel(std::function<void()> onCancel) {
    if (UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance())
        cancel->Activate(std::move(onCancel));
}

void UIPowerHud::DeactivateCancel() {
    if (UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance()) cancel->Deactivate();
}

void UIPowerHud::ActivateConfirm(std::function<void()> onConfirm) {
    if (UITransitionSpecialConfirm* confirm = UITransitionSpecialConfirm::instance())
        confirm->Activate(std::move(onConfirm));
}

void UIPowerHud::DeactivateConfirm() {
    if (UITransitionSpecialConfirm* confirm = UITransitionSpecialConfirm::instance()) confirm->Deactivate();
}

engine::Routine UIPowerHud::SpinSlotMachine(engine::Ref<CharacterStateControl> shooter,
                                            engine::Ref<CharacterStateControl> victim,
                                            slot_wheel_detail::PowerContext context,
                                            std::shared_ptr<SlotMachineSpin> result) {
    // Held as a Ref because the spin lasts over several frames and the wheel may be destroyed
    // meanwhile; a raw pointer would then dangle.
    engine::Ref<UISlotWheelControl> machine(UISlotWheelControl::instance());
    if (!machine) {
        // Without a wheel the base class settles the spin, with the same result object to fill.
        co_await PowerHud::SpinSlotMachine(shooter, victim, context, result);
        co_return;
    }
    co_await machine->SpinWheelRoutine(shooter, victim, context);
    // Checked again after the wait: a wheel that has gone leaves the result untouched. A null
    // result is allowed too, and the spin then plays without being reported.
    if (!machine || !result) co_return;
    result->resultType = machine->resultType();
    result->resultsTypes = machine->resultsTypes;
    result->totalAttackDamage = machine->totalAttackDamage;
}

void UIPowerHud::ActivateDetonateSelect(int meleeCount, int rangedCount, int healthCount, int willCount,
                                        int zerididCount) {
    if (UITransitionDetonateTilesSelect* select = UITransitionDetonateTilesSelect::instance())
        select->Activate(meleeCount, rangedCount, healthCount, willCount, zerididCount);
}

// Returns the response as it stands at the moment of the call, without waiting for the player, so
// a caller has to ask again until a choice is made.
PowerHud::DetonateTileResponse UIPowerHud::DetonateSelectResponse() {
    UITransitionDetonateTilesSelect* select = UITransitionDetonateTilesSelect::instance();
    return select ? select->response : PowerHud::DetonateSelectResponse();
}

void UIPowerHud::CancelDetonateSelect() {
    if (UITransitionDetonateTilesSelect* select = UITransitionDetonateTilesSelect::instance())
        select->Cancel();
}

void UIPowerHud::SpecialPowerSwapped(PlayerStateControl* player, int slot) {
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->UISpecialPowerSwapped(player, slot);
}

bool UIPowerHud::ActivateGamepadPicker(SpecialPowerSelectUnit* power, CharacterStateControl* owner,
                                       const std::vector<CharacterStateControl*>& targets) {
    const GamepadInputManager* pad = GamepadInputManager::instance();
    UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    // False tells the caller that no picker was opened, which includes the case where gamepad
    // input is switched off.
    if (!power || !pad || !pad->gamePadInputEnabled || !picker) return false;
    std::vector<PadTarget> choices;
    // A choice needs both a model and a tile, so targets lacking either are left out.
    for (CharacterStateControl* target : targets)
        if (target && target->characterModelRef && target->characterFieldElement)
            choices.push_back({target->characterModelRef.get(), target->characterFieldElement.get()});
    // The pick arrives in a later frame, so the callback holds a Ref and looks the power up again;
    // if it was destroyed by then, the pick does nothing.
    engine::Ref<SpecialPowerSelectUnit> waiting(power);
    // The prompt says what Submit does: a heal heals, a power on foes attacks, any other helps.
    using Verb = UIGamePadCharacterPicker::PickerVerb;
    // Heals are recognised by type and take precedence over the target kind: a SpecialRegen reads
    // Heal whatever its target, another power with a Hostile target reads Attack, and the rest
    // read Use.
    const bool heals = dynamic_cast<SpecialHeal*>(power) || dynamic_cast<SpecialFullHeal*>(power) ||
                       dynamic_cast<SpecialRegen*>(power);
    const Verb verb = heals                                                      ? Verb::Heal
                      : power->target == SpecialPowerSelectUnit::Target::Hostile ? Verb::Attack
                                                                                 : Verb::Use;
    picker->ActivateForPowerSelectUnit(
        [waiting](FieldElementObject* avatar) {
            if (SpecialPowerSelectUnit* p = waiting.get(); p && avatar)
                p->SetTargetCharacter(avatar->CharacterLogic());
        },
        owner ? owner->characterModelRef.get() : nullptr, choices, verb);
    // The picker may decline to open, so its own state is the answer, not the fact that it was
    // asked.
    return picker->isActivated();
}

// Subscribes onPicked to the picker's touch event and opens it on the owner's tile, either freely
// or limited to the given tiles. An empty list means no limit, not that nothing can be picked.
bool UIPowerHud::ActivateGamepadLocationPicker(CharacterStateControl* owner,
                                               const std::vector<FieldElement*>& tiles,
                                               std::function<void(FieldElement*)> onPicked) {
    const GamepadInputManager* pad = GamepadInputManager::instance();
    UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    FieldElement* ownTile = owner ? owner->characterFieldElement.get() : nullptr;
    if (!onPicked || !pad || !pad->gamePadInputEnabled || !picker || !ownTile) return false;
    // Drops an earlier subscription first; otherwise its handle would be overwritten and the old
    // callback would keep firing with the new one.
    DeactivateGamepadLocationPicker();
    locationPicked = picker->elementTouchedEvent.Add(std::move(onPicked));
    if (tiles.empty())
        picker->ActivateForPowerSelectLocation(ownTile);
    else
        picker->ActivateForPowerSelectLocationFromList(ownTile, tiles);
    if (picker->isActivated()) return true;
    // The picker did not open, so the subscription just made is taken back and the handle returns
    // to 0.
    DeactivateGamepadLocationPicker();
    return false;
}

// Ends the subscription and closes the picker if it is still choosing tiles. Without a
// subscription it does nothing, so it can be called repeatedly.
void UIPowerHud::DeactivateGamepadLocationPicker() {
    UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    if (!locationPicked) return;
    if (picker) {
        picker->elementTouchedEvent.Remove(locationPicked);
        // The picker is shared with the choice of a unit, so it is closed only in one of the two
        // tile modes; a unit choice opened since then stays open.
        const bool tileMode =
            picker->pickerMode == UIGamePadCharacterPicker::PickerMode::POWER_SELECT_FIELDELEMENT ||
            picker->pickerMode == UIGamePadCharacterPicker::PickerMode::POWER_SELECT_FIELDELEMENT_FROMLIST;
        if (tileMode && picker->isActivated()) picker->Deactivate();
    }
    // Cleared even when the picker is gone, so a stale handle is not used on a later picker.
    locationPicked = 0;
}

bool UIPowerHud::GamepadLocationPickerOpen() {
    UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    // An open picker alone is not enough: without a subscription made here it is serving some
    // other choice.
    return locationPicked && picker && picker->isActivated();
}

void UIPowerHud::ShowJusticeSymbol() {
    if (UIMaster* master = UIMaster::instance()) master->ShowJusticeSymbol();
}

VQZ_COMPONENT(UIPowerHud, game::PowerHud) {}

}  // namespace game
