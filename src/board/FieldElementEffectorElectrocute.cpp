// FieldElementEffectorElectrocute: the shock of an active electrified tile.
#include "board/FieldElementEffectorElectrocute.h"

#include "board/BoardObjectRules.h"
#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Shocks the character on an electrified tile, on arrival and at the start of its turn, while
// isActive is set. Both hooks go through DamageCharacterOnMe, which looks up the tile's current
// occupant itself. Arrival waits until the damage has run its course, while turn start waits only
// a fixed time.
void FieldElementEffectorElectrocute::Activate() {
    isActive = true;
    if (triggerFX) triggerFX->Activate();
}

void FieldElementEffectorElectrocute::Deactivate() {
    isActive = false;
    if (triggerFX) triggerFX->Deactivate();
}

engine::Routine FieldElementEffectorElectrocute::ObjectAddedToParent(engine::Ref<FieldElementObject> placed) {
    if (placed && placed->AsCharacter()) co_await DamageCharacterOnMe();
}

engine::Routine FieldElementEffectorElectrocute::CharacterOnMeTurnBegins(engine::Ref<Character>) {
    // Started on its own and not awaited, so the turn is held up for kTurnStartWaitSeconds however
    // long the damage takes.
    StartRoutine(DamageCharacterOnMe(), "DamageCharacterOnMe");
    co_await engine::WaitSeconds{kTurnStartWaitSeconds};
}

engine::Routine FieldElementEffectorElectrocute::DamageCharacterOnMe() {
    if (!isActive) co_return;
    FieldElement* tile = parentElement.get();
    FieldElementObject* standing = tile ? tile->GetObject() : nullptr;
    CharacterStateControl* victim =
        standing && standing->AsCharacter() ? standing->CharacterLogic() : nullptr;
    if (!victim) co_return;
    // The effector may be destroyed during the wait below; this reference shows whether damageFX
    // may still be read.
    engine::Ref<FieldElementEffectorElectrocute> self(this);
    engine::RoutineHandle hit = BoardObjectRules::Get().Damage(
        victim, this, transform().position(), BoardObjectRules::Hit{damageApplied, "", false, true, true});
    // Without a valid handle there is nothing to wait for, and the effect plays at once.
    if (hit.Valid()) {
        // Polled, not joined: a damage routine stopped on the way (its character gone) must not strand us.
        engine::WaitUntil done{[hit] { return !hit.IsRunning(); }};
        co_await done;
    }
    if (self && damageFX) damageFX->Activate();
}

}  // namespace game

using game::FieldElementEffectorElectrocute;

VQZ_COMPONENT(FieldElementEffectorElectrocute, game::FieldElementEffector) {
    VQZ_FIELDS(r, damageApplied, isActive, triggerFX, damageFX);
}
