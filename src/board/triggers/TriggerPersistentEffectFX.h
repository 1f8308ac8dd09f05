// TriggerPersistentEffectFX: a looping effect that follows a character's object (a status effect's flames,
// the changed-sides mark) without being parented to it, so that it stays in the tree of whoever owns it.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class TriggerPersistentEffectFX : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    // Snaps to the object's position and rotation, activates, and follows it at the end of every frame; the
    // effect deactivates itself once the object is gone or inactive.
    void Activate(engine::SceneObject* parentToObject);
    // Stops following, detaches from its parent, deactivates, and destroys its object once every target
    // reports complete. The delay is accepted for the callers' sake; the targets decide when it is over.
    void DeactivateAndDestroy(float delay);
    // Activates where it stands and destroys itself once every target has completed.
    void ActivateThenDestroy();

    void LateUpdate() override;
    engine::SceneObject* following() const { return followTarget.get(); }

private:
    void SnapToTarget();
    engine::Routine DestroyWhenComplete(bool deactivateFirst);

    engine::Ref<engine::SceneObject> followTarget;
    bool destroying = false;
};

}  // namespace game
