// ZombieBombStateControl: the zombie bomber walks up beside a hostile without ever striking; after such a
// walk it shows its warning (ready pose, range on the board, a growl, facing its victim), and when a hostile
// is still beside it at the start of its next turn it blows up the square around it, turning the square's
// collectibles to zeridid, and dies. A stun drops the warning.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class TriggerStandard;

// What the bomber asks of its avatar: where its base-layer animation stands, and a turn toward a point.
class ZombieBombView {
public:
    virtual ~ZombieBombView() = default;
    virtual bool BaseLayerStateIs(const char* state) const = 0;
    virtual bool BaseLayerInTransition() const = 0;
    // Turns (over the next frames, at top speed) to look from the avatar toward the position.
    virtual void TurnToLookAt(engine::Vec3 position) = 0;
};

class ZombieBombStateControl : public EnemyStateControl {
public:
    // An avatar that never reaches or leaves its "Attack" state must not hold the enemy turn for ever.
    static constexpr float kAttackStateWaitSeconds = 5.0f;

    engine::Ref<TriggerStandard> explosionFX;
    int damage = 50;
    bool didMoveThisTurn = false;
    bool hasMovedAfterSpawn = false;

    bool showingExplodeWarning() const { return warningOn; }
    void setShowingExplodeWarning(bool on) { warningOn = on; }

    void Init(FieldElement* spawnFieldElement) override;
    void TakeTurn(std::function<void()> turnCompletedCallback) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                        std::vector<OverwatchAction>& actions) override;
    void SetCharacterFieldElement(FieldElement* fieldElement) override;
    // The ordinary move, stopping beside a character instead of on it.
    void CreateMovementPath() override;

    bool IsNextToHostile();
    void UpdateWarningMode(bool nextToHostile, bool turnLOSOff);
    void StunStateChanged() { UpdateWarningMode(IsNextToHostile(), true); }
    void FaceNearestHostile();
    engine::Routine ExplodeMe();

private:
    bool IsStunned() const;

    bool warningOn = false;
};

}  // namespace game
