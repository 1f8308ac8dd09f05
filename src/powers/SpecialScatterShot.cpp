// SpecialScatterShot: the cone, its markers, the pick-then-confirm picking and the blast.
#include "powers/SpecialScatterShot.h"

#include <memory>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/FieldElementTracker.h"
#include "characters/LevelSession.h"
#include "characters/SelectionControl.h"
#include "combat/Weapon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/TargetedShotSteps.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace game {

// Turns one pick into a cone of victims and one blast. CharacterPowerActivated collects the
// candidates, opens the picking and polls each frame until a confirm or a cancel sets a flag;
// TargetPicked notices a changed targetCharacter and starts FaceTargetThenGetShotgunTargets, which
// fills attackTargets and puts markers on the tiles. Once the cost is paid, PowerAction strikes
// whatever attackTargets holds from the last pick, so the cone is not worked out again at firing
// time. Every step after a wait checks its references first, because the power or its owner may be
// gone by then.
int SpecialScatterShot::GetDamageMax() const {
    return ScaledStat(characterStateController.get(), scaledByStat, damageScaleAllMax);
}
int SpecialScatterShot::GetDamageMin() const {
    return ScaledStat(characterStateController.get(), scaledByStat, damageScaleAllMin);
}

std::vector<CharacterStateControl*> SpecialScatterShot::GetTargets(CharacterStateControl* mainTarget) const {
    std::vector<CharacterStateControl*> inside;
    CharacterStateControl* owner = characterStateController.get();
    LevelSession* session = LevelSession::instance();
    // Without an owner, a main target or a session there is no line to aim along, so the result is
    // empty rather than an error.
    if (!owner || !mainTarget || !session) return inside;
    const engine::Vec3 from = ModelPosition(owner);
    const engine::Vec3 axis = ModelPosition(mainTarget) - from;
    // An owner and target at the same point give no direction to normalise, hence the early empty
    // result.
    if (axis.sqrMagnitude() <= 0.0f) return inside;
    const engine::Vec3 direction = axis.normalized();
    for (CharacterStateControl* c : session->GetActiveHostileCharacters(owner, true)) {
        if (c == owner) continue;
        const engine::Vec3 toward = ModelPosition(c) - from;
        // A hostile exactly at the owner's position has no angle to the axis and is passed over.
        if (toward.sqrMagnitude() <= 0.0f) continue;
        // The angle is measured to either side of the axis and the edge counts as inside. With the
        // default of 30 degrees the cone is 60 wide: a hostile 25 degrees off is hit, one 31
        // degrees off is not.
        if (engine::Vec3::Angle(direction, toward.normalized()) <= attackConeAngle) inside.push_back(c);
    }
    return inside;
}

// Switches the markers off before dropping the references, since a marker that is merely forgotten
// would stay visible. It may be called with no markers, so every path that ends or restarts the
// aiming can use it.
void SpecialScatterShot::ClearMarkers() {
    for (const auto& marker : damageTriggers)
        if (marker) marker->Deactivate();
    damageTriggers.clear();
}

engine::Routine SpecialScatterShot::FaceTargetThenGetShotgunTargets(
    engine::Ref<CharacterStateControl> target) {
    engine::Ref<SpecialScatterShot> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner || !target) co_return;
    // The markers of the previous pick go first; otherwise they would stay lit on tiles outside
    // the new cone.
    ClearMarkers();
    if (coneFX && owner->characterFieldElement && target->characterFieldElement) {
        const engine::Vec3 at = TileScenePosition(owner->characterFieldElement.get());
        engine::Vec3 look = TileScenePosition(target->characterFieldElement.get()) - at;
        coneFX->transform().SetPosition(at);
        // A zero look vector has no rotation, so the cone then keeps the one it had.
        if (look.sqrMagnitude() > 0.0f) coneFX->transform().SetRotation(engine::Quat::LookRotation(look));
        coneFX->Activate();
    }
    attackTargets.clear();
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    for (CharacterStateControl* c : GetTargets(target.get())) {
        attackTargets.emplace_back(c);
        // The target is recorded before its marker is fetched, so a missing effect costs only the
        // marker and never the hit. attackTargets can therefore be longer than damageTriggers.
        TriggerStandard* marker = environment ? environment->GetDamageIndicatorFX() : nullptr;
        if (!marker) continue;
        marker->transform().SetPosition(TileScenePosition(c->characterFieldElement.get()));
        damageTriggers.emplace_back(marker);
        marker->Activate();
    }
    if (CharacterView* model = owner->characterModelRef.get())
        co_await model->FacePosition(ModelPosition(target.get()));
    if (!self) co_return;
    co_await engine::NextFrame{};
}

void SpecialScatterShot::TargetPicked() {
    CharacterStateControl* picked = targetCharacter.get();
    // The picking loop calls this every frame, so an unchanged target must return here; otherwise
    // the facing routine would restart each frame and never get anywhere.
    if (!picked || picked == shownTarget.get()) return;
    // Read before shownTarget is overwritten, as an empty shownTarget is what marks the first pick
    // of a use.
    const bool first = !shownTarget;
    shownTarget = picked;
    if (CharacterStateControl* owner = characterStateController.get()) {
        // The routine for the earlier pick is stopped so that two of them do not turn the owner at
        // once.
        owner->StopRoutine(faceRoutine);
        faceRoutine = owner->StartRoutine(FaceTargetThenGetShotgunTargets(targetCharacter), "ScatterCone");
    }
    if (first)
        if (PowerHud* hud = PowerHud::instance())
            hud->ActivateConfirm([self = engine::Ref<SpecialScatterShot>(this)] {
                if (self) self->confirmButtonClicked = true;
            });
}

void SpecialScatterShot::ClickedFieldElement(FieldElement* tile) {
    FieldElementClicked(tile);
    TargetPicked();
}

engine::Routine SpecialScatterShot::CharacterPowerActivated() {
    engine::Ref<SpecialScatterShot> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    // The flag is shared because the cancel callbacks held by the HUD and the gamepad map also
    // refer to it, apart from this routine's own frame.
    auto cancelled = std::make_shared<bool>(false);
    std::vector<engine::SceneObject*> tinted = CollectPickingCandidates();
    // Leaves before anything is hidden, subscribed or paid, so there is nothing to undo.
    if (inRangeCharacters.empty()) co_return;

    // The owner's weapon range stays in view while the cone is aimed.
    HideUI(false);
    ShowSpecialInfo(PowerTerm("Power/SelectATarget"), tinted, {}, TintRenderBehaviour::LightmappedGeo);
    engine::Ref<PowerHud> hud(PowerHud::instance());
    if (hud) hud->ActivateCancel([cancelled] { *cancelled = true; });
    engine::Ref<GamepadInputManagerMap> pad(GamepadInputManagerMap::instance());
    engine::HandlerId padCancel = 0, padSubmit = 0;
    if (pad) {
        padCancel = pad->cancelEvent.Add(this, [cancelled] { *cancelled = true; });
        padSubmit = pad->submitEvent.Add(this, [this] { confirmButtonClicked = true; });
    }
    // Both are left over from an earlier use. A stale confirm would end the loop at once, and a
    // stale shownTarget would keep the confirm button from opening.
    confirmButtonClicked = false;
    shownTarget.Reset();

    engine::Ref<FieldElementTracker> tracker(OwnerTracker());
    if (tracker) tracker->DeactivateImmediately();
    // The tiles are remembered themselves, since a candidate may move or vanish while picking and
    // its indicator must still be hidden on the tile where it was shown.
    std::vector<engine::Ref<FieldElement>> marked;
    for (const auto& candidate : inRangeCharacters)
        if (candidate && candidate->characterFieldElement) {
            candidate->characterFieldElement->ShowTargetIndicator();
            marked.push_back(candidate->characterFieldElement);
        }
    // Cleared so that a submit without a pick cannot fire at the target of the last use.
    targetCharacter.Reset();
    engine::Ref<SelectionControl> selection(OwnerSelection());
    engine::HandlerId clickHandler = 0;
    if (selection)
        clickHandler = selection->elementClickedEvent.Add(
            this, [this](FieldElement* tile) { ClickedFieldElement(tile); });
    std::vector<CharacterStateControl*> targets;
    for (const auto& candidate : inRangeCharacters)
        if (candidate) targets.push_back(candidate.get());
    const bool gamepad = hud && hud->ActivateGamepadPicker(this, owner.get(), targets);
    // Tile clicking is switched on only if the gamepad picker did not take over, and the same flag
    // decides below whether to switch it off.
    if (!gamepad && selection) selection->SetActive(SelectionControl::ActiveState::Clicking);

    // Picks until a confirm or a cancel; the gamepad picker sets the target itself, so each frame looks.
    while (self && owner && !*cancelled && !confirmButtonClicked) {
        TargetPicked();
        co_await engine::NextFrame{};
    }

    // The clean-up of tiles, handlers and buttons comes before the check of self, because these
    // belong to other objects and must be undone even if the power is gone.
    for (const auto& tile : marked)
        if (tile) tile->HideTargetIndicator();
    if (selection) {
        selection->elementClickedEvent.Remove(clickHandler);
        if (!gamepad) selection->SetActive(SelectionControl::ActiveState::Disabled);
    }
    if (hud) {
        hud->DeactivateCancel();
        hud->DeactivateConfirm();
    }
    if (pad) {
        pad->cancelEvent.Remove(padCancel);
        pad->submitEvent.Remove(padSubmit);
    }
    // With the power gone its own HideSpecialInfo cannot be called, so the tint and the tip are
    // reset directly on the HUD.
    if (!self) {
        if (hud) {
            hud->ResetTint(0.0f);
            hud->HideTip();
        }
        co_return;
    }
    // Stopped before the shot so that a facing routine still under way cannot go on alongside the
    // attack.
    if (owner) owner->StopRoutine(faceRoutine);
    HideSpecialInfo();
    if (coneFX) coneFX->Deactivate();

    // A submit before any pick ends the picking like a cancel.
    engine::Ref<CharacterStateControl> chosen = targetCharacter;
    // A cancel outweighs a pick: if both happened, nothing is paid and nothing is fired.
    if (owner && chosen && !*cancelled) {
        // The level hears of the use only when it is paid for.
        if (LevelSession* session = LevelSession::instance())
            session->SpecialPowerUsedOnTarget(this, chosen.get());
        PayCost();
        if (!sfxDoEffect.empty()) engine::Audio::PlaySound(sfxDoEffect, 1.0f, std::nullopt, sfxDoEffectDelay);
        co_await PowerAction();
        if (!self) co_return;
    }
    ShowUI();
    if (tracker && owner) tracker->Activate(owner.get());
    ClearMarkers();
    shownTarget.Reset();
}

engine::Routine SpecialScatterShot::PowerAction() {
    engine::Ref<SpecialScatterShot> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    // Only the markers are cleared here; attackTargets has to survive until the damage loop.
    ClearMarkers();
    if (owner && owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    StartAttackPose(owner.get(), target.get());
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    if (vfx) {
        vfx->transform().SetPosition(WeaponAttachmentPosition(owner.get()));
        if (target && target->characterModelRef) {
            engine::Vec3 look = target->characterModelRef->preferredAttackTransform().position() -
                                vfx->transform().position();
            if (look.sqrMagnitude() > 0.0f) vfx->transform().SetRotation(engine::Quat::LookRotation(look));
        }
        vfx->Activate();
    }
    co_await engine::WaitSeconds{0.15f};
    if (!self || !owner) co_return;
    // Read after the waits, about 1.05 seconds in, so the damage follows the owner's statistic at
    // the moment of the blast.
    const int low = GetDamageMin(), high = GetDamageMax();
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    for (const auto& c : attackTargets) {
        // Time has passed since the pick, so targets that died or vanished meanwhile are skipped.
        if (!c || !c->IsAlive()) continue;
        // Each target draws for itself. If the scales leave no span, say 8 and 8, the minimum is
        // used without a draw.
        const int damage = high > low ? engine::Random::Range(low, high) : low;
        if (TriggerStandard* impact = environment ? environment->GetLaserImpactFX() : nullptr) {
            if (c->characterModelRef)
                impact->transform().SetPosition(c->characterModelRef->preferredAttackTransform().position());
            impact->Activate();
        }
        // The owner's weapon deals the blast, so its wielder counts as the attacker.
        engine::Component* source =
            owner->weapon ? static_cast<engine::Component*>(owner->weapon.get()) : this;
        PowerHit(c.get(), source, ModelPosition(owner.get()), damage, true, true);
    }
    attackTargets.clear();
    // CharacterPowerActivated waits for this routine, so the pause also delays the return of the
    // UI.
    co_await engine::WaitSeconds{3.0f};
    co_await engine::NextFrame{};
}

std::string SpecialScatterShot::GetPowerName() {
    return PowerTerm("Power/Name/ScatterShot");
}
std::string SpecialScatterShot::GetDescription() {
    return PowerTerm("Power/Desc/ScatterShot");
}
std::string SpecialScatterShot::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialScatterShot::GetDetailedDamageString() {
    // Both placeholders take the owner's current values; with a minimum of 5, "<MIN>" becomes "5".
    std::string text = engine::ReplaceAll(PowerTerm("Power/Damage/RandomBetweenMinAndMax"), "<MIN>",
                                          std::to_string(GetDamageMin()));
    return engine::ReplaceAll(std::move(text), "<MAX>", std::to_string(GetDamageMax()));
}
std::string SpecialScatterShot::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}

VQZ_COMPONENT(SpecialScatterShot, game::SpecialPowerSelectUnit) {
    // State that belongs to one use, such as shownTarget, is not listed; the activation resets it.
    VQZ_FIELDS(r, scaledByStat, attackConeAngle, damageScaleAllMax, damageScaleAllMin, vfx, coneFX);
}

}  // namespace game
