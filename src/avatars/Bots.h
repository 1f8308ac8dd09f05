// BombBot, ClawBot, MortarBot and SpiderBot: the small machines' avatars. All four blend a stun pose; the
// bomb and claw bots step tile by tile and vanish at death; the bomb bot re-arms its hop after every tile
// and shows its countdown; the mortar bot locks down to aim, keeps its arc on target and always dies
// explosively; the spider bot shows its drain colour on its window and its triggers.
#pragma once

#include "avatars/StunBlendEnemy.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class MortarBotStateControl;
class MortarStaticBot;

// The bomb and claw bots: a hop from tile to tile, their own damage reaction, gone at death.
class SteppingBot : public StunBlendEnemy {
public:
    engine::Routine MoveToTileRoutine(std::vector<engine::Ref<FieldElement>> movementPath) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;

protected:
    virtual const char* DamageState() const;
    // After the glide onto a tile, before arrival is reported.
    virtual engine::Routine AfterTileStep() { co_return; }
};

class BombBot : public SteppingBot, public BombBotView {
public:
    engine::Ref<TriggerStandard> countDownFX;

    void FireCountDownFX() override;
    int walkRearms() const { return rearms; }

protected:
    const char* DamageState() const override;
    engine::Routine AfterTileStep() override;

private:
    int rearms = 0;
};

class ClawBot : public SteppingBot {};

class MortarBot : public StunBlendEnemy, public MortarBotView {
public:
    engine::Ref<MortarStaticBot> mortarStatic;
    engine::Ref<MortarBotStateControl> mortarBotStateControl;
    bool lockedDown = false;
    engine::Vec3 targetDirection;  // the aimed tile's world position while locked down
    bool dangleInAir = false;

    void Init(CharacterStateControl* controlRef) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    void DangleInAir() override;
    void DangleInAirCancel() override;
    void SpecialCaseUpdatePosition() override;
    MortarStaticBot* BotMortar() override { return mortarStatic.get(); }
    engine::Routine TurnInPlaceMortar(engine::Vec3 position) override;
    engine::Routine KeepTargetInPlaceWhileInAir();

protected:
    void OnStunnedOnBegins() override;
    void OnStunnedOffBegins() override;

private:
    bool LogicSetUpToFire() const;
};

class SpiderBot : public StunBlendEnemy, public SpiderBotView {
public:
    engine::Ref<engine::MeshRenderer> mainMesh;
    engine::Ref<TriggerStandard> triggerDrainColourMelee, triggerDrainColourHealth, triggerDrainColourRanged,
        triggerDrainColourWill, triggerDrainColourAll;
    engine::Ref<TriggerStandard> triggerRepair, hitFX, shootFX0, shootFX1;
    engine::Color windowColorHealth = engine::Color::white(), windowColorRanged = engine::Color::white(),
                  windowColorWill = engine::Color::white(), windowColorMelee = engine::Color::white(),
                  windowColorZeridid = engine::Color::white(), windowColorDefault = engine::Color::white();
    CollectibleType collectibleType = CollectibleType::Health;

    engine::Routine TurnBegins() override;
    // The spider carries no weapon visual to fire its shoot effect, so its attack start does.
    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void SpawnComplete() override;
    void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) override;
    engine::Routine MovementEnd() override;
    void SetDrainMode(CollectibleType colour, bool forceUpdate) override;
    void ShowShootFX();
    void RepairFX();
    engine::Color windowColour() const;

private:
    void FollowLogicColour(bool force);
    void SetWindowColour(engine::Color colour);
};

}  // namespace game
