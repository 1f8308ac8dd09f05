// The ranged zozezis and the toxic one: the shot at turn start when the line ahead holds a target or nothing
// (an ally in front does not stop it), else a lost action, also when stunned; the advanced one starts to hunt
// on a player's shot or power but not on a charge attack, then shoots a lined-up player once or twice a
// turn; the toxic one's decontamination cleans its claws once.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "combat/Projectile.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponMeleeKinds.h"
#include "enemies/EnemyPathFinderZozeziRanged.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Transform.h"
#include "powers/SpecialCleansingPowers.h"

namespace enemy_tests {
namespace {

// Places ranged zozezis with a chosen facing and a working laser, then runs single evaluation
// passes instead of whole turns. Such a pass may shoot, give up the attack or fill the movement
// path, but the path is never walked here, so tests spend the walk's action themselves. Shots,
// actions left, the path and the hero's health show what a pass decided. The last cases leave the
// laser aside and look at hit reactions, the toxic kind and the templates.
class ZozeziRangedTest : public EnemyBoard {
protected:
    template <typename Logic = ZozeziRangedStateControl>
    Logic* Zozezi(int col, int row, engine::Vec3 facing) {
        auto* z = PlaceEnemy<EnemyPathFinderZozeziRanged, Logic>("Zozezi", col, row);
        // The facing is set on the model, not on the control object, and the tests read it back
        // from there. {1, 0, 0} looks along a row toward higher columns.
        z->characterModelRef->transform().SetRotation(engine::Quat::LookRotation(facing));
        auto* laser = engine::SceneObject::Create("Laser", z->gameObject())
                          ->template AddComponent<WeaponRangedZozezi>();
        laser->baseAttackStength = 4;
        // With no impact delay the damage lands soon enough for a test to read the target's health
        // right after the pass.
        laser->weaponImpactDelay = 0.0f;
        z->weapon = laser;
        // The laser is initialised with its owner only after it has become that owner's weapon.
        laser->Init(z);
        // Two actions, so a test can tell one spent (1 left) from both (0 left).
        z->numActionsRemainThisTurn = 2;
        return z;
    }
    void Pass(EnemyStateControl* z) {
        // An old path is dropped first, so whatever a test finds afterwards was built by this
        // pass. Actions and the attack flag are kept, which lets consecutive passes play out one
        // turn.
        z->movementPath.clear();
        engine::RoutineHandle pass = z->StartRoutine(z->EvaluateTurnPhaseCoroutine());
        // Capped at 640 frames, ten seconds of game time, so a pass that never ends fails the test
        // instead of hanging it.
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 10));
    }
};

TEST_F(ZozeziRangedTest, ItShootsWhenTheLineHoldsATargetOrNothingElseItLosesTheAction) {
    // In "ally then hostile" the line fMpM puts the ally in column 1 and the hostile in column 3:
    // the shot is fired and must still hurt the hostile behind the ally.
    struct Case {
        const char* name;
        std::string line;  // the tiles east of the zozezi: 'M' empty, 'p' hostile, 'f' ally, 'g' logic gate
        bool stunned;
        bool fires;
    } cases[] = {{"empty line", "MMMM", false, true},        {"ally only", "MfMM", false, false},
                 {"ally then hostile", "fMpM", false, true}, {"gate, nothing beyond", "MgMM", false, false},
                 {"hostile first", "pMMM", false, true},     {"stunned, hostile ahead", "pMMM", true, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::string row = "M";
        // A gate is drawn as an ally and gets its type afterwards. The row starts with the
        // zozezi's own tile, so line[0] is column 1.
        for (char t : c.line) row += t == 'g' ? 'f' : t;
        Draw({row, "MMMMM"});
        for (char t : c.line)
            if (t == 'g') others[0]->characterType = CharacterType::Logic_Gate;
        auto* z = Zozezi(0, 1, {1, 0, 0});
        if (c.stunned) z->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 1, false);
        // Lines without a 'p' leave the player list empty, so it must not be indexed.
        const int hostileBefore = players.empty() ? 0 : players[0]->currHealth;
        Pass(z);
        EXPECT_EQ(z->shotsFired(), c.fires ? 1 : 0) << c.name;
        // The flag is set even when no shot was fired: a lost action uses up the turn's attack.
        EXPECT_TRUE(z->hasAttacked) << c.name;
        EXPECT_LE(z->numActionsRemainThisTurn, 1) << c.name << ": the shot or its loss takes an action";
        if (!players.empty() && c.fires) {
            EXPECT_LT(players[0]->currHealth, hostileBefore) << c.name << ": the beam reaches the hostile";
        }
    }
}

TEST_F(ZozeziRangedTest, ATurnIsShotWalkAndTheTurnTowardOpenGroundAndANewTurnShootsAgain) {
    Draw({"MMMMMM", "MMMMMM", "MMMMMM"});
    auto* z = Zozezi(0, 1, {1, 0, 0});
    Pass(z);
    EXPECT_EQ(z->shotsFired(), 1);
    EXPECT_EQ(z->numActionsRemainThisTurn, 1);
    EXPECT_FALSE(z->movementPath.empty()) << "it walks the way it faces";
    // Nothing walks the path in this test, so the action it would cost is taken off by hand.
    z->numActionsRemainThisTurn = 0;  // the walk took the second
    Pass(z);
    EXPECT_TRUE(z->turnEnded);
    EXPECT_EQ(z->shotsFired(), 1) << "one shot a turn";
    // The start phase is what clears the attack flag; without it further passes would not shoot
    // again.
    engine::RoutineHandle start = z->StartRoutine(z->StartPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !start.IsRunning(); }, 64 * 5));
    EXPECT_FALSE(z->hasAttacked);
}

TEST_F(ZozeziRangedTest, OnlyAPlayersShotOrPowerStartsTheHunt) {
    Draw({"MMMMM", "pMMMf"});
    PlayerStateControl* hero = players[0];
    // The shots are never fired. They serve only as damage sources, and sourceCharacter tells the
    // hero's from the enemy's.
    auto* heroShot = engine::SceneObject::Create("HeroShot")->AddComponent<Projectile>();
    heroShot->sourceCharacter = hero;
    auto* foeShot = engine::SceneObject::Create("FoeShot")->AddComponent<Projectile>();
    foeShot->sourceCharacter = others[0];
    auto* power = hero->gameObject()->AddComponent<SpecialDetox>();
    power->Init(hero);
    Weapon* heroBlade = Arm(hero, 3);
    struct Case {
        const char* name;
        // A plain component, so a projectile, a power, a weapon or null can all go through the
        // same damage call.
        engine::Component* source;
        bool hunts;
    } cases[] = {{"a hero's shot", heroShot, true},
                 {"a hero's power", power, true},
                 {"a hero's charge attack", heroBlade, false},
                 {"an enemy's shot", foeShot, false},
                 {"no source", nullptr, false}};
    for (const Case& c : cases) {
        auto* z = Zozezi<ZozeziRangedAdvancedStateControl>(2, 0, {1, 0, 0});
        // Hidden beforehand, so visuals found enabled afterwards must have been switched on by the
        // hunt.
        z->characterVision->disableVisuals = true;
        z->StartRoutine(z->ReceiveDamage(c.source, {}, 1, DamageOptions{}));
        Step(2);
        EXPECT_EQ(z->isHunting, c.hunts) << c.name;
        EXPECT_EQ(z->characterVision->disableVisuals, !c.hunts) << c.name << ": the range area shows";
        // Model and control both go, because the next case places a new zozezi on the same tile;
        // the step after them lets the removal take effect.
        engine::Destroy(z->characterModelRef->gameObject());
        engine::Destroy(z->gameObject());
        Step(1);
    }
}

TEST_F(ZozeziRangedTest, AHuntingZozeziShootsALinedUpPlayerTwiceOrOnceThenWalks) {
    for (bool twice : {true, false}) {
        TearDown();
        SetUp();
        Draw({"MMMMMM", "MMMMMM", "MMMMMp"});
        // It stands in column 5 above the hero at row 0 but faces along its row, so it has to find
        // the hero by column rather than by what lies ahead.
        auto* z = Zozezi<ZozeziRangedAdvancedStateControl>(5, 2, {1, 0, 0});
        z->canShootTwice = twice;
        z->SetHuntingTrue();
        ASSERT_EQ(z->FindOrthoPlayer(), players[0]) << "the hero stands in its column";
        Pass(z);
        // From two actions, shooting twice goes 2, 1, 0. With a single shot the first pass leaves
        // 1, and the second only plans a walk, which costs nothing until it is walked.
        Pass(z);
        EXPECT_EQ(z->shotsFired(), twice ? 2 : 1) << twice;
        EXPECT_EQ(z->numActionsRemainThisTurn, twice ? 0 : 1) << twice;
        EXPECT_EQ(z->evaluatedMovement, !twice) << twice << ": the action left over is a walk";
        EXPECT_LT(players[0]->currHealth, 30) << twice;
    }
    TearDown();
    SetUp();
    Draw({"MMMMMM", "MMMMMM", "MMMMMp"});
    // At column 0, row 1 it shares neither line with the hero at column 5, row 0.
    auto* aside = Zozezi<ZozeziRangedAdvancedStateControl>(0, 1, {1, 0, 0});
    EXPECT_EQ(aside->FindOrthoPlayer(), nullptr) << "neither its row nor its column";
}

TEST_F(ZozeziRangedTest, WhileHuntingItsMoveLinesItUpWithAPlayerInsteadOfWalkingStraightOn) {
    Draw({"MMMMMM", "MMMMMM", "MMMMMM", "MMMMMp"});
    auto* z = Zozezi<ZozeziRangedAdvancedStateControl>(0, 2, {1, 0, 0});
    // Judges a move by its last tile alone: the hero is at column 5, row 0, so ending in either
    // line counts. An empty move does not.
    auto lined = [&](const EnemyPathFinder::TilePath& move) {
        const FieldElement* end = move.empty() ? nullptr : move.back().get();
        return end && (end->FieldElementCol() == 5 || end->FieldElementRow() == 0);
    };
    const EnemyPathFinder::TilePath straight = z->enemyPathFinder->GenerateMove();
    EXPECT_FALSE(lined(straight)) << Cells(straight) << ": before the hunt it walks the way it faces";
    // The same zozezi on the same tile is asked twice, so the hunt flag is the only thing the test
    // changes between the two moves.
    z->SetHuntingTrue();
    const EnemyPathFinder::TilePath hunting = z->enemyPathFinder->GenerateMove();
    EXPECT_TRUE(lined(hunting)) << Cells(hunting);
}

TEST_F(ZozeziRangedTest, AHitTurnsItOnlyWhenItsTemplateSaysSo) {
    for (bool turns : {false, true}) {
        TearDown();
        SetUp();
        Draw({"MMM", "MMM", "MMM"});
        auto* z = Zozezi(1, 1, {1, 0, 0});
        z->rotateTowardsEnemyWhenHit = turns;
        // The hit comes from three units toward negative z, a quarter turn away from its starting
        // facing along x.
        const engine::Vec3 from = z->characterModelRef->transform().position() + engine::Vec3{0, 0, -3};
        // There is no source component, so the position is the only hint of where the hit came
        // from.
        z->StartRoutine(z->ReceiveDamage(nullptr, from, 1, DamageOptions{}));
        Step(64);
        const engine::Vec3 facing = z->characterModelRef->transform().forward();
        // An unturned model keeps z at 0, while one turned fully to the hit has z at -1. The bound
        // of -0.7 accepts anything within about 45 degrees of it.
        EXPECT_EQ(facing.z < -0.7f, turns) << turns << ": facing " << facing.x << "," << facing.z;
    }
}

TEST_F(ZozeziRangedTest, DecontaminatingTheToxicZozeziCleansItsClawsOnce) {
    Draw({"MMMp"});
    auto* tox = PlaceEnemy<EnemyPathFinder, EnemyZozeziToxControl>("Tox", 0, 0);
    auto* claws = tox->gameObject()->AddComponent<WeaponMeleeZozeziTox>();
    tox->weapon = claws;
    // The second round checks that repeating the call leaves the claws unpoisoned and the flag
    // set.
    for (int time = 0; time < 2; ++time) {
        tox->Decontaminate();
        EXPECT_FALSE(claws->poisonEnabled) << time;
        EXPECT_TRUE(tox->decontaminated()) << time;
    }
}

TEST_F(ZozeziRangedTest, TheTemplatesCarryTheirKinds) {
    struct Case {
        const char* path;
        CharacterType type;
    } cases[] = {{"Prefabs/EnemyControl/EnemyZozeziControlRanged", CharacterType::Zozezi_Ranged},
                 {"Prefabs/EnemyControl/EnemyZozeziAdvControlRanged", CharacterType::Zozezi_Ranged_Adv},
                 {"Prefabs/EnemyControl/EnemyZozeziToxControl", CharacterType::Zozezi_Tox}};
    for (const Case& c : cases) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(c.path);
        ASSERT_TRUE(tpl) << c.path;
        // Looked up by the base class, so one loop serves all three kinds; the type value then
        // tells them apart.
        auto* logic = tpl->GetComponent<EnemyStateControl>();
        ASSERT_TRUE(logic) << c.path;
        EXPECT_EQ(logic->characterType, c.type) << c.path;
        EXPECT_TRUE(tpl->GetComponentInChildren<Weapon>(true)) << c.path;
    }
    // The type is a plain field that could match on the wrong class, so the concrete logic classes
    // are checked separately.
    EXPECT_TRUE(engine::TemplateLoader::Load("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged")
                    ->GetComponent<ZozeziRangedAdvancedStateControl>());
    EXPECT_TRUE(engine::TemplateLoader::Load("Prefabs/EnemyControl/EnemyZozeziToxControl")
                    ->GetComponent<EnemyZozeziToxControl>());
}

}  // namespace
}  // namespace enemy_tests
