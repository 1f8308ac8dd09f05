// Mad Dog's two forms: their timers, the concentrate fire of his thugs, the laser eye, skull cannon and
// vomit, the zeridid heal, the kill report at his floor and the despawn.
#include "enemies/EnemyMadDogControl.h"

#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "combat/WeaponRanged.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

namespace {
constexpr const char* kConcentrateFireTerm = "Power/Name/ConcentrateFire";
// Shared by the story form's laser eye and the boss form's skull cannon, so changing it alters
// both captions.
constexpr const char* kSkullGunTerm = "Power/Name/SkullGun";
constexpr const char* kVomitTerm = "Power/Name/ZerididVomit";

// Gives null when there is no character or no model. The boss form's projectile code then fires
// from the model position instead.
engine::SceneObject* AttackPoint(CharacterStateControl* c) {
    return c && c->characterModelRef ? c->characterModelRef->preferredAttackTransform().gameObject()
                                     : nullptr;
}
}  // namespace

// ---- Shared ----

engine::Routine MadDogShared::StartPhaseCoroutine() {
    didMeleeAttack = false;
    --turnsBeforeLaserEye;
    --turnsBeforeVomit;
    --turnsBeforeConcentrateFire;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// The number is shown only if he is below his maximum, and that test has to come before the heal,
// which may fill him up. The point is counted and the heal requested either way.
void MadDogShared::ZerididCollected(Collectible* collectible) {
    ++roundZerididPoints;
    if (currHealth < currMaxHealth() && characterModelRef)
        characterModelRef->DisplayUIInfo(HealthText::Of(zerididTileHealAmount), false);
    ModifyHealth(zerididTileHealAmount, true);
}

void MadDogShared::OnReachedMinimumHealth() {
    // Every later hit lands here again; the kill is reported once.
    if (reportedKilled) return;
    // The flag goes up before the session is told, so a call that leads back here during the
    // report returns at once.
    reportedKilled = true;
    if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(this, true);
}

// Without a field or a tile the answer is 0, which the turn code reads as nobody close by.
// Characters already in the Killed state are not counted, though they may still stand on a tile.
int MadDogShared::GetNumAdjacentEnemies() {
    GameField* field = GameField::instance();
    if (!field || !characterFieldElement) return 0;
    int count = 0;
    for (FieldElement* tile : field->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && c->state != State::Killed && IsHostile(c)) ++count;
    }
    return count;
}

// Rebuilds thugs from the other enemies in the turn list that carry a ranged weapon and have one
// of the configured types; an empty type list therefore never allows the power. The list is filled
// even when the answer is false, so it means something only after a true result.
bool MadDogShared::CheckConcentrateFireAndBuildTargetList() {
    thugs.clear();
    for (CharacterStateControl* c : TurnList()) {
        auto* enemy = dynamic_cast<EnemyStateControl*>(c);
        if (!enemy || enemy == this || !enemy->weapon || !dynamic_cast<WeaponRanged*>(enemy->weapon.get()))
            continue;
        bool ofType = false;
        for (CharacterType type : concentrateFireTypes) ofType = ofType || type == enemy->characterType;
        if (ofType) thugs.emplace_back(enemy);
    }
    if (thugs.size() < 2) return false;
    int seeing = 0;
    // Two thugs must each see a hostile. With three thugs of which one sees somebody, seeing is 1
    // and the power is refused; with two it goes ahead. The blind third stays in the list and is
    // skipped when the orders are given.
    for (const auto& thug : thugs)
        if (thug->characterVision && thug->characterVision->AnyHostileInRange()) ++seeing;
    return seeing > 1;
}

// Expects thugs to have been filled just before by CheckConcentrateFireAndBuildTargetList(). He
// shows the caption, turns to the closest foe, rallies, and then sends the thugs to shoot one
// after another.
engine::Routine MadDogShared::ConcentrateFire() {
    engine::Ref<MadDogShared> self(this);
    used.push_back("ConcentrateFire");
    CaptionTermUpper(this, kConcentrateFireTerm);
    co_await engine::WaitSeconds{kConcentrateCaptionWait};
    if (!self) co_return;
    if (CharacterStateControl* foe = characterVision ? characterVision->ClosestHostileAny() : nullptr;
        foe && characterModelRef) {
        engine::Vec3 look = ModelPosition(foe) - ModelPosition(this);
        look.y = 0.0f;
        // The height is removed so he does not tilt, and a zero-length direction is skipped
        // because it cannot be normalized.
        if (look.sqrMagnitude() > 0.0f) characterModelRef->transform().SetForward(look.normalized());
        characterModelRef->SetRotationSpeedMax();
    }
    CrossFadeAvatar(this, "Special", 0.02f);
    engine::Audio::PlaySound("ThugGhostLtRally");
    if (concentrateFireFX && characterModelRef) {
        concentrateFireFX->transform().SetPosition(characterModelRef->preferredAttackTransform().position());
        concentrateFireFX->Activate();
    }
    co_await engine::WaitSeconds{kConcentrateRallyWait};
    if (!self) co_return;
    // The loop works on a copy because it waits between orders, and a change to the member list in
    // that time would upset the iteration.
    const std::vector<engine::Ref<EnemyStateControl>> ordered = thugs;
    for (size_t i = 0; i < ordered.size(); ++i) {
        engine::Ref<EnemyStateControl> thug = ordered[i];
        // Conditions are checked again for each thug at its turn to fire, since earlier shots and
        // waits may have killed or disabled it after the list was built.
        if (!thug || !thug->IsAlive() || !MayAttack(thug.get()) || !thug->characterVision) continue;
        CharacterStateControl* target = thug->characterVision->ClosestHostileInRange();
        if (!target) continue;
        if (i == 0) engine::Audio::PlaySound("ThugGhostAck");
        // The shot runs as its own routine, so the next order goes out after kThugOrderGap even if
        // this attack is still playing.
        StartRoutine(GetThugToAttackTarget(thug, target->characterModelRef), "ConcentrateFireShot");
        co_await engine::WaitSeconds{kThugOrderGap};
        if (!self) co_return;
    }
    thugs.clear();
    co_await engine::WaitSeconds{kConcentrateTailWait};
}

// Drives the thug's view and weapon directly instead of going through its attack action, so no
// action is taken from the thug here. The weapon is prepared before the wait, and the attack is
// carried out only if Mad Dog, the thug and the target's model all still exist.
engine::Routine MadDogShared::GetThugToAttackTarget(engine::Ref<EnemyStateControl> thug,
                                                    engine::Ref<CharacterView> attackThisCharacter) {
    engine::Ref<MadDogShared> self(this);
    if (!thug || !attackThisCharacter) co_return;
    CharacterStateControl* target = attackThisCharacter->characterStateControl.get();
    if (thug->characterModelRef) thug->characterModelRef->AttackInit(attackThisCharacter.get());
    if (thug->weapon && target)
        thug->weapon->CharacterAttackInit(target, thug->weapon->GetWeaponAttackStrength(), "");
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self || !thug || !attackThisCharacter) co_return;
    if (engine::Ref<CharacterView> model = thug->characterModelRef)
        co_await model->AttackExecuted(attackThisCharacter.get());
}

// The search needs a variable for the distance found, which is not used further. Without vision
// the result is null, which callers treat as no target.
CharacterStateControl* MadDogShared::ClosestHostileWithin(float range) {
    if (!characterVision) return nullptr;
    float distance = 0.0f;
    return characterVision->ClosestHostileInRange(distance, range, characterFieldElement.get());
}

bool MadDogShared::AnyHostileWithin(float range) {
    return characterVision && characterVision->AnyHostileInRange(characterFieldElement.get(), range);
}

// Leaves without using an action when nobody is within 1 or he may not attack. The boss form
// relies on this by comparing the action count before and after.
engine::Routine MadDogShared::MeleeClosest() {
    CharacterStateControl* target = ClosestHostileWithin(1.0f);
    if (!target || !MayAttack(this)) co_return;
    co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
}

// Both forms come through here. The list check is last because it rewrites thugs, so it runs only
// when the power is enabled, due and no foe is adjacent.
engine::Routine MadDogShared::TryConcentrateFire(int adjacent) {
    if (!canConcentrateFire || adjacent > 0 || !DueAtOrBelowZero(turnsBeforeConcentrateFire) ||
        !CheckConcentrateFireAndBuildTargetList())
        co_return;
    // The counter and the action are spent before the routine starts, so every accepted attempt
    // costs the same even if it ends early. With 2 actions left, 1 remains for moving or striking.
    turnsBeforeConcentrateFire = subsequentTurnsBeforeConcentrateFire;
    --numActionsRemainThisTurn;
    engine::Ref<MadDogShared> self(this);
    co_await ConcentrateFire();
    if (self) didSpecialPower = true;
}

// He counts as killed and his tile is free before the one-second animation begins. The teleport
// effect is fired before DespawnTail(), while his model can still supply the position, and no
// member is used after that call.
engine::Routine MadDogShared::Despawn() {
    engine::Ref<MadDogShared> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    FireAtModel(this, teleportOutFX.get());
    DespawnTail(this, false);
    co_await engine::NextFrame{};
}

// ---- The story form ----

void EnemyMadDogControl::Init(FieldElement* spawnFieldElement) {
    MadDogShared::Init(spawnFieldElement);
    turnsBeforeLaserEye = initialTurnsBeforeLaserEye;
    turnsBeforeVomit = initialTurnsBeforeVomit;
    turnsBeforeConcentrateFire = initialTurnsBeforeConcentrateFire;
}

// Melee is the weapon in hand at the start. The ranged weapons are prepared as well, because
// AttackWith() later swaps them in without any set-up of its own.
void EnemyMadDogControl::CreateWeapon() {
    weapon = weaponMelee;
    if (weaponRangedLaserEye) weaponRangedLaserEye->Init(this);
    if (weaponRangedVomit) {
        // The custom attachment point is set before Init(), so the weapon already knows it when it
        // is initialised.
        if (auto* view = KindView<MadDogView>(this); view && view->VomitAttachmentPoint())
            weaponRangedVomit->SetupCustomAttachmentPoint(view->VomitAttachmentPoint());
        weaponRangedVomit->Init(this);
    }
    if (weaponMelee) weaponMelee->Init(this);
    if (characterVision) characterVision->ResetViewDistance();
}

// Loops only while a pass has led to nothing; a strike, a power or a path returns. A typical turn
// with a foe beside him is a strike, then a power or a path, and after that more paths until no
// action or route is left.
engine::Routine EnemyMadDogControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyMadDogControl> self(this);
    didSpecialPower = false;
    state = State::EvaluateTurn;
    while (true) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
            turnEnded = true;
            co_return;
        }
        const int adjacent = GetNumAdjacentEnemies();
        if (!evaluatedMovement) {
            if (adjacent > 0 && !didMeleeAttack) {
                // The flag is raised before the target is looked up. If no strike is possible, the
                // loop comes round with it set and moves on to powers and movement instead of
                // trying again forever.
                didMeleeAttack = true;
                // A laser or vomit attack leaves its ranged weapon in hand, so melee has to be
                // selected again before each strike.
                weapon = weaponMelee;
                CharacterStateControl* target = ClosestHostileWithin(1.0f);
                if (target && MayAttack(this)) {
                    co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
                    co_return;
                }
                continue;
            }
            evaluatedMovement = true;
            co_await DoSpecialPowers();
            // After a power the routine returns without a path. evaluatedMovement is already set,
            // so the next call goes on to the strike or move branch below.
            if (!self || didSpecialPower) co_return;
            if (numActionsRemainThisTurn <= 0) continue;
            CreateMovementPath();
            if (movementPath.empty()) turnEnded = true;
            co_return;
        }
        // With nobody beside him, or the strike already used, all that is left is to move, and an
        // empty path ends the turn.
        if (adjacent == 0 || didMeleeAttack) {
            CreateMovementPath();
            if (movementPath.empty()) {
                numActionsRemainThisTurn = 0;
                turnEnded = true;
            }
            co_return;
        }
        // Raised before the strike, so one that does not start is not repeated: the next call
        // takes the movement branch, which ends the turn when there is no route.
        didMeleeAttack = true;
        weapon = weaponMelee;
        co_await MeleeClosest();
        co_return;
    }
}

// At most one power is used per call, with didSpecialPower blocking those further down.
// Concentrate fire comes first, then the laser eye, then the vomit.
engine::Routine EnemyMadDogControl::DoSpecialPowers() {
    engine::Ref<EnemyMadDogControl> self(this);
    didSpecialPower = false;
    const int adjacent = GetNumAdjacentEnemies();
    co_await TryConcentrateFire(adjacent);
    if (!self) co_return;
    // The laser eye needs an empty neighbourhood as well as a foe in range; the vomit below has no
    // such condition and can be used on an adjacent foe.
    if (canLaserEye && !didSpecialPower && DueAtOrBelowZero(turnsBeforeLaserEye) && adjacent == 0 &&
        AnyHostileWithin(laserRange)) {
        --numActionsRemainThisTurn;
        used.push_back("LaserEye");
        CaptionTermUpper(this, kSkullGunTerm);
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        turnsBeforeLaserEye = subsequentTurnsBeforeLaserEye;
        co_await LaserEye();
        if (!self) co_return;
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        didSpecialPower = true;
    }
    // The counter and the action are spent before the caption, so the vomit is paid for even if
    // its target has left the range when AttackWith() looks for one.
    if (canVomit && !didSpecialPower && DueAtOrBelowZero(turnsBeforeVomit) && AnyHostileWithin(vomitRange)) {
        turnsBeforeVomit = subsequentTurnsBeforeVomit;
        --numActionsRemainThisTurn;
        used.push_back("Vomit");
        CaptionTermUpper(this, kVomitTerm);
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        co_await Vomit();
        if (!self) co_return;
        didSpecialPower = true;
    }
    co_await engine::NextFrame{};
}

// Swaps the weapon in before the attack and leaves it there afterwards. A null weapon keeps the
// current one. The target is searched for anew, as time has passed since the power was chosen, and
// the closing wait happens with or without an attack.
engine::Routine EnemyMadDogControl::AttackWith(Weapon* which, float range) {
    engine::Ref<EnemyMadDogControl> self(this);
    if (which) weapon = which;
    CharacterStateControl* target = ClosestHostileWithin(range);
    if (target && MayAttack(this)) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{kAfterAttackWait};
}

engine::Routine EnemyMadDogControl::LaserEye() {
    co_await AttackWith(weaponRangedLaserEye.get(), laserRange);
}

engine::Routine EnemyMadDogControl::Vomit() {
    co_await AttackWith(weaponRangedVomit.get(), vomitRange);
}

// ---- The boss form ----

void EnemyMadDogBossControl::Init(FieldElement* spawnFieldElement) {
    MadDogShared::Init(spawnFieldElement);
    turnsBeforeLaserEye = initialTurnsBeforeLaserEye;
    turnsBeforeVomit = 0;
    turnsBeforeConcentrateFire = initialTurnsBeforeConcentrateFire;
}

// Unlike the story form, he fires the skull cannon before his first path and can still move in the
// same pass. Concentrate fire and vomit are left to later passes, where a strike or move may
// follow them if actions remain.
engine::Routine EnemyMadDogBossControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyMadDogBossControl> self(this);
    didSpecialPower = false;
    state = State::EvaluateTurn;
    while (true) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
            turnEnded = true;
            co_return;
        }
        if (!evaluatedMovement) {
            // There is no test for adjacent foes here, so the cannon can fire with players right
            // beside him.
            if (canLaserEye && DueAtOrBelowZero(turnsBeforeLaserEye) && AnyHostileWithin(laserRange)) {
                // Restarted before the cannon is asked to fire, so a refusal inside SkullCannon()
                // still has to wait out the full count.
                turnsBeforeLaserEye = subsequentTurnsBeforeLaserEye;
                co_await SkullCannon();
                if (!self) co_return;
                co_await engine::WaitSeconds{1.0f};
                if (!self) co_return;
                didSpecialPower = true;
            }
            // Going back to the top lets the shared test end the turn. With 1 action the cannon
            // uses it up and he stays where he is; with 2 he still gets a path.
            if (numActionsRemainThisTurn <= 0) continue;
            evaluatedMovement = true;
            CreateMovementPath();
            co_return;
        }
        co_await DoSpecialPowers();
        if (!self) co_return;
        // A power may have used the last action. The check keeps him from striking or planning a
        // path he has no action for.
        if (numActionsRemainThisTurn <= 0) continue;
        if (GetNumAdjacentEnemies() == 0 || didMeleeAttack) {
            CreateMovementPath();
            if (movementPath.empty()) {
                numActionsRemainThisTurn = 0;
                turnEnded = true;
            }
            // He may strike again once he has moved.
            didMeleeAttack = false;
            co_return;
        }
        didMeleeAttack = true;
        const int before = numActionsRemainThisTurn;
        co_await MeleeClosest();
        // A strike that could not start used no action; passing again would try it forever.
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
}

// Concentrate fire has priority, and the vomit follows only if it was not used. Health must be
// strictly below the threshold: with a threshold of 0.5, exactly half health is not enough.
engine::Routine EnemyMadDogBossControl::DoSpecialPowers() {
    engine::Ref<EnemyMadDogBossControl> self(this);
    didSpecialPower = false;
    const int adjacent = GetNumAdjacentEnemies();
    co_await TryConcentrateFire(adjacent);
    if (!self) co_return;
    if (canVomit && !didSpecialPower && DueAtOrBelowZero(turnsBeforeVomit) &&
        currHealthNormalized() < damageThresholdBeforeVomit && AnyHostileWithin(vomitRange)) {
        turnsBeforeVomit = subsequentTurnsBeforeVomit;
        co_await Vomit();
        if (!self) co_return;
        didSpecialPower = true;
    }
    co_await engine::NextFrame{};
}

// The skull cannon and the vomit announce themselves and use their action here, once each: the choice that
// starts them adds neither a second caption nor a second action.
engine::Routine EnemyMadDogBossControl::SkullCannon() {
    engine::Ref<EnemyMadDogBossControl> self(this);
    if (!MayAttack(this)) co_return;
    --numActionsRemainThisTurn;
    used.push_back("SkullCannon");
    CaptionTermUpper(this, kSkullGunTerm);
    co_await engine::WaitSeconds{0.3f};
    if (!self) co_return;
    CrossFadeAvatar(this, "GangsterLaserEye", 0.05f);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // The players are collected after the last wait, and the loop never suspends, so the plain
    // pointers are not held across a frame.
    const std::vector<PlayerStateControl*> players = bot_kinds::ActivePlayers();
    // Player i gets projectile i, and the shorter list sets the limit: three players and two
    // projectiles give two shots. An empty slot skips its player, who is not passed on to another
    // projectile.
    for (size_t i = 0; i < players.size() && i < skullCannonProjectiles.size(); ++i) {
        Projectile* shot = skullCannonProjectiles[i].get();
        if (!shot) continue;
        shot->isRicochetBullet = false;
        // The fire effect is registered before Activate(), so it is already in place when the shot
        // is launched.
        shot->RegisterPersistentEffectForNextHit(PersistentEffectType::Fire, kSkullCannonFireTurns);
        if (engine::SceneObject* from = AttackPoint(this))
            shot->Activate(from, this, static_cast<CharacterStateControl*>(players[i]), kSkullCannonDamage,
                           "", static_cast<float>(i) * kSkullCannonGap, Projectile::totalReflectionsAllowed);
        else
            shot->Activate(ModelPosition(this), this, static_cast<CharacterStateControl*>(players[i]),
                           kSkullCannonDamage, "", static_cast<float>(i) * kSkullCannonGap,
                           Projectile::totalReflectionsAllowed);
    }
}

// Picks the closest foe in range once and keeps to it, holding it as a Ref that is tested after
// each wait. Without a target or permission he only waits, and no action is used.
engine::Routine EnemyMadDogBossControl::Vomit() {
    engine::Ref<EnemyMadDogBossControl> self(this);
    engine::Ref<CharacterStateControl> target(ClosestHostileWithin(vomitRange));
    if (!target || !MayAttack(this)) {
        co_await engine::WaitSeconds{EnemyMadDogControl::kAfterAttackWait};
        co_return;
    }
    // Paid before he turns and aims, so a target lost during the wind-up still costs him the
    // action.
    --numActionsRemainThisTurn;
    used.push_back("Vomit");
    // The local Ref keeps its own handle to the model for the length of the turn, apart from the
    // member.
    if (engine::Ref<CharacterView> model = characterModelRef)
        co_await model->FacePosition(ModelPosition(target.get()));
    if (!self || !target) co_return;
    CaptionTermUpper(this, kVomitTerm);
    co_await engine::WaitSeconds{0.3f};
    if (!self || !target) co_return;
    CrossFadeAvatar(this, "Vomit", 0.05f);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !target) co_return;
    // Without a projectile the caption, animation and waits still play, but nothing is launched.
    if (Projectile* shot = projectileVomit.get()) {
        if (engine::SceneObject* from = AttackPoint(this))
            shot->Activate(from, this, target.get(), kVomitDamage, "", 0.0f,
                           Projectile::totalReflectionsAllowed);
        else
            shot->Activate(ModelPosition(this), this, target.get(), kVomitDamage, "", 0.0f,
                           Projectile::totalReflectionsAllowed);
    }
    co_await engine::WaitSeconds{EnemyMadDogControl::kAfterAttackWait};
}

// The initial vomit count is not among these shared values, as only the story form reads it; it is
// registered with that form below.
VQZ_COMPONENT(MadDogShared, game::EnemyStateControl) {
    VQZ_FIELDS(r, concentrateFireFX, teleportOutFX, canLaserEye, canVomit, canConcentrateFire,
               initialTurnsBeforeLaserEye, subsequentTurnsBeforeLaserEye, subsequentTurnsBeforeVomit,
               initialTurnsBeforeConcentrateFire, subsequentTurnsBeforeConcentrateFire, zerididTileHealAmount,
               concentrateFireTypes, vomitRange, laserRange);
}
VQZ_COMPONENT(EnemyMadDogControl, game::MadDogShared) {
    VQZ_FIELDS(r, weaponMelee, weaponRangedVomit, weaponRangedLaserEye, initialTurnsBeforeVomit);
}
// The damage threshold belongs to the boss form alone, because the story form vomits at any
// health.
VQZ_COMPONENT(EnemyMadDogBossControl, game::MadDogShared) {
    VQZ_FIELDS(r, projectileVomit, skullCannonProjectiles, damageThresholdBeforeVomit);
}

}  // namespace game
