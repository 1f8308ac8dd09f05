// The title's screens as their templates animate them: each screen that opens moves the value its animation
// drives over several frames and settles on the value it rests at; the studio logo turns into place; the
// cloud copy's note hides and comes back by its own buttons while its screen stays open; a tap on the
// message box's shade presses its OK while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/StartUpDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITransitionTitleiCloud.h"
#include "ui/screens/UITransition.h"

using namespace game;

namespace {

// Opens the title's screens and reads the animated values themselves, frame by frame, instead of
// trusting a final state. A screen passes when its value leaves its resting point, goes through
// values in between and comes back to rest while the screen reports itself on. The other tests
// press the cloud note's buttons and tap the message box's shade with scripted mouse input. Set-up
// loads the title and gives it 40 frames to settle, and tear-down moves to the splash scene so
// that no title screen is left open.
class TitleScreenAnimationsTest : public testing_support::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        ASSERT_TRUE(world().LoadScene("Start"));
        Step(40);
    }
    void TearDown() override {
        world().LoadScene("Splash");
        Step();
        StartUpFixture::TearDown();
    }
    // A missing screen or path gives null, so the test can report it and does not follow a bad
    // pointer.
    static engine::SceneObject* Part(engine::Component* screen, const char* path) {
        engine::Transform* t = screen ? screen->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

// A value sampled every frame from the opening call on: it leaves its resting value, takes more than one
// step to come back, and ends exactly on it.
void ExpectAnimatesAndSettles(const std::vector<float>& samples, float rest, const std::string& what) {
    // This also protects the reads of the last sample below from an empty list. It ends only this
    // helper, not the test that called it.
    ASSERT_GE(samples.size(), 3u) << what;
    // Counts the frames spent off the resting value. A value that rests from the start, or is off
    // for just a frame or two, fails.
    int away = 0;
    for (float v : samples)
        if (std::abs(v - rest) > 1e-3f) ++away;
    EXPECT_GE(away, 3) << what << ": the value must move over several frames";
    // A sample is kept only when it differs from the last one kept, so a held value counts once.
    // Samples 0, 0, 0.3, 0.55, 0.55 give three values and pass, while a jump from 0 to 0.55 gives
    // two and fails.
    std::vector<float> distinct;
    for (float v : samples)
        if (distinct.empty() || std::abs(distinct.back() - v) > 1e-4f) distinct.push_back(v);
    EXPECT_GE(distinct.size(), 3u) << what << ": the value must pass through values between its ends";
    EXPECT_NEAR(samples.back(), rest, 1e-3f) << what;
}

TEST_F(TitleScreenAnimationsTest, EachScreenAnimatesItsOwnPartAndSettles) {
    TitleScreen* title = TitleScreen::instance();
    ASSERT_NE(title, nullptr);
    // A case names the screen to open, the part below it, how to read the one value that moves,
    // and where that value ends. The functions are wrapped because one of them captures the title
    // to reach its quit question.
    struct Case {
        const char* what;
        std::function<UITransition*()> open;
        const char* part;
        std::function<float(engine::SceneObject*)> value;
        float rest;
    } cases[] = {
        {"the profiles' frame grows into place",
         [] {
             UIPlayerProfile::instance()->Activate();
             return UIPlayerProfile::instance();
         },
         "Panel/Frame",
         [](engine::SceneObject* o) { return o->GetComponent<engine::RectTransform>()->sizeDelta().x; },
         780.0f},
        {"the confirmation's shade darkens along its ramp",
         [] {
             UITransitionTitleConfirmationDialog::instance()->Activate("Sure?", nullptr, nullptr);
             return UITransitionTitleConfirmationDialog::instance();
         },
         "Panel/Shade", [](engine::SceneObject* o) { return o->GetComponent<engine::Image>()->color().a; },
         0.55f},
        {"the message's frame fades in behind the panel",
         [] {
             UITransitionTitleMessageDialog::instance()->Activate("Done.", nullptr);
             return UITransitionTitleMessageDialog::instance();
         },
         "Panel/Frame", [](engine::SceneObject* o) { return o->GetComponent<engine::Image>()->color().a; },
         0.97f},
        {"the quit question fades in after its frame",
         [title] {
             title->quitConfirmTransition->Activate();
             return title->quitConfirmTransition.get();
         },
         "Panel/Frame/Message",
         [](engine::SceneObject* o) { return o->GetComponent<engine::Text>()->color().a; }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UITransition* screen = c.open();
        ASSERT_NE(screen, nullptr);
        engine::SceneObject* part = Part(screen, c.part);
        ASSERT_NE(part, nullptr);
        std::vector<float> samples;
        for (int i = 0; i < 64; ++i) {
            // Sampling comes before the step, so the first sample is the value right after the
            // opening call.
            samples.push_back(c.value(part));
            Step();
        }
        ExpectAnimatesAndSettles(samples, c.rest, c.what);
        EXPECT_EQ(screen->currentState(), UITransition::State::On);
        // The screen is closed and seen to be off before the next case opens its own over the same
        // title.
        screen->Deactivate();
        Step(40);
        EXPECT_EQ(screen->currentState(), UITransition::State::Off);
    }
}

TEST_F(TitleScreenAnimationsTest, TheCloudCopysNoteHidesAndComesBackWhileTheScreenStaysOpen) {
    UITransitionTitleiCloud* screen = UITransitionTitleiCloud::instance();
    ASSERT_NE(screen, nullptr);
    screen->Activate();
    Step(40);
    engine::SceneObject* note = Part(screen, "Panel/Frame/Note");
    engine::SceneObject* help = Part(screen, "Panel/Frame/Help");
    ASSERT_TRUE(note && help);
    // The note is followed through three things: the group's alpha for the fade, the text's
    // enabled flag, and whether its close button can be pressed.
    auto* group = note->GetComponent<engine::CanvasGroup>();
    auto* close = note->transform().Find("Close")->gameObject()->GetComponent<engine::Button>();
    auto* text = note->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f) << "the note opens with its screen";
    EXPECT_TRUE(close->interactable);

    close->Press();
    // Five frames land inside the fade, so alpha must lie strictly between its two ends; the
    // thirty after them finish it.
    Step(5);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "the note fades out";
    Step(30);
    EXPECT_FALSE(text->enabled());
    EXPECT_FALSE(close->interactable) << "a hidden note's button takes no click";
    // Closing the note must not close the screen it belongs to.
    EXPECT_EQ(screen->currentState(), UITransition::State::On);

    help->GetComponent<engine::Button>()->Press();
    Step(5);
    // On the way back the text is switched on while alpha is still below 1, so the fade in has
    // something to show.
    EXPECT_TRUE(text->enabled());
    EXPECT_LT(group->alpha, 1.0f);
    Step(30);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    EXPECT_TRUE(close->interactable);
}

TEST_F(TitleScreenAnimationsTest, ATapOnTheMessagesShadePressesItsOkWhileItIsShown) {
    UITransitionTitleMessageDialog* box = UITransitionTitleMessageDialog::instance();
    ASSERT_NE(box, nullptr);
    int confirmed = 0;
    // The count rises once for each time the box's OK is carried out, which tells one press from
    // two.
    box->Activate("Saved.", [&] { ++confirmed; });
    Step(40);
    // A tap is spread over frames, with the move, the press and the release each followed by at
    // least one step so that the interface sees them in turn. The last 40 frames let the box
    // close.
    auto tap = [this] {
        const engine::Vec2 corner{24, 24};  // on the shade, far from the frame
        engine::ScriptedInput::MouseMove(corner);
        Step();
        engine::ScriptedInput::MouseDown(0, corner);
        Step();
        engine::ScriptedInput::MouseUp(0, corner);
        Step(40);
    };
    tap();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(box->currentState(), UITransition::State::Off);
    // The same spot is tapped again with the box off, so an unchanged count shows that the shade
    // no longer takes input.
    tap();
    EXPECT_EQ(confirmed, 1) << "a closed box's shade takes no tap";
}

}  // namespace
