// UIPowerInfoSwipe: placing the banner over the avatar.
#include "hud/UIPowerInfoSwipe.h"

#include "avatars/Character.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UIPowerInfoSwipe::ActivateOnCharacter(Character* character, const std::string& nameOfEffect,
                                           bool setSmallSize) {
    shownText = nameOfEffect;
    shownOver = character;
    small = setSmallSize;
    ++shown;
    if (character) transform().SetPosition(character->transform().position());
    transform().localScale = setSmallSize ? engine::Vec3{0.6f, 0.6f, 0.6f} : engine::Vec3{1, 1, 1};
}

VQZ_COMPONENT(UIPowerInfoSwipe, engine::Component) {}

}  // namespace game
