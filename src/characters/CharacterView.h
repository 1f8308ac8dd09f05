// CharacterView: a board character's avatar as the rules see it. The rules tell the view what happened and
// wait for the routines it returns; the view decides nothing. avatars/Character implements it; rules tests
// run with a do-nothing view or none at all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/FieldElementObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class SpecialPower;

class CharacterView : public FieldElementObject {
public:
    using Callback = std::function<void()>;

    // The logic half the view shows; set when the view is bound to it.
    engine::Ref<CharacterStateControl> characterStateControl;
    // Raised first thing when the avatar is killed; powers of the character listen to it.
    engine::Event<> characterKilledEvents;

    // The tile's character is the logic half this view shows.
    CharacterStateControl* CharacterLogic() const override;

    // Binds the view to its logic; called once after the view is created.
    virtual void Init(CharacterStateControl* controlRef) = 0;

    // ---- Turn and spawn. Routines run on the caller and finish when the avatar is done. ----
    virtual engine::Routine TurnBegins() = 0;
    virtual engine::Routine TurnComplete() = 0;
    // Waits for the avatar to settle after an attack, damage or turn-start animation.
    virtual engine::Routine YieldTillIdle() = 0;
    // Faces a character that starts the level already on the board.
    virtual void SetupPreSpawn() = 0;
    // Plays the arrival and calls back once it is done; returns at once.
    virtual void Spawn(Callback callback) = 0;
    virtual void SpawnComplete() = 0;
    // The direction the character faces when it arrives (an enemy spawn tile's FACING); none by default.
    virtual void SetupCustomSpawnDirection(engine::Vec3 direction) {}
    // The next arrival is the short one (all but the last of a batch); nothing for avatars without one.
    virtual void SetQuickSpawn() {}
    virtual engine::Routine DeSpawnRoutine(Callback callback) = 0;
    virtual engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback) = 0;

    // ---- Movement and facing ----
    virtual engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) = 0;
    // Starts the step to the first tile of the path; MoveToTileComplete() holds again on arrival.
    virtual void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) = 0;
    virtual bool MoveToTileComplete() const = 0;
    // Ends the step under way at once (a charge into a hostile takes over).
    virtual void StopMoveToTile() = 0;
    virtual engine::Routine MovementEnd() = 0;
    // Turns in place toward the position; finishes when facing it.
    virtual engine::Routine FacePosition(engine::Vec3 position) = 0;

    // ---- Combat and death ----
    virtual void AttackInit(CharacterView* attackThisCharacter) = 0;
    virtual engine::Routine AttackExecuted(CharacterView* attackThisCharacter) = 0;
    virtual engine::Routine Victory(bool brutal, CharacterView* characterKilled) = 0;
    virtual engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) = 0;
    virtual void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) = 0;
    virtual void ShowShieldHitFX(const std::string& optionalUIInfo) = 0;
    // A shield goes up around the avatar (large or small), with an optional text; nothing by default.
    virtual void ShowShieldActivateFX(const std::string& optionalUIInfo, bool smallSizeFX) {}
    // A power has been activated: the avatar plays the standard effect and the activation animation as the
    // power's flags say.
    virtual void SpecialPowerActivated(SpecialPower* specialPower) {}
    // The power effect (showVFX) and the activation sound and animation (playAnimation).
    virtual void ShowSpecialPowerFX(bool showVFX, bool playAnimation) {}
    // The next turn towards the current look direction goes at the avatar's top speed.
    virtual void SetRotationSpeedMax() {}
    // Avatars with a leech beam show it drawn from the character for that many seconds; the routine ends
    // when the beam does. The rest have none.
    virtual bool HasLeechFX() const { return false; }
    virtual engine::Routine ShowLeechFX(CharacterView* fromCharacter, float seconds) { return {}; }
    // Switches the low-health effect to match the character's health.
    virtual void CheckDamageFX() = 0;
    virtual void SetDamageFX(bool on) = 0;

    // ---- Health bar and floating text ----
    virtual void HealthBarActivate() = 0;
    virtual void HealthBarDeactivate() = 0;
    // Hides the health bar for good and switches the information text off.
    virtual void DeactivateAndDisableUI() = 0;
    // Floating text over the avatar (health changes, effect names).
    virtual void DisplayUIInfo(const std::string& info, bool fixInPlace) = 0;
    // A message that stays over the avatar until hidden, replaced by each new one (a running health
    // count); nothing for an avatar without one.
    virtual void ShowSpecialCaseMessage(const std::string& text) {}
    virtual void HideSpecialCaseMessage() {}
    // The health bar's marks of a swallowed gem and a swallowed justice coin; nothing without a bar.
    virtual void GobbledGem(bool turnOn) {}
    virtual void GobbledJusticeCoin(bool turnOn) {}

    // ---- Status effects ----
    // Into or out of the stunned pose (a stun or a sleep holds it); nothing for an avatar without one.
    virtual void Stunned(bool isStunned) {}
    // Into the dangling pose of a character lifted into the air, and out of it; nothing without one.
    virtual void DangleInAir() {}
    virtual void DangleInAirCancel() {}
    // Into cover for `seconds` at the blend speed, then out again (a shot passes close); only players duck.
    virtual void Duck(float seconds, float blendSpeed) {}
    // A player's walk has ended: it takes cover beside a barrier; placed on a tile: it leaves cover that
    // no barrier gives any more. Nothing for avatars without cover.
    virtual void MovementEndCheckForCover() {}
    virtual void CheckForCancelCover() {}

    // ---- Where effects aim and weapons hang ----
    virtual engine::Transform& preferredAttackTransform();
    virtual engine::SceneObject* WeaponAttachmentPoint() const { return nullptr; }
    // Where head gear hangs; only Seven's avatar has one.
    virtual engine::SceneObject* WeaponAttachmentPointHead() const { return nullptr; }
    // Seven's focus weapon is made for this avatar alone.
    virtual bool IsSevenAvatar() const { return false; }

    // ---- What only some avatars have (IsPlayerAvatar comes from FieldElementObject) ----
    virtual bool IsEnemyAvatar() const { return false; }
    // Stops the body being driven by its animation's motion.
    virtual void StopRootMotion() {}
    // Blends the animation into the idle pose over that many seconds.
    virtual void CrossFadeToIdle(float transitionSeconds) {}

    // The view standing on the tile, or none.
    static CharacterView* On(const FieldElement* tile);
};

}  // namespace game
