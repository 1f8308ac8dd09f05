// Gangster, GangsterGhostThug and GhostSniper: the jackal gang's avatar (one of its head gear shown), the
// ghost thug's (random hair, eyes and beard) and the ghost sniper's, with its aimed stance and its watch that
// keeps it turned toward the nearest hostile in range.
#pragma once

#include <vector>

#include "avatars/EnemyRootMotion.h"
#include "enemies/EnemyKindViews.h"

namespace game {

class Gangster : public EnemyRootMotion, public GangsterView {
public:
    std::vector<engine::Ref<engine::SceneObject>> headGear;

    int ROTATION_SPEED_MIN() const override { return 5; }
    int ROTATION_SPEED_MAX() const override { return 7; }
    void Init(CharacterStateControl* controlRef) override;
    void SetHeadType(int headType) override;
    engine::Routine DeSpawnRoutine(Callback callback) override;
};

class GangsterGhostThug : public EnemyRootMotion {
public:
    bool randomiseAppearance = true;
    std::vector<engine::Ref<engine::SceneObject>> hairOptions, eyeOptions, beardOptions;

    int ROTATION_SPEED_MIN() const override { return 5; }
    int ROTATION_SPEED_MAX() const override { return 7; }
    void Init(CharacterStateControl* controlRef) override;
};

class GhostSniper : public GangsterGhostThug, public GhostSniperView {
public:
    static constexpr float kWatchStartDot = 0.85f;
    static constexpr float kWatchStopDot = 0.95f;
    static constexpr float kAvatarWatchTurnSeconds = 3.0f;

    bool facePlayer = false;
    bool isSniping = false;

    engine::Routine SniperMode(float snipeRange) override;
    engine::Routine NormalMode() override;
    void FacePlayer(float sniperRange) override;
    void StopFacePlayer() override { facePlayer = false; }
    bool KeepFacingPlayer() const;
    // Watch turns that did not finish within their bound (each snapped and logged once).
    int watchTurnsCutShort() const { return cutShort; }

private:
    engine::Routine FacePlayerRoutine(float sniperRange);
    engine::Routine RampSniperState(float to);
    int cutShort = 0;
};

}  // namespace game
