// CameraAnimControl: the battle camera rig: its intro animation, jitter and long shakes during enemy turns.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CameraAnimControl : public engine::Component, public engine::SceneSingleton<CameraAnimControl> {
public:
    float minJitter = 0.01f;
    float maxJitter = 0.03f;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ActivateAnimation(const std::string& name) { lastAnimation = name; }
    void StartJitter() { jitterOn = true; }
    void EndJitter() { jitterOn = false; }
    void PlayLongShakesDuringEnemyTurns(bool turnOn) { longShakesOn = turnOn; }

    bool isJittering() const { return jitterOn; }
    bool longShakesDuringEnemyTurns() const { return longShakesOn; }
    const std::string& animation() const { return lastAnimation; }

private:
    bool jitterOn = false;
    bool longShakesOn = false;
    std::string lastAnimation;
};

}  // namespace game
