// MoveConfirmation: the registration of the question's answer field.
#include "characters/MoveConfirmation.h"

#include "engine/content/Reflection.h"

using game::MoveConfirmation;

VQZ_COMPONENT(MoveConfirmation, engine::Component) {
    VQZ_FIELDS(r, result);
}
