// Tests of the notch repositioning: with START_DELAYED the element moves three seconds after start on a
// notched display (or when forced), stays on others, logs the done message only when asked, and warns
// without a target.
#include "level/AlternatePositioniPhoneX.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "level/SessionSettings.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Builds a mover with its delay mode, logging and optional target already in place when it first
// becomes active, so that a test only has to step time and compare positions.
class AlternatePositioniPhoneXTest : public testing_support::WorldFixture {
protected:
    AlternatePositioniPhoneX* Make(const char* name, bool notched, bool log, bool withTarget = true) {
        // The flag sits on the shared settings instance, so a later Make changes it for movers
        // built earlier as well. The first test builds its plain element after the notched one has
        // moved.
        SessionSettings::instance()->appleiPhoneXDisplay = notched;
        SceneObject* element = SceneObject::Create(name);
        // The object is inactive while its components are added and filled in. Activated earlier,
        // the mover could start before its mode and target were set.
        element->SetActive(false);
        element->AddComponent<engine::RectTransform>();
        auto* mover = element->AddComponent<AlternatePositioniPhoneX>();
        mover->doWhen = AlternatePositioniPhoneX::DoWhen::START_DELAYED;
        mover->debugLogwhenDone = log;
        if (withTarget) {
            SceneObject* target = SceneObject::Create("Target");
            auto* rect = target->AddComponent<engine::RectTransform>();
            // A non-zero offset keeps the target away from the origin, which the first test relies
            // on to tell a move from no move.
            rect->SetAnchoredPosition(engine::Vec2{5, 6});
            mover->targetAlternatePos = rect;
        }
        element->SetActive(true);
        return mover;
    }
};

TEST_F(AlternatePositioniPhoneXTest, ADelayedMoveHappensThreeSecondsAfterStartOnANotchedDisplayOnly) {
    engine::LogCapture log;
    AlternatePositioniPhoneX* notched = Make("Notched", true, true);
    const Vec3 start = notched->transform().position();
    // The clock runs 64 frames to a second: 188 frames are about 2.94 s, just short of the delay,
    // and the 8 that follow make 196, about 3.06 s.
    Step(64 * 3 - 4);
    EXPECT_EQ(notched->transform().position(), start);
    EXPECT_FALSE(log.Contains(">>> Notched repositioned"));
    Step(8);
    // Brings the target's transform up to date with its anchored position before the world
    // position is read.
    notched->targetAlternatePos->SyncHierarchy();
    const Vec3 target = notched->targetAlternatePos->transform().position();
    // With a target at the origin, the comparison below could pass for an element that had never
    // moved.
    ASSERT_NE(target, (Vec3{0, 0, 0}));
    EXPECT_EQ(notched->transform().position(), target);
    EXPECT_TRUE(log.Contains(">>> Notched repositioned"));

    AlternatePositioniPhoneX* plain = Make("Plain", false, false);
    const Vec3 plainStart = plain->transform().position();
    Step(64 * 3 + 4);
    EXPECT_EQ(plain->transform().position(), plainStart);
    EXPECT_FALSE(log.ContainsSubstring("Plain repositioned"));
}

TEST_F(AlternatePositioniPhoneXTest, WithoutATargetItWarnsAndStays) {
    engine::LogCapture log;
    // The display is notched, so the move is due and the missing target is the one thing that
    // prevents it.
    AlternatePositioniPhoneX* mover = Make("Lonely", true, true, false);
    const Vec3 start = mover->transform().position();
    Step(64 * 3 + 4);
    EXPECT_EQ(mover->transform().position(), start);
    EXPECT_TRUE(log.Contains(
        "doing alternate iphoneX position, but targetAlternatePos for Lonely has not been set!"));
}

}  // namespace
