// CharacterView: the defaults every view shares, and finding the view on a tile.
#include "characters/CharacterView.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

engine::Transform& CharacterView::preferredAttackTransform() {
    return transform();
}

CharacterStateControl* CharacterView::CharacterLogic() const {
    return characterStateControl.get();
}

CharacterView* CharacterView::On(const FieldElement* tile) {
    return tile ? dynamic_cast<CharacterView*>(tile->GetObject()) : nullptr;
}

}  // namespace game

using game::CharacterView;

VQZ_COMPONENT(CharacterView, game::FieldElementObject) {}
