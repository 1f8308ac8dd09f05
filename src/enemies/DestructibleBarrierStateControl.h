// DestructibleBarrierStateControl: the logic of a destructible board object and the base of that family:
// an idle turn, and a destruction that blasts the square around it, drops pickups, hands a heart or a
// justice coin to the player who broke it and may leave a tile effect behind.
#pragma once

#include "board/PersistentEffectType.h"
#include "characters/CharacterStateControl.h"

namespace game {

class FieldElement;
class PlayerStateControl;
class TriggerStandard;

class DestructibleBarrierStateControl : public CharacterStateControl {
public:
    static constexpr float kEffectsShowSeconds = 1.5f;
    // A projectile from this close (a neighbouring tile, diagonals included) hands the drops over.
    static constexpr float kHandOverDistance = 1.5f;

    engine::Ref<TriggerStandard> killedFX;
    bool isPowerTarget = false;
    int splashDamage = 5;
    int splashDamageRange = 1;
    bool enemyOwned = false;
    bool spawnHeartOnDestruction = true;
    int numJusticeCoinsOnDestruction = 0;
    bool pickupAutoCollected = false;
    PersistentEffectType addEffectorOnDestruction = PersistentEffectType::Undefined;
    int effectorDuration = -1;

    void Init(FieldElement* spawnFieldElement) override;
    float endPhaseDelayTime() const override { return 0.0f; }
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using CharacterStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    // A board object takes no side: it is nobody's enemy by its own choice.
    bool IsHostile(CharacterStateControl* other) override { return false; }

    bool volumeDamageApplied() const { return volumeDamageCalculated; }
    bool difficultyIsEasy() const { return gameIsEasy; }
    // The player character that gets the drops in hand for this blow, or none.
    PlayerStateControl* DecideReceiver(engine::Component* killerIfKnown, engine::Vec3 positionOfKiller) const;
    // The idle turn of every board object, those that do not derive from this class included.
    static engine::Routine IdleTurn(CharacterStateControl& self);

protected:
    struct Blast {
        int amount = 0;
        int halfWidth = 1;
        bool turnTowardsSource = true;
        bool useArmour = true;
        bool showDamageAnimations = true;
        // Only characters of this race are hit; none hits everyone.
        std::optional<CharacterRace> onlyRace;
    };
    // Deals the blast once: false when it had already been dealt.
    bool DealBlastOnce(const Blast& blast);
    void FireKilledFX();
    void RollKillDrop();

    bool volumeDamageCalculated = false;
    bool gameIsEasy = false;
};

}  // namespace game
