// Cutscenes: stepping configurations on taps and timers, completion, the tap prompt, and screen fitting.
#include "dialogue/CutsceneController.h"

#include <gtest/gtest.h>

#include "dialogue/CutsceneElement.h"
#include "dialogue/CutsceneFitting.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "ui/screens/UITransition.h"

using game::CutsceneController;
using game::CutsceneElement;
using game::ElementData;

namespace {

// Each test calls Build first, since the pointers are null until then, and then drives the
// controller by taps and frames. Steps run at 64 frames a second, so the usual move of 0.75 s
// takes 48 frames.
class CutsceneControllerTest : public testing_support::WorldFixture {
protected:
    CutsceneController* controller = nullptr;
    CutsceneElement* panel = nullptr;
    game::CutsceneGroup* group = nullptr;
    int completions = 0;

    // A page of one panel at x = 0, 100, 200, ... in configurations 0, 1, 2, ...
    void Build(int configurations, std::vector<game::ConfigSettings> settings = {}) {
        auto* root = engine::SceneObject::Create("Page");
        // The page stays inactive until the group, the panel with its keyframes and the controller
        // are in place, so that activation meets a finished page.
        root->SetActive(false);
        group = root->AddComponent<game::CutsceneGroup>();
        group->numberOfConfigurations = configurations;
        group->configSettings = std::move(settings);
        auto* p = engine::SceneObject::Create("Panel", root);
        panel = p->AddComponent<CutsceneElement>();
        for (int i = 0; i < configurations; ++i) {
            ElementData d;
            d.index = i;
            d.position = {100.0f * i, 0, 0};
            panel->elementData.push_back(d);
        }
        controller = root->AddComponent<CutsceneController>();
        // The tests read this counter to tell a real completion from a cutscene that merely
        // stopped.
        controller->CutsceneCompleteEvent.Add([this] { ++completions; });
        root->SetActive(true);
    }
    float X() const { return panel->transform().localPosition().x; }
    static void Tap() { engine::ScriptedInput::MouseDown(0, {10, 10}); }
    static void Release() { engine::ScriptedInput::MouseUp(0, {10, 10}); }
    // Press and release each get a frame of their own, so the next call is seen as a new press.
    // One call uses up two frames.
    void TapNow() {
        Tap();
        Step();
        Release();
        Step();
    }
};

TEST_F(CutsceneControllerTest, ThreeConfigurationsStepOnTapsAndCompleteOnTheLast) {
    Build(3);
    // This is why the panel is expected to be inactive once its move has ended, although its
    // position can still be read.
    controller->disableRendersOnComplete = true;
    controller->Activate();
    // Activate already starts the move into configuration 1, so the index names the target of the
    // move and not the place the panel is leaving.
    EXPECT_EQ(controller->elementIndex, 1);
    // One frame short of the 48 that the move needs; the two frames after the checks carry it past
    // the end.
    Step(47);
    EXPECT_TRUE(panel->isActive()) << "0.75 s for the move";
    EXPECT_LT(X(), 100.0f);
    Step(2);
    EXPECT_FALSE(panel->isActive());
    EXPECT_FLOAT_EQ(X(), 100.0f);
    TapNow();
    EXPECT_EQ(controller->elementIndex, 2);
    // With the two frames of the tap this is frame 22 of 48, so the next tap falls in the middle
    // of the move.
    Step(20);
    TapNow();
    EXPECT_EQ(controller->elementIndex, 2) << "a tap during a move does not count";
    Step(40);
    EXPECT_FLOAT_EQ(X(), 200.0f);
    // No configuration follows the third, so this tap completes the cutscene instead of starting
    // another move.
    TapNow();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(controller->cutSceneActive);
    EXPECT_FLOAT_EQ(X(), 200.0f) << "the panels stay where they are";
}

TEST_F(CutsceneControllerTest, TheLaterOfTwoKeyframesOfOneIndexIsTheTarget) {
    Build(2);
    ElementData later;
    later.index = 1;
    later.position = {300, 0, 0};
    // Build already gave index 1 a position of 100; this second entry for the same index stands
    // later in the list and wins.
    panel->elementData.push_back(later);
    controller->Activate();
    Step(60);
    EXPECT_FLOAT_EQ(X(), 300.0f);
}

TEST_F(CutsceneControllerTest, OneConfigurationCompletesBeforeActivateReturns) {
    Build(1);
    // There is nothing to move to, so completion comes at once. No frame is stepped before the
    // check, which means a caller must have its handler attached before it activates.
    controller->Activate();
    EXPECT_EQ(completions, 1);
}

TEST_F(CutsceneControllerTest, TimersAndMultipliersShapeTheSteps) {
    game::ConfigSettings fast;
    // The index is that of the configuration being moved into, so this multiplier shapes the first
    // move.
    fast.index = 1;
    fast.timeMultiplier = 1.5f;
    game::ConfigSettings automatic;
    automatic.index = 2;
    automatic.autoActivate = true;
    automatic.autoActivateDelay = 1.5f;
    Build(3, {fast, automatic});
    controller->Activate();
    // 0.75 s divided by 1.5 is 0.5 s, or 32 frames.
    Step(32);
    EXPECT_FLOAT_EQ(X(), 100.0f) << "a multiplier of 1.5 makes the move 0.5 s";
    // The delay of 1.5 s is 96 frames from arrival at frame 32, so the next move is due at about
    // frame 128. This stops at 126, and the four frames below pass it.
    Step(94);
    EXPECT_EQ(controller->elementIndex, 1);
    Step(4);
    EXPECT_EQ(controller->elementIndex, 2) << "1.5 s after arriving the next move starts by itself";
    // Only indices 1 and 2 were supplied. Asking for 7 adds an entry with the default multiplier,
    // so this getter changes the list it reads.
    EXPECT_EQ(group->GetConfigSettingsAtIndex(7).timeMultiplier, 1.0f);
    EXPECT_EQ(group->configSettings.back().index, 7) << "missing settings are made and kept in order";
}

TEST_F(CutsceneControllerTest, DeactivateWhileWaitingTakesOneMoreStepWithoutCompleting) {
    Build(3);
    controller->Activate();
    // Longer than the move, so the controller has arrived and is waiting for a tap when it is
    // deactivated.
    Step(60);
    controller->Deactivate();
    Step(2);
    EXPECT_EQ(controller->elementIndex, 2);
    // Long enough for the whole move into configuration 2, so a completion at its end would have
    // been counted.
    Step(60);
    EXPECT_EQ(completions, 0);
}

TEST_F(CutsceneControllerTest, ContentShrinksOnlyBelowSixteenByNine) {
    struct Case {
        int width, height;
        bool scaled;
    } cases[] = {{1024, 768, true}, {1280, 720, false}, {2560, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height, false);
        auto* cameraObject = engine::SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        cameraObject->transform().SetLocalPosition({0, 0, -10});
        auto* page = engine::SceneObject::Create("Content");
        page->SetActive(false);
        auto* rect = page->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({16, 9});
        auto* fit = page->AddComponent<game::AspectUtility>();
        fit->RefCamera = camera;
        fit->contentRoot = rect;
        page->SetActive(true);
        Step();
        // An orthographic size of 5 shows 10 world units of height. At 1024 by 768 that makes
        // 13.33 units of width for content 16 wide, a scale of 0.833; at 1280 by 720 the width is
        // 17.78 and nothing shrinks.
        float expected = c.scaled ? (10.0f * c.width / c.height) / 16.0f : 1.0f;
        EXPECT_NEAR(page->transform().localScale().x, expected, 1e-3f);
        // Removed in each pass, so the next resolution is measured with one camera and one page.
        engine::Destroy(page);
        engine::Destroy(cameraObject);
    }
    // The resolution is global, so the wide one of the last case must not stay set.
    engine::Screen::SetResolution(1280, 720, false);
}

TEST_F(CutsceneControllerTest, TheHalfResolutionRenderSwitchesItselfOffHeadless) {
    auto* cameraObject = engine::SceneObject::Create("CutsceneCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* holder = engine::SceneObject::Create("Main");
    // Kept inactive until the camera is assigned, because the component decides on activation
    // whether it can run; the checks follow without a frame in between.
    holder->SetActive(false);
    auto* half = holder->AddComponent<game::RenderToHalfRes>();
    half->cutsceneCamera = camera;
    holder->SetActive(true);
    EXPECT_FALSE(half->enabled());
    EXPECT_FALSE(camera->targetTexture) << "the camera is left as it was";
    EXPECT_TRUE(camera->enabled());
}

TEST_F(CutsceneControllerTest, ABorderKeepsItsWorldThicknessWhenItsParentScales) {
    auto* parent = engine::SceneObject::Create("Parent");
    auto* border = engine::SceneObject::Create("Border", parent);
    border->SetActive(false);
    auto* rect = border->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({10, 100});
    auto* b = border->AddComponent<game::CutsceneBorderElement>();
    b->worldUnitsSize = 10;
    border->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 10.0f) << "no change while the scale is as at creation";
    // At twice the scale a local width of 5 covers the same 10 world units as before.
    parent->transform().SetLocalScale({2, 2, 2});
    Step();
    EXPECT_NEAR(rect->sizeDelta().x, 5.0f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(CutsceneControllerTest, TheTapPromptOpensAfterFourSecondsAndClosesAtTheNextStep) {
    auto* promptObject = engine::SceneObject::Create("Prompt");
    promptObject->SetActive(false);
    auto* prompt = promptObject->AddComponent<game::TapToContinue>();
    promptObject->SetActive(true);
    Build(3);
    // The prompt and its index are set before Activate, because the move into configuration 1 that
    // starts the wait begins there.
    controller->tapToContinue = prompt;
    controller->showContinueAtIndex = 1;
    controller->Activate();
    // 252 frames, four short of the 256 that make 4 s; the next eight go past it.
    Step(64 * 4 - 4);
    EXPECT_FALSE(prompt->isActivated());
    Step(8);
    EXPECT_TRUE(prompt->isActivated()) << "4 s after the move into configuration 1 began";
    // The move ended long ago, so this tap counts and starts the step into configuration 2, which
    // closes the prompt.
    TapNow();
    Step(2);
    EXPECT_FALSE(prompt->isActivated());
}

}  // namespace
