// FieldElementEffector: the base of tile effectors, objects attached to one tile that act on whatever is
// placed on it or begins its turn on it. The tile calls these hooks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Character;
class FieldElement;
class FieldElementObject;

class FieldElementEffector : public engine::Component {
public:
    engine::Ref<FieldElement> parentElement;

    // Binds the effector to its tile and moves it to the tile's locator.
    virtual void Init(FieldElement* tile);
    virtual void RoundComplete() {}
    // The tile waits for this routine before the next effector's.
    virtual engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject);
    virtual void ObjectRemovedFromParent(FieldElementObject* fieldElementObject) {}
    virtual engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character);
    virtual void CharacterOnMeTurnComplete(Character* character) {}
    virtual void CleanupAndDestroy() {}
};

}  // namespace game
