// FloatyFreak, Gobbler and Elevated: the mutated enemies' avatars. The freak hovers and drifts about on the
// spot between its turns, grows out of a spawn effect in place and draws its blast, energy drain and leech
// beam; the gobbler climbs out of its burrow on every spawn and attacks by its weapon; the elevated human is
// a root-motion figure that leaves root motion free outside its walk and turns toward a target on request.
#pragma once

#include "avatars/EnemyRootMotion.h"
#include "avatars/StunBlendEnemy.h"
#include "board/Gradient.h"
#include "enemies/BotKindViews.h"

namespace engine {
class LineRenderer;
}

namespace game {

class FloatyFreak : public StunBlendEnemy, public FloatyFreakView {
public:
    engine::Ref<TriggerStandard> hitFX, spawnFX;
    engine::Ref<TriggerStandard> leechLineStart, leechLineEnd;
    engine::Ref<engine::LineRenderer> leechLineRenderer;
    Gradient leechLineRendererGradient;

    void Init(CharacterStateControl* controlRef) override;
    void LateUpdate() override;
    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;

    void ShowBlastPower() override;
    void EnergyDrain() override;
    engine::Routine FreakLeechFX(CharacterView* target, float seconds) override {
        return ShowLeechFX(target, seconds);
    }
    bool HasLeechFX() const override { return true; }
    engine::Routine ShowLeechFX(CharacterView* target, float timeToShowFX) override;
    void FaceTarget(CharacterView* target) override;
    void SpinTarget(CharacterView* target) override;

    // Whether the drift turned the freak in the last frame.
    bool driftedLastFrame() const { return drifted; }

private:
    engine::Routine SpinTargetRoutine(engine::Ref<CharacterView> target);
    double driftClockStart = 0.0;
    bool drifted = false;
};

class Gobbler : public StunBlendEnemy {
public:
    engine::Ref<TriggerStandard> bugHole;

    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    int burrowsOut() const { return burrows; }

private:
    int burrows = 0;
};

class Elevated : public EnemyRootMotion, public ElevatedView {
public:
    void AttackInit(CharacterView* attackThisCharacter) override;
    void SpawnComplete() override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
    engine::Routine TurnComplete() override;
    engine::Routine RotateTowards(CharacterView* target) override;
    void SetRotatesWhenMoving(bool on) override { rotatesWhenMoving = on; }
};

}  // namespace game
