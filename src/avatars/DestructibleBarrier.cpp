// DestructibleBarrier and its kinds: damage bands, destruction, the mine's armed looks, the ward's appear
// effects and jitter, the logic gate's hit and the crate's colour.
#include "avatars/DestructibleBarrier.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// Accepts null and leaves an effect that is not running alone, so callers can switch off a look
// without knowing whether it was on.
void Off(TriggerStandard* fx) {
    if (fx && fx->isActivated) fx->Deactivate();
}
}  // namespace

// Replaces the Enemy reaction entirely: no turn toward the dealer, no "Damage" state and no hit
// sound, only the effects.
engine::Routine DestructibleBarrier::Damaged(engine::Vec3, bool) {
    ShowDamageBands();
    co_return;
}

// Plays the general hit effect, then picks a look from the share of health left. With the default
// limits, 2 of 10 gives 0.2 and the heavy look, 5 of 10 gives 0.5 and the light one, and 8 of 10
// switches both off.
void DestructibleBarrier::ShowDamageBands() {
    if (damageFX) damageFX->Activate();
    if (!damageFXLight || !damageFXHeavy) return;
    CharacterStateControl* logic = characterStateControl.get();
    // A maximum of zero would make the division below meaningless.
    if (!logic || logic->currMaxHealth() <= 0) return;
    const float f = static_cast<float>(logic->currHealth) / static_cast<float>(logic->currMaxHealth());
    // Heavy is tested first because a share under the heavy limit is normally under the light one
    // too.
    if (f <= heavyDamageScalar) {
        damageFXHeavy->Activate();
        Off(damageFXLight.get());
    } else if (f <= lightDamageScalar) {
        damageFXLight->Activate();
    } else {
        Off(damageFXLight.get());
        Off(damageFXHeavy.get());
    }
}

// Listeners are told while the object is still active, and deactivation comes last. There is no
// death animation to wait for.
void DestructibleBarrier::Killed(engine::Vec3, SpecialDeathType) {
    characterKilledEvents.Invoke();
    // Detached first, so that the effect outlives the object it leaves.
    if (TriggerStandard* fx = destroyedFX.get()) {
        fx->transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
        fx->Activate();
    }
    gameObject()->SetActive(false);
}

void DestructibleBarrier::PlaceHealthBarAnchor(engine::Vec3 worldPoint) {
    if (engine::SceneObject* anchor = uiHealthBarPosition.get()) anchor->transform().SetPosition(worldPoint);
}

void HoverMine::Spawn(Callback callback) {
    DestructibleBarrier::Spawn(std::move(callback));
    if (fxOn) fxOn->Activate();
}

// Swaps the idle glow for the warning effect. The state is looked up first, so a mine whose
// animator lacks it still changes its effects; time 0 starts the state from its beginning.
void HoverMine::SetReadyToBlow() {
    Off(fxOn.get());
    if (fxOnReadyToBlow) fxOnReadyToBlow->Activate();
    engine::Animator* a = animator.get();
    if (a && a->HasState(0, kReadyToBlowState)) a->Play(kReadyToBlowState, 0, 0.0f);
}

// Overrides the barrier's version, so it has to call ShowDamageBands itself to keep the damage
// looks.
engine::Routine LogicGate::Damaged(engine::Vec3, bool) {
    engine::Animator* a = animator.get();
    if (a && a->HasState(0, "JusticeEngineLogicGateHit")) a->Play("JusticeEngineLogicGateHit");
    ShowDamageBands();
    co_return;
}

void PsychicWard::Appear(bool suppressAppearFX) {
    if (gameObject()->activeInHierarchy()) StartRoutine(AppearRoutine(suppressAppearFX), "AppearRoutine");
}

// The basic effect plays on every appearance and the fancy one on top of it unless suppressed. The
// idle effect follows 0.25 s later.
engine::Routine PsychicWard::AppearRoutine(bool suppressAppearFX) {
    if (appearTriggerBasic) appearTriggerBasic->Activate();
    if (!suppressAppearFX && appearTriggerFancy) appearTriggerFancy->Activate();
    co_await engine::WaitSeconds{kAppearSeconds};
    if (idleTrigger) idleTrigger->Activate();
}

// An empty sfx silences both sounds. The sounds play on each entry, but a second shake is not
// started while one runs: it would record a displaced position as the resting place and leave the
// ward shifted.
void PsychicWard::MutantEnteredEffector() {
    if (!sfx.empty()) {
        engine::Audio::PlaySound(sfx);
        engine::Audio::PlaySound("PEffect_Fire", 1.0f, std::nullopt, 0.4f);
    }
    if (!jittering && gameObject()->activeInHierarchy()) StartRoutine(JitterRoutine(), "JitterRoutine");
}

engine::Routine PsychicWard::JitterRoutine() {
    jittering = true;
    localPosition = transform().localPosition();
    float remaining = kJitterSeconds;
    while (remaining > 0.0f) {
        remaining -= static_cast<float>(engine::Time::deltaTime());
        const float r = engine::Random::Value();
        // One random value serves all three axes, so the ward moves along the line between the two
        // jitter corners; 0.5 gives an offset of (0, 0.025, 0) with the defaults. Adding to the
        // stored position keeps the offsets from piling up.
        transform().SetLocalPosition(localPosition + engine::Vec3::LerpUnclamped(jitterMin, jitterMax, r));
        co_await engine::NextFrame{};
    }
    transform().SetLocalPosition(localPosition);
    jittering = false;
}

// The idle effect goes off first, since the base call deactivates the whole object.
void PsychicWard::Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) {
    Off(idleTrigger.get());
    DestructibleBarrier::Killed(positionOfKiller, specialDeathType);
}

// Looks in the list for the current render platform. A colour without a filled entry leaves the
// crate's materials as they are; if a colour is listed twice, the later entry wins.
void GemCrate::SetColour(GemColour colour) {
    const std::vector<GemCrateMaterial>& sets =
        engine::PlatformFlags::isMobileRender() ? mobileMaterials : pcMaterials;
    engine::Renderer* box = boxRenderer.get();
    if (!box) return;
    for (const GemCrateMaterial& set : sets)
        if (set.gemCol == colour && !set.materials.empty()) box->materials = set.materials;
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(DestructibleBarrier, game::Enemy) {
    VQZ_FIELDS(r, destroyedFX, damageFXLight, damageFXHeavy, lightDamageScalar, heavyDamageScalar);
}
VQZ_COMPONENT(HoverMine, game::DestructibleBarrier) {
    VQZ_FIELDS(r, fxOn, fxOnReadyToBlow);
}
VQZ_COMPONENT(LogicGate, game::DestructibleBarrier) {}
// localPosition and jittering are left out of the fields because JitterRoutine sets them while it
// runs.
VQZ_COMPONENT(PsychicWard, game::DestructibleBarrier) {
    VQZ_FIELDS(r, appearTriggerBasic, appearTriggerFancy, idleTrigger, sfx, jitterMin, jitterMax);
}
VQZ_COMPONENT(GemCrate, game::DestructibleBarrier) {
    VQZ_FIELDS(r, mobileMaterials, pcMaterials, boxRenderer);
}
