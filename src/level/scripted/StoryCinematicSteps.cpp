// The shared cinematic steps: trigger, departure, shake and explosion.
#include "level/scripted/StoryCinematicSteps.h"

#include "avatars/Character.h"
#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/BossPattern.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/CollectibleStaticMeshControl.h"
#include "items/PickupControl.h"
#include "scene/CameraAnimControl.h"
#include "scripting/StoryBlocks.h"

namespace game::story_steps {

namespace {
// One name for both the start in PowerCoreShake and the stop in PowerCoreExplodes, which must
// match for the crackle to end.
constexpr const char* kCrackle = "PowerCore_Exposed_Electricity";
}

std::vector<engine::Ref<PlayerStateControl>> Party() {
    return TurnListOf<PlayerStateControl>();
}

// Takes about eleven seconds in all: one for the gesture, then kCoreShakeSeconds. The reference is
// held by value, so it stays valid across the waits.
engine::Routine PowerCoreShake(engine::Ref<Character> gesturer) {
    // The gesture is optional; without a gesturer or animator the timing is unchanged.
    if (gesturer && gesturer->animator) gesturer->animator->CrossFadeInFixedTime("Special", 0.05f);
    co_await engine::WaitSeconds{1.0f};
    story::SceneTrigger();
    if (CameraAnimControl* camera = CameraAnimControl::instance()) {
        camera->ActivateAnimation("CameraShakeStrong");
        camera->StartJitter();
    }
    engine::Audio::PlaySound(kCrackle);
    co_await engine::WaitSeconds{kCoreShakeSeconds};
}

// Runs at once, without waiting, so a cinematic that leaves time for the blast must wait itself.
// It belongs after PowerCoreShake, whose crackle it silences before the explosion sounds.
void PowerCoreExplodes() {
    if (PickupControl* pickups = PickupControl::instance()) pickups->ClearAllPickupsImmediately();
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (env->collectibleStaticMesh) env->collectibleStaticMesh->gameObject()->SetActive(false);
    engine::Audio::StopAllOfSound(kCrackle);
    engine::Audio::PlaySound("PowerCore_Explodes");
}

}  // namespace game::story_steps
