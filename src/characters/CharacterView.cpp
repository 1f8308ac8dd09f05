// CharacterView: the defaults every view shares, and finding the view on a tile.
#include "characters/CharacterView.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::Transform& CharacterView::preferredAttackTransform() {
    return transform();
}

CharacterStateControl* CharacterView::CharacterLogic() const {
    return characterStateControl.get();
}

CharacterView* CharacterView::On(const FieldElement* tile) {
    // Asked for many tiles a frame (vision, paths): the engine's cast remembers each class's answer.
    FieldElementObject* standing = tile ? tile->GetObject() : nullptr;
    return standing ? engine::ComponentCast<CharacterView>(standing) : nullptr;
}

}  // namespace game

using game::CharacterView;

VQZ_COMPONENT(CharacterView, game::FieldElementObject) {}
