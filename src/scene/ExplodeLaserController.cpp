// ExplodeLaserController: the shot pose, the turn to the killer, the effects, the tint and the burn that
// takes the body away.
#include "scene/ExplodeLaserController.h"

#include <algorithm>

#include "avatars/Character.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scene/FlashFXControl.h"

namespace game {

namespace {

// Only moves and turns the effect; callers activate it themselves, which lets the skeleton start
// later. A zero facing, as when the killer stands straight above, gives no direction to look
// along, so the rotation is left as it is.
void PlaceAndActivate(TriggerStandard* fx, engine::Vec3 position, const engine::Vec3* facing) {
    if (!fx) return;
    fx->transform().SetPosition(position);
    if (facing && facing->sqrMagnitude() > 0.0f)
        fx->transform().SetRotation(engine::Quat::LookRotation(*facing, {0, 1, 0}));
}

}  // namespace

// Collects the view objects of everyone in the turn order but the target, skipping entries without
// a character or view. Without a session the list is empty.
std::vector<engine::SceneObject*> ExplodeLaserController::CreateListOfAllCharactersExceptTarget(
    CharacterStateControl* characterStateController) const {
    std::vector<engine::SceneObject*> objects;
    LevelSession* session = LevelSession::instance();
    if (!session) return objects;
    for (const auto& character : session->characterTurnList) {
        if (!character || character.get() == characterStateController) continue;
        if (CharacterView* view = character->characterModelRef.get()) objects.push_back(view->gameObject());
    }
    return objects;
}

// Sets the whole death scene up in one call, then leaves the timed parts to ActivateLater and
// DistortRoutine. A killed character whose view is not a Character gets no effects at all.
void ExplodeLaserController::Activate(engine::Vec3 positionOfKiller, CharacterStateControl* killed) {
    target = killed;
    auto* avatar = killed ? dynamic_cast<Character*>(killed->characterModelRef.get()) : nullptr;
    if (!avatar) return;
    if (engine::Animator* animator = avatar->animator.get()) {
        if (animator->hasController() && animator->HasState(0, "LaserShot"))
            animator->Play("LaserShot", 0, 0.0f);
        else
            animator->SetEnabled(false);  // frozen in the pose it was hit in
    }
    const engine::Vec3 d = positionOfKiller - avatar->transform().position();
    // The height difference is dropped so that the body turns on the spot without tilting: a
    // killer at (3, 2, 4) from a body at the origin gives a facing of (3, 0, 4).
    const engine::Vec3 facing(d.x, 0.0f, d.z);
    avatar->SetRotationFromLookDirection(facing, true);

    // This list is what DistortRoutine tints each frame, so it has to be filled before that
    // routine starts.
    distorted.clear();
    for (engine::MeshRenderer* r :
         avatar->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        if (!r->enabled() || r->gameObject()->CompareTag("Ignore")) continue;
        // A shadow is recognised by holding the very same material object as dropShadow; an equal
        // copy of that material would not match. Shadows are switched off and stay out of the
        // burn.
        const bool isShadow = dropShadow && std::find(r->materials.begin(), r->materials.end(), dropShadow) !=
                                                r->materials.end();
        if (isShadow) {
            r->gameObject()->SetActive(false);
            continue;
        }
        if (explodeMaterial) {
            // Each body gets its own copies so that its burn never shows on another.
            const size_t count = std::max<size_t>(1, r->materials.size());
            // The slot count is taken before this clear, so the renderer gets back as many
            // materials as it had, and at least one.
            r->materials.clear();
            for (size_t i = 0; i < count; ++i)
                r->materials.push_back(std::make_shared<engine::Material>(*explodeMaterial));
        }
        distorted.emplace_back(r);
    }

    const engine::Vec3 at = avatar->transform().position();
    if (TriggerStandard* shot = shotFX.get()) {
        PlaceAndActivate(shot, at, nullptr);
        shot->Activate();
    }
    if (TriggerStandard* burn = burnFX.get()) {
        PlaceAndActivate(burn, at, &facing);
        burn->Activate();
    }
    // Only organic and outsider bodies can show the skeleton effect, and a character can still opt
    // out with noLaserSkeleton.
    const bool living =
        killed->characterRace == CharacterRace::ORGANIC || killed->characterRace == CharacterRace::OUTSIDER;
    TriggerStandard* skeleton = skeletonFX.get();
    const bool showSkeleton = skeleton && living && !avatar->noLaserSkeleton;
    if (showSkeleton) {
        PlaceAndActivate(skeleton, at, &facing);
        skeleton->transform().SetLocalScale(
            engine::Vec3(avatar->skeletonScale, avatar->skeletonScale, avatar->skeletonScale));
    }

    if (FlashFXControl* flash = FlashFXControl::instance()) {
        // The other characters are handed to the flash before it is activated, and DistortRoutine
        // resets this when the burn ends.
        flash->SetupSpecialCaseOcclusion(CreateListOfAllCharactersExceptTarget(killed), true);
        flash->Activate(flashFXGradient, flashFXTime, FlashFXControl::ColorBehaviour::Multiply,
                        FlashFXControl::RenderBehaviour::LightmappedGeo);
    }
    // The burn runs on the controller: the body stops running routines of its own once it is dead.
    if (!gameObject()->activeInHierarchy()) {
        // An inactive controller cannot run the burn, so the body is taken away at once.
        avatar->gameObject()->SetActive(false);
        return;
    }
    // The skeleton was placed above but appears 0.2 s after the shot and burn effects.
    if (showSkeleton)
        StartRoutine(ActivateLater(engine::Ref<TriggerStandard>(skeleton), 0.2f), "ActivateLater");
    StartRoutine(DistortRoutine(engine::Ref<Character>(avatar)), "DistortRoutine");
}

// The trigger is held by Ref and checked after the wait, as it may be gone by then.
engine::Routine ExplodeLaserController::ActivateLater(engine::Ref<TriggerStandard> trigger, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (trigger) trigger->Activate();
}

// After the delay, moves tint and wave strength from their start to their end values over
// distortTime, then resets the flash occlusion and hides the body. It stops early if the
// controller or the body is destroyed.
engine::Routine ExplodeLaserController::DistortRoutine(engine::Ref<Character> avatar) {
    engine::Ref<ExplodeLaserController> self(this);
    co_await engine::WaitSeconds{delayBeforeDistort};
    for (float t = 0.0f;;) {
        if (!self) co_return;
        // With a distortTime of 2 and frames of 0.5 s, t runs 0.25, 0.5, 0.75, 1. A time of zero
        // or less goes straight to 1, which also avoids the division.
        t = self->distortTime > 0.0f
                ? std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / self->distortTime)
                : 1.0f;
        const engine::Color tint = engine::Color::Lerp(self->materialTint0, self->materialTint1, t);
        // With a range from 0.2 to 1, a t of 0.5 gives 0.6.
        const float wave = self->waveStrengthMin + (self->waveStrengthMax - self->waveStrengthMin) * t;
        for (const auto& r : self->distorted) {
            if (!r) continue;
            for (const auto& m : r->materials) {
                if (!m) continue;
                m->SetColor("_TintColor", tint);
                m->SetFloat("_WaveStrength", wave);
            }
        }
        // Waiting before the end check lets the final tint stay for a frame before the body is
        // hidden.
        co_await engine::NextFrame{};
        if (!self || !avatar) co_return;
        if (t >= 1.0f) break;
    }
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetSpecialCaseOcclusion();
    avatar->gameObject()->SetActive(false);
}

// Only the settings are listed; the target and the list of renderers are filled anew by each
// Activate().
VQZ_COMPONENT(ExplodeLaserController, engine::Component) {
    VQZ_FIELDS(r, materialTint0, materialTint1, waveStrengthMin, waveStrengthMax, delayBeforeDistort,
               distortTime, flashFXTime, flashFXGradient, explodeMaterial, dropShadow, shotFX, burnFX,
               skeletonFX);
}

}  // namespace game
