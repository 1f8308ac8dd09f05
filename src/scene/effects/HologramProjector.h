// HologramProjector: a drone that keeps visiting random spots of the level's surroundings: it flies in from a
// spot's start, turns and signals there, leaves again and rests before the next visit. Decoration only.
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class TriggerStandard;

class HologramProjector : public engine::Component {
public:
    struct HologramPosition {
        engine::Ref<engine::SceneObject> startPosition;      // where a visit begins
        engine::Ref<engine::SceneObject> onScreenPosition;   // where the projector stops and shows itself
        engine::Ref<engine::SceneObject> offscreenposition;  // where it leaves to
    };

    static constexpr float kTurnDegreesPerSecond = 200.0f;

    std::vector<HologramPosition> positions;
    int positionsIndex = 0;
    engine::Ref<engine::SceneObject> deactivateThisWhileInactive;  // shown only while out on a visit
    engine::Ref<TriggerStandard> wifiFX;
    engine::Ref<engine::Animator> animator;
    bool doMovementRotation = true;
    float movementSpeed = 1.0f;  // units per second
    int debugPosition = 0;

    void Start() override;

    void DebugPreviewNextPosition();
    void DebugUpdateCurrentPosition();

    // Counts finished visits (tests and developer tools).
    int visitsCompleted() const { return visits; }

private:
    engine::Routine HologramBehaviour();
    engine::Routine MoveTo(engine::Ref<engine::SceneObject> target, engine::Quat look);
    engine::Routine RotateMe();
    void CrossFade(const char* state);
    int visits = 0;
};

}  // namespace game

VQZ_STRUCT(game::HologramProjector::HologramPosition, startPosition, onScreenPosition, offscreenposition)
