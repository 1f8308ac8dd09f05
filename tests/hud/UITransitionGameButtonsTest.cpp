// The HUD's end-turn and wait buttons answer the "End Turn" input as well as clicks.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGame.h"
#include "support/WorldFixture.h"

namespace {

class UITransitionGameButtonsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        hud = engine::SceneObject::Create("HUD")->AddComponent<game::UITransitionGame>();
        Step();
    }
    void PressEndTurn() {
        engine::ScriptedInput::KeyDown(engine::KeyCode::E);
        Step();
        engine::ScriptedInput::KeyUp(engine::KeyCode::E);
        Step();
    }
    game::UITransitionGame* hud = nullptr;
};

TEST_F(UITransitionGameButtonsTest, TheEndTurnKeyPressesTheOfferedEndTurnButtonOnce) {
    int ended = 0;
    PressEndTurn();
    EXPECT_EQ(ended, 0) << "nothing is offered yet";

    // Without a player (nothing to wait for) the end-turn button itself is offered.
    hud->ActivateEndTurnButton([&] { ++ended; }, nullptr);
    ASSERT_TRUE(hud->endTurnButtonShown);
    PressEndTurn();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hud->endTurnButtonShown);
    PressEndTurn();
    EXPECT_EQ(ended, 1) << "the button is gone after its press";
}

}  // namespace
