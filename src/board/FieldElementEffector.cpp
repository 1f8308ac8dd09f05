// FieldElementEffector: base hooks of tile effectors.
#include "board/FieldElementEffector.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Gives tile effectors their defaults: Init binds one to its tile and copies the locator's
// position once, while both routines finish immediately, so a tile awaiting them goes straight on
// to its next effector.
void FieldElementEffector::Init(FieldElement* tile) {
    parentElement = tile;
    if (tile && tile->GetLocator()) transform().SetPosition(tile->GetLocator()->position());
}

engine::Routine FieldElementEffector::ObjectAddedToParent(
    engine::Ref<FieldElementObject> fieldElementObject) {
    co_return;
}

engine::Routine FieldElementEffector::CharacterOnMeTurnBegins(engine::Ref<Character> character) {
    co_return;
}

}  // namespace game

using game::FieldElementEffector;

VQZ_COMPONENT(FieldElementEffector, engine::Component) {}
