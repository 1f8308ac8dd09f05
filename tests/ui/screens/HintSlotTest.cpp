// The hint slot grants one hint at a time: the highest rank among those that want it, the earliest on a
// tie; a dropped, switched-off or destroyed hint gives it up, and one that fades out keeps the others waiting
// until it has gone.
#include "ui/screens/HintSlot.h"

#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionFade.h"

using game::HintSlot;

namespace {

class HintSlotTest : public testing_support::ScreenFixture {};

// A component to stand for a hint.
class FakeHint : public engine::Component {};
VQZ_COMPONENT(FakeHint, engine::Component) {}

TEST_F(HintSlotTest, TheHighestRankSpeaksAndTheOthersWaitTheirTurn) {
    auto* tip = engine::SceneObject::Create("Tip")->AddComponent<FakeHint>();
    auto* help = engine::SceneObject::Create("Help")->AddComponent<FakeHint>();
    auto* otherHelp = engine::SceneObject::Create("OtherHelp")->AddComponent<FakeHint>();
    auto* lesson = engine::SceneObject::Create("Lesson")->AddComponent<FakeHint>();
    EXPECT_FALSE(HintSlot::Taken());
    HintSlot::Want(tip, HintSlot::Rank::CardTip);
    EXPECT_TRUE(HintSlot::Granted(tip));
    HintSlot::Want(help, HintSlot::Rank::EnemyHelp);
    HintSlot::Want(otherHelp, HintSlot::Rank::EnemyHelp);
    EXPECT_FALSE(HintSlot::Granted(tip)) << "a higher rank takes the slot";
    EXPECT_TRUE(HintSlot::Granted(help)) << "the earlier of two equals keeps it";
    EXPECT_FALSE(HintSlot::Granted(otherHelp));
    HintSlot::Want(help, HintSlot::Rank::EnemyHelp);
    EXPECT_TRUE(HintSlot::Granted(help)) << "wanting again keeps the first place";
    HintSlot::Want(lesson, HintSlot::Rank::Lesson);
    EXPECT_TRUE(HintSlot::Granted(lesson));
    EXPECT_FALSE(HintSlot::Granted(help));

    HintSlot::Drop(lesson);
    EXPECT_TRUE(HintSlot::Granted(help)) << "the slot comes back when the lesson box goes";
    help->gameObject()->SetActive(false);
    EXPECT_TRUE(HintSlot::Granted(otherHelp)) << "a switched-off hint wants nothing";
    engine::Destroy(otherHelp->gameObject());
    EXPECT_TRUE(HintSlot::Granted(tip)) << "nor does a destroyed one";
    HintSlot::Drop(tip);
    EXPECT_FALSE(HintSlot::Taken());
}

// The lesson box fades out over a quarter second: the card tip shows only once it has gone, unless the lesson
// speaks again first.
TEST_F(HintSlotTest, AHintFadingOutKeepsTheSlotUntilItHasGone) {
    auto* tip = engine::SceneObject::Create("Tip")->AddComponent<FakeHint>();
    engine::SceneObject* root = Part("Lesson");
    engine::SceneObject* picture = Part("Box", root);
    picture->AddComponent<engine::Image>();
    picture->AddComponent<game::UITransitionFade>()->deactivateTime = 0.25f;
    auto* box = Open<game::UITransition>(root);
    auto* lesson = root->AddComponent<FakeHint>();

    for (const bool speaksAgain : {false, true}) {
        SCOPED_TRACE(speaksAgain ? "the lesson speaks again" : "the lesson box goes");
        HintSlot::Want(lesson, HintSlot::Rank::Lesson);
        HintSlot::Want(tip, HintSlot::Rank::CardTip);
        box->Activate();
        FramesUntil(box, game::UITransition::State::On);
        box->Deactivate();
        HintSlot::DropWhileClosing(lesson, box);
        Step();
        EXPECT_FALSE(HintSlot::Granted(tip)) << "the box is still fading";
        EXPECT_TRUE(HintSlot::Taken());
        if (speaksAgain) {
            HintSlot::Want(lesson, HintSlot::Rank::Lesson);
            EXPECT_TRUE(HintSlot::Granted(lesson));
            HintSlot::Drop(lesson);
            EXPECT_TRUE(HintSlot::Granted(tip)) << "dropped without a fade, it waits for nothing";
        } else {
            FramesUntil(box, game::UITransition::State::Off);
            EXPECT_TRUE(HintSlot::Granted(tip)) << "gone, the slot is free";
        }
        HintSlot::Drop(tip);
    }
}

}  // namespace
