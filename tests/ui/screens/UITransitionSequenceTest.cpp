// The click-through sequence: one release per step, the action on the frame after the last, an empty
// sequence, a release in the frame of Activate, and the skip button with its grace window in real time
// (so a pause does not turn every release into a skip); "Submit" turns pages too, and a press of the skip
// button on the player's behalf (a key, the pad) skips.
#include "ui/screens/UITransitionSequence.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UITransitionFadeGroup.h"

namespace {

class UITransitionSequenceTest : public testing_support::ScreenFixture {
protected:
    // A sequence of `steps` pages, each shown by an element of its own; with a skip button when asked.
    game::UITransitionSequence* Build(int steps, bool withSkip) {
        engine::SceneObject* root = Part("Sequence");
        auto* sequence = root->AddComponent<game::UITransitionSequence>();
        for (int k = 0; k < steps; ++k) {
            auto* page = Part("Page" + std::to_string(k), root)->AddComponent<game::UITransitionElement>();
            pages.push_back(page);
            game::UITransitionSequence::UITransitionSequenceElement step;
            step.activateElements = {engine::Ref<game::UITransitionElement>(page)};
            if (k > 0) step.deactivateElements = {engine::Ref<game::UITransitionElement>(pages[k - 1])};
            sequence->sequence.push_back(step);
        }
        if (withSkip) {
            engine::SceneObject* skip = Part("Skip", root);
            skip->AddComponent<engine::Image>();
            skipButton = skip->AddComponent<game::UIButtonSimpleAnim>();
            skipShow = skip->AddComponent<game::UITransitionElement>();
            sequence->skipIntroButton = skipButton;
            sequence->skipIntroTransition = skipShow;
        }
        root->SetActive(true);
        return sequence;
    }
    // A press and release of the mouse, both seen in the next frame.
    void Release() {
        engine::ScriptedInput::MouseDown(0, {10, 10});
        engine::ScriptedInput::MouseUp(0, {10, 10});
        Step();
    }

    std::vector<game::UITransitionElement*> pages;
    game::UIButtonSimpleAnim* skipButton = nullptr;
    game::UITransitionElement* skipShow = nullptr;
    int done = 0;
};

TEST_F(UITransitionSequenceTest, EachStepWaitsForAReleaseAndTheActionFollowsTheLast) {
    game::UITransitionSequence* sequence = Build(3, false);
    sequence->Activate([this] { ++done; });
    EXPECT_TRUE(pages[0]->isActive());
    Step(10);
    EXPECT_EQ(sequence->currentStep(), 0) << "no release, no progress";
    Release();
    Step();
    EXPECT_TRUE(pages[1]->isActive());
    EXPECT_FALSE(pages[0]->isActive());
    Release();
    Step();
    Release();
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1) << "on the frame after the third release";
    EXPECT_TRUE(pages[2]->isActive()) << "the last page stays for the action to decide";
}

TEST_F(UITransitionSequenceTest, AnEmptySequenceRunsItsActionInsideActivate) {
    game::UITransitionSequence* sequence = Build(0, false);
    sequence->Activate([this] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(UITransitionSequenceTest, AReleaseInTheFrameOfActivateCountsForTheFirstStep) {
    game::UITransitionSequence* sequence = Build(2, false);
    engine::ScriptedInput::MouseDown(0, {10, 10});
    engine::ScriptedInput::MouseUp(0, {10, 10});
    Step();  // the release is this frame's
    sequence->Activate([this] { ++done; });
    EXPECT_EQ(sequence->currentStep(), 1);
}

TEST_F(UITransitionSequenceTest, AReleaseOnTheSkipButtonOrJustAfterLeavingItEndsTheSequence) {
    struct Case {
        const char* name;
        int framesAfterLeaving;  // -1: still over the button
        float timeScale;
        bool skips;
    } cases[] = {{"on the button", -1, 1, true},
                 {"0.1 s after leaving", 6, 1, true},
                 {"0.3 s after leaving", 19, 1, false},
                 {"a second after leaving, paused", 64, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::Time::SetTimeScale(k.timeScale);
        pages.clear();
        done = 0;
        game::UITransitionSequence* sequence = Build(3, true);
        sequence->Activate([this] { ++done; });
        skipButton->ManualPointerEnter();
        if (k.framesAfterLeaving >= 0) {
            skipButton->ManualPointerExit();
            Step(k.framesAfterLeaving);
        }
        Release();
        EXPECT_TRUE(skipShow->isActive() != k.skips)
            << "the first click shows the skip button, a skip hides it";
        Step();
        EXPECT_EQ(done, k.skips ? 1 : 0);
        EXPECT_EQ(sequence->currentStep(), k.skips ? 3 : 1);
        engine::Destroy(sequence->gameObject());
        Step();
    }
}

}  // namespace

TEST_F(UITransitionSequenceTest, SubmitTurnsAPageAndAPressOfTheSkipButtonOnThePlayersBehalfEndsIt) {
    game::UITransitionSequence* sequence = Build(3, true);
    sequence->Activate([this] { ++done; });
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step();
    Step();
    EXPECT_EQ(sequence->currentStep(), 1) << "Return turns a page like a click";
    // A key or the pad presses the skip button without any pointer over it.
    skipButton->clickEvents.Invoke();
    Step();
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sequence->currentStep(), 3);
}
