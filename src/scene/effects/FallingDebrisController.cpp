// FallingDebrisController: the drop routine and each piece's removal.
#include "scene/effects/FallingDebrisController.h"

#include <algorithm>

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Recycles a fixed set of physics pieces: each is hidden at first, dropped from its recorded pose,
// left to lie, shrunk and hidden again. Awake records the poses and starts the drop routine
// through Activate; every drop then starts its own removal routine. The two are tied together by a
// running drop number stored with the piece, which tells a removal whether its drop is still the
// latest.
void FallingDebrisController::Awake() {
    itemObjects.clear();
    for (const auto& body : itemRigidBodies) {
        if (!body) continue;
        engine::Transform& t = body->transform();
        itemObjects.push_back({body, t.position(), t.rotation()});
        body->gameObject()->SetActive(false);
    }
    nextItem = 0;
    Utilities::ShuffleList(itemObjects);
    Activate();
}

void FallingDebrisController::Activate() {
    active = true;
    if (groundCollider) groundCollider->SetEnabled(true);
    // A routine from an earlier activation that has not yet seen its stop would drop a second stream.
    StopRoutine(dropRoutine);
    if (gameObject()->activeInHierarchy()) dropRoutine = StartRoutine(UpdateItems(), "UpdateItems");
}

void FallingDebrisController::Deactivate() {
    // Only the flag is cleared here; the drop routine ends when it next checks it, which may be
    // after its current pause. Removals do not look at the flag, so pieces already dropped still
    // shrink away.
    active = false;
    if (groundCollider) groundCollider->SetEnabled(false);
}

engine::Routine FallingDebrisController::UpdateItems() {
    engine::Ref<FallingDebrisController> self(this);
    if (itemObjects.empty()) co_return;
    for (;;) {
        if (!self || !gameObject()->activeInHierarchy() || !active) co_return;
        // Shuffling only after a full pass means every entry gets its turn before one comes round
        // again.
        if (nextItem >= static_cast<int>(itemObjects.size())) {
            Utilities::ShuffleList(itemObjects);
            nextItem = 0;
        }
        co_await engine::WaitSeconds{engine::Random::Range(minTime, maxTime)};
        if (!self || !active) co_return;
        ItemObject& item = itemObjects[nextItem];
        if (engine::Rigidbody* body = item.rigidBody.get()) {
            engine::Transform& t = body->transform();
            // Restoring the recorded pose first keeps the random tilts from adding up over
            // repeated drops. Speeds and scale are reset as well, since the last fall left its
            // motion and the removal may have shrunk the piece to zero.
            t.SetPositionAndRotation(item.startPosition, item.startRotation);
            t.Rotate({static_cast<float>(engine::Random::Range(-10, 10)), 0, 0});
            t.Rotate({0, static_cast<float>(engine::Random::Range(-10, 10)), 0});
            body->velocity = {};
            body->angularVelocity = {};
            t.SetLocalScale(engine::Vec3::one());
            body->gameObject()->SetActive(true);
            body->WakeUp();
            item.lastDrop = ++drops;
            StartRoutine(RemoveItemAfterSeconds(item.rigidBody, item.lastDrop));
        }
        ++nextItem;
        co_await engine::NextFrame{};
    }
}

bool FallingDebrisController::IsLatestDrop(const engine::Ref<engine::Rigidbody>& body, int drop) const {
    // The lookup goes by body and not by index, because shuffling moves entries while removals are
    // waiting.
    for (const ItemObject& item : itemObjects)
        if (item.rigidBody == body) return item.lastDrop == drop;
    return false;
}

// A piece dropped again before its removal ran (few pieces, short pauses) belongs to its newer drop: the
// older removal must not shrink or hide it mid-fall.
engine::Routine FallingDebrisController::RemoveItemAfterSeconds(engine::Ref<engine::Rigidbody> body,
                                                                int drop) {
    engine::Ref<FallingDebrisController> self(this);
    co_await engine::WaitSeconds{kLieSeconds};
    for (float shrink = 0.0f; shrink < 1.0f;) {
        // If drop 1 falls at 2 s and drop 3 reuses its piece at 6 s, the removal of drop 1 wakes
        // at about 7 s, finds lastDrop 3 and leaves the piece alone.
        if (!self || !body || !IsLatestDrop(body, drop)) co_return;
        shrink = std::min(1.0f, shrink + static_cast<float>(engine::Time::deltaTime()) / kShrinkSeconds);
        body->transform().SetLocalScale(engine::Vec3::one() * (1.0f - shrink));
        if (shrink < 1.0f) co_await engine::NextFrame{};
    }
    if (self && body && IsLatestDrop(body, drop)) body->gameObject()->SetActive(false);
}

VQZ_COMPONENT(FallingDebrisController, engine::Component) {
    VQZ_FIELDS(r, itemRigidBodies, minTime, maxTime, groundCollider);
}

}  // namespace game
