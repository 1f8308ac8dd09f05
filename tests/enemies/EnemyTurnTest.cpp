// Tests of the default enemy turn, pass by pass: walk first, attack the closest hostile in reach, walk again
// after a pause or end; the end checks; the health floor; flipped hostility and the power drain.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"

// An enemy that records the attacks its turn starts and the hits that reach its health floor.
class SpyEnemy : public game::EnemyStateControl {
public:
    // Model names in the order the attacks started, with "none" for an attack without a model. The
    // size tells how many attacks there were.
    std::vector<std::string> attacks;
    int floorHits = 0;
    // It has no wait of its own, so a pass that attacks is not held up by an animation. The tile
    // it is given is ignored.
    engine::Routine AttackActionCoroutine(engine::Ref<game::FieldElement>,
                                          engine::Ref<game::CharacterView> model) override {
        attacks.push_back(model ? model->gameObject()->name : "none");
        // The count has to drop here. A pass whose attack spends nothing ends the turn, as the
        // unarmed enemy's test shows, and the spy would then not reach its second attack.
        --numActionsRemainThisTurn;  // as every attack that starts does
        co_return;
    }
    // It only counts, and does not call the base handler.
    void OnReachedMinimumHealth() override { ++floorHits; }
};
VQZ_COMPONENT(SpyEnemy, game::EnemyStateControl) {}

// A player avatar that keeps the texts shown over it.
class TextPlayer : public game::Player {
public:
    std::vector<std::string> shown;
    // The text is kept instead of being passed to the base method, so tests can compare exact
    // strings and their number.
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};
VQZ_COMPONENT(TextPlayer, game::Player) {}

namespace enemy_tests {
namespace {

// A turn is played one evaluate pass at a time, so a test can look at the planned path, the
// attacks and turnEnded in between. The enemy carries its state from pass to pass: the first plans
// a move and sets evaluatedMovement, and the later ones attack, plan again or end the turn. Pass
// only plans, so the enemy stays on its tile even when a path was found.
class EnemyTurnTest : public EnemyBoard {
protected:
    // Draws the picture and puts a SpyEnemy where 'e' is.
    SpyEnemy* DrawSpy(std::vector<std::string> picture) {
        // A picture without an 'e' puts the spy at 0,0. With an 'e' in several lines, the last
        // line decides.
        int col = 0, row = 0;
        for (size_t j = 0; j < picture.size(); ++j) {
            size_t at = picture[j].find('e');
            if (at == std::string::npos) continue;
            col = static_cast<int>(at);
            // Pictures are written from the top row down, while rows count from the bottom. In a
            // picture of three lines, the first line is row 2 and the last is row 0.
            row = static_cast<int>(picture.size() - 1 - j);
            // The marker is blanked before Draw reads the picture, since the spy is placed
            // separately below.
            picture[j][at] = '.';
        }
        Draw(picture);
        SpyEnemy* spy = PlaceEnemy<EnemyPathFinder, SpyEnemy>("Spy", col, row);
        enemy = spy;
        Arm(spy, 2);
        spy->numActionsRemainThisTurn = 2;
        return spy;
    }

    // One evaluate pass as the turn loop runs it: the path cleared first, then the pass to its end.
    void Pass(EnemyStateControl* e) {
        // Without this, a path left from an earlier pass could be taken for one planned by this
        // pass.
        e->movementPath.clear();
        engine::RoutineHandle pass = e->StartRoutine(e->EvaluateTurnPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 200));
    }

    static std::string Path(const EnemyStateControl* e) { return Cells(e->movementPath); }
};

// The four passes are: plan and find no move, attack with two actions, attack with one, end with
// none. The empty path of the first pass must not end the turn, or the player in reach would not
// be attacked.
TEST_F(EnemyTurnTest, OwnTileOnlyPlansNoMoveThenTheNextPassAttacksTheHostileInReach) {
    SpyEnemy* spy = DrawSpy({"...", "ep.", "..."});
    Pass(spy);
    EXPECT_TRUE(spy->evaluatedMovement);
    EXPECT_EQ(Path(spy), "");
    EXPECT_FALSE(spy->turnEnded);
    EXPECT_TRUE(spy->attacks.empty());

    Pass(spy);
    EXPECT_EQ(spy->attacks, std::vector<std::string>{"Player0Model"});
    EXPECT_FALSE(spy->turnEnded);

    Pass(spy);
    EXPECT_EQ(spy->attacks.size(), 2u);
    Pass(spy);
    EXPECT_TRUE(spy->turnEnded);
    EXPECT_EQ(spy->attacks.size(), 2u);
}

TEST_F(EnemyTurnTest, AnAttackThatCannotStartEndsTheTurnInsteadOfRepeating) {
    Draw({".p"});
    // This is a plain enemy without a weapon, not a spy, so the class's own attack routine runs
    // and cannot start.
    EnemyStateControl* unarmed = PlaceEnemy<EnemyPathFinder>("Unarmed", 0, 0);
    unarmed->numActionsRemainThisTurn = 2;
    Pass(unarmed);
    EXPECT_FALSE(unarmed->turnEnded);
    Pass(unarmed);
    EXPECT_TRUE(unarmed->turnEnded);
    // Both actions are still there, so the turn ended because the attack did not start and not
    // because the actions ran out.
    EXPECT_EQ(unarmed->numActionsRemainThisTurn, 2);
}

TEST_F(EnemyTurnTest, EveryPassEndsTheTurnFirstWhenAskedDeadOrOutOfActions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*set)(EnemyStateControl*);
    } cases[] = {{"end requested", [](EnemyStateControl* e) { e->endTurnRequested = true; }},
                 {"dead", [](EnemyStateControl* e) { e->currHealth = 0; }},
                 {"no actions", [](EnemyStateControl* e) { e->numActionsRemainThisTurn = 0; }}};
    for (const Case& c : cases) {
        // gtest prepares the fixture once per test, not per case, so each case rebuilds it by
        // hand. Otherwise enemies changed by earlier cases would stay on the board.
        TearDown();
        SetUp();
        // There is a tile to walk to, so the empty path below shows that the end check came before
        // any planning.
        SpyEnemy* spy = DrawSpy({"eMp"});
        c.set(spy);
        Pass(spy);
        EXPECT_TRUE(spy->turnEnded) << c.name;
        EXPECT_FALSE(spy->evaluatedMovement) << c.name;
        EXPECT_EQ(Path(spy), "") << c.name;
        EXPECT_TRUE(spy->attacks.empty()) << c.name;
    }
}

TEST_F(EnemyTurnTest, WithNothingInReachItWalksAgainAfterHalfASecondOrEndsTheTurn) {
    SpyEnemy* spy = DrawSpy({"eMM..p"});
    Pass(spy);
    // The path leaves out the enemy's own tile at 0,0 and ends at the last tile that holds a
    // collectible.
    EXPECT_EQ(Path(spy), "1,0 2,0");

    // The enemy has not walked (the turn loop does that), so nothing is in reach: the default ends the turn.
    Pass(spy);
    EXPECT_TRUE(spy->turnEnded);
    // Ending for lack of a target also uses up both actions, unlike the unarmed enemy's turn,
    // which ends with its two actions left.
    EXPECT_EQ(spy->numActionsRemainThisTurn, 0);

    // The ended turn is reopened by hand. The action count must be above 0 again, or the next pass
    // would stop at its end check. turnEnded must be false, or the check after the pass could not
    // tell whether that pass ended the turn.
    spy->turnEnded = false;
    spy->numActionsRemainThisTurn = 1;
    spy->useUpAllTurnsWithMovement = true;
    const float before = engine::Time::time();
    Pass(spy);
    EXPECT_EQ(Path(spy), "1,0 2,0");
    // Only a lower bound is checked, since the pass may take longer than the delay itself.
    EXPECT_GE(engine::Time::time() - before, EnemyStateControl::kWalkAgainDelay);
    EXPECT_FALSE(spy->turnEnded);

    // No move left to make: the turn ends.
    for (int col = 1; col <= 2; ++col) engine::Destroy(Tile(col, 0)->GetCollectible()->gameObject());
    Step();
    Pass(spy);
    EXPECT_EQ(Path(spy), "");
    EXPECT_TRUE(spy->turnEnded);
}

TEST_F(EnemyTurnTest, HealthFloorOfOneKeepsTheEnemyAliveAndReportsEveryHitBelowIt) {
    SpyEnemy* spy = DrawSpy({"ep"});
    spy->minimumHealth = 1;
    // The loss is stopped at the floor of 1 and counts as the first floor hit.
    spy->ModifyHealth(-100, true);
    EXPECT_EQ(spy->currHealth, 1);
    // The second hit goes through the whole damage routine and finds the enemy already at 1. It
    // takes no health but is still reported, which makes two.
    engine::RoutineHandle hit = spy->StartRoutine(spy->ReceiveDamage(players[0]->weapon.get(), {}, 50));
    StepUntil([&] { return !hit.IsRunning(); }, 400);
    EXPECT_EQ(spy->currHealth, 1);
    EXPECT_TRUE(spy->IsAlive());
    EXPECT_NE(spy->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(spy->floorHits, 2);

    spy->minimumHealth = 0;
    spy->ModifyHealth(-100, true);
    EXPECT_FALSE(spy->IsAlive());
    // With the floor at 0 the same loss kills, and no further floor hit is reported.
    EXPECT_EQ(spy->floorHits, 2);
}

TEST_F(EnemyTurnTest, FlippedEnemyCountsOtherEnemiesAsHostileUntilItsOwnTurnsRunOut) {
    SpyEnemy* spy = DrawSpy({"epf"});
    EnemyStateControl* other = others[0];
    EXPECT_TRUE(spy->IsHostile(players[0]));
    EXPECT_FALSE(spy->IsHostile(other));

    // The 2 counts the spy's own completed turns. The flip survives the first completion event and
    // ends with the second.
    spy->FlipHostileLogic(2);
    EXPECT_FALSE(spy->IsHostile(players[0]));
    EXPECT_TRUE(spy->IsHostile(other));
    // A flipped enemy treats other enemies as hostile, but never itself.
    EXPECT_FALSE(spy->IsHostile(spy));
    spy->turnCompleteEvents.Invoke(spy);
    Step(2);
    EXPECT_TRUE(spy->flippedHostileLogic);
    spy->turnCompleteEvents.Invoke(spy);
    Step(2);
    EXPECT_FALSE(spy->flippedHostileLogic);
    EXPECT_TRUE(spy->IsHostile(players[0]));

    // Zero turns must not start a flip, because there would be no completed turn left to end it.
    spy->FlipHostileLogic(0);
    EXPECT_FALSE(spy->flippedHostileLogic);
}

TEST_F(EnemyTurnTest, DrainEmptiesAChargedPowerAndShowsItButLeavesAnUnchargedOneAlone) {
    Draw({"..."});
    SpyEnemy* spy = PlaceEnemy<EnemyPathFinder, SpyEnemy>("Spy", 0, 0);
    auto* target = Place<PlayerStateControl, TextPlayer>("Target", 2, 0, 30);
    // static_cast checks nothing. It is valid here because Place was asked for a TextPlayer as the
    // avatar one line above.
    auto* avatar = static_cast<TextPlayer*>(target->characterModelRef.get());
    auto* power = engine::SceneObject::Create("Power", target->gameObject())->AddComponent<SpecialPower>();
    target->specialPowers()[2] = power;

    // The power has no charge yet, so the routine must finish at once and show no text.
    engine::RoutineHandle drain = spy->StartRoutine(spy->DrainTargetPowerCharge(target, SpecialType::Health));
    EXPECT_FALSE(drain.IsRunning()) << "nothing to drain: no wait";
    EXPECT_TRUE(avatar->shown.empty());

    power->SetReadyInstantly();
    drain = spy->StartRoutine(spy->DrainTargetPowerCharge(target, SpecialType::Health));
    EXPECT_EQ(power->percentReadyToActivate(), 0.0f);
    // The whole list is compared, so exactly one text may appear, and the uncharged attempt must
    // have added none.
    EXPECT_EQ(avatar->shown, std::vector<std::string>{engine::Localization::Get("Combat/HeartPowerDrained")});
    Step(32);
    EXPECT_TRUE(drain.IsRunning()) << "the drain holds the caller for a second";
    EXPECT_TRUE(StepUntil([&] { return !drain.IsRunning(); }, 64));

    // Another colour finds no power of its kind.
    power->SetReadyInstantly();
    spy->StartRoutine(spy->DrainTargetPowerCharge(target, SpecialType::Melee));
    // The power was charged again first, so a full value shows that a Melee drain does not touch
    // the power that the Health drain emptied.
    EXPECT_EQ(power->percentReadyToActivate(), 1.0f);
}

}  // namespace
}  // namespace enemy_tests
