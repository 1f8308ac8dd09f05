// UITileSwipe: placement over the tile, its sound, and following the tile while shown.
#include "hud/UITileSwipe.h"

#include "board/FieldElement.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hud/ViewFacing.h"

namespace game {

void UITileSwipe::Place(FieldElement* tile) {
    if (engine::Transform* locator = tile->GetLocator())
        transform().SetPosition(locator->position() + offset);
    // A flat caption over the board reads only when it is square to the view.
    if (engine::Camera* eye = ViewCamera()) transform().SetRotation(eye->transform().rotation());
}

void UITileSwipe::ActivateOnFieldElement(FieldElement* fieldElement) {
    if (!fieldElement) return;
    Place(fieldElement);
    if (!sfx.empty()) engine::Audio::PlaySound(sfx, 1.0f);
    TriggerStandard::Activate();
    m_targetFieldElement = fieldElement;
    if (gameObject()->activeInHierarchy()) StartRoutine(FollowRoutine(m_targetFieldElement), "FollowRoutine");
}

engine::Routine UITileSwipe::FollowRoutine(engine::Ref<FieldElement> tile) {
    while (isActivated && tile && tile == m_targetFieldElement) {
        Place(tile.get());
        co_await engine::NextFrame{};
    }
}

}  // namespace game

using game::UITileSwipe;

VQZ_COMPONENT(UITileSwipe, game::TriggerStandard) {
    VQZ_FIELDS(r, sfx, debugDisable);
}
