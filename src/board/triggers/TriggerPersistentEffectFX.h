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

    // The object followed; set by Activate(object).
    engine::Ref<engine::SceneObject> parentObject;

    // Snaps to the object's position and rotation, activates, and follows it at the end of every frame; the
    // effect deactivates itself once the object is gone or inactive (at once when it already is).
    void Activate(engine::SceneObject* parentToObject);
    // Detaches from its parent so it outlives the effect that owned it, deactivates (which ends the
    // following), and destroys its object the first time every target reports complete. The delay is accepted
    // for the callers' sake; the targets decide when it is over.
    void DeactivateAndDestroy(float delayBeforeDestroy);
    // The one-shot form: activates where it stands and removes itself once that activation has completed.
    void ActivateThenDestroy();

    engine::SceneObject* following() const { return parentObject.get(); }

private:
    // True when the followed object is missing or inactive; the effect then deactivates itself.
    bool LetGoIfParentGone();
    engine::Routine FollowParent();
    engine::Routine DestroyWhenComplete();
    engine::Routine DestroyAfterActivation(int stepsBefore);
};

}  // namespace game
