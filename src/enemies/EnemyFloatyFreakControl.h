// EnemyFloatyFreakControl: the floaty freak decides its turn at the turn start: with a hostile within two
// tiles it closes in and, with its last action, drains a hostile beside it of life (healing itself by the
// damage) or, when its counter has run out, of its actions; with nobody near it teleports far away and
// screams, a psychic blast around it. It explodes when it dies.
#pragma once

#include <vector>

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

class SpecialPsychicScream;
class TriggerStandard;

namespace freak_detail {
VQZ_ENUM(FloatyFreakBehavior, UNDECIDED = 0, MOVE_AND_ATTACK = 1, TELEPORT_AND_SCREAM = 2)
}

class EnemyFloatyFreakControl : public EnemyStateControl {
public:
    using FloatyFreakBehavior = freak_detail::FloatyFreakBehavior;
    static constexpr int kNearRange = 2;
    static constexpr int kTeleportAwayRange = 5;
    static constexpr int kResistDrawBound = 40;  // a draw 0..39 below the target's vitality resists

    engine::Ref<SpecialPsychicScream> psychicScream;
    engine::Ref<TriggerStandard> explosionFX;
    engine::Ref<TriggerStandard> teleportFXOut;
    engine::Ref<TriggerStandard> teleportFXIn;
    float vampiricAttackScalar = 1.0f;
    int turnsBeforeActionDrain = 3;
    int currentTurnsBeforeActionDrain = 0;
    int initialTurnsBeforeActionDrain = 3;
    FloatyFreakBehavior floatyFreakBehavior = FloatyFreakBehavior::UNDECIDED;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;

    FloatyFreakBehavior DecideBehavior();
    std::vector<CharacterStateControl*> GetHostilesWithinRange(int range);
    // The square test: both the column and the row difference at most `range`.
    static bool FieldElementInRange(const FieldElement* testObject, const FieldElement* fromElement,
                                    int range);

    engine::Routine SpecialAttackLifeDrain(engine::Ref<CharacterStateControl> target);
    engine::Routine SpecialAttackActionDrain(engine::Ref<CharacterStateControl> target);
    engine::Routine PsychicScream();
    engine::Routine Teleport();

    int lifeDrains() const { return lifeDrainCount; }
    int actionDrains() const { return actionDrainCount; }
    int screams() const { return screamCount; }
    int teleports() const { return teleportCount; }

private:
    int lifeDrainCount = 0;
    int actionDrainCount = 0;
    int screamCount = 0;
    int teleportCount = 0;
    void FaceTarget(CharacterStateControl* target);
};

}  // namespace game
