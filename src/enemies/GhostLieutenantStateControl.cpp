// GhostLieutenantStateControl and GhostThugStateControl: the lieutenant's weapons and volley, the thug's
// single heal.
#include "enemies/GhostLieutenantStateControl.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"

namespace game {

using namespace enemy_kinds;

namespace {
// Gives both the adjacency test (range 1) and the ranged shot (the locked view distance) their
// target. It returns null without a vision component or a tile. The distance is an output the call
// requires and is dropped here.
CharacterStateControl* ClosestInRange(CharacterStateControl* c, float range) {
    if (!c->characterVision || !c->characterFieldElement) return nullptr;
    float distance = 0.0f;
    return c->characterVision->ClosestHostileInRange(distance, range, c->characterFieldElement.get());
}
}  // namespace

// With neither weapon assigned, the base builds the usual one. Otherwise both are initialised now,
// because MeleeStrike swaps between them during a turn. The ranged weapon is the one held at the
// start, the melee weapon only when there is no ranged one.
void GhostLieutenantStateControl::CreateWeapon() {
    if (!weaponRanged && !weaponMelee) {
        EnemyStateControl::CreateWeapon();
        return;
    }
    if (weaponMelee) weaponMelee->Init(this);
    if (weaponRanged) weaponRanged->Init(this);
    SetWeapon(weaponRanged ? weaponRanged.get() : weaponMelee.get());
}

void GhostLieutenantStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    if (GhostLieutenantView* view = KindView<GhostLieutenantView>(this)) view->SetupEyePiece();
}

engine::Routine GhostLieutenantStateControl::StartPhaseCoroutine() {
    // Counts down to zero and stops there. After a volley sets it to 3, the next start phases give
    // 2, 1 and 0, so the volley becomes possible again from the third of them.
    if (turnsBeforeSpecialCounter > 0) --turnsBeforeSpecialCounter;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

void GhostLieutenantStateControl::KillCharacter(const KillOptions& options) {
    EnemyStateControl::KillCharacter(options);
    // The melee weapon is normally not the held one, since MeleeStrike puts the ranged one back,
    // so its render is told of the death separately.
    if (weaponMelee && weaponMelee->weaponRender)
        weaponMelee->weaponRender->CharacterKilled(positionOfKiller);
}

// Keeps the order of the turn list, so the front thug in SpecialPowerRoutine is the first of them
// to take a turn. The pointers are raw: wrap them in Ref before any co_await.
std::vector<GhostThugStateControl*> GhostLieutenantStateControl::Thugs() {
    std::vector<GhostThugStateControl*> thugs;
    for (CharacterStateControl* c : TurnList())
        if (auto* thug = dynamic_cast<GhostThugStateControl*>(c)) thugs.push_back(thug);
    return thugs;
}

// Needs a finished countdown, at least two thugs, and a hostile in range of every thug listed.
// With three thugs of which two see a hostile the answer is no. The counter starts at zero, so the
// first volley needs no countdown.
bool GhostLieutenantStateControl::CheckAndActivateSpecial() {
    if (turnsBeforeSpecialCounter > 0) return false;
    std::vector<GhostThugStateControl*> thugs = Thugs();
    if (thugs.size() < 2) return false;
    for (GhostThugStateControl* thug : thugs)
        if (!thug->characterVision || !thug->characterVision->AnyHostileInRange()) return false;
    return true;
}

CharacterStateControl* GhostLieutenantStateControl::AdjacentHostile() {
    return ClosestInRange(this, 1.0f);
}

// Swaps in the melee weapon for one attack and then restores the ranged one, so the later range
// check and shot work with the ranged weapon again. The target is held by value as a Ref because
// the coroutine outlives the caller's expression. If it is already gone, just the swap and the
// view reset take place.
engine::Routine GhostLieutenantStateControl::MeleeStrike(engine::Ref<CharacterStateControl> target,
                                                         bool rotationMax) {
    engine::Ref<GhostLieutenantStateControl> self(this);
    if (weaponMelee) SetWeapon(weaponMelee.get());
    if (rotationMax && characterModelRef) characterModelRef->SetRotationSpeedMax();
    if (target) co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
    if (!self) co_return;
    if (weaponRanged) SetWeapon(weaponRanged.get());
    if (characterVision) characterVision->ResetViewDistance();
}

// The turn has two stages, split by evaluatedMovement. The first call strikes an adjacent hostile,
// then either orders the volley or plans a path. Later calls strike, else shoot, else plan another
// path, and the turn ends when there is none.
engine::Routine GhostLieutenantStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<GhostLieutenantStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    engine::Ref<CharacterStateControl> adjacent = AdjacentHostile();
    if (!evaluatedMovement) {
        if (adjacent && MayAttack(this)) {
            co_await MeleeStrike(adjacent, true);
            if (!self) co_return;
        }
        // A hostile next to the lieutenant blocks the volley, even when MayAttack refused the
        // strike above.
        if (!adjacent && CheckAndActivateSpecial()) {
            co_await SpecialPowerRoutine();
            if (!self) co_return;
            // The volley costs the whole turn: no walk or shot follows it.
            numActionsRemainThisTurn = 0;
            evaluatedMovement = true;
            co_return;
        }
        CreateMovementPath();
        evaluatedMovement = true;
        co_return;
    }
    if (adjacent && MayAttack(this)) {
        co_await MeleeStrike(adjacent, false);
        co_return;
    }
    // Without a vision component the reach is zero, and ClosestInRange returns null anyway, so the
    // code falls through to walking.
    const float reach = characterVision ? characterVision->lockedViewDistance : 0.0f;
    if (CharacterStateControl* target = ClosestInRange(this, reach); target && MayAttack(this)) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        co_return;
    }
    CreateMovementPath();
    // With nobody to attack and nowhere to go, the turn must be ended here, or the lieutenant
    // would be evaluated again with nothing changed.
    if (movementPath.empty()) {
        turnEnded = true;
        co_return;
    }
    co_await engine::WaitSeconds{kWalkAgainDelay};
}

// The first thug's closest hostile decides whether the show and the shots happen. Without one, the
// banner, the last wait and the new countdown still take place.
engine::Routine GhostLieutenantStateControl::SpecialPowerRoutine() {
    engine::Ref<GhostLieutenantStateControl> self(this);
    ShowBanner(engine::Localization::Get("Combat/ConcentrateFire"));
    std::vector<engine::Ref<GhostThugStateControl>> thugs;
    // The thugs are held as Refs because they may be destroyed during the waits below.
    for (GhostThugStateControl* thug : Thugs()) thugs.emplace_back(thug);
    CharacterStateControl* firstTarget = thugs.empty() || !thugs.front()->characterVision
                                             ? nullptr
                                             : thugs.front()->characterVision->ClosestHostileInRange();
    if (firstTarget) {
        if (CharacterView* model = characterModelRef.get()) {
            // The turn is started and not awaited, so the animation and the effect begin while the
            // lieutenant is still rotating.
            model->StartRoutine(model->FacePosition(ModelPosition(firstTarget)));
            model->SetRotationSpeedMax();
            CrossFadeAvatar(this, "Special", 0.02f);
            if (specialFX) {
                specialFX->transform().SetPosition(model->preferredAttackTransform().position());
                specialFX->Activate();
            }
        }
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        // Each thug picks its own closest hostile at the moment it fires, so one whose target has
        // just fallen can choose another. Thugs that died or lost sight are skipped without a
        // pause.
        for (const auto& thug : thugs) {
            if (!thug || !thug->IsAlive() || !thug->characterVision) continue;
            CharacterStateControl* target = thug->characterVision->ClosestHostileInRange();
            if (!target) continue;
            // Not awaited, so the shots overlap: three thugs start at 0, 0.2 and 0.4 seconds. The
            // routine as a whole then takes 1.0 + 3 × 0.2 + 2.5 = 4.1 seconds.
            StartRoutine(GetThugToAttackTarget(thug, target->characterModelRef));
            co_await engine::WaitSeconds{0.2f};
            if (!self) co_return;
        }
    }
    co_await engine::WaitSeconds{2.5f};
    if (!self) co_return;
    turnsBeforeSpecialCounter = turnsBeforeSpecial;
}

// Prepares the thug's model and weapon for the hit, waits for the impact, then lets the model
// carry the attack out. A target view without character logic still gets the model's part, but no
// weapon attack is set up for it.
engine::Routine GhostLieutenantStateControl::GetThugToAttackTarget(engine::Ref<GhostThugStateControl> thug,
                                                                   engine::Ref<CharacterView> target) {
    engine::Ref<GhostLieutenantStateControl> self(this);
    if (!thug || !target) co_return;
    CharacterStateControl* victim = target->CharacterLogic();
    if (CharacterView* model = thug->characterModelRef.get()) model->AttackInit(target.get());
    if (thug->weapon && victim)
        thug->weapon->CharacterAttackInit(victim, thug->weapon->GetWeaponAttackStrength(), "");
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self || !thug || !target) co_return;
    if (CharacterView* model = thug->characterModelRef.get()) co_await model->AttackExecuted(target.get());
}

VQZ_COMPONENT(GhostLieutenantStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, specialFX, weaponMelee, weaponRanged);
}

// Adds no behaviour of its own. The separate type matters because Thugs picks out the lieutenant's
// shooters by it.
VQZ_COMPONENT(GhostThugStateControl, game::RegeneratingEnemyStateControl) {}

}  // namespace game
