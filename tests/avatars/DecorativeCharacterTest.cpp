// Tests of the decorative figures: scaling to their own base scale, the steered walk along way points by
// root motion with the snap onto each point, the facing of a walk that starts on its first point, the
// bound on a leg that never arrives, and the gangster's head gear.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatars/DecorativeCharacter.h"
#include "board/WayPoint.h"
#include "board/WayPointPath.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

using engine::Vec3;
using game::DecorativeCharacter;

namespace {

class DecorativeCharacterTest : public testing_support::WorldFixture {
protected:
    // A figure whose "Walk" carries it forward at `speed` units a second.
    template <typename Figure = DecorativeCharacter>
    Figure* MakeFigure(float speed, Vec3 scale = Vec3::one()) {
        auto* object = engine::SceneObject::Create("Figure");
        // The figure is assembled while inactive, so that scale, animator and component are all
        // set when it becomes active. The scaling test relies on this: the base scale it expects
        // is the one set here.
        object->SetActive(false);
        object->transform().SetLocalScale(scale);
        auto* anim = object->AddComponent<engine::Animator>();
        // Doubled braces come out of fmt as single ones, and the one open pair takes the speed as
        // the forward velocity of "Walk".
        anim->SetController(engine::AnimatorController::Parse(fmt::format(R"({{
          "clips": [{{"name": "Idle", "length": 1, "loop": true}}, {{"name": "Wave", "length": 1, "loop": true}},
                    {{"name": "Walk", "length": 1, "loop": true, "rootMotion": {{"velocity": [0, 0, {}]}}}}],
          "layers": [{{"name": "Base Layer", "defaultState": "Idle",
                       "states": [{{"name": "Idle"}}, {{"name": "Walk"}}, {{"name": "Wave"}}]}}]}})",
                                                                          speed),
                                                              "Animations/TestWalker"));
        auto* figure = object->AddComponent<Figure>();
        figure->animator = anim;
        object->SetActive(true);
        return figure;
    }
    // The points become children named by their index, and the path is activated once they are all
    // there. The object's name, "Path", turns up in the warning that one test looks for.
    game::WayPointPath* MakePath(std::initializer_list<Vec3> points) {
        auto* object = engine::SceneObject::Create("Path");
        object->SetActive(false);
        int i = 0;
        for (Vec3 p : points) {
            auto* point = engine::SceneObject::Create(fmt::format("WayPoint{}", i++), object);
            point->transform().SetPosition(p);
            point->AddComponent<game::WayPoint>();
        }
        auto* path = object->AddComponent<game::WayPointPath>();
        object->SetActive(true);
        return path;
    }
    std::string State(DecorativeCharacter* figure) {
        return figure->animator->GetCurrentAnimatorStateInfo(0).name;
    }
};

// The scale 0.5 makes the figure's own size differ from 1, so growing to a fixed full size would
// fail.
TEST_F(DecorativeCharacterTest, AFigureScalesToItsOwnBaseScaleInASecondAndBackDownBeforeItGoes) {
    DecorativeCharacter* figure = MakeFigure(0.0f, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(figure->baseScale, (Vec3{0.5f, 0.5f, 0.5f}));
    figure->ScaleUp();
    // ScaleUp sets the size to zero within the call, before the first frame.
    EXPECT_EQ(figure->transform().localScale(), Vec3::zero());
    // 32 of 64 frames are half of the second, so half of 0.5 is expected: 0.25.
    Step(32);
    EXPECT_NEAR(figure->transform().localScale().x, 0.25f, 0.01f);
    // 72 frames in all, past the full second, so the growth is over and the value can be compared
    // closely.
    Step(40);
    EXPECT_FLOAT_EQ(figure->transform().localScale().x, 0.5f) << "half size, not full size";
    figure->ScaleDownAndDeactivate();
    // Shrinking takes a second as well; 80 frames leave some room. The object is switched off at
    // the end, with its size already at zero.
    EXPECT_TRUE(StepUntil([&] { return !figure->gameObject()->activeSelf(); }, 80));
    EXPECT_EQ(figure->transform().localScale(), Vec3::zero());
}

// The route has one corner: 3 units along x, then 3 along z. At 1.5 units a second that is about
// four seconds, well inside the ten allowed.
TEST_F(DecorativeCharacterTest, AWalkStartingOnItsFirstPointFacesTheSecondAndSnapsOntoEveryPoint) {
    DecorativeCharacter* figure = MakeFigure(1.5f);
    game::WayPointPath* path = MakePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 3}});
    // Starts well away from the path, so standing on the first point right after the start can
    // come only from being placed there.
    figure->transform().SetPosition({-5, 0, 2});
    auto walk = figure->StartRoutine(figure->WalkAlongWaypoint(path, "Walk", "Wave", true));
    EXPECT_EQ(figure->transform().position(), Vec3::zero());
    EXPECT_LT(Vec3::Angle(figure->transform().forward(), Vec3::right()), 0.5f) << "toward way point 1";
    // Each arrival puts the figure on its point; the walk's own travel goes on for the frame after.
    float nearestToFirst = 10.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Keeps the closest approach to the corner over all frames, since the figure does not
            // stop there.
            nearestToFirst =
                std::min(nearestToFirst, Vec3::Distance(figure->transform().position(), {3, 0, 0}));
            return !walk.IsRunning();
        },
        64 * 10));
    // One frame of walking covers 1.5 / 64, about 0.023 units, and the limit is just above that.
    // Turning off as soon as the point is merely near would stay outside it; being put onto the
    // point does not.
    EXPECT_LT(nearestToFirst, 1.6f / 64.0f);
    // Allows two and a half frames of travel, about 0.06 units, after the last placement.
    EXPECT_LT(Vec3::Distance(figure->transform().position(), {3, 0, 3}), 2.5f * 1.5f / 64.0f);
    Step(6);
    EXPECT_EQ(State(figure), "Wave");
    // The walk leaves root motion free after it has ended.
    EXPECT_EQ(figure->rootMotionState, game::Character::RootMotionState::Free);
}

TEST_F(DecorativeCharacterTest, AWalkOfNoLegsOnlyPlacesTheFigureAndPlaysTheCompletionState) {
    DecorativeCharacter* figure = MakeFigure(1.0f);
    // Two points where the figure starts on the first and the second is where it stands already.
    game::WayPointPath* path = MakePath({{2, 0, 2}, {2, 0, 2.1f}});
    auto walk = figure->StartRoutine(figure->WalkAlongWaypoint(path, "Walk", "Wave", true));
    // Eight frames are enough because the second point, 0.1 units on, is already within reach when
    // the leg begins.
    ASSERT_TRUE(StepUntil([&] { return !walk.IsRunning(); }, 8));
    // The two points are 0.1 apart, so a limit of 0.05 tells the second from the first.
    EXPECT_LT(Vec3::Distance(figure->transform().position(), {2, 0, 2.1f}), 0.05f);
    Step(6);
    // "Wave" is not the default state, so it can be current only because the walk switched to it.
    EXPECT_EQ(State(figure), "Wave");
}

TEST_F(DecorativeCharacterTest, ALegThatNeverArrivesEndsOnItsPointAfterItsTimeWithAWarning) {
    DecorativeCharacter* figure = MakeFigure(0.0f);  // the walk does not move it
    // Shortens the time allowed for a leg; the same value appears in the warning as "within 2 s".
    figure->maxSecondsPerWaypoint = 2.0f;
    game::WayPointPath* path = MakePath({{0, 0, 0}, {4, 0, 0}});
    engine::LogCapture log;
    // A single leg, called directly with index 1: the target is 4 units away and the figure cannot
    // get there by itself.
    auto leg = figure->StartRoutine(figure->WalkToWaypointIndex(path, 1));
    ASSERT_TRUE(StepUntil([&] { return !leg.IsRunning(); }, 64 * 4));
    EXPECT_EQ(figure->transform().position(), (Vec3{4, 0, 0}));
    EXPECT_TRUE(log.ContainsSubstring("did not reach way point 1 of Path within 2 s"));
    // The path has the indices 0 and 1, so 2 is the first one past the end.
    auto past = figure->StartRoutine(figure->WalkToWaypointIndex(path, 2));
    EXPECT_FALSE(past.IsRunning()) << "an index past the last point ends at once";
}

TEST_F(DecorativeCharacterTest, AGangsterWearsExactlyOneHeadGear) {
    auto* object = engine::SceneObject::Create("Gangster");
    object->SetActive(false);
    auto* gangster = object->AddComponent<game::DecorativeJackalGangster>();
    // The gear is added while the gangster is inactive, so the choice made on activation has the
    // full list to pick from.
    for (const char* name : {"Cap", "Hood", "Bandana"})
        gangster->headGear.emplace_back(engine::SceneObject::Create(name, object));
    object->SetActive(true);
    int shown = 0;
    // Counts the pieces shown instead of naming one, so the test holds whichever is picked.
    for (const auto& gear : gangster->headGear) shown += gear->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // With three pieces the valid indices are 0 to 2; an index beyond them hides them all.
    gangster->SetHeadType(7);
    for (const auto& gear : gangster->headGear) EXPECT_FALSE(gear->activeSelf());
}

}  // namespace
