// ReactorPole: the field's line between two poles, the crystal and the damage flash.
#include "avatars/ReactorPole.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

// Draws the field from this pole's anchor to the other's, switches the crystal and fires the
// damage light, skipping whichever reference is unset; a null target hides the line.
void ReactorPole::ShowElectricLine(ReactorPoleView* to) {
    engine::LineRenderer* line = electricLine.get();
    if (!line) return;
    engine::SceneObject* end = to ? to->HealthBarAnchor() : nullptr;
    line->gameObject()->SetActive(end != nullptr);
    if (!end) return;
    line->useWorldSpace = true;
    // Both ends are world positions read once, so the line follows a moved anchor only at the next
    // call.
    line->SetPositions({HealthBarAnchor()->transform().position(), end->transform().position()});
}

void ReactorPole::SetCrystalLit(bool lit) {
    if (engine::SceneObject* crystal = crystalLit.get()) crystal->SetActive(lit);
}

void ReactorPole::FireDamageFX() {
    if (TriggerStandard* fx = damageFXLight.get()) fx->Activate();
}

}  // namespace game

using game::ReactorPole;

VQZ_COMPONENT(ReactorPole, game::DestructibleBarrier) {
    VQZ_FIELDS(r, electricLine, crystalLit);
}
