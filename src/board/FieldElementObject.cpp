// FieldElementObject: look direction of standing objects.
#include "board/FieldElementObject.h"

#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

// Records where a standing object looks and, if asked for an instant turn, also rotates its
// transform there; otherwise the transform keeps its rotation and only the stored direction
// changes.
void FieldElementObject::SetRotationFromLookDirection(engine::Vec3 lookDirection, bool instant) {
    currentLookDirection = lookDirection;
    if (instant) transform().SetRotation(engine::Quat::LookRotation(lookDirection, engine::Vec3::up()));
}

}  // namespace game

using game::FieldElementObject;

VQZ_COMPONENT(FieldElementObject, engine::Component) {
    VQZ_FIELDS(r, rotatesWhenMoving, currentLookDirection, isSelected);
}
