// EnemyTurnSpeedControl: while it is not a hero's turn, holding the pointer button or "Submit" runs the
// game faster and shows the fast-forward banner; letting go, the level's end or a conversation brings
// normal speed back. Switched on and off in the options.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class EnemyTurnSpeedControl : public engine::Component, public engine::SceneSingleton<EnemyTurnSpeedControl> {
public:
    float fastSpeedScale = 3.0f;
    // Read from the stored device setting when the level starts; the options screen sets it directly.
    bool isFeatureEnabled = false;

    static EnemyTurnSpeedControl* instance() {
        return engine::SceneSingleton<EnemyTurnSpeedControl>::instance();
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Start() override;
    void Update() override;

    void SetIsEnabled(bool on) { isFeatureEnabled = on; }
    void Fast();
    void Reset();

    // Whether a press now may start the fast-forward: not paused, someone other than a hero is acting,
    // no conversation plays and the level is not decided.
    static bool EnemyTurnRunning();
};

}  // namespace game
