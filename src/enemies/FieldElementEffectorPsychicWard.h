// FieldElementEffectorPsychicWard: one tile of a psychic ward's square: a character of the target race
// entering it is shocked and takes the ward's status effect, and the ward's avatar reacts.
#pragma once

#include "board/FieldElementEffectorPersistentEffect.h"

namespace game {

class CharacterView;
class PsychicWardStateControl;

class FieldElementEffectorPsychicWard : public FieldElementEffectorPersistentEffect {
public:
    static constexpr const char* kSwipeTerm = "Combat/PsychicWard";

    CharacterRace targetRace = CharacterRace::OUTSIDER;
    engine::Ref<TriggerStandard> shockFX;
    engine::Ref<CharacterView> psychicWard;

    static FieldElementEffectorPsychicWard* GetPsychicWardEffector();
    void RegisterParentWard(CharacterView* ward) { psychicWard = ward; }
    void RoundComplete() override {}
    engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject) override;
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character) override { co_return; }

protected:
    bool Spares(const CharacterStateControl* character) const override;
};

}  // namespace game
