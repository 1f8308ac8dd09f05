// UITurnTarget: keeps the turn marker over the avatar whose turn it is.
#include "hud/UITurnTarget.h"

#include "avatars/Character.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UITurnTarget::Activate(Character* targetCharacter) {
    currentTarget = targetCharacter;
    gameObject()->SetActive(targetCharacter != nullptr);
    if (targetCharacter)
        Init(targetCharacter->gameObject());
    else
        Deactivate();
}

VQZ_COMPONENT(UITurnTarget, UILockToWorldTransform) {}

}  // namespace game
