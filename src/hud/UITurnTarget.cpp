// UITurnTarget: naming the avatar whose turn it is.
#include "hud/UITurnTarget.h"

#include "avatars/Character.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionRoundCounter.h"
#include "hud/UITurnListPortraits.h"

namespace game {

// Names the avatar whose turn begins, for a limited stretch of game time. Activate either shows
// the label at once or parks the avatar in pending while the round banner is up, and Update
// retries the parked one until the banner closes. When the time runs out only the label is hidden:
// currentTarget keeps the last avatar until Activate gets null.
void UITurnTarget::Awake() {
    if (engine::SceneObject* l = label.get()) l->SetActive(false);
}

bool UITurnTarget::isShowing() const {
    const engine::SceneObject* l = label.get();
    return l ? l->activeSelf() : static_cast<bool>(currentTarget);
}

void UITurnTarget::Activate(Character* targetCharacter) {
    pending.Reset();
    if (!targetCharacter) {
        currentTarget.Reset();
        Deactivate();
        DeactivateIfActive();
        return;
    }
    // Once the level is decided the request is dropped, not parked, since pending was already
    // cleared above.
    if (HudLevel* level = HudLevel::Current(); level && level->LevelCompletedOrFailed()) return;
    if (const UITransitionRoundCounter* banner = UITransitionRoundCounter::instance();
        banner && banner->isActivated()) {
        pending = targetCharacter;
        return;
    }
    Show(targetCharacter);
}

void UITurnTarget::Show(Character* targetCharacter) {
    currentTarget = targetCharacter;
    Init(targetCharacter->gameObject());
    if (engine::TextMesh* t = nameText.get())
        t->text = UITurnListPortraits::DisplayName(targetCharacter->CharacterLogic());
    if (engine::SceneObject* l = label.get()) l->SetActive(true);
    // Restarting the count gives an avatar named while the label is still up its full showSeconds.
    shownFor = 0.0f;
}

void UITurnTarget::DeactivateIfActive() {
    if (engine::SceneObject* l = label.get(); l && l->activeSelf()) l->SetActive(false);
}

void UITurnTarget::Update() {
    if (Character* waiting = pending.get()) {
        const UITransitionRoundCounter* banner = UITransitionRoundCounter::instance();
        // Activate clears pending first, which is why the avatar was read into a local pointer
        // above.
        if (!banner || !banner->isActivated()) Activate(waiting);
    } else if (pending.WasSet()) {
        pending.Reset();
    }
    engine::SceneObject* l = label.get();
    if (!l || !l->activeSelf()) return;
    // Time counts only while the label is active: with showSeconds 1.5 and frames of 0.5 s, the
    // third counted frame hides it.
    shownFor += static_cast<float>(engine::Time::deltaTime());
    if (shownFor >= showSeconds) l->SetActive(false);
}

void UITurnTarget::LateUpdate() {
    UILockToWorldTransform::LateUpdate();
    engine::SceneObject* l = label.get();
    if (!l || !l->activeSelf()) return;
    if (engine::Camera* cam = engine::Camera::main()) l->transform().SetRotation(cam->transform().rotation());
}

VQZ_COMPONENT(UITurnTarget, UILockToWorldTransform) {
    VQZ_FIELDS(r, label, nameText, showSeconds);
}

}  // namespace game
