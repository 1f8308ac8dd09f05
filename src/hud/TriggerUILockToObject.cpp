// TriggerUILockToObject and TriggerPrimaryObjective: following a world object and the objective's text.
#include "hud/TriggerUILockToObject.h"

#include "engine/content/Reflection.h"
#include "engine/render/TextMesh.h"
#include "hud/UILockToWorldTransform.h"

namespace game {

// Ties a trigger's label to a world object for as long as the trigger is active. Both Activate
// forms point the lock at the object before the trigger's own activation runs, and Deactivate lets
// go in the same order. The objective trigger only chooses its text and then takes the same path.
// A missing lock is skipped and the trigger still works.
void TriggerUILockToObject::Activate(engine::SceneObject* lockToThis, engine::Vec3 offset) {
    if (UILockToWorldTransform* lock = uiLockToWorldTransform.get()) lock->Init(lockToThis, offset);
    TriggerStandard::Activate();
}

void TriggerUILockToObject::Activate(engine::SceneObject* lockToThis) {
    if (UILockToWorldTransform* lock = uiLockToWorldTransform.get()) lock->Init(lockToThis);
    TriggerStandard::Activate();
}

void TriggerUILockToObject::Deactivate() {
    if (UILockToWorldTransform* lock = uiLockToWorldTransform.get()) lock->Deactivate();
    TriggerStandard::Deactivate();
}

void TriggerPrimaryObjective::ActivateAndSetText(engine::SceneObject* lockToThis, engine::Vec3 offset,
                                                 const std::string& overrideText) {
    // Written before activation, so the label already has its text when it is shown. The choice is
    // made anew on each call, so an earlier override doesn't linger.
    if (engine::TextMesh* text = textComponent.get())
        text->text = overrideText.empty() ? defaultText : overrideText;
    Activate(lockToThis, offset);
}

}  // namespace game

using game::TriggerPrimaryObjective;
using game::TriggerUILockToObject;

VQZ_COMPONENT(TriggerUILockToObject, game::TriggerStandard) {
    VQZ_FIELDS(r, uiLockToWorldTransform);
}
VQZ_COMPONENT(TriggerPrimaryObjective, game::TriggerUILockToObject) {
    VQZ_FIELDS(r, textComponent, defaultText);
}
