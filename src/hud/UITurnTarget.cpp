// UITurnTarget: keeps the turn marker over the avatar whose turn it is.
#include "hud/UITurnTarget.h"

#include "avatars/Character.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UITurnTarget::Activate(Character* targetCharacter) {
    currentTarget = targetCharacter;
    gameObject()->SetActive(targetCharacter != nullptr);
    LateUpdate();
}

void UITurnTarget::LateUpdate() {
    if (currentTarget) transform().SetPosition(currentTarget->transform().position());
}

VQZ_COMPONENT(UITurnTarget, engine::Component) {}

}  // namespace game
