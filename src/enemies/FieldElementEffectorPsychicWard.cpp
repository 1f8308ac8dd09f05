// FieldElementEffectorPsychicWard: strikes intruders of the target race.
#include "enemies/FieldElementEffectorPsychicWard.h"

#include "board/FieldElementObject.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/BoardObjectView.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"

namespace game {

// Supplies pooled tile effectors that react when a character of targetRace is placed on them.
// GetPsychicWardEffector returns null if spawning fails, and the caller links the result to its
// ward through RegisterParentWard. That link serves both the avatar's reaction and Spares; the
// shock and the status effect work without it.
FieldElementEffectorPsychicWard* FieldElementEffectorPsychicWard::GetPsychicWardEffector() {
    engine::SceneObject* made = SpawnFromPool("Prefabs/FieldElementEffectors/EffectorPsychicWard",
                                              "FieldElementEffectorPsychicWard.GetPsychicWardEffector()");
    auto* effector = made ? made->GetComponent<FieldElementEffectorPsychicWard>() : nullptr;
    if (effector) effector->ResetForReuse();
    return effector;
}

// True only for the ward's own character. With no ward linked, or a null character, nobody is
// spared.
bool FieldElementEffectorPsychicWard::Spares(const CharacterStateControl* character) const {
    const CharacterView* ward = psychicWard.get();
    return ward && character && ward->CharacterLogic() == character;
}

engine::Routine FieldElementEffectorPsychicWard::ObjectAddedToParent(engine::Ref<FieldElementObject> placed) {
    FieldElementObject* object = placed.get();
    CharacterStateControl* character = object && object->AsCharacter() ? object->CharacterLogic() : nullptr;
    if (!character || character->characterRace != targetRace) co_return;
    if (shockFX) shockFX->Activate();
    if (auto* view = dynamic_cast<BoardObjectView*>(psychicWard.get())) view->MutantEnteredEffector();
    PersistentStateControl* holder = character->persistentStateControl.get();
    // Read before the effect is added below, so an effect given here cannot hide its own banner. A
    // character already on fire gets no banner but still takes the effect; one without a holder
    // gets the banner alone.
    if (!holder || !holder->HasEffect(PersistentEffectType::Fire))
        character->ShowBanner(engine::Localization::Get(kSwipeTerm), false);
    if (holder) holder->AddEffectToCharacter(type, true);
}

}  // namespace game

using game::FieldElementEffectorPsychicWard;

VQZ_COMPONENT(FieldElementEffectorPsychicWard, game::FieldElementEffectorPersistentEffect) {
    VQZ_FIELDS(r, targetRace, shockFX, psychicWard);
}
