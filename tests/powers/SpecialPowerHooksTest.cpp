// SpecialPower hooks: the order in which a player's turn calls them (armed powers only for the routine
// hooks, every power for attack adjustments and kills, none for an enemy's kills), and the numbers of the
// damage a character with armed powers receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"
#include "support/BoardFixture.h"
#include "support/EffectKinds.h"
#include "support/NullCharacterView.h"

using namespace game;
using testing_support::EffectJournal;

namespace power_hooks_test {
// The spies write to the same journal that holds the effects' own entries, so a single list shows
// the order between effects, powers, weapon and event.
void Note(const std::string& entry) {
    EffectJournal().push_back(entry);
}

// Writes "<label>:<hook>" for every hook it is asked.
class SpyPower : public SpecialPower {
public:
    std::string label;
    // The answer of IsActive. A test clears it to tell the hooks that go to armed powers from
    // those that reach every power.
    bool armed = true;
    float multiplier = 1.0f;
    bool hide = false;
    bool IsActive() override { return armed; }
    engine::Routine CharacterTurnBegins() override {
        Note(label + ":TurnBegins");
        co_return;
    }
    engine::Routine CharacterPointsCollected(CollectibleType type, int number) override {
        Note(label + ":Points:" + std::string(engine::EnumName(type)) + ":" + std::to_string(number));
        co_return;
    }
    engine::Routine CharacterMovementInit() override {
        Note(label + ":MovementInit");
        co_return;
    }
    engine::Routine CharacterMovement() override {
        Note(label + ":Movement");
        co_return;
    }
    engine::Routine CharacterMovementCompleted() override {
        Note(label + ":MovementCompleted");
        co_return;
    }
    std::string GetAttackUIPrefix(CharacterStateControl*) override {
        Note(label + ":Prefix");
        return "";
    }
    // Notes that it was asked and answers false, so being asked never turns the attack into a
    // critical hit through this power.
    bool ForceCriticalHit(CharacterStateControl*) override {
        Note(label + ":ForceCrit");
        return false;
    }
    engine::Routine CharacterAttackInit(CharacterStateControl*) override {
        Note(label + ":AttackInit");
        co_return;
    }
    // Both outputs are assigned on every call rather than changed in place, so the caller gets 0
    // and 1 back whatever an earlier power left in them.
    void CharacterAttackStrengthAdjustments(CharacterStateControl*, float& a, float& m) override {
        Note(label + ":Adjust");
        a = 0.0f;
        m = 1.0f;
    }
    engine::Routine CharacterAttackExecuted(CharacterStateControl*) override {
        Note(label + ":AttackExecuted");
        co_return;
    }
    // Reads the name of the killed character's scene object, so that object must still exist when
    // the hook runs.
    engine::Routine CharacterKilled(CharacterStateControl* killed) override {
        Note(label + ":Killed:" + killed->gameObject()->name);
        co_return;
    }
    engine::Routine CharacterTurnEnds() override {
        Note(label + ":TurnEnds");
        co_return;
    }
    // Adds no journal entry. The flag is assigned on every call, also with false, and that is how
    // a power asked later can take back what an earlier one set.
    float GetDamageMultiplier(engine::Component*, int, bool& hideDamageUI) override {
        hideDamageUI = hide;
        return multiplier;
    }
};

// A player whose evaluate phase walks the path it is given once, then ends the turn.
class WalkingPlayer : public PlayerStateControl {
public:
    // The tiles of the one walk. It is emptied when handed over, so it also serves as the mark
    // that the walk was already given.
    std::vector<engine::Ref<FieldElement>> path;
    // The first evaluation hands over the path and leaves the turn open; the next finds the path
    // empty and ends the turn. A walking turn therefore notes "evaluate" twice, and a player
    // without a path ends on the first pass.
    engine::Routine EvaluateTurnPhaseCoroutine() override {
        // The base coroutine does not run here, so the phase and the state are set by hand before
        // anything else.
        currTurnPhase = TurnPhase::EvaluateTurn;
        state = State::EvaluateTurn;
        Note("evaluate");
        if (!path.empty()) {
            movementPath = path;
            path.clear();
        } else {
            turnEnded = true;
        }
        co_return;
    }
};

// Notes the weapon's side of the turn. The turn's start and the attack go on to WeaponMelee; the
// two movement hooks and the turn's end are only noted.
class SpyWeapon : public WeaponMelee {
public:
    void CharacterTurnBegins() override {
        Note("weapon:TurnBegins");
        WeaponMelee::CharacterTurnBegins();
    }
    void CharacterMovementInit() override { Note("weapon:MovementInit"); }
    void CharacterMovementCompleted() override { Note("weapon:MovementCompleted"); }
    void CharacterTurnEnds() override { Note("weapon:TurnEnds"); }
    // The entry is written before the real attack runs, so it stands ahead of whatever the attack
    // causes. Without the forwarded call the blow would not reach the target.
    void CharacterAttackInit(CharacterStateControl* target, int damage, const std::string& prefix) override {
        Note("weapon:Attack");
        WeaponMelee::CharacterAttackInit(target, damage, prefix);
    }
};
}  // namespace power_hooks_test
using power_hooks_test::SpyPower;
using power_hooks_test::SpyWeapon;
using power_hooks_test::WalkingPlayer;
// The using declarations above let these registrations at global scope name the classes without
// their namespace.
VQZ_COMPONENT(SpyPower, game::SpecialPower) {}
VQZ_COMPONENT(WalkingPlayer, game::PlayerStateControl) {}
VQZ_COMPONENT(SpyWeapon, game::WeaponMelee) {}

namespace {

class SpecialPowerHooksTest : public testing_support::BoardFixture {
protected:
    // The journal is shared by all tests of the program, so entries of an earlier one are dropped
    // before each test. The board has columns 0 to 5 and rows 0 and 1.
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("......\n......\n");
        EffectJournal().clear();
    }

    // Critical hits are switched off, so the damage in these tests comes from the given strength
    // and the multipliers alone.
    template <typename Logic>
    Logic* Make(const std::string& name, int col, int row, int health) {
        auto* c = CreateStandingCharacter<Logic>(board, name, col, row, health);
        c->canDoCriticalHit = false;
        return c;
    }

    // Puts the spy straight into the slot, on a child object of the character, without calling
    // Init on it. The slot decides the order of the calls: a power in slot 0 is asked before one
    // in slot 2, whichever was given first.
    static SpyPower* Give(CharacterStateControl* c, int slot, const std::string& label, bool armed = true) {
        auto* p = engine::SceneObject::Create(label, c->gameObject())->AddComponent<SpyPower>();
        p->label = label;
        p->armed = armed;
        c->specialPowers()[slot] = p;
        return p;
    }

    // Links weapon and character in both directions: the character's field and Init. Strength and
    // delay are set before Init, and the zero delay keeps the blow from waiting for its impact.
    static void Arm(CharacterStateControl* c, int strength) {
        auto* w = engine::SceneObject::Create("Weapon", c->gameObject())->AddComponent<SpyWeapon>();
        w->baseAttackStength = strength;
        w->weaponImpactDelay = 0.0f;
        c->weapon = w;
        w->Init(c);
    }

    // The tile runs the placement as its own routine. Call it before the turn starts, so that the
    // walk finds the collectible lying there.
    void PutCollectible(int col, int row, CollectibleType type) {
        FieldElement* tile = board->GetElement(col, row);
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
        c->type = type;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
    }

    // Takes one whole turn and returns true once the turn has called back. False means that 2000
    // steps went by without the callback.
    bool RunTurn(CharacterStateControl* c) {
        bool done = false;
        c->TakeTurn([&done] { done = true; });
        return StepUntil([&] { return done; }, 2000);
    }

    GameField* board = nullptr;
};

// The hero walks from column 0 over two collectibles towards an enemy in column 3, so one turn
// passes through collecting, stepping and a charge attack. The last tile is occupied: the walk
// gives two "Movement" rounds, not three, and then the attack.
TEST_F(SpecialPowerHooksTest, APlayersTurnCallsTheHooksInTheirSevenStepsAndOnlyArmedPowersGetRoutines) {
    // The override holds as long as this object lives. It must stand before the effect is added
    // below, because the effect is to come from the journalling template.
    testing_support::TemplateOverride focus(
        PersistentStateControl::EffectResource(PersistentEffectType::Focus),
        testing_support::JournalTemplate(PersistentEffectType::Focus));
    auto* hero = Make<WalkingPlayer>("Hero", 0, 0, 30);
    auto* victim = Make<EnemyStateControl>("Victim", 3, 0, 1);
    // Strength 3 against 1 health, so the single blow kills and the kill hooks are reached.
    Arm(hero, 3);
    hero->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Focus, false);
    Give(hero, 0, "hand");
    // The unarmed power between two armed ones: in the turn's list it may appear only among the
    // adjustments.
    Give(hero, 1, "eye", false);
    Give(hero, 2, "heart");
    PutCollectible(1, 0, CollectibleType::Melee);
    PutCollectible(2, 0, CollectibleType::Will);
    hero->path = {board->GetElement(1, 0), board->GetElement(2, 0), board->GetElement(3, 0)};
    // The event writes to the journal too, which fixes its place after the movement hooks of the
    // weapon and the powers.
    hero->movementCompletedEvents.Add(
        [](CharacterStateControl*) { power_hooks_test::Note("event:movementCompleted"); });
    // Adding the effect and preparing the scene may have written entries already; only those of
    // the turn are to be compared.
    EffectJournal().clear();

    ASSERT_TRUE(RunTurn(hero));
    ASSERT_EQ(victim->state, CharacterStateControl::State::Killed);
    // The kill is started beside the rest of the attack, not awaited: it has its own list.
    std::vector<std::string> turn, kills;
    // Entries with ":Killed:" go to their own list and keep their order there, so the comparison
    // does not depend on where the kill falls between the attack's entries.
    for (const auto& entry : EffectJournal())
        (entry.find(":Killed:") == std::string::npos ? turn : kills).push_back(entry);
    const std::vector<std::string> expected = {
        // 1. start: effects, armed powers, weapon
        "begin:Focus", "end:Focus", "hand:TurnBegins", "heart:TurnBegins", "weapon:TurnBegins", "evaluate",
        // 2. movement start: the weapon, then armed powers
        "weapon:MovementInit", "hand:MovementInit", "heart:MovementInit",
        // 3. and 4. each tile: charging, armed powers' points, effects' points; then the step
        "hand:Points:Melee:1", "heart:Points:Melee:1", "points:Focus:Melee:1", "hand:Movement",
        "heart:Movement", "hand:Points:Will:1", "heart:Points:Will:1", "points:Focus:Will:1", "hand:Movement",
        "heart:Movement",
        // 6. the charge attack: prefix, forced critical and attack start of each armed power; the adjustments
        // of every power, armed or not; the weapon; attack executed
        "hand:Prefix", "hand:ForceCrit", "hand:AttackInit", "heart:Prefix", "heart:ForceCrit",
        "heart:AttackInit", "hand:Adjust", "eye:Adjust", "heart:Adjust", "weapon:Attack",
        "hand:AttackExecuted", "heart:AttackExecuted",
        // 5. movement end: the weapon, armed powers, the event
        "weapon:MovementCompleted", "hand:MovementCompleted", "heart:MovementCompleted",
        "event:movementCompleted", "evaluate",
        // 7. end: effects, armed powers, weapon
        "turnEnd:Focus", "hand:TurnEnds", "heart:TurnEnds", "weapon:TurnEnds"};
    // Compares the complete list, so an additional call fails the test just as a missing or
    // misplaced one does.
    EXPECT_EQ(turn, expected);
    EXPECT_EQ(kills,
              (std::vector<std::string>{"hand:Killed:Victim", "eye:Killed:Victim", "heart:Killed:Victim"}))
        << "a kill by the player reaches every power, armed or not";
}

// Attacker and victim each carry an armed power, so neither the killer's side nor the victim's
// side may be told. The damage of 5 is given directly, with the enemy's weapon as its source,
// against 1 health.
TEST_F(SpecialPowerHooksTest, AnEnemysKillReachesNoPower) {
    auto* enemy = Make<EnemyStateControl>("Brute", 0, 0, 30);
    auto* victim = Make<PlayerStateControl>("Victim", 1, 0, 1);
    Arm(enemy, 5);
    Give(enemy, 0, "claw");
    Give(victim, 2, "mend");
    EffectJournal().clear();
    victim->StartRoutine(victim->ReceiveDamage(enemy->weapon.get(), {}, 5));
    // The kill runs as a routine of its own, so a few steps pass before the journal is searched; a
    // late call would otherwise go unnoticed.
    Step(2);
    EXPECT_EQ(victim->state, CharacterStateControl::State::Killed);
    for (const auto& entry : EffectJournal()) EXPECT_EQ(entry.find(":Killed"), std::string::npos) << entry;
}

TEST_F(SpecialPowerHooksTest, ArmedMultipliersMultiplyBeforeOneRoundingHalfToEvenAndBelowOneIsNoHit) {
    // The factors first and second belong to the powers in slots 0 and 2, health is the value
    // before the blow, and landed tells whether the blow counts as a hit.
    struct Case {
        const char* what;
        float first, second;
        int damage, health, wantHealth;
        bool landed;
    };
    // The victim's maximum is 20. For example, 7 * 0.5 * 1 = 3.5 becomes 4 and 20 - 4 leaves 16; 3
    // * -0.5 = -1.5 becomes -2 and 10 + 2 gives 12; 5 * -1 = -5 would give 23 from 18 and stops at
    // 20.
    const Case cases[] = {
        {"0.5 and 0.5 make 0.25: 10 gives 2.5, rounded to 2", 0.5f, 0.5f, 10, 20, 18, true},
        {"3.5 rounds up to 4", 0.5f, 1.0f, 7, 20, 16, true},
        {"0.3 is no hit", 0.1f, 1.0f, 3, 20, 20, false},
        {"a negative result heals: -1.5 rounds to -2", -0.5f, 1.0f, 3, 10, 12, false},
        {"healing stops at the maximum", -1.0f, 1.0f, 5, 18, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* victim = Make<EnemyStateControl>("Victim", 5, 1, 20);
        victim->currHealth = c.health;
        // A score above zero, so that a loss would show in the cases without a hit.
        victim->SetAttackScore(9);
        SpyPower* a = Give(victim, 0, "a");
        SpyPower* b = Give(victim, 2, "b");
        // A factor of 0 would turn every product into 0, so the first two cases would fail if this
        // power were asked.
        Give(victim, 1, "idle", false)->multiplier = 0.0f;  // not armed: never asked
        a->multiplier = c.first;
        b->multiplier = c.second;
        int hits = 0;
        // Adds the landed flag as 0 or 1, so an outcome reported without a hit leaves the count at
        // 0.
        victim->damageResolvedEvents.Add(
            [&](CharacterStateControl*, const DamageOutcome& o) { hits += o.landed; });
        victim->StartRoutine(victim->ReceiveDamage(nullptr, {}, c.damage));
        Step();
        EXPECT_EQ(victim->currHealth, c.wantHealth);
        EXPECT_EQ(hits, c.landed ? 1 : 0);
        if (!c.landed) {
            EXPECT_EQ(victim->attackScore(), 9) << "no hit, no loss of attack score";
        }
        // Each case puts a new victim on the same tile. The old one is destroyed, the tile is
        // freed and a step passes before the next one is created there.
        engine::Destroy(victim->gameObject());
        board->GetElement(5, 1)->RemoveObject();
        Step();
    }
    // Rounding half away from zero would give 3 here. The second value, -1.5, is -2 under either
    // rule.
    EXPECT_EQ(engine::Mathf::RoundToInt(2.5), 2);
    EXPECT_EQ(engine::Mathf::RoundToInt(-1.5), -2);
}

TEST_F(SpecialPowerHooksTest, TheLastArmedPowerAskedDecidesWhetherTheDamageTextHides) {
    auto* victim = Make<EnemyStateControl>("Victim", 5, 1, 20);
    SpyPower* first = Give(victim, 0, "first");
    SpyPower* last = Give(victim, 2, "last");
    bool hidden = false;
    victim->damageResolvedEvents.Add(
        [&](CharacterStateControl*, const DamageOutcome& o) { hidden = o.textHidden; });
    // The powers write the same flag one after the other: slot 0 sets it to true, then slot 2 sets
    // it to false, and the last value stands.
    first->hide = true;
    victim->StartRoutine(victim->ReceiveDamage(nullptr, {}, 2));
    EXPECT_FALSE(hidden) << "the later power cleared it";
    last->hide = true;
    first->hide = false;
    // The outcome arrives before StartRoutine returns, so no step is needed before the check. Two
    // blows of 2 leave the victim alive with 16 of 20 health.
    victim->StartRoutine(victim->ReceiveDamage(nullptr, {}, 2));
    EXPECT_TRUE(hidden);
    SpecialPower plain;
    // Starts as true so that the clearing by the base class can be seen.
    bool flag = true;
    EXPECT_EQ(plain.GetDamageMultiplier(nullptr, 5, flag), 1.0f);
    EXPECT_FALSE(flag) << "the base clears the shared flag";
}

}  // namespace
