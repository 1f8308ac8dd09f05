// The HUD's end-turn and wait buttons answer the "End Turn" input (mapped to both by the keyboard manager)
// as well as clicks, and only the one offered is shown.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Image.h"
#include "hud/UITransitionGame.h"
#include "support/WorldFixture.h"
#include "ui/input/KeyboardInputManager.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace {

// Builds a small HUD from code, with two buttons that share one keyboard mapping, and checks that
// a key press reaches the offered button alone. Input travels from the scripted key through
// KeyboardInputManager to the mapped button, and from there to the callback handed to
// ActivateEndTurnButton. Frames have to be stepped between input changes for the manager to notice
// them.
class UITransitionGameButtonsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        engine::SceneObject* hudObject = engine::SceneObject::Create("HUD");
        // The HUD object stays inactive until both buttons are assigned, so the component is first
        // active with its references in place.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<game::UITransitionGame>();
        hud->endTurnButton = Button("EndTurn", hudObject);
        hud->waitButton = Button("Wait", hudObject);
        hudObject->SetActive(true);
        auto* keys = engine::SceneObject::Create("Input")->AddComponent<game::KeyboardInputManager>();
        game::KeyboardInputManager::ButtonMapping endTurn;
        endTurn.key = game::KeyboardInputManager::KeyboardInputType::EndTurn;
        endTurn.id = "End Turn";
        // Both buttons sit under one mapping, so which of them reacts to the key depends on which
        // one is being offered.
        endTurn.buttons = {hud->endTurnButton, hud->waitButton};
        keys->buttonMappings.push_back(endTurn);
        Step();
    }
    // Holds the key for one frame and releases it for another, so that each call counts as a
    // separate press and the next call starts with the key up.
    void PressEndTurn() {
        engine::ScriptedInput::KeyDown(engine::KeyCode::E);
        Step();
        engine::ScriptedInput::KeyUp(engine::KeyCode::E);
        Step();
    }
    static game::UIButtonSimple* Button(const char* name, engine::SceneObject* parent) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->AddComponent<engine::Image>();
        return o->AddComponent<game::UIButtonSimpleAnim>();
    }
    game::UITransitionGame* hud = nullptr;
};

TEST_F(UITransitionGameButtonsTest, TheEndTurnKeyPressesTheOfferedEndTurnButtonOnce) {
    int ended = 0;
    PressEndTurn();
    EXPECT_EQ(ended, 0) << "nothing is offered yet";
    EXPECT_FALSE(hud->endTurnButton->gameObject()->activeSelf());
    EXPECT_FALSE(hud->waitButton->gameObject()->activeSelf());

    // Without a player (nothing to wait for) the end-turn button itself is offered.
    hud->ActivateEndTurnButton([&] { ++ended; }, nullptr);
    ASSERT_TRUE(hud->endTurnButtonShown);
    Step();
    EXPECT_TRUE(hud->endTurnButton->gameObject()->activeSelf());
    PressEndTurn();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hud->endTurnButtonShown);
    // The callback was used up by the first press, so a second full press must leave the count at
    // 1.
    PressEndTurn();
    EXPECT_EQ(ended, 1) << "the button is gone after its press";
}

}  // namespace
