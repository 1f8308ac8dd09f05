// ZombieLeech: the leech mutant's avatar. It rises out of the floor on its spawn and, on its turn, tints the
// screen, shows its caption the first time in a level, and drains every target at once through beams that
// scroll for 2.5 s; the damage lands as the beams end. It never turns, and its death just hides it.
#pragma once

#include <vector>

#include "avatars/StunBlendEnemy.h"
#include "board/Gradient.h"
#include "enemies/MutantLeechStateControl.h"

namespace engine {
class LineRenderer;
}

namespace game {

class TriggerPool;
class ZombieLeechMaterial;

class ZombieLeech : public StunBlendEnemy, public LeechView {
public:
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kBeamSeconds = 2.5f;
    // The caption clears itself; one that never does must not hold the enemy turn for ever.
    static constexpr float kCaptionWaitSeconds = 10.0f;

    // The caption has been shown in the running level.
    static bool displayedUIInfo;

    engine::Ref<TriggerPool> impactFXPool;
    engine::Ref<TriggerStandard> spawnFX;
    Gradient lineRendererGradient;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::LineRenderer>> lineFXPool;
    engine::Color leechedFlashFXColor{0.55f, 0.85f, 0.45f, 1.0f};
    engine::Ref<ZombieLeechMaterial> zombieLeechMaterial;

    void Init(CharacterStateControl* controlRef) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    engine::Routine LeechTargets(std::vector<engine::Ref<CharacterStateControl>> targets,
                                 int damage) override;

    // False when the template gave no beam: the drain then still lands, unseen.
    bool hasBeams() const { return lineRenderer.get() != nullptr; }
};

}  // namespace game
