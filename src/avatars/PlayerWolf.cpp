// PlayerWolf: the pad's growth and shrinking; a newer change stops the older one at its next frame.
#include "avatars/PlayerWolf.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

// Two animation events flip one flag, and each starts a routine that scales the pad between
// nothing and its full size. Init reads that full size from the template before either routine can
// use it, then hides the pad. Both loops test the flag before every step, so flipping it ends the
// opposite routine without a stop call.
void PlayerWolf::Init(CharacterStateControl* controlRef) {
    Player::Init(controlRef);
    if (!wolfPad) return;
    wolfPadDefaultSize = wolfPad->transform().localScale();
    wolfPad->SetActive(false);
}

void PlayerWolf::WolfPadActivate() {
    wolfPadActive = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(ScalePadUp(), "ScalePadUp");
}

void PlayerWolf::WolfPadDeactivate() {
    // A repeated event ends here, so a pad that is already shrinking does not jump back to full
    // size.
    if (!wolfPadActive) return;
    wolfPadActive = false;
    if (gameObject()->activeInHierarchy()) StartRoutine(ScalePadDown(), "ScalePadDown");
}

engine::Routine PlayerWolf::ScalePadUp() {
    engine::Ref<PlayerWolf> self(this);
    if (!wolfPad) co_return;
    wolfPad->SetActive(true);
    wolfPad->layer = gameObject()->layer;
    wolfPad->transform().SetLocalScale(Vec3::zero());
    float lerp = 0.0f;
    while (self && wolfPad && lerp < 1.0f && wolfPadActive) {
        // At 5 a second the change takes 0.2 s: a 0.05 s frame adds 0.25, so four of them reach 1.
        lerp = std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) * kPadScaleSpeed, 0.0f, 1.0f);
        wolfPad->transform().SetLocalScale(Vec3::Lerp(Vec3::zero(), wolfPadDefaultSize, lerp));
        co_await engine::NextFrame{};
    }
}

engine::Routine PlayerWolf::ScalePadDown() {
    engine::Ref<PlayerWolf> self(this);
    float lerp = 0.0f;
    while (self && wolfPad && lerp < 1.0f && !wolfPadActive) {
        lerp = std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) * kPadScaleSpeed, 0.0f, 1.0f);
        wolfPad->transform().SetLocalScale(Vec3::Lerp(wolfPadDefaultSize, Vec3::zero(), lerp));
        co_await engine::NextFrame{};
    }
    // The loop also ends when a new activation overtakes it, and hiding the pad then would blank
    // the one that is growing.
    if (self && wolfPad && !wolfPadActive) wolfPad->SetActive(false);
}

}  // namespace game

using game::PlayerWolf;

VQZ_COMPONENT(PlayerWolf, game::Player) {
    VQZ_FIELDS(r, wolfPad);
    r.Operation("WolfPadActivate", &PlayerWolf::WolfPadActivate);
    r.Operation("WolfPadDeactivate", &PlayerWolf::WolfPadDeactivate);
}
