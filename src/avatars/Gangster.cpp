// Gangster, GangsterGhostThug and GhostSniper: head gear and looks, the beam-out and the sniper's stance and
// watch.
#include "avatars/Gangster.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterVision.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

namespace {
// Switches one option on and leaves the others as they are, so options meant to be hidden must
// start inactive. An empty slot can be picked, and then nothing is shown.
void ShowOneOf(const std::vector<engine::Ref<engine::SceneObject>>& options) {
    if (options.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(options.size()));
    if (options[static_cast<size_t>(pick)]) options[static_cast<size_t>(pick)]->SetActive(true);
}
}  // namespace

void Gangster::Init(CharacterStateControl* controlRef) {
    EnemyRootMotion::Init(controlRef);
    if (!headGear.empty()) SetHeadType(engine::Random::Range(0, static_cast<int>(headGear.size())));
}

// Sets every piece on or off, so a later call replaces the earlier choice. An index outside the
// list hides them all.
void Gangster::SetHeadType(int headType) {
    for (size_t i = 0; i < headGear.size(); ++i)
        if (headGear[i]) headGear[i]->SetActive(static_cast<int>(i) == headType);
}

// Plays its own departure without calling the base routine: beam, 0.6 s wait, shrink, deactivate,
// callback. The scale is reset first so that the shrink starts from the value it is computed from.
engine::Routine Gangster::DeSpawnRoutine(Callback callback) {
    engine::Ref<Gangster> self(this);
    SetNodeScale(scaleNodeDefaultScale);
    SetDamageFX(false);
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerStandard* beam = environment->GetBeamDownFX()) {
            beam->transform().SetPosition(transform().position());
            beam->Activate();
        }
    co_await engine::WaitSeconds{0.6f};
    if (!self) co_return;
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        // At 4 per second the loop lasts about 0.25 s. The doubled t reaches 1 halfway, so the
        // body shrinks in the first half and stays tiny for the rest: lerp 0.25 gives t 0.5, about
        // half size.
        lerp = std::min(1.0f, lerp + static_cast<float>(engine::Time::deltaTime()) * 4.0f);
        const float t = std::min(1.0f, 2.0f * lerp);
        // Ends at a thousandth rather than at zero, so the node never gets a zero scale.
        SetNodeScale(scaleNodeDefaultScale + (Vec3::one() * 0.001f - scaleNodeDefaultScale) * t);
    }
    gameObject()->SetActive(false);
    if (callback) callback();
}

void GangsterGhostThug::Init(CharacterStateControl* controlRef) {
    EnemyRootMotion::Init(controlRef);
    // With the switch off, the options keep the state they were set up with. Otherwise each group
    // is rolled on its own, so a thug may end up with none of the three added.
    if (!randomiseAppearance) return;
    if (engine::Random::Value() < 0.75f) ShowOneOf(hairOptions);
    if (engine::Random::Value() < 0.5f) ShowOneOf(eyeOptions);
    if (engine::Random::Value() < 0.5f) ShowOneOf(beardOptions);
}

// The condition that keeps the watch running. Clearing either flag, or the character's death, ends
// FacePlayerRoutine at its next check.
bool GhostSniper::KeepFacingPlayer() const {
    CharacterStateControl* logic = characterStateControl.get();
    return logic && logic->IsAlive() && isSniping && facePlayer;
}

engine::Routine GhostSniper::RampSniperState(float to) {
    engine::Ref<GhostSniper> self(this);
    engine::Animator* a = ControlledAnimator();
    if (!a || !a->HasParameter("SniperState")) co_return;
    // Starts from the animator's current value, so a change of stance partway through carries on
    // from there without a jump.
    float value = a->GetFloat("SniperState");
    while (value != to) {
        co_await engine::NextFrame{};
        if (!self || !ControlledAnimator()) co_return;
        const float step = 2.0f * static_cast<float>(engine::Time::deltaTime());
        // Moves 2 per second, so a full ramp takes half a second. The clamp lands exactly on the
        // goal, which the != test of the loop relies on: 0.95 with a step of 0.1 becomes 1, not
        // 1.05.
        value = to > value ? std::min(to, value + step) : std::max(to, value - step);
        ControlledAnimator()->SetFloat("SniperState", value);
    }
}

// isSniping is set before the watch starts, because the watch ends as soon as it finds the flag
// false. FacePlayer is a toggle, so calling it during a watch would switch the watch off; a
// running watch keeps the range it was started with.
engine::Routine GhostSniper::SniperMode(float snipeRange) {
    isSniping = true;
    if (!facePlayer) FacePlayer(snipeRange);
    co_await RampSniperState(1.0f);
}

// The watch is not stopped directly: it sees isSniping cleared, then resets facePlayer and
// rotatesWhenMoving itself.
engine::Routine GhostSniper::NormalMode() {
    isSniping = false;
    co_await RampSniperState(0.0f);
}

void GhostSniper::FacePlayer(float sniperRange) {
    if (facePlayer) {
        facePlayer = false;
        rotatesWhenMoving = true;
        return;
    }
    // Set before the routine starts, since its first check needs facePlayer to be true. Turning
    // while moving is switched off so that it does not compete with the watch.
    facePlayer = true;
    rotatesWhenMoving = false;
    StartRoutine(FacePlayerRoutine(sniperRange), "FacePlayer");
}

// Looks for the nearest hostile on each pass and turns toward it when it is too far off the
// facing. Every branch that continues waits a frame first; without that the endless loop would
// never give control back.
engine::Routine GhostSniper::FacePlayerRoutine(float sniperRange) {
    engine::Ref<GhostSniper> self(this);
    for (;;) {
        if (!self) co_return;
        if (!KeepFacingPlayer()) {
            facePlayer = false;
            rotatesWhenMoving = true;
            co_return;
        }
        CharacterStateControl* logic = characterStateControl.get();
        CharacterStateControl* hostile = nullptr;
        // No search is made while the sniper is in the air or has no tile to measure from; the
        // watch then idles for a frame and tries again.
        if (!isInAir && logic && logic->characterVision && logic->characterFieldElement) {
            float distance = 0.0f;
            hostile = logic->characterVision->ClosestHostileInRange(distance, sniperRange,
                                                                    logic->characterFieldElement.get());
        }
        CharacterView* view = hostile ? hostile->characterModelRef.get() : nullptr;
        if (!view) {
            co_await engine::NextFrame{};
            continue;
        }
        Vec3 t = view->transform().position() - transform().position();
        t.y = 0.0f;
        // A turn starts below 0.85, about 32 degrees off, and ends at 0.95, about 18 degrees. The
        // gap keeps small movements of the target from starting a new turn right after one ends.
        // The length is tested first so that a zero vector is not normalised.
        if (t.sqrMagnitude() <= 0.0f || Vec3::Dot(transform().forward(), t.normalized()) >= kWatchStartDot) {
            rootMotionState = RootMotionState::Off;
            co_await engine::NextFrame{};
            continue;
        }
        t = t.normalized();
        rootMotionState = RootMotionState::Free;
        rotationSpeed = 0.0f;
        const Vec3 f = transform().forward();
        const Vec3 l(-f.z, 0, f.x), r(f.z, 0, -f.x);
        const char* turn = Vec3::Dot(l, t) > Vec3::Dot(r, t) ? "TurnInPlaceLeft" : "TurnInPlaceRight";
        engine::Animator* a = ControlledAnimator();
        if (!useRootMotion || !a || !a->HasState(0, turn)) {
            // Nothing turns this body on the spot: it faces its target at once.
            SetRotationFromLookDirection(t, true);
            rootMotionState = RootMotionState::Off;
            co_await engine::NextFrame{};
            continue;
        }
        a->CrossFade(turn, 0.1f);
        // A turn the animation cannot finish must not hold the watch (and the sniper's pose) for ever.
        float waited = 0.0f;
        // The direction stays as it was when the turn began; if the target moves meanwhile, the
        // next pass measures again. The flags are checked every frame, so leaving the stance also
        // breaks off a turn.
        while (self && KeepFacingPlayer() && Vec3::Dot(transform().forward(), t) < kWatchStopDot) {
            if (waited >= kAvatarWatchTurnSeconds) {
                engine::Log::Warning(
                    "{}: the sniper's watch turn did not finish; it snaps to face its target",
                    gameObject()->name);
                ++cutShort;
                SetRotationFromLookDirection(t, true);
                break;
            }
            co_await engine::NextFrame{};
            waited += static_cast<float>(engine::Time::deltaTime());
        }
        if (!self) co_return;
        CrossFadeIfExists("Idle", 0.1f);
        // The turn needed Free so that the animation could rotate the body; switched off again,
        // the idle pose cannot turn it.
        rootMotionState = RootMotionState::Off;
        co_await engine::NextFrame{};
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(Gangster, game::EnemyRootMotion) {
    VQZ_FIELDS(r, headGear);
}
VQZ_COMPONENT(GangsterGhostThug, game::EnemyRootMotion) {
    VQZ_FIELDS(r, randomiseAppearance, hairOptions, eyeOptions, beardOptions);
}
// Adds no fields of its own; facePlayer and isSniping start false and are set by the stance calls.
VQZ_COMPONENT(GhostSniper, game::GangsterGhostThug) {}
