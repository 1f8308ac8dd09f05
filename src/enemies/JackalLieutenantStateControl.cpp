// The jackal gang: the lieutenant's war cry, the collector's rush, the bomber's held blow and the thug's
// cure.
#include "enemies/JackalLieutenantStateControl.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "combat/WeaponMeleeKinds.h"
#include "combat/WeaponRanged.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPowerTileBomb.h"

namespace game {

using namespace enemy_kinds;

namespace {
// Drives the turns of a gang of enemies whose kinds differ in one special move each. The
// lieutenant and the collector share a pattern: the first pass lays a movement path, and later
// passes attack somebody in range or lay a new path, ending the turn if neither is possible. The
// lieutenant weighs its war cry at the start of each pass that gets beyond the opening checks,
// while the collector decides on its rush in the first pass only. The bomber changes the attack
// action itself, and the thug adds a cure. Head types are set through the gangster view, and a
// character without that view is left alone.
void SetHead(CharacterStateControl* c, int headType) {
    if (GangsterView* view = KindView<GangsterView>(c)) view->SetHeadType(headType);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lieutenant.

void JackalLieutenantStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // The first cry has its own countdown; once a cry has been made, subsequentTurnsBeforePower
    // takes over.
    turnsBeforePower = initialTurnsBeforePower;
}

// The base has to build the character first, since the head is set on its view.
void JackalLieutenantStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    SetHead(this, 0);
}

engine::Routine JackalLieutenantStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<JackalLieutenantStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Powers come before both movement and attack, so the countdown and the roll below are met on
    // each pass and not once per turn.
    co_await DoSpecialPowers();
    if (!self) co_return;
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        // An attack that could not start leaves the count unchanged. Ending the turn then prevents
        // the same failed attack from being tried without end.
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    if (!MayMove(this)) {
        // turnEnded is not set here; with no actions left, the opening check of the next pass sets
        // it.
        numActionsRemainThisTurn = 0;
        co_return;
    }
    // Nobody can be attacked, so another stretch of walking is laid out. An empty path means there
    // is nowhere to go and ends the turn.
    CreateMovementPath();
    if (movementPath.empty()) {
        turnEnded = true;
        co_return;
    }
    co_await engine::WaitSeconds{kWalkAgainDelay};
}

// While powers are barred, the countdown stands still as well, because that test comes first.
engine::Routine JackalLieutenantStateControl::DoSpecialPowers() {
    if (!MayUsePower(this)) co_return;
    // With a start value of 2, the first pass leaves 1, the second leaves 0 and the third is the
    // first that can roll for a cry.
    if (turnsBeforePower > 0) {
        --turnsBeforePower;
        co_return;
    }
    // Lieutenants, this one included, do not count here, so a group made up of lieutenants alone
    // never cries.
    int allies = 0;
    for (CharacterStateControl* c : TurnList())
        if (c->IsAlive() && !IsHostile(c) && !dynamic_cast<JackalLieutenantStateControl*>(c) &&
            c->characterRace != CharacterRace::OBSTACLE)
            ++allies;
    // The countdown stays at 0, so the cry is open again as soon as a pass finds an ally.
    if (allies == 0) co_return;
    // A lost roll also leaves the countdown at 0, and the next pass rolls again. A cry resets it,
    // and with a value of 7 that means seven passes of counting before another roll.
    if (engine::Random::Value() < 0.5f) {
        turnsBeforePower = subsequentTurnsBeforePower;
        co_await ActivateCritPower();
    }
}

// The action is spent and the cry counted before the first wait, so an interrupted cry is still
// paid for.
engine::Routine JackalLieutenantStateControl::ActivateCritPower() {
    engine::Ref<JackalLieutenantStateControl> self(this);
    --numActionsRemainThisTurn;
    ++cries;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    ShowBanner(engine::Localization::Get("Combat/WarCry"));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    if (rallyFX) {
        rallyFX->transform().SetPosition(ModelPosition(this) + engine::Vec3{0, 1, 0});
        rallyFX->Activate();
    }
    engine::Audio::PlaySound("ThugJackalLuitenantWarcry");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The list is read afresh after the waits, so those who died meanwhile are passed over. Other
    // lieutenants do receive the critical hit, although they were not counted as allies when the
    // cry was weighed.
    for (CharacterStateControl* c : TurnList())
        if (c != this && c->IsAlive() && !IsHostile(c) && c->characterRace != CharacterRace::OBSTACLE &&
            c->persistentStateControl)
            c->persistentStateControl->AddEffectToCharacter(PersistentEffectType::AutoCrit, true);
    co_await engine::WaitSeconds{1.0f};
}

// ---------------------------------------------------------------------------------------------------
// Collector.

void JackalCollectorStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // Starting at 0 lets the collector rush on its very first turn.
    rushCounter = 0;
    // Without a path the bomb stays unset, and RunRush later returns without touching a tile.
    if (meleeRushPowerPath.empty()) return;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(meleeRushPowerPath);
    if (!tpl) {
        engine::Log::Error("{}: no rush power at {}; the collector rushes without changing tiles", LogName(),
                           meleeRushPowerPath);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    engine::Transform& t = made->transform();
    // The template's own scale is read before it is parented and written back afterwards, so the
    // new parent cannot change it.
    const engine::Vec3 scale = t.localScale();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(engine::Vec3{});
    t.SetLocalRotation(engine::Quat::identity());
    t.SetLocalScale(scale);
    // The loaded object may hold no such component. The Ref is then empty, which is logged here
    // and tolerated by RunRush.
    specialPowerMeleeRush = made->GetComponent<SpecialPowerTileBomb>();
    if (!specialPowerMeleeRush)
        engine::Log::Error("{}: {} holds no tile bomb; the collector rushes without changing tiles",
                           LogName(), meleeRushPowerPath);
    if (specialPowerMeleeRush) specialPowerMeleeRush->Init(this);
}

void JackalCollectorStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    SetHead(this, 0);
}

// The pause between rushes is counted here, once per start phase, and stops at 0. With
// turnsBeforeRush at 2, a rush sets 2, the next start phase leaves 1 and still blocks, and the one
// after leaves 0 and allows a rush.
engine::Routine JackalCollectorStateControl::StartPhaseCoroutine() {
    if (rushCounter > 0) --rushCounter;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Walks the turn list in a circle from the place after its own. In a list of four with the
// collector at index 2, the order is 3, 0, 1, 2. If the collector is not in the list, the walk
// begins at index 1.
FieldElement* JackalCollectorStateControl::GetNextAllyFieldElement(bool& isRangedWeapon) {
    isRangedWeapon = false;
    std::vector<CharacterStateControl*> list = TurnList();
    // An empty list yields the collector's own tile, so the rush still has a centre.
    if (list.empty()) return characterFieldElement.get();
    size_t current = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) current = i;
    for (size_t step = 1; step <= list.size(); ++step) {
        CharacterStateControl* c = list[(current + step) % list.size()];
        if (!c->IsAlive() || IsHostile(c)) continue;
        // An ally without a weapon counts as melee.
        isRangedWeapon = c->weapon && dynamic_cast<WeaponRangedBase*>(c->weapon.get());
        return c->characterFieldElement.get();
    }
    return nullptr;
}

engine::Routine JackalCollectorStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<JackalCollectorStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        const bool hostileInRange = characterVision && characterVision->AnyHostileInRange();
        // The path just laid is kept if a hostile can be attacked or the rush is still pausing. A
        // hostile in range does not stop the rush when attacking is barred.
        if ((hostileInRange && MayAttack(this)) || rushCounter > 0) co_return;
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        // Dropping the path is what keeps the collector in place during a rush.
        movementPath.clear();
        // The pause begins before the rush is carried out, so a rush that finds no centre or has
        // no bomb uses it up too.
        rushCounter = turnsBeforeRush;
        ++rushCount;
        if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
        bool ranged = false;
        engine::Ref<FieldElement> centre = GetNextAllyFieldElement(ranged);
        if (centre) {
            co_await RunRush(centre, ranged);
            if (!self) co_return;
        }
        turnEnded = true;
        co_return;
    }
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (self && numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    CreateMovementPath();
    if (movementPath.empty()) {
        turnEnded = true;
        co_return;
    }
    co_await engine::WaitSeconds{kWalkAgainDelay};
}

engine::Routine JackalCollectorStateControl::RunRush(engine::Ref<FieldElement> centre, bool rangedAlly) {
    engine::Ref<JackalCollectorStateControl> self(this);
    engine::Ref<SpecialPowerTileBomb> bomb = specialPowerMeleeRush;
    if (!bomb || !centre) co_return;
    // The same bomb object serves every rush, so its tile type has to be set anew each time.
    bomb->tileType = rangedAlly ? CollectibleType::Ranged : CollectibleType::Melee;
    ShowBanner(bomb->GetPowerName());
    co_await bomb->CharacterPowerActivated(centre.get());
}

// ---------------------------------------------------------------------------------------------------
// Bomber, thug.

engine::Routine JackalBomberStateControl::AttackActionCoroutine(
    engine::Ref<FieldElement> attackThisElement, engine::Ref<CharacterView> attackThisCharacter) {
    engine::Ref<JackalBomberStateControl> self(this);
    if (attackThisElement && characterFieldElement &&
        EnemyPathFinder::AreElementsConnected(characterFieldElement.get(), attackThisElement.get())) {
        // A connected target gets no blow, yet the action is spent. The falling count keeps a
        // bomber beside its target from choosing that attack for ever.
        --numActionsRemainThisTurn;
        co_return;
    }
    // Targets that are not connected get the ordinary attack, followed by a short extra pause.
    co_await EnemyStateControl::AttackActionCoroutine(attackThisElement, attackThisCharacter);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2f};
}

void JackalBomberStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    SetHead(this, 1);
}

void JackalThugStateControl::CreateCharacter() {
    EnemyStateControl::CreateCharacter();
    SetHead(this, 0);
}

// The flash and the cure are independent: a missing effect does not stop the weapon from being
// treated. With no weapon, or one that is not the elite kind, only the flash is shown.
void JackalThugStateControl::Decontaminate() {
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerStandard* flash = environment->GetHealthFlashFX()) {
            flash->transform().SetPosition(TilePosition(characterFieldElement.get()));
            flash->Activate();
        }
    if (auto* elite = dynamic_cast<WeaponMeleeJackalElite*>(weapon.get())) elite->Decontaminate();
}

VQZ_COMPONENT(JackalLieutenantStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, rallyFX, initialTurnsBeforePower, subsequentTurnsBeforePower);
}
// rushCounter and the bomb itself are not listed, since Init sets them up.
VQZ_COMPONENT(JackalCollectorStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, turnsBeforeRush, meleeRushPowerPath);
}
VQZ_COMPONENT(JackalBomberStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, animatorController);
}
VQZ_COMPONENT(JackalThugStateControl, game::EnemyStateControl) {}
VQZ_COMPONENT(JackalEnforcerStateControl, game::EnemyStateControl) {}

}  // namespace game
