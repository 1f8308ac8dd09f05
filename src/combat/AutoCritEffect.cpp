// AutoCritEffect: the visuals on landing and the end after the carrier's attack.
#include "combat/AutoCritEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string AutoCritEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/AutoCrit");
}

std::string AutoCritEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/NotDefinedEnemiesOnly");
}

// Each visual depends on its own parts: the weapon visual needs a view, an attachment point and
// autoCritFX, the flash a view and activateFX. The sound is played even if both are skipped.
engine::Routine AutoCritEffect::AddedToCharacter(CharacterStateControl* character) {
    CharacterView* view = ViewOf(character);
    if (engine::SceneObject* hand = view ? view->WeaponAttachmentPoint() : nullptr; hand && autoCritFX)
        autoCritFX->Activate(hand);
    if (activateFX && view) {
        // The flash is moved before it is activated, so it starts at the carrier and not where it
        // was last left.
        activateFX->transform().SetPosition(view->transform().position());
        activateFX->Activate();
    }
    PlayApplySound();
    co_return;
}

// Ends the effect without looking at the remaining duration or at who was attacked. The clean-up
// comes last, so no member is touched once the effect has been told to end.
engine::Routine AutoCritEffect::TargetAttackExecuted(CharacterStateControl* character,
                                                     CharacterStateControl*) {
    CleanUpAndDestroy(character);
    co_return;
}

void AutoCritEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, autoCritFX, 0.0f);
}

}  // namespace game

using game::AutoCritEffect;

VQZ_COMPONENT(AutoCritEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, autoCritFX, activateFX);
}
