// CameraAnimControl: the level camera rig's animation: named animator states (the intro, a strong shake),
// long gentle shakes that start now and then during enemy turns, and an optional per-frame jitter.
#pragma once

#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterStateControl;

class CameraAnimControl : public engine::Component, public engine::SceneSingleton<CameraAnimControl> {
public:
    static constexpr const char* kIdle = "CameraIdle";
    static constexpr const char* kIntro = "CameraIntro";
    static constexpr const char* kShakeStrong = "CameraShakeStrong";
    static constexpr const char* kShakeLongGentle = "CameraShakeLongGentle";

    float minJitter = -0.0035f;
    float maxJitter = 0.0035f;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Start() override;
    void LateUpdate() override;

    // Plays the named state on layer 0 from its start.
    void ActivateAnimation(const std::string& name);
    void StartJitter() { jitterCamera = true; }
    void EndJitter() { jitterCamera = false; }
    // Every call draws a new wait (4, 5 or 6 s) and starts one more watcher.
    void PlayLongShakesDuringEnemyTurns(bool turnOn);

    bool isJittering() const { return jitterCamera; }
    bool longShakesDuringEnemyTurns() const { return playLongShakes; }
    const std::string& animation() const { return lastAnimation; }
    float secondsToNextLongShake() const { return longShakeTimer; }
    engine::Vec3 jitterOffset() const { return currentOffset; }

private:
    engine::Routine Watcher();
    bool EnemyTurnNow() const;
    engine::Ref<engine::Animator> animator;
    bool jitterCamera = false;
    bool playLongShakes = false;
    float longShakeTimer = 0.0f;
    engine::Vec3 currentOffset;
    std::string lastAnimation;
    engine::Ref<CharacterStateControl> current;  // whose turn it is, from the turn loop's events
    // The camera's own dice: drawing from the game's shared source would change the fights' rolls with
    // every shake and jitter.
    std::mt19937 dice{0x5eedu};
    float Uniform(float lo, float hi);
    float DrawLongShakeWait();
};

}  // namespace game
