// The move confirmation bubble: its answer cycles WAITING → YES or NO → back to INACTIVE by the asker; a
// stray button press answers nothing; it keeps over its tile while the camera moves; and after a "No"
// End Turn is offered again with the callback of the wait it belongs to.
#include "hud/UIMoveConfirm.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "hud/UITransitionGame.h"
#include "support/WorldFixture.h"
#include "ui/screens/UITransition.h"

using namespace game;
using Result = MoveConfirmation::MoveConfirmResult;

namespace {

// Sets up a camera, the game HUD, one tile and the confirmation bubble made from its template. The
// first test walks the bubble through both answers and watches how the HUD's End Turn button gives
// way to it and returns. The second moves the camera and compares the bubble's position on the
// screen. The bubble reports its answer through its result field, which the test, as the asker,
// sets back to INACTIVE after each round.
class UIMoveConfirmTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Positions on the screen depend on the resolution, so it is fixed here. It is static
        // state, which is why TearDown resets it.
        engine::Screen::SetResolution(1280, 720, false);
        engine::EnsureMediaSystems(world());
        eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        engine::SceneObject* tileObject = engine::SceneObject::Create("Tile");
        tile = tileObject->AddComponent<FieldElement>();
        tile->terrainLocator = engine::SceneObject::Create("Locator", tileObject);
        // Eight units straight ahead of the camera, which stands at the origin.
        tileObject->transform().SetPosition({0, 0, 8});
        confirm = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MoveConfirm"))
                      ->GetComponent<UIMoveConfirm>();
        Step();
    }
    void TearDown() override {
        engine::Screen::ResetToDefaults();
        WorldFixture::TearDown();
    }

    engine::SceneObject* eye = nullptr;
    UITransitionGame* hud = nullptr;
    FieldElement* tile = nullptr;
    UIMoveConfirm* confirm = nullptr;
};

TEST_F(UIMoveConfirmTest, TheAnswerCyclesAndNoGivesEndTurnBackWithItsCallback) {
    ASSERT_TRUE(confirm);
    int endTurns = 0;
    hud->ActivateEndTurnButton([&endTurns] { ++endTurns; }, nullptr);
    ASSERT_TRUE(hud->endTurnButtonShown);
    EXPECT_EQ(confirm->result, Result::INACTIVE);
    // A press counts only while the result is WAITING; here nobody has asked yet.
    confirm->ClickYes();
    EXPECT_EQ(confirm->result, Result::INACTIVE) << "a stray press answers nothing";

    // The second round runs on what the first left behind, so it also shows that a No leaves the
    // bubble ready to be asked again.
    for (Result answer : {Result::NO, Result::YES}) {
        confirm->ActivateOnFieldElement(tile);
        EXPECT_EQ(confirm->result, Result::WAITING);
        EXPECT_TRUE(confirm->IsWaitingForInput());
        EXPECT_TRUE(confirm->panel->isActivated());
        EXPECT_FALSE(hud->endTurnButtonShown) << "End Turn is held back while the bubble waits";
        // The click must be ignored while the button is held back, and must not use up the
        // callback, which is still needed after the loop.
        hud->EndTurnButtonClicked();
        EXPECT_EQ(endTurns, 0);
        if (answer == Result::NO)
            confirm->ClickNo();
        else
            confirm->ClickYes();
        EXPECT_EQ(confirm->result, answer);
        EXPECT_FALSE(confirm->IsWaitingForInput());
        EXPECT_FALSE(confirm->panel->isActivated());
        // The asker takes the answer back.
        confirm->result = Result::INACTIVE;
        EXPECT_TRUE(hud->endTurnButtonShown) << "the player still waits for input";
    }
    hud->EndTurnButtonClicked();
    // The callback given before the loop has outlasted two rounds of hiding and showing. A total
    // of 1 also confirms that neither click made during the wait was counted.
    EXPECT_EQ(endTurns, 1) << "End Turn still ends the turn it was offered for";
}

TEST_F(UIMoveConfirmTest, TheBubbleStaysOverItsTileWhileTheCameraMoves) {
    confirm->ActivateOnFieldElement(tile);
    Step();
    const engine::Vec2 before = confirm->bubblePosition();
    eye->transform().SetPosition({2, 0, 0});
    Step();
    const engine::Vec2 after = confirm->bubblePosition();
    // With the camera at x 2, the tile at depth 8 lies to its left at a slope of 2/8, far more
    // than the margin of 10 asks for.
    EXPECT_LT(after.x, before.x - 10) << "the camera moved right: the tile moves left on the screen";
    confirm->ClickNo();
    // Moving the camera back would return a bubble that still followed its tile to the first
    // position, so equality with the second one shows that it has stopped.
    eye->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(confirm->bubblePosition().x, after.x) << "a closed bubble stays where it was";
}

}  // namespace
