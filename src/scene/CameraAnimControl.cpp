// CameraAnimControl: playing the rig's states, the jitter and the long-shake watchers.
#include "scene/CameraAnimControl.h"

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

// Shakes the camera rig by playing animator states on request, by adding a random offset to its
// local position, and by starting a long gentle shake during enemy turns. The turn events
// subscribed in Start keep current up to date, and the Watcher routine reads it each frame to
// decide whether to count down, wait or fade back to idle. LateUpdate handles the jitter
// separately and remembers the offset it applied.
void CameraAnimControl::Awake() {
    animator = GetComponent<engine::Animator>();
    currentOffset = {};
    playLongShakes = false;
}

void CameraAnimControl::Start() {
    if (LevelSession* session = LevelSession::instance()) {
        session->turnStartedEvents.Add(this, [this](CharacterStateControl* c) { current = c; });
        session->turnCompletedEvents.Add(this, [this](CharacterStateControl* c) {
            // Clears only the character that is still current, so a completion arriving after the
            // next turn has started does not wipe that turn.
            if (current.get() == c) current.Reset();
        });
    }
}

void CameraAnimControl::ActivateAnimation(const std::string& name) {
    lastAnimation = name;
    if (engine::Animator* a = animator.get()) a->Play(name, 0, 0.0f);
}

void CameraAnimControl::LateUpdate() {
    if (!jitterCamera) {
        // Once jitter is turned off the leftover offset is removed a single time; zeroing it keeps
        // later frames from moving the rig.
        if (currentOffset != engine::Vec3{}) {
            transform().SetLocalPosition(transform().localPosition() - currentOffset);
            currentOffset = {};
        }
        return;
    }
    // The last frame's offset comes off first, so the rig shakes about its pose instead of drifting away.
    const engine::Vec3 offset{Uniform(minJitter, maxJitter), Uniform(minJitter, maxJitter), 0.0f};
    // From x 5.0, an offset of 0.1 gives 5.1; a following offset of -0.2 gives 4.8, not 4.9.
    transform().SetLocalPosition(transform().localPosition() - currentOffset + offset);
    currentOffset = offset;
}

float CameraAnimControl::Uniform(float lo, float hi) {
    // The distribution requires lo <= hi, so an empty or reversed range yields lo.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(dice);
}

float CameraAnimControl::DrawLongShakeWait() {
    // A whole number of seconds: 4, 5 or 6.
    return static_cast<float>(std::uniform_int_distribution<int>(4, 6)(dice));
}

void CameraAnimControl::PlayLongShakesDuringEnemyTurns(bool turnOn) {
    playLongShakes = turnOn;
    longShakeTimer = DrawLongShakeWait();
    // Also reached when turning off: the routine sees the flag and ends at its first step. On an
    // inactive object only the flag and timer change.
    if (gameObject()->activeInHierarchy()) StartRoutine(Watcher(), "LongShakes");
}

bool CameraAnimControl::EnemyTurnNow() const {
    // With no current character the cast yields null, so this is false between turns.
    return dynamic_cast<EnemyStateControl*>(current.get()) != nullptr;
}

engine::Routine CameraAnimControl::Watcher() {
    for (;;) {
        if (!playLongShakes) co_return;
        engine::Animator* a = animator.get();
        const bool shaking = a && a->GetCurrentAnimatorStateInfo(0).IsName(kShakeLongGentle);
        if (!EnemyTurnNow()) {
            // Skipped during a transition, as otherwise the half-second fade would be started anew
            // each frame.
            if (shaking && !a->IsInTransition(0)) a->CrossFade(kIdle, 0.5f, 0);
            // Redrawn every frame outside enemy turns, so each enemy turn begins with a full wait.
            longShakeTimer = DrawLongShakeWait();
        } else if (shaking) {
            // Renewed while the shake plays, so the next wait counts from its end.
            longShakeTimer = DrawLongShakeWait();
        } else {
            longShakeTimer -= static_cast<float>(engine::Time::deltaTime());
            if (longShakeTimer <= 0.0f) {
                lastAnimation = kShakeLongGentle;
                if (a) a->Play(kShakeLongGentle, 0, 0.0f);
            }
        }
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(CameraAnimControl, engine::Component) {
    VQZ_FIELDS(r, minJitter, maxJitter);
}

}  // namespace game
