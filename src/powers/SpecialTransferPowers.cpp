// SpecialTransferPowers: transfer energy's flight and hand-over, and transfusion's point-by-point pour.
#include "powers/SpecialTransferPowers.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerSteps.h"
#include "ui/screens/EaseHelper.h"

namespace game {

using engine::Localization;

// ---- Transfer energy ----

std::string SpecialTransferEnergy::GetPowerName() {
    return Localization::Get("Power/Name/TransferEnergy");
}
std::string SpecialTransferEnergy::GetDescription() {
    return Localization::Get("Power/Desc/TransferEnergy");
}
// The power moves attack score and deals no damage of its own, so the damage line shows the "not
// applicable" term.
std::string SpecialTransferEnergy::GetDamageString() {
    return Localization::Get("Power/NotApplicable");
}
std::string SpecialTransferEnergy::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}

// The null test has to come first because the later tests read the character. The caster is
// refused because PowerAction resets the giver's score and then adds to the receiver's, which only
// makes sense for two different characters. The cast limits the choice to player characters, and
// the base class has the last word on those that pass.
bool SpecialTransferEnergy::IsValidTarget(CharacterStateControl* characterState) {
    if (!characterState || characterState == characterStateController.get()) return false;
    if (characterState->immuneToPowers || !dynamic_cast<PlayerStateControl*>(characterState)) return false;
    return SpecialPowerSelectUnit::IsValidTarget(characterState);
}

// PowerAction awaits this routine, so the score changes hands only after the ball and its hit
// effects are done. If either character has no model it ends at once without any effect, and
// PowerAction still goes on to the transfer.
engine::Routine SpecialTransferEnergy::MoveEnergyBall(engine::Ref<CharacterStateControl> target) {
    engine::Ref<SpecialTransferEnergy> self(this);
    engine::Ref<CharacterStateControl> caster = characterStateController;
    CharacterView* from = caster ? caster->characterModelRef.get() : nullptr;
    CharacterView* to = target ? target->characterModelRef.get() : nullptr;
    if (!from || !to) co_return;
    engine::SceneObject* muzzle = from->WeaponAttachmentPoint();
    // Both ends of the flight are read once, before the first wait. The ball flies a fixed line
    // even if a character moves meanwhile, and neither character has to be looked at again in this
    // routine.
    const engine::Vec3 origin = muzzle ? muzzle->transform().position() : from->transform().position();
    const engine::Vec3 destination = to->preferredAttackTransform().position();

    if (vfx) {
        vfx->transform().SetPosition(origin);
        vfx->Activate();
    }
    // Time is added after each frame's wait, so the ball stays at its origin for the frame in
    // which it appears. The clamp keeps a long last frame from overshooting: 0.98 s plus a 0.05 s
    // frame gives 1.03, which is eased as 1.
    for (float elapsed = 0.0f; elapsed < 1.0f;) {
        co_await engine::NextFrame{};
        // The power may be destroyed while the routine is suspended. The effects are members, so
        // they may be touched after a wait only once this test has passed.
        if (!self) co_return;
        elapsed += static_cast<float>(engine::Time::deltaTime());
        const float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, std::clamp(elapsed, 0.0f, 1.0f),
                                                      EaseHelper::EaseType::easeOutCirc, false);
        if (vfx) vfx->transform().SetPosition(origin + (destination - origin) * eased);
    }
    if (vfx) vfx->Deactivate();
    if (impactFX) {
        impactFX->transform().SetPosition(destination);
        impactFX->Activate();
    }
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    if (impactFX2) {
        impactFX2->transform().SetPosition(destination);
        impactFX2->Activate();
    }
    co_await engine::WaitSeconds{0.33f};
    co_await engine::NextFrame{};
}

// The references are copied into locals so that the whole sequence works on the same pair,
// whatever happens to the members during the waits. Every stage tests them again after its wait.
// The score moves only after about 3.2 seconds (0.25 + 0.5 + 0.75, then the flight and its hits),
// and if the power, the caster or the ally goes before that, nothing is transferred.
engine::Routine SpecialTransferEnergy::PowerAction() {
    engine::Ref<SpecialTransferEnergy> self(this);
    engine::Ref<CharacterStateControl> caster = characterStateController;
    engine::Ref<CharacterStateControl> ally = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !caster || !ally) co_return;
    if (CharacterView* model = caster->characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !caster || !ally) co_return;
    if (CharacterView* model = caster->characterModelRef.get())
        if (CharacterView* aimed = ally->characterModelRef.get()) model->AttackInit(aimed);
    co_await engine::WaitSeconds{0.75f};
    if (!self || !caster || !ally) co_return;
    co_await MoveEnergyBall(ally);
    if (!self || !caster || !ally) co_return;

    // The amount must be read before the reset on the next line, or the ally would be given
    // whatever the reset leaves. With a score of 12, the ally's score is modified by 12 and the
    // "#" in the banner text becomes "12".
    const int amount = caster->attackScore();
    caster->ResetRoundTileScores(true, false);
    ally->ModifyAttackScore(amount, true);
    ally->ShowBanner(
        engine::ReplaceAll(Localization::Get("Power/Swipe/AttackGain"), "#", std::to_string(amount)));
    co_await engine::WaitSeconds{0.4f};
}

// ---- Transfusion ----

std::string SpecialTransfusion::GetPowerName() {
    return Localization::Get("Power/Name/Transfusion");
}
std::string SpecialTransfusion::GetDescription() {
    return Localization::Get("Power/Desc/Transfusion");
}

namespace {
// The text is built from the current health at the moment of the call, so it has to be called
// again after each change. A null character or one without a model is passed over.
void ShowHealthMessage(CharacterStateControl* c) {
    if (CharacterView* model = c ? c->characterModelRef.get() : nullptr)
        model->ShowSpecialCaseMessage(fmt::format("{} HP!", c->currHealth));
}
// Accepts null because the pour can end precisely when one of the two has gone, and the other's
// message must still be taken down.
void HideHealthMessage(CharacterStateControl* c) {
    if (CharacterView* model = c ? c->characterModelRef.get() : nullptr) model->HideSpecialCaseMessage();
}
}  // namespace

// Opens with both health figures and the turn to the receiver, flashes both characters, then moves
// health in single points so that the figures can be seen running. The references are tested again
// after each wait of the opening.
engine::Routine SpecialTransfusion::PowerAction() {
    engine::Ref<SpecialTransfusion> self(this);
    engine::Ref<CharacterStateControl> caster = characterStateController;
    engine::Ref<CharacterStateControl> receiver = targetCharacter;
    if (!caster || !receiver) co_return;
    ShowHealthMessage(receiver.get());
    ShowHealthMessage(caster.get());
    if (CharacterView* model = caster->characterModelRef.get()) model->HealthBarActivate();
    FaceTargetAndShowPowerFX(caster.get(), receiver.get(), true);
    co_await engine::WaitSeconds{0.75f};
    if (!self || !caster || !receiver) co_return;
    FlashHealthAt(caster.get());
    FlashHealthAt(receiver.get());
    co_await engine::WaitSeconds{1.0f};
    if (!self || !caster || !receiver) co_return;

    // The caster keeps its last point; the pour also stops when either leaves the board.
    while (receiver && caster && receiver->currHealth < receiver->currMaxHealth() && caster->currHealth > 1) {
        // Gain and loss are paired with no wait between them, so the sum of both healths is the
        // same whenever the routine is suspended.
        receiver->ModifyHealth(1, false);
        caster->ModifyHealth(-1, false);
        ShowHealthMessage(receiver.get());
        ShowHealthMessage(caster.get());
        // This pause makes the count visible: 20 points take at least 0.3 seconds. The loop uses
        // only locals and free functions, so it needs no test of the power itself afterwards.
        co_await engine::WaitSeconds{0.015f};
    }
    // Leaves the final figures on show for a second before they are hidden.
    co_await engine::WaitSeconds{1.0f};
    HideHealthMessage(receiver.get());
    HideHealthMessage(caster.get());
}

VQZ_COMPONENT(SpecialTransferEnergy, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, vfx, impactFX, impactFX2);
}
VQZ_COMPONENT(SpecialTransfusion, game::SpecialPowerSelectUnit) {}

}  // namespace game
