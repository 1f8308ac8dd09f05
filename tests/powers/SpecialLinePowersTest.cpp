// Line powers: which arrows show, when the cost is paid, the two cancel tests, the wave blade's hits and the
// berserk charge's run, through the real choice routine, the board's lines and the damage routine.
#include <gtest/gtest.h>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialLinePowers.h"

using namespace game;

namespace line_powers_test {
// A power that counts a choice as cancelled whenever the cancel was pressed, as the ground punch does.
class CancelFlagLinePower : public SpecialLinePower {
public:
    // Set only after the cost is paid, so it tells a test whether the direction or the cancel won.
    bool acted = false;
    engine::Routine CharacterPowerActivated() override {
        // The component may be destroyed while the routine is suspended in the choice. The
        // reference is tested right after the co_await, before any member is touched.
        engine::Ref<CancelFlagLinePower> self(this);
        bool chose = false;
        co_await ChooseDirection(kStraight, CancelTest::CancelFlag, chose);
        if (!self) co_return;
        if (chose) {
            PayCost();
            acted = true;
        }
        // Reached on a direction and on a cancel alike, so the choice is closed in both cases;
        // only the payment depends on chose.
        EndChoice();
    }
};
}  // namespace line_powers_test
using line_powers_test::CancelFlagLinePower;
VQZ_COMPONENT(CancelFlagLinePower, game::SpecialLinePower) {}

namespace {

using Dir = GameFieldArrow::ArrowDirection;

// The board has columns 0 to 5 and rows 0 to 4. Row 4 is the top one, as Up leads to higher row
// numbers.
class SpecialLinePowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(6, 5);
    }

    // Steps until the power waits for a direction.
    void UntilWaiting(SpecialLinePower* power) {
        // Tests call this before they click an arrow or press cancel, so that the input meets a
        // power that is already listening. The ASSERT ends only this helper, not the test that
        // called it.
        ASSERT_TRUE(StepUntil([&] { return power->waitingForArrowClick; }, 200));
    }
};

TEST_F(SpecialLinePowersTest, ArrowsShowOnlyWhereTheFirstTileIsOnTheBoardAndNotAWall) {
    // Each case lists only the arrows that must be hidden; the loop demands that the rest of the
    // eight are shown. In the top row, for example, Up from (2, 4) would need row 5, which a
    // five-row board does not have, and so would both upper diagonals.
    struct Case {
        const char* what;
        int col, row;
        int wallCol, wallRow;  // -1: none
        std::vector<Dir> hidden;
    } cases[] = {
        {"top row", 2, 4, -1, -1, {Dir::Up, Dir::UpLeft, Dir::UpRight}},
        {"leftmost column", 0, 2, -1, -1, {Dir::Left, Dir::UpLeft, Dir::DownLeft}},
        {"bottom-right corner",
         5,
         0,
         -1,
         -1,
         {Dir::Down, Dir::Right, Dir::DownLeft, Dir::DownRight, Dir::UpRight}},
        {"wall next to it", 2, 2, 3, 2, {Dir::Right}},
        {"wall two away", 2, 2, 4, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one board, so the wall of the case before is turned back into floor
        // first.
        for (int col = 0; col < 6; ++col)
            for (int row = 0; row < 5; ++row)
                Tile(col, row)->terrain = FieldElement::TerrainType::FloorDefault;
        if (c.wallCol >= 0) Tile(c.wallCol, c.wallRow)->terrain = FieldElement::TerrainType::Wall;
        auto* hero = Place<PlayerStateControl>("Hero", c.col, c.row);
        auto* blade = Give<SpecialWaveBlade>(hero);
        // The arrows are shown directly, without the power's routine, so nothing has to be chosen
        // or cancelled before the next case.
        blade->ShowArrows(SpecialLinePower::kAllEight);
        // The cast relies on the directions being numbered from 0 without gaps up to
        // kDirectionCount.
        for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i) {
            const Dir dir = static_cast<Dir>(i);
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), dir) != c.hidden.end();
            EXPECT_EQ(blade->arrowRef->IsArrowShown(dir), !hidden) << engine::EnumName(dir);
        }
        EXPECT_TRUE(blade->arrowRef->HasGamepadFocus());
        blade->HideArrows();
        EXPECT_FALSE(blade->arrowRef->HasGamepadFocus());
        // Only the last case has its wall in column 4. From (2, 2) to the right the line is
        // columns 3, 4 and 5, which makes three tiles: the owner's own tile is not part of it.
        if (c.wallCol == 4) {
            // The line runs over the wall and on behind it.
            const auto line = blade->LineFromOwner(Dir::Right);
            ASSERT_EQ(line.size(), 3u);
            EXPECT_EQ(line[1], Tile(4, 2));
            EXPECT_EQ(line[2], Tile(5, 2));
        }
        // The hero leaves the tile and the turn list before it is destroyed, so neither keeps hold
        // of it when the next case places a new one. The step gives the engine a frame to finish
        // the removal.
        Tile(c.col, c.row)->RemoveObject();
        session->characterTurnList.clear();
        engine::Destroy(hero->gameObject());
        Step();
    }
}

TEST_F(SpecialLinePowersTest, ACancelCostsNothingAndThePowerCanBeUsedAgain) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 2);
    // With two actions and a cost of 1, a payment would leave 1, so an unchanged 2 proves that
    // nothing was taken.
    hero->numActionsRemainThisTurn = 2;
    auto* blade = Give<SpecialWaveBlade>(hero);
    blade->actionPointCost = 1;
    bool done = false;
    Start(blade->CharacterPowerActivated(), hero, done);
    UntilWaiting(blade);
    EXPECT_TRUE(blade->IsActive()) << "armed while choosing";
    EXPECT_TRUE(blade->arrowGO->activeSelf());
    hud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 100));
    // The count is 1 while the power still holds its charge and 0 once it is paid.
    EXPECT_EQ(blade->powerCollected(), 1) << "no charge spent";
    EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
    EXPECT_FALSE(blade->IsActive());
    EXPECT_FALSE(blade->arrowGO->activeSelf());
    EXPECT_TRUE(blade->IsReady());
}

// No step is taken between the click and the cancel, so the power finds both when its routine
// resumes. The two powers differ in which of them wins.
TEST_F(SpecialLinePowersTest, ADirectionAndACancelInOneFrameActForStillWaitingAndCancelForTheCancelFlag) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 2);
    auto* enemy = Place<EnemyStateControl>("Raider", 4, 2, 20);
    hero->modAGL = 5;
    auto* blade = Give<SpecialWaveBlade>(hero, 0);
    bool done = false;
    Start(blade->CharacterPowerActivated(), hero, done);
    UntilWaiting(blade);
    // The click comes first and the cancel second in both halves, so the different outcomes come
    // from the powers' cancel tests and not from the input order.
    blade->arrowRef->ChooseArrow(Dir::Right);
    hud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 400));
    EXPECT_EQ(enemy->currHealth, 20 - 8) << "the wave blade acted on the direction";
    // Acting on the direction also spent the charge, although the cancel was pressed in the same
    // frame.
    EXPECT_EQ(blade->powerCollected(), 0);

    auto* punch = Give<CancelFlagLinePower>(hero, 1);
    Start(punch->CharacterPowerActivated(), hero, done);
    UntilWaiting(punch);
    punch->arrowRef->ChooseArrow(Dir::Right);
    hud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 400));
    EXPECT_FALSE(punch->acted) << "a cancel-flag power cancels";
    // The losing direction left the charge alone, because PayCost runs only when the choice
    // succeeded.
    EXPECT_EQ(punch->powerCollected(), 1);
}

TEST_F(SpecialLinePowersTest, AHiddenArrowCannotBeChosen) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 4);
    auto* blade = Give<SpecialWaveBlade>(hero);
    bool done = false;
    Start(blade->CharacterPowerActivated(), hero, done);
    UntilWaiting(blade);
    // The hero stands in row 4, so Up is hidden. The choice must be ignored and the power must go
    // on waiting.
    blade->arrowRef->ChooseArrow(Dir::Up);  // off the board
    Step(3);
    EXPECT_TRUE(blade->waitingForArrowClick);
    // The cancel ends the routine, which would otherwise still be waiting when the test finishes.
    hud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 100));
}

// The row is read from column 1 on: an organic enemy, an ally, a cyber enemy, the barrier and one
// more enemy. The ally is spared but does not stop the wave, since the cyber enemy behind it is
// still hit. The barrier does stop it, so column 5 stays at 30.
TEST_F(SpecialLinePowersTest, TheWaveHitsHostilesByRaceUntilABarrierAndSparesAllies) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
    hero->modAGL = 5;
    auto* organic = Place<EnemyStateControl>("Organic", 1, 2, 30);
    auto* ally = Place<PlayerStateControl>("Ally", 2, 2, 30);
    auto* cyber = Place<EnemyStateControl>("Cyber", 3, 2, 30);
    cyber->characterRace = CharacterRace::CYBER;
    auto* barrier = Place<DestructibleBarrierStateControl>("Crate", 4, 2, 30);
    // Type and race are set by hand so that the crate counts as a barrier for the wave.
    barrier->characterType = CharacterType::Barrier;
    barrier->characterRace = CharacterRace::OBSTACLE;
    auto* behind = Place<EnemyStateControl>("Behind", 5, 2, 30);
    auto* blade = Give<SpecialWaveBlade>(hero);
    bool done = false;
    Start(blade->CharacterPowerActivated(), hero, done);
    UntilWaiting(blade);
    blade->arrowRef->ChooseArrow(Dir::Right);
    ASSERT_TRUE(StepUntil([&] { return done; }, 600));
    EXPECT_EQ(organic->currHealth, 30 - 8);
    EXPECT_EQ(ally->currHealth, 30);
    EXPECT_EQ(cyber->currHealth, 30 - 8);
    // Whether the hero is hostile to the crate is asked of the game and not assumed: a hostile
    // crate ends at 22, another stays at 30. The wave must stop there in either case.
    const bool barrierHostile = hero->IsHostile(barrier);
    EXPECT_EQ(barrier->currHealth, barrierHostile ? 30 - 8 : 30) << "a living hostile barrier is hit";
    EXPECT_EQ(behind->currHealth, 30) << "the barrier stops the wave";
    EXPECT_TRUE(blade->LastWaveStopped());
}

// Records where the level was asked to stand a line effect's collision planes.
class PlaneRecorder : public EnvironmentEffects {
public:
    void PlaceParticleCollisionPlanes(engine::SceneObject* effect, bool stopEarly, engine::Vec3 origin,
                                      engine::Vec3 stopAt) override {
        calls.push_back({effect, stopEarly, stopAt});
    }
    struct Call {
        // A plain pointer that keeps nothing alive, so it may be compared only while the effect
        // object exists.
        engine::SceneObject* effect;
        bool stopEarly;
        engine::Vec3 stopAt;
    };
    std::vector<Call> calls;
};

TEST_F(SpecialLinePowersTest, TheWavesPlanesStandAtTheBarrierThatStopsItAndOtherwiseGoOutOfTheWay) {
    auto* planes = engine::SceneObject::Create("Environment")->AddComponent<PlaneRecorder>();
    auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
    auto* barrier = Place<DestructibleBarrierStateControl>("Crate", 3, 2, 30);
    barrier->characterType = CharacterType::Barrier;
    barrier->characterRace = CharacterRace::OBSTACLE;
    auto* blade = Give<SpecialWaveBlade>(hero);
    auto* wave = engine::SceneObject::Create("Wave")->AddComponent<TriggerStandard>();
    // The recorder is expected to receive this trigger's object as the effect, so it has to be set
    // before the first wave.
    blade->waveBladeTrigger = wave;
    // To the right the wave meets the crate in column 3. Down from (0, 2) it passes only (0, 1)
    // and (0, 0), which are empty, so the second call must not ask for an early stop.
    for (Dir direction : {Dir::Right, Dir::Down}) {
        // The first wave spends the charge; without refilling it here the second direction could
        // not be started.
        blade->SetReadyInstantly();
        bool done = false;
        Start(blade->CharacterPowerActivated(), hero, done);
        UntilWaiting(blade);
        blade->arrowRef->ChooseArrow(direction);
        ASSERT_TRUE(StepUntil([&] { return done; }, 600));
    }
    ASSERT_EQ(planes->calls.size(), 2u);
    // Calls are kept in the order they came, so index 0 belongs to Right and index 1 to Down.
    EXPECT_EQ(planes->calls[0].effect, wave->gameObject());
    EXPECT_TRUE(planes->calls[0].stopEarly);
    EXPECT_EQ(planes->calls[0].stopAt, barrier->characterModelRef->transform().position());
    EXPECT_FALSE(planes->calls[1].stopEarly) << "nothing stops the wave down the column";
}

// With modAGL 5 three races take 8 and OUTSIDER takes 5. The other wave tests also use modAGL 5
// and take their expected loss of 8 from this table.
TEST_F(SpecialLinePowersTest, TheWaveDamageByRace) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    hero->modAGL = 5;
    auto* blade = Give<SpecialWaveBlade>(hero);
    EXPECT_EQ(blade->GetDamageAmount(CharacterRace::ORGANIC), 8);
    EXPECT_EQ(blade->GetDamageAmount(CharacterRace::CYBER), 8);
    EXPECT_EQ(blade->GetDamageAmount(CharacterRace::OUTSIDER), 5);
    EXPECT_EQ(blade->GetDamageAmount(CharacterRace::OBSTACLE), 8);
}

TEST_F(SpecialLinePowersTest, TheChoiceAloneIsPaidOnTheDirectionAndNeverStartsWithoutAnArrow) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 2);
    // This power does no more than choose a direction and pay, which makes the moment of payment
    // visible without any damage in between.
    auto* choice = Give<SpecialPowerLineType>(hero);
    bool done = false;
    Start(choice->CharacterPowerActivated(), hero, done);
    UntilWaiting(choice);
    EXPECT_EQ(choice->powerCollected(), 1) << "not paid before a direction";
    choice->arrowRef->ChooseArrow(Dir::Left);
    ASSERT_TRUE(StepUntil([&] { return done; }, 50));
    EXPECT_EQ(choice->powerCollected(), 0);
    EXPECT_EQ(choice->clickedArrowDirection, Dir::Left);

    // Walled in on all four sides: no arrow could show, so it is not ready and a start ends unpaid.
    for (auto [col, row] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}})
        Tile(col, row)->terrain = FieldElement::TerrainType::Wall;
    // The charge is filled up again, so the failing IsReady below can come only from the walls.
    // Just the four straight neighbours are walled while the diagonals stay open, which also shows
    // that this power does not count diagonal arrows.
    choice->SetReadyInstantly();
    EXPECT_FALSE(choice->IsReady());
    // The routine has to end by itself within a few steps. Waiting for the arrows, as the other
    // tests do, would fail here because none is offered.
    Run(choice->CharacterPowerActivated(), hero, 5);
    EXPECT_EQ(choice->powerCollected(), 1);
    EXPECT_FALSE(choice->IsActive());
}

// At modAGL 6 the bonus is 12 for organic and cyber targets, 9 for outsiders and nothing for
// obstacles.
TEST_F(SpecialLinePowersTest, TheChargeBonusByRace) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    hero->modAGL = 6;
    auto* charge = Give<SpecialBeserkCharge>(hero);
    EXPECT_EQ(charge->GetDamageBonus(CharacterRace::ORGANIC), 12);
    EXPECT_EQ(charge->GetDamageBonus(CharacterRace::CYBER), 12);
    EXPECT_EQ(charge->GetDamageBonus(CharacterRace::OUTSIDER), 9);
    EXPECT_EQ(charge->GetDamageBonus(CharacterRace::OBSTACLE), 0);
    auto* beater = Place<EnemyStateControl>("Beater", 3, 3);
    beater->characterRace = CharacterRace::OBSTACLE;
    beater->characterType = CharacterType::Beater;
    // These start at the neutral values, adding 0 and multiplying by 1, and the call may change
    // them in place. No charge is running, so add has to come back as 0.
    float add = 0, mult = 1;
    charge->CharacterAttackStrengthAdjustments(beater, add, mult);
    EXPECT_EQ(add, 0.0f) << "only while charging";
}

TEST_F(SpecialLinePowersTest, TheChargeRunsToTheUnitAndAttacksOrStopsBeforeAnExit) {
    // A unit four tiles away: the run ends on the third tile, next to it, after 0.3 s, with an attack.
    auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
    hero->modAGL = 6;
    Arm(hero, 5);
    auto* enemy = Place<EnemyStateControl>("Raider", 4, 2, 40);
    // Tiles 1 and 2 get a collectible so that the checks at the end can tell whether running over
    // them emptied them.
    PutCollectible(1, 2);
    PutCollectible(2, 2);
    auto* charge = Give<SpecialBeserkCharge>(hero);
    bool done = false;
    Start(charge->CharacterPowerActivated(), hero, done);
    UntilWaiting(charge);
    // Taken before the click, so the measured time also holds the waits that come before the run.
    const double chosenAt = engine::Time::time();
    charge->arrowRef->ChooseArrow(Dir::Right);
    ASSERT_TRUE(StepUntil([&] { return hero->characterFieldElement.get() == Tile(3, 2); }, 400));
    // The three parts add up to 0.6 s and 0.05 s is allowed for frame rounding, so an arrival
    // earlier than 0.55 s fails. The 0.3 s of running cover three tiles, from column 0 to column
    // 3.
    EXPECT_GE(engine::Time::time() - chosenAt, 0.2 + 0.1 + 0.3 - 0.05) << "0.3 s of running";
    ASSERT_TRUE(StepUntil([&] { return done; }, 600));
    EXPECT_TRUE(charge->LastChargeAttacked());
    // The 12 is the organic bonus at modAGL 6 from the test above, added on top of the hero's
    // plain attack score.
    EXPECT_EQ(enemy->currHealth, 40 - (hero->attackScore() + 12)) << "attack plus the organic bonus";
    EXPECT_EQ(Tile(1, 2)->GetCollectible(), nullptr) << "the tiles run over are emptied";
    EXPECT_EQ(Tile(2, 2)->GetCollectible(), nullptr);
    EXPECT_FALSE(charge->IsActive());
}

TEST_F(SpecialLinePowersTest, TheChargePathIsCutAtTheFirstUnitOrBeforeTheFirstExit) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 1);
    Tile(3, 1)->terrain = FieldElement::TerrainType::Exit;
    auto* charge = Give<SpecialBeserkCharge>(hero);
    // Starts as the opposite of the expected answer, so the check passes only if CutPath really
    // writes the flag.
    bool attack = true;
    auto path = SpecialBeserkCharge::CutPath(charge->LineFromOwner(Dir::Right), Tile(0, 1),
                                             hero->characterModelRef->gameObject(), attack);
    EXPECT_FALSE(attack);
    ASSERT_EQ(path.size(), 3u) << "the caster's tile and two more: it ends on the second";
    // The path holds columns 0, 1 and 2. The exit in column 3 is left out, so the run ends before
    // it and there is no attack.
    EXPECT_EQ(path.back().get(), Tile(2, 1));

    Tile(1, 1)->terrain = FieldElement::TerrainType::Wall;
    // The unit stands nearer than the exit, so it decides the cut now. The wall in column 1 lies
    // between the hero and the unit and must not shorten the path.
    Place<EnemyStateControl>("OnTheWay", 2, 1);
    path = SpecialBeserkCharge::CutPath(charge->LineFromOwner(Dir::Right), Tile(0, 1),
                                        hero->characterModelRef->gameObject(), attack);
    EXPECT_TRUE(attack) << "walls do not stop it; the unit does";
    // Unlike an exit, the unit's own tile is kept as the last entry of the path. The run itself
    // still ends one tile earlier, as the test before this one shows.
    EXPECT_EQ(path.back().get(), Tile(2, 1));
}

}  // namespace
