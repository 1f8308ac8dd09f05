// ExitPoint: showing, hiding, locking and unlocking an exit.
#include "board/ExitPoint.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"

namespace game {

void ExitPoint::Hide() {
    if (floorRenderer) floorRenderer->SetEnabled(false);
    if (!locked && unlockEffect) unlockEffect->Deactivate();
}

void ExitPoint::Show() {
    if (floorRenderer) floorRenderer->SetEnabled(true);
    if (!locked && unlockEffect) unlockEffect->Activate();
}

void ExitPoint::Lock() {
    locked = true;
    // The exit's own material copy, unlike the floor pieces' shared looks.
    if (floorRenderer && lockedMaterial)
        floorRenderer->SetSharedMaterial(std::make_shared<engine::Material>(*lockedMaterial));
    if (unlockEffect) unlockEffect->Deactivate();
}

void ExitPoint::Unlock(const std::string& message) {
    locked = false;
    if (floorRenderer && unlockedMaterial)
        floorRenderer->SetSharedMaterial(std::make_shared<engine::Material>(*unlockedMaterial));
    if (unlockEffect) unlockEffect->Activate();
    // Unlocks that come with no announcement (level set-up, story sequences) stay silent.
    if (message.empty()) return;
    unlockAnnouncedEvents.Invoke(message);
    engine::Audio::PlaySound("Exit Unlocked", 1.0f);
}

}  // namespace game

using game::ExitPoint;

VQZ_COMPONENT(ExitPoint, game::FieldElementObject) {
    VQZ_FIELDS(r, floorRenderer, lockedMaterial, unlockedMaterial, unlockEffect, defaultMaterial, locked);
}
