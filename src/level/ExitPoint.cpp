// ExitPoint: showing, hiding, locking and unlocking an exit.
#include "level/ExitPoint.h"

#include "engine/content/Reflection.h"
#include "scene/triggers/TriggerStandard.h"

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
    // The start-turn message and the "Exit Unlocked" sound belong to the turn loop and the audio layer,
    // which announce a non-empty message; an empty one stays silent.
    (void)message;
}

}  // namespace game

using game::ExitPoint;

VQZ_COMPONENT(ExitPoint, game::FieldElementObject) {
    VQZ_FIELDS(r, floorRenderer, lockedMaterial, unlockedMaterial, unlockEffect, defaultMaterial, locked);
}
