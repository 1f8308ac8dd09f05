// SpecialScatterShot: the cone's reach, the pick that moves it, the confirm that pays and fires a fresh
// draw per target, and the cancel or early gamepad submit that cost nothing and tell the level nothing.
#include "powers/SpecialScatterShot.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "powers/TargetedPowerFixture.h"
#include "ui/input/GamepadInputManagerMap.h"

using namespace game;
using Race = CharacterRace;

namespace {

// Drives the cone shot through its whole aiming dialogue on one fixed layout. StartPicking charges
// the power and leaves its routine running, Pick clicks a tile, and the callbacks held by the HUD
// or a gamepad submit end the routine. The charge, the session's list of uses and the health lost
// then tell whether the shot was paid for and whom it hit. Picks and callbacks have meaning only
// while the picking routine runs.
class SpecialScatterShotTest : public testing_support::TargetedPowerFixture {
protected:
    //  row 3:  .  S  .  .  .  .  B     H: the hero; T: the picked enemy; B: an enemy far behind it, 9.5
    //  row 2:  H  .  .  T  .  C  .     degrees off the line; S: an enemy beside the hero at 45 degrees;
    //                                  C: a crate that is no power target.
    void SetUp() override {
        TargetedPowerFixture::SetUp();
        hero = Hero(0, 2);
        target = Foe("Target", 3, 2);
        beside = Foe("Beside", 1, 3);
        behind = Foe("Behind", 6, 3);
        crate = Stand<DestructibleBarrierStateControl>("Crate", 5, 2, Race::OBSTACLE);
        // The crate cannot be picked, yet the cone still hits it. This keeps the rule for choosing
        // a target apart from the rule for being covered.
        crate->isPowerTarget = false;
        scatter = Load<SpecialScatterShot>(hero, "SpecialScatterShot");
        // With the weapon range off, the reach is the 10 set below, enough for the foe at (6, 3),
        // about 6.1 tiles away.
        scatter->useWeaponRange = false;
        scatter->powerRange = 10;
        hud = engine::SceneObject::Create("Hud")->AddComponent<testing_support::AimHud>();
    }

    std::vector<std::string> Names(const std::vector<CharacterStateControl*>& list) {
        std::vector<std::string> names;
        for (CharacterStateControl* c : list) names.push_back(c->gameObject()->name);
        return names;
    }
    // Reads the targets the running power holds at this moment, while Names(GetTargets(...)) works
    // them out for a given pick without any aiming.
    std::vector<std::string> Covered() {
        std::vector<std::string> names;
        for (const auto& c : scatter->currentAttackTargets()) names.push_back(c->gameObject()->name);
        return names;
    }
    // The routine does not end by itself after a pick; it waits for a confirm, a cancel or a
    // submit. Its handle is kept so that tests can step until it stops. Charging comes first,
    // which also lets a test start a second picking after a paid one.
    void StartPicking() {
        Charge(scatter, hero);
        picking = hero->StartRoutine(scatter->CharacterPowerActivated(), "Picking");
        Step();
    }
    // Goes in through the tile, as a click on the board does, and then steps 30 times so the cone
    // can follow before anything is read.
    void Pick(CharacterStateControl* c) {
        scatter->ClickedFieldElement(c->characterFieldElement.get());
        Step(30);
    }

    PlayerStateControl* hero = nullptr;
    EnemyStateControl *target = nullptr, *beside = nullptr, *behind = nullptr;
    DestructibleBarrierStateControl* crate = nullptr;
    SpecialScatterShot* scatter = nullptr;
    testing_support::AimHud* hud = nullptr;
    engine::RoutineHandle picking;
};

TEST_F(SpecialScatterShotTest, TheConeReachesFarBehindTheTargetNotBesideTheOwnerAndTakesObjectsAlong) {
    // The order counts too: the crate comes last although, at 5 tiles, it is nearer than Behind.
    EXPECT_EQ(Names(scatter->GetTargets(target)), (std::vector<std::string>{"Target", "Behind", "Crate"}));
    EXPECT_EQ(scatter->GetDamageMin(), 5);
    EXPECT_EQ(scatter->GetDamageMax(), 20);
    // The line to Beside runs at 45 degrees, which leaves the others 35 degrees or more off it.
    EXPECT_EQ(Names(scatter->GetTargets(beside)), std::vector<std::string>{"Beside"});
}

TEST_F(SpecialScatterShotTest, ANewPickMovesTheConeAndTheConfirmPaysAndHitsEachWithItsOwnDraw) {
    StartPicking();
    EXPECT_FALSE(hud->confirm) << "nothing to confirm before a pick";
    Pick(target);
    EXPECT_EQ(Covered(), (std::vector<std::string>{"Target", "Behind", "Crate"}));
    ASSERT_TRUE(scatter->coneFX);
    EXPECT_TRUE(scatter->coneFX->isActivated);
    ASSERT_TRUE(hud->confirm);

    // Aiming at (6, 3) turns the line by 9.5 degrees, and Target and Crate on row 2 stay inside
    // the cone. The list keeps its order although the pick is now another foe.
    Pick(behind);
    EXPECT_EQ(Covered(), (std::vector<std::string>{"Target", "Behind", "Crate"})) << "the same line";
    Pick(beside);
    EXPECT_EQ(Covered(), std::vector<std::string>{"Beside"});
    EXPECT_EQ(scatter->powerCollected(), scatter->powerCost) << "nothing paid while aiming";

    Pick(target);
    hud->confirm();
    StepUntil([&] { return !picking.IsRunning(); });
    EXPECT_EQ(scatter->powerCollected(), 0);
    // Three characters are hit, but the level hears of one use, on the picked target.
    EXPECT_EQ(session->usedOn, std::vector<std::string>{"Target"});
    for (CharacterStateControl* c : std::vector<CharacterStateControl*>{target, behind, crate}) {
        SCOPED_TRACE(c->gameObject()->name);
        EXPECT_GE(Lost(c), 5);
        // The upper bound is exclusive: with a minimum of 5 and a maximum of 20, a draw gives 5 to
        // 19.
        EXPECT_LE(Lost(c), 19);
    }
    EXPECT_EQ(Lost(beside), 0);
    EXPECT_FALSE(scatter->coneFX->isActivated);
}

TEST_F(SpecialScatterShotTest, ACancelAfterAPickCostsNothingAndTellsTheLevelNothing) {
    StartPicking();
    Pick(target);
    ASSERT_TRUE(hud->cancel);
    hud->cancel();
    StepUntil([&] { return !picking.IsRunning(); });
    EXPECT_EQ(scatter->powerCollected(), scatter->powerCost);
    EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
    EXPECT_TRUE(session->usedOn.empty()) << "the level hears of a use only once it is paid for";
    EXPECT_EQ(Lost(target), 0);
    // The cone may outlast the routine after a cancel, so it gets 64 more steps before it has to
    // be off.
    Step(64);
    EXPECT_FALSE(scatter->coneFX->isActivated);
}

TEST_F(SpecialScatterShotTest, AGamepadSubmitBeforeAnyPickEndsThePickingLikeACancel) {
    auto* pad = engine::SceneObject::Create("Pad")->AddComponent<GamepadInputManagerMap>();
    StartPicking();
    pad->submitEvent.Invoke();
    // Ten steps are enough here, as there is no shot to play. The line below checks the handle
    // itself, because the result of StepUntil is dropped.
    StepUntil([&] { return !picking.IsRunning(); }, 10);
    EXPECT_FALSE(picking.IsRunning());
    EXPECT_EQ(scatter->powerCollected(), scatter->powerCost);
    EXPECT_TRUE(session->usedOn.empty());

    // With a pick, the submit confirms.
    StartPicking();
    Pick(beside);
    pad->submitEvent.Invoke();
    StepUntil([&] { return !picking.IsRunning(); });
    EXPECT_EQ(scatter->powerCollected(), 0);
    EXPECT_GE(Lost(beside), 5);
}

}  // namespace
