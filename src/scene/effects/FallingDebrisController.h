// FallingDebrisController: drops loose physics pieces one at a time at random intervals, each shrinking away
// after it has lain a while, until the level switches it off. Decoration only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class FallingDebrisController : public engine::Component {
public:
    struct ItemObject {
        engine::Ref<engine::Rigidbody> rigidBody;
        engine::Vec3 startPosition;
        engine::Quat startRotation;
        int lastDrop = 0;  // the drop whose removal may still hide the piece
    };
    static constexpr float kLieSeconds = 5.0f;
    static constexpr float kShrinkSeconds = 1.0f;

    std::vector<engine::Ref<engine::Rigidbody>> itemRigidBodies;
    float minTime = 2.0f, maxTime = 10.0f;         // seconds of the pause before each drop
    engine::Ref<engine::Collider> groundCollider;  // the floor the pieces land on; on only while active

    void Awake() override;
    void Activate();
    void Deactivate();
    bool isActive() const { return active; }
    int itemIndex() const { return nextItem; }
    int dropped() const { return drops; }

private:
    engine::Routine UpdateItems();
    engine::Routine RemoveItemAfterSeconds(engine::Ref<engine::Rigidbody> body, int drop);
    bool IsLatestDrop(const engine::Ref<engine::Rigidbody>& body, int drop) const;
    std::vector<ItemObject> itemObjects;
    int nextItem = 0;
    int drops = 0;
    bool active = false;
    engine::RoutineHandle dropRoutine;
};

}  // namespace game
