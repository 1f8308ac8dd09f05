// Malady: the console screen, the turn toward it and the chaos shield's effects.
#include "avatars/Malady.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Vec3;

// Plays a screen effect and a shield effect and turns the avatar toward the screen. Spawn shuts a
// screen effect that is still active before the base spawn starts. Each effect is optional and is
// skipped when not set.
void Malady::Spawn(Callback callback) {
    if (specialScreenFX && specialScreenFX->isActivated) specialScreenFX->Deactivate();
    EnemyRootMotion::Spawn(std::move(callback));
}

void Malady::ActivateSpecialScreen() {
    if (specialScreenFX) specialScreenFX->Activate();
    engine::Audio::PlaySound("MaladyConsoleHack");
}

void Malady::DeactivateSpecialScreen() {
    if (specialScreenFX) specialScreenFX->Deactivate();
}

Vec3 Malady::ScreenDirection() const {
    const Vec3 here = const_cast<Malady*>(this)->transform().position();
    // With no main camera the choice falls to the second direction, the same as for the upper half
    // of the view.
    if (engine::Camera* camera = engine::Camera::main();
        camera && camera->WorldToViewportPoint(here).y < 0.5f)
        return Vec3(-1, 0, 1).normalized();
    return Vec3(1, 0, -1).normalized();
}

engine::Routine Malady::FaceScreenForSpecialPower() {
    engine::Ref<Malady> self(this);
    const Vec3 dir = ScreenDirection();
    // The avatar is Free only for the length of the turn; Guided comes back once TurnOnTheSpot has
    // finished, so await this routine before starting what follows.
    rootMotionState = RootMotionState::Free;
    rotationSpeed = 0.0f;
    co_await TurnOnTheSpot(dir, kFacingDot, kFacingDot, 0.05f);
    if (!self) co_return;
    rootMotionState = RootMotionState::Guided;
}

void Malady::ChaosShieldFXActivate() {
    if (shieldFXActivate) shieldFXActivate->Activate();
    if (shieldFXIdle) shieldFXIdle->Activate();
}

void Malady::ChaosShieldFXDeactivate() {
    // Ends the idle effect that ChaosShieldFXActivate started, then plays the closing one.
    if (shieldFXIdle) shieldFXIdle->Deactivate();
    if (shieldFXDeactivate) shieldFXDeactivate->Activate();
}

}  // namespace game

using game::Malady;

VQZ_COMPONENT(Malady, game::EnemyRootMotion) {
    VQZ_FIELDS(r, specialScreenFX, shieldFXActivate, shieldFXIdle, shieldFXDeactivate);
    r.Operation("ActivateSpecialScreen", &Malady::ActivateSpecialScreen);
    r.Operation("DeactivateSpecialScreen", &Malady::DeactivateSpecialScreen);
}
