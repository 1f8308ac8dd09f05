// HologramProjector: the visit routine.
#include "scene/effects/HologramProjector.h"

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hud/UITransitionGameBeginsTokens.h"

namespace game {

// Shuffles the spots, hides the visible part and starts the visit routine, so nothing shows until
// the first visit begins.
void HologramProjector::Start() {
    Utilities::ShuffleArray(positions);
    if (deactivateThisWhileInactive) deactivateThisWhileInactive->SetActive(false);
    // Without a spot there is nothing to visit, and a visit loop over none would never wait.
    if (positions.empty()) {
        engine::Log::Warning("HologramProjector '{}' has no positions; it stays hidden", gameObject()->name);
        return;
    }
    StartRoutine(HologramBehaviour(), "HologramBehaviour");
}

// Does nothing when doMovementRotation is off, when no animator is set or when it lacks the state,
// so callers need no checks of their own. The blend takes 0.1 seconds.
void HologramProjector::CrossFade(const char* state) {
    if (!doMovementRotation) return;
    if (engine::Animator* a = animator.get(); a && a->HasState(state)) a->CrossFadeInFixedTime(state, 0.1f);
}

// Flies to the target frame by frame and returns on arrival, or early if this component or the
// target goes away. Callers must therefore check self again afterwards. The goal is read anew each
// frame, so a moving target is followed.
engine::Routine HologramProjector::MoveTo(engine::Ref<engine::SceneObject> target, engine::Quat look) {
    engine::Ref<HologramProjector> self(this);
    while (self && target) {
        engine::Transform& t = transform();
        const engine::Vec3 goal = target->transform().position();
        const float dt = static_cast<float>(engine::Time::deltaTime());
        t.SetPosition(engine::Vec3::MoveTowards(t.position(), goal, movementSpeed * dt));
        // Closes a share of the remaining turn each frame, so the turn slows as it nears `look`: a
        // frame of 0.02 s covers a tenth of what is left.
        if (doMovementRotation) t.SetLocalRotation(engine::Quat::Slerp(t.localRotation(), look, dt * 5.0f));
        // The exact comparison works because MoveTowards stops on the goal instead of passing it.
        if (t.position() == goal) co_return;
        co_await engine::NextFrame{};
    }
}

// Makes a quarter turn about the drone's own up axis. The target is fixed before the first frame;
// at 200 degrees per second the 90 degrees take about 0.45 s.
engine::Routine HologramProjector::RotateMe() {
    engine::Ref<HologramProjector> self(this);
    const engine::Quat target =
        transform().localRotation() * engine::Quat::AngleAxis(90.0f, engine::Vec3::up());
    for (;;) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        engine::Transform& t = transform();
        t.SetLocalRotation(engine::Quat::RotateTowards(
            t.localRotation(), target,
            kTurnDegreesPerSecond * static_cast<float>(engine::Time::deltaTime())));
        // Snaps to the target once within the tolerance, so small errors do not add up over
        // repeated turns.
        if (engine::Quat::Angle(t.localRotation(), target) <= 0.001f) {
            t.SetLocalRotation(target);
            co_return;
        }
    }
}

// Runs visit after visit for as long as the object is active. The component can be destroyed
// during any wait, so self is tested after each one before a member is touched.
engine::Routine HologramProjector::HologramBehaviour() {
    engine::Ref<HologramProjector> self(this);
    co_await engine::WaitSeconds{1.0f};
    // The drone waits behind the mission start card, so its first flight is seen.
    for (;;) {
        if (!self) co_return;
        UITransitionGameBeginsTokens* card = UITransitionGameBeginsTokens::instance();
        if (!card || !card->isActiveAndEnabled() || !card->isActivated()) break;
        co_await engine::NextFrame{};
    }
    while (self && gameObject()->activeInHierarchy() && !positions.empty()) {
        // Also catches a stored index outside the list. After a full pass the order is drawn
        // again: with three spots, indices 0, 1 and 2 are used, then 3 triggers a new shuffle and
        // a return to 0.
        if (positionsIndex < 0 || positionsIndex >= static_cast<int>(positions.size())) {
            Utilities::ShuffleArray(positions);
            positionsIndex = 0;
        }
        // A copy, so the visit keeps its three points even if the list changes during the waits
        // below.
        const HologramPosition spot = positions[positionsIndex++];
        if (!spot.startPosition || !spot.onScreenPosition || !spot.offscreenposition) {
            engine::Log::Warning("HologramProjector '{}': a position lacks one of its three points; skipped",
                                 gameObject()->name);
            // Gives up the frame before trying the next spot; with only incomplete spots the loop
            // would otherwise never yield.
            co_await engine::NextFrame{};
            continue;
        }
        if (deactivateThisWhileInactive) deactivateThisWhileInactive->SetActive(true);
        engine::Transform& t = transform();
        t.SetPosition(spot.startPosition->transform().position());
        // The direction runs from the stop back to the start, so the drone's forward axis points
        // against its flight. The exit below uses the same convention.
        engine::Quat look = engine::Quat::LookRotation(
            spot.startPosition->transform().position() - spot.onScreenPosition->transform().position(),
            engine::Vec3::up());
        CrossFade("HologramProjectorMove");
        co_await MoveTo(spot.onScreenPosition, look);
        if (!self) co_return;
        CrossFade("HologramProjectorMoveToIdle");
        // Each beat waits a second first. With three turns of about 0.45 s, the stay lasts roughly
        // 6.4 seconds.
        for (int beat = 0; beat < 5; ++beat) {
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
            // The visit's beats: turn, signal, turn, turn, signal.
            if (beat == 1 || beat == 4) {
                if (TriggerStandard* fx = wifiFX.get()) fx->Activate();
            } else {
                co_await RotateMe();
                if (!self) co_return;
            }
        }
        // The exit point may have been destroyed during the beats; the next spot then follows
        // without a rest and this visit is not counted.
        if (!spot.offscreenposition) continue;
        look = engine::Quat::LookRotation(
            transform().position() - spot.offscreenposition->transform().position(), engine::Vec3::up());
        CrossFade("HologramProjectorMove");
        co_await MoveTo(spot.offscreenposition, look);
        if (!self) co_return;
        if (deactivateThisWhileInactive) deactivateThisWhileInactive->SetActive(false);
        ++visits;
        // Rests, hidden, for 1 to 20 seconds.
        co_await engine::WaitSeconds{engine::Random::Range(1.0f, 20.0f)};
    }
}

// Steps through the spots in their present order and wraps at the end: with three, 0, 1, 2, then 0
// again.
void HologramProjector::DebugPreviewNextPosition() {
    if (positions.empty()) return;
    debugPosition = debugPosition + 1 < static_cast<int>(positions.size()) ? debugPosition + 1 : 0;
    DebugUpdateCurrentPosition();
}

// Places the drone straight on the spot's stopping point, without flight or turn. An index outside
// the list or a missing point leaves it where it is.
void HologramProjector::DebugUpdateCurrentPosition() {
    if (debugPosition < 0 || debugPosition >= static_cast<int>(positions.size())) return;
    if (engine::SceneObject* p = positions[debugPosition].onScreenPosition.get())
        transform().SetPosition(p->transform().position());
}

VQZ_COMPONENT(HologramProjector, engine::Component) {
    VQZ_FIELDS(r, positions, positionsIndex, deactivateThisWhileInactive, wifiFX, animator,
               doMovementRotation, movementSpeed, debugPosition);
}

}  // namespace game
