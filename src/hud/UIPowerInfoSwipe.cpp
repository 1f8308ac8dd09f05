// UIPowerInfoSwipe: placing the banner over the avatar, sizing it and playing it.
#include "hud/UIPowerInfoSwipe.h"

#include "avatars/Character.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "hud/UIMaster.h"

namespace game {

// Shows a named banner over a character. ActivateOnCharacter stores what is shown, then sets
// scale, text and place before it plays the sound and starts the inherited trigger, so the
// animation begins with the new content. Without a character the banner stays where it last was.
void UIPowerInfoSwipe::ActivateOnCharacter(Character* character, const std::string& nameOfEffect,
                                           bool setSmallSize) {
    shownText = nameOfEffect;
    shownOver = character;
    small = setSmallSize;
    ++shown;
    const engine::Vec3 scale = setSmallSize ? engine::Vec3{0.6f, 0.6f, 0.6f} : engine::Vec3{1, 1, 1};
    if (engine::SceneObject* node = scaleNode.get())
        node->transform().SetLocalScale(scale);
    else
        transform().SetLocalScale(scale);
    if (engine::TextMesh* t = nameOfEffectText.get()) t->text = nameOfEffect;
    if (character) SetPositionFromWorldPosition(character->transform().position() + characterOffset);
    if (!sfx.empty()) engine::Audio::PlaySound(sfx, 1.0f);
    TriggerStandard::Activate();
}

// Goes from world point to main camera viewport to HUD camera plane, since the two cameras see
// different spaces. If the HUD master, its camera or the main camera is absent, the raw point is
// used.
void UIPowerInfoSwipe::SetPositionFromWorldPosition(engine::Vec3 worldPosition) {
    UIMaster* master = UIMaster::instance();
    engine::Camera* main = engine::Camera::main();
    if (master && master->uiCamera && main) {
        transform().SetPosition(
            master->ViewportToUICameraWorldPosition(main->WorldToViewportPoint(worldPosition)));
        return;
    }
    transform().SetPosition(worldPosition);
}

VQZ_COMPONENT(UIPowerInfoSwipe, game::TriggerStandard) {
    VQZ_FIELDS(r, sfx, scaleNode, nameOfEffectText, characterOffset);
}

}  // namespace game
