// SpecialPowerSelectUnit: valid targets, readiness with "no target", and the picking on the board.
#include "powers/SpecialPowerSelectUnit.h"

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/FieldElementTracker.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"

namespace game {

namespace {
// Lets the player pick one character on the board and then runs the power on it. IsValidTarget and
// InRange decide both whether the power is ready and who can be picked, so the two agree.
// CharacterPowerActivated gathers the candidates, opens the display and waits frame by frame until
// a target is set, the shared flag is raised, or the power or its owner is gone. It then takes the
// display down, and only a chosen target leads to payment and PowerAction. Clicks count only for
// characters in inRangeCharacters, so that list must be filled before picking starts.
FieldElementTracker* TrackerOf(CharacterStateControl* owner) {
    return owner ? owner->GetComponent<FieldElementTracker>() : nullptr;
}

}  // namespace

void SpecialPowerSelectUnit::Init(CharacterStateControl* owner) {
    SpecialPower::Init(owner);
    inRangeCharacters.clear();
}

bool SpecialPowerSelectUnit::IsValidTarget(CharacterStateControl* candidate) {
    CharacterStateControl* owner = characterStateController.get();
    // Immunity is tested before the kind of candidate, so it also protects destructible objects.
    if (!candidate || !owner || candidate->immuneToPowers) return false;
    if (excludeSelf && candidate == owner) return false;
    // The target setting does not apply to destructible objects: their own flag decides.
    if (auto* barrier = dynamic_cast<DestructibleBarrierStateControl*>(candidate))
        return !excludeObstacles && barrier->isPowerTarget;
    switch (target) {
        case Target::Hostile:
            return owner->IsHostile(candidate);
        case Target::Friendly:
            // Friendly means no more than not hostile, asked from the owner's side.
            return !owner->IsHostile(candidate);
        case Target::Anyone:
            return true;
    }
    return false;
}

bool SpecialPowerSelectUnit::InRange(CharacterStateControl* candidate) {
    CharacterStateControl* owner = characterStateController.get();
    // A character that has not arrived on the board yet, or has died, is nobody's target.
    if (!candidate || !owner || !candidate->isSpawned || !candidate->IsAlive()) return false;
    FieldElement* tile = candidate->characterFieldElement.get();
    if (!tile) return false;
    // With weapon range the owner's vision decides and powerRange is ignored. An owner without
    // vision reaches nobody.
    if (useWeaponRange) return owner->characterVision && owner->characterVision->ObjectInRange(tile);
    return FieldElementInRange(tile, owner->characterFieldElement.get(), powerRange);
}

bool SpecialPowerSelectUnit::AnyValidTargetInRange() {
    // The HUD asks every frame for every power: the list is read in place, nothing waits meanwhile.
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    // Stops at the first match, since one target is enough to be ready.
    for (const auto& candidate : session->characterTurnList)
        if (candidate && IsValidTarget(candidate.get()) && InRange(candidate.get())) return true;
    return false;
}

bool SpecialPowerSelectUnit::IsReady() {
    // The base test comes first, so the turn list is not searched for a power that is not ready
    // anyway.
    return SpecialPower::IsReady() && AnyValidTargetInRange();
}

void SpecialPowerSelectUnit::GetReadyStatus(ReadyStatusInfo& info) {
    // The base answers first, so a revoked power says so even when it has a target.
    SpecialPower::GetReadyStatus(info);
    // A reason the base gave against using the power is kept with its numbers; only Ready may turn
    // into NoTarget.
    if (info.status != ReadyStatus::Ready) return;
    info = ReadyStatusInfo{AnyValidTargetInRange() ? ReadyStatus::Ready : ReadyStatus::NoTarget, 0, 0};
}

std::string SpecialPowerSelectUnit::GetRangeString() {
    // Follows the same switch as InRange, so the text matches the range that is tested.
    if (useWeaponRange) return engine::Localization::Get("Power/WeaponRange");
    return FormatRangeString(powerRange);
}

// The effect of the power, empty by default. It runs after the cost is paid, with the choice in
// targetCharacter.
engine::Routine SpecialPowerSelectUnit::PowerAction() {
    co_return;
}

void SpecialPowerSelectUnit::CancelPicking() {
    // Only raises the flag. The waiting routine sees it when it next resumes and does the clean-up
    // itself.
    if (cancelled) *cancelled = true;
}

void SpecialPowerSelectUnit::FieldElementClicked(FieldElement* tile) {
    CharacterView* model = tile ? CharacterView::On(tile) : nullptr;
    CharacterStateControl* character = model ? model->characterStateControl.get() : nullptr;
    // A click on a tile without a character, or on one that is no candidate, is ignored and the
    // choice stays open.
    if (!character) return;
    for (const auto& candidate : inRangeCharacters)
        if (candidate.get() == character) {
            // Setting this ends the wait in CharacterPowerActivated.
            targetCharacter = character;
            return;
        }
}

SelectionControl* SpecialPowerSelectUnit::OwnerSelection() const {
    return SelectionOf(characterStateController.get());
}

FieldElementTracker* SpecialPowerSelectUnit::OwnerTracker() const {
    return TrackerOf(characterStateController.get());
}

std::vector<engine::SceneObject*> SpecialPowerSelectUnit::CollectPickingCandidates() {
    inRangeCharacters.clear();
    std::vector<engine::SceneObject*> tinted;
    CharacterStateControl* owner = characterStateController.get();
    for (const auto& candidate : TurnListRefs()) {
        // An owner skipped here enters neither list, so it can't be picked and is not passed on
        // for the tint either.
        if (!candidate || (SkipsOwnerWhenPicking() && candidate == owner)) continue;
        if (IsValidTarget(candidate.get()) && InRange(candidate.get()))
            inRangeCharacters.push_back(candidate);
        else if (CharacterView* model = candidate->characterModelRef.get())
            tinted.push_back(model->gameObject());
    }
    return tinted;
}

engine::Routine SpecialPowerSelectUnit::CharacterPowerActivated() {
    // The routine runs on the owner; the power and everything it touches are re-checked after each wait.
    engine::Ref<SpecialPowerSelectUnit> self(this);
    // A local reference, because the member cannot be read once the power is gone.
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    // Shared with the cancel button's callback, which holds its own copy, so pressing it stays
    // valid even if the power has been destroyed.
    auto flag = std::make_shared<bool>(false);
    cancelled = flag;
    std::vector<engine::SceneObject*> tinted = CollectPickingCandidates();
    // Nothing to aim at: nothing is shown, paid or changed.
    if (inRangeCharacters.empty()) co_return;

    picking = true;
    HideUI(true);
    ShowSpecialInfo(engine::Localization::Get("Power/SelectATarget"), tinted, {},
                    TintRenderBehaviour::LightmappedGeo);
    engine::Ref<PowerHud> hud(PowerHud::instance());
    if (hud) hud->ActivateCancel([flag] { *flag = true; });
    engine::Ref<FieldElementTracker> tracker(TrackerOf(owner.get()));
    if (tracker) tracker->DeactivateImmediately();
    // The tiles are remembered, not looked up again later: a character may have moved or vanished
    // by the end, and the indicators must go from the tiles that got them.
    std::vector<engine::Ref<FieldElement>> marked;
    for (const auto& candidate : inRangeCharacters)
        if (candidate && candidate->characterFieldElement) {
            candidate->characterFieldElement->ShowTargetIndicator();
            marked.push_back(candidate->characterFieldElement);
        }

    // A target left from an earlier use would end the wait below at once.
    targetCharacter.Reset();
    engine::Ref<SelectionControl> selection(SelectionOf(owner.get()));
    engine::HandlerId clickHandler = 0;
    if (selection)
        clickHandler = selection->elementClickedEvent.Add(
            this, [this](FieldElement* tile) { FieldElementClicked(tile); });
    std::vector<CharacterStateControl*> targets;
    for (const auto& candidate : inRangeCharacters)
        if (candidate) targets.push_back(candidate.get());
    bool gamepad = hud && hud->ActivateGamepadPicker(this, owner.get(), targets);
    // Board clicking is switched on only if the gamepad picker did not take over; the clean-up
    // tests the same variable to switch it off.
    if (!gamepad && selection) selection->SetActive(SelectionControl::ActiveState::Clicking);

    while (self && owner && !targetCharacter && !*flag) co_await engine::NextFrame{};

    // The choice is over: markers, click handler, tint, tip and cancel button go, whatever ended it.
    for (const auto& tile : marked)
        if (tile) tile->HideTargetIndicator();
    if (selection) {
        selection->elementClickedEvent.Remove(clickHandler);
        if (!gamepad) selection->SetActive(SelectionControl::ActiveState::Disabled);
    }
    if (hud) hud->DeactivateCancel();
    // With the power gone its own methods cannot be called, so tint and tip are cleared through
    // the local HUD reference, without a fade.
    if (!self) {
        if (hud) {
            hud->ResetTint(0.0f);
            hud->HideTip();
        }
        co_return;
    }
    picking = false;
    // From here on CancelPicking has no flag to raise, so it cannot disturb the effect.
    cancelled.reset();

    engine::Ref<CharacterStateControl> chosen = targetCharacter;
    EndPickingInfo(owner && chosen);
    // Only the target counts, not the flag: if a pick and a cancel fall in the same frame, the
    // pick wins.
    if (!owner || !chosen) {
        // Cancelled: the charge, the actions and the HUD stay as they were.
        ShowUI();
        if (tracker && owner) tracker->Activate(owner.get());
        co_return;
    }
    if (LevelSession* session = LevelSession::instance())
        session->SpecialPowerUsedOnTarget(this, chosen.get());
    // Paid only once a target is certain, and before the effect starts.
    PayCost();
    if (!sfxDoEffect.empty()) engine::Audio::PlaySound(sfxDoEffect, 1.0f, std::nullopt, sfxDoEffectDelay);
    co_await PowerAction();
    // The effect may take many frames and the power may be gone afterwards, so no member is
    // touched before this test.
    if (!self) co_return;
    ShowUI();
    if (tracker && owner) tracker->Activate(owner.get());
}

VQZ_COMPONENT(SpecialPowerSelectUnit, game::SpecialPower) {
    VQZ_FIELDS(r, powerRange, target, excludeSelf, excludeObstacles, useWeaponRange, sfxDoEffect,
               sfxDoEffectDelay);
}

}  // namespace game
