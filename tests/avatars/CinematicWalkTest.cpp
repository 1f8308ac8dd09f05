// The cinematic walks: the party's walk starts its walkers half a second apart and waits for the last one
// only; a leg arrives within its rule's radius or gives up on its point after five seconds (so a walk whose
// animation never gets there ends); an empty path only switches the animations; the turn to face takes a
// quarter second and stops at once when skipped.
#include "avatars/CinematicWalk.h"

#include <gtest/gtest.h>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/WayPoint.h"
#include "board/WayPointPath.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/BoardFixture.h"
#include "support/BoardFixtureCharacters.h"
#include "support/ObjectiveSession.h"

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

class CinematicWalkTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        // Four tiles to a line and two lines; the heroes below stand in columns 0 to 2.
        board = CreateBoard("....\n....\n");
    }
    // A hero on the board whose "Run" carries it forward at `speed` units a second.
    PlayerStateControl* Hero(const std::string& name, int col, float speed) {
        auto* hero = CreateCharacter<PlayerStateControl, Character>(name, true, 10);
        StandOn(hero, board->GetElement(col, 0));
        // The cast holds because CreateCharacter was given Character as the avatar type.
        auto* avatar = static_cast<Character*>(hero->characterModelRef.get());
        auto* anim = avatar->gameObject()->AddComponent<engine::Animator>();
        // The text passes through fmt, so doubled braces stand for single ones and the lone pair
        // takes the speed: with 3 the "Run" clip gets the velocity [0, 0, 3].
        anim->SetController(engine::AnimatorController::Parse(fmt::format(R"({{
          "parameters": [{{"name": "MovementSpeed", "type": "Float"}}],
          "clips": [{{"name": "Idle", "length": 1, "loop": true}},
                    {{"name": "Run", "length": 1, "loop": true, "rootMotion": {{"velocity": [0, 0, {}]}}}}],
          "layers": [{{"name": "Base Layer", "defaultState": "Idle",
                       "states": [{{"name": "Idle"}}, {{"name": "Run"}}]}}]}})",
                                                                      speed),
                                                          "Animations/TestRunner"));
        // The animator is added after the avatar exists, so it is handed over by hand.
        avatar->animator = anim;
        avatar->useRootMotion = true;
        session->characterTurnList.emplace_back(hero);
        return hero;
    }
    // Makes one child per point, in the order given, so a point's place in the list is its way
    // point index.
    WayPointPath* Path(std::initializer_list<Vec3> points) {
        auto* object = SceneObject::Create("Path");
        // The object stays inactive until all points and the path component are there, so the path
        // becomes active with its children complete.
        object->SetActive(false);
        int i = 0;
        for (Vec3 p : points) {
            auto* point = SceneObject::Create(fmt::format("WayPoint{}", i++), object);
            point->transform().SetPosition(p);
            point->AddComponent<WayPoint>();
        }
        auto* path = object->AddComponent<WayPointPath>();
        object->SetActive(true);
        return path;
    }
    static Character* Avatar(PlayerStateControl* p) { return cinematic::AvatarOf(p); }
    // Reports the current state of the base layer. During a blend that can still be the state
    // being left, which is why the tests step a few frames before asking.
    static std::string State(Character* c) { return c->animator->GetCurrentAnimatorStateInfo(0).name; }

    testing_support::ObjectiveSession* session = nullptr;
    GameField* board = nullptr;
};

TEST_F(CinematicWalkTest, ThePartyWalkStaggersItsStartsAndWaitsForTheLastWalkOnly) {
    PlayerStateControl* first = Hero("First", 0, 3.0f);
    PlayerStateControl* last = Hero("Last", 1, 3.0f);
    // The paths are laid out relative to where the heroes stand, so both positions are taken
    // before anything moves.
    const Vec3 firstAt = Avatar(first)->transform().position();
    const Vec3 lastAt = Avatar(last)->transform().position();
    // The first has far to go, the last a short way: the group walk ends while the first still runs.
    WayPointPath* far = Path({firstAt + Vec3{6, 0, 0}, firstAt + Vec3{6, 0, 6}});
    // At 3 units a second the near path of 1 unit takes about a third of a second and the far one
    // of 12 units about four seconds. Even with its half-second delay the last walker is done long
    // before the first.
    WayPointPath* near = Path({lastAt + Vec3{0, 0, 0.5f}, lastAt + Vec3{0, 0, 1}});
    // The group walk runs on an object of its own, apart from the avatars it moves.
    auto* holder = SceneObject::Create("Holder")->AddComponent<WayPointPath>();
    const double begin = engine::Time::time();
    std::vector<engine::Ref<PlayerStateControl>> party = {first, last};
    // Paths are matched to walkers by index: the first gets the far path, the last the near one.
    auto walk = holder->StartRoutine(cinematic::MoveCharactersToPosition(party, {far, near}));
    // Holds before any frame is stepped, so the first walker is taken over inside StartRoutine,
    // with no delay of its own.
    EXPECT_EQ(Avatar(first)->rootMotionState, Character::RootMotionState::Free);
    EXPECT_FALSE(Avatar(first)->rotatesWhenMoving);
    EXPECT_EQ(Avatar(last)->rootMotionState, Character::RootMotionState::Off) << "handed over half a second later";
    // A negative value means "has not moved yet", so that the lambda below stores just the first
    // moment of movement.
    double lastMoved = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The limit is on the squared distance: 1e-6 stands for a shift of 0.001 units, enough
            // to ignore rounding.
            if (lastMoved < 0 && (Avatar(last)->transform().position() - lastAt).sqrMagnitude() > 1e-6f)
                lastMoved = engine::Time::time() - begin;
            return !walk.IsRunning();
        },
        64 * 10));
    EXPECT_NEAR(lastMoved, 0.5, 3.0 / 64);
    // Placed on its point, then carried on for the frame before the walk ends and the idle blends in.
    EXPECT_LT(Vec3::Distance(Avatar(last)->transform().position(), lastAt + Vec3{0, 0, 1}), 0.15f);
    // More than a unit is still missing when the group walk ends, so the end was set by the last
    // walker alone.
    EXPECT_GT(Vec3::Distance(Avatar(first)->transform().position(), firstAt + Vec3{6, 0, 6}), 1.0f)
        << "the first walk is not awaited";
    // The group routine is over by now, yet the first hero still reaches its goal: its walk does
    // not depend on that routine running.
    ASSERT_TRUE(StepUntil([&] { return Vec3::Distance(Avatar(first)->transform().position(), firstAt + Vec3{6, 0, 6}) < 0.15f; },
                          64 * 10))
        << "it keeps running to its end";
    // Six frames let the blend finish, so that the current state is the idle one.
    Step(6);
    EXPECT_EQ(State(Avatar(first)), "Idle");
}

TEST_F(CinematicWalkTest, ALegArrivesWithinItsRulesRadiusOrGivesUpOnItsPointAfterFiveSeconds) {
    // One leg to try: the rule and distance that go in, and the time and warning expected to come
    // out.
    struct Case {
        const char* name;
        cinematic::LegRule rule;
        float offset;  // ground distance to the point; the figure never moves by itself
        double endsAfter;
        bool warns;
    };
    // The last two rows share the distance 0.4 and differ in the rule, so the radius alone decides
    // between arriving at once and waiting out the limit. The plain radius therefore lies between
    // 0.3 and 0.4.
    const Case cases[] = {
        {"inside the plain radius", {}, 0.3f, 1.0 / 64, false},
        {"inside the lobby's wider radius only", cinematic::kLobbyLeg, 0.4f, 1.0 / 64, false},
        {"outside the plain radius", {}, 0.4f, 5.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Speed 0 keeps "Run" from carrying the hero, so a leg can end just by its radius or by
        // its time. Each case gets a new hero.
        PlayerStateControl* hero = Hero(c.name, 2, 0.0f);
        engine::Ref<Character> avatar(Avatar(hero));
        const Vec3 start = avatar->transform().position();
        // A path object needs two way points; the leg goes to the first.
        WayPointPath* path = Path({start + Vec3{c.offset, 0.5f, 0}, start + Vec3{5, 0, 5}});
        // A new capture for each case keeps an earlier warning from counting for a later one.
        engine::LogCapture log;
        const double begin = engine::Time::time();
        auto leg = avatar->StartRoutine(cinematic::WalkToWaypointIndex(avatar, path, 0, c.rule));
        // Seven seconds leave room beyond the five-second limit.
        ASSERT_TRUE(StepUntil([&] { return !leg.IsRunning(); }, 64 * 7));
        EXPECT_NEAR(engine::Time::time() - begin, c.endsAfter, 2.0 / 64);
        // The point lies 0.5 higher than the start. For the 0.3 case the full distance would be
        // about 0.58, beyond the plain radius, so arrival is judged on the ground alone while the
        // final placement takes the height too.
        EXPECT_EQ(avatar->transform().position(), (start + Vec3{c.offset, 0.5f, 0})) << "on the point, its height too";
        EXPECT_EQ(log.ContainsSubstring("did not reach way point 0"), c.warns);
    }
}

TEST_F(CinematicWalkTest, AnEmptyPathOnlySwitchesToTheCompletionAnimation) {
    PlayerStateControl* hero = Hero("Hero", 0, 1.0f);
    engine::Ref<Character> avatar(Avatar(hero));
    const Vec3 at = avatar->transform().position();
    // The path has no children, hence neither a first point to stand on nor a leg to walk.
    auto* empty = SceneObject::Create("Empty")->AddComponent<WayPointPath>();
    auto walk = avatar->StartRoutine(cinematic::WalkAlongWaypoint(avatar, empty, "Run", "Idle", true));
    // With nothing to wait for, the routine ends within StartRoutine.
    EXPECT_FALSE(walk.IsRunning());
    Step(6);
    EXPECT_EQ(State(avatar.get()), "Idle");
    // Exact equality: the avatar is not placed anywhere when there is no point.
    EXPECT_EQ(avatar->transform().position(), at);
}

TEST_F(CinematicWalkTest, TheTurnToFaceTakesAQuarterSecondAndStopsAtOnceWhenSkipped) {
    // Speed 0 leaves the turn as the one thing that changes the avatar.
    PlayerStateControl* hero = Hero("Hero", 0, 0.0f);
    engine::Ref<Character> avatar(Avatar(hero));
    const engine::Quat end = engine::Quat::LookRotation(Vec3::right());
    const double begin = engine::Time::time();
    // A null skip condition means the turn runs its full time.
    auto turn = avatar->StartRoutine(cinematic::TurnToFace(avatar, end, nullptr));
    EXPECT_FALSE(avatar->rotatesWhenMoving);
    ASSERT_TRUE(StepUntil([&] { return !turn.IsRunning(); }, 64));
    EXPECT_NEAR(engine::Time::time() - begin, 0.25, 2.0 / 64);
    EXPECT_LT(Vec3::Angle(avatar->transform().forward(), Vec3::right()), 0.5f);
    // The flag is off while the turn runs and must come back on both after a full turn and after a
    // skipped one, checked again at the end.
    EXPECT_TRUE(avatar->rotatesWhenMoving);

    // Captured by reference below, so it has to outlive the routine, and a change made between
    // frames is seen at the next one.
    bool skipped = false;
    const engine::Quat before = avatar->transform().rotation();
    auto back = avatar->StartRoutine(cinematic::TurnToFace(avatar, engine::Quat::LookRotation(Vec3::forward()),
                                                           [&skipped] { return skipped; }));
    // Four frames are 1/16 second, a quarter of the turn's time, so it is surely still under way
    // when the skip comes.
    Step(4);
    skipped = true;
    // Taken after the flag is set but before the next frame: the frame that notices the skip must
    // not turn the avatar any further, nor jump to the end.
    const engine::Quat halfway = avatar->transform().rotation();
    Step(1);
    EXPECT_FALSE(back.IsRunning());
    EXPECT_EQ(avatar->transform().rotation(), halfway) << "left where it was";
    // Shows that the turn had begun; without it, the equality above would also hold for a turn
    // that did nothing.
    EXPECT_NE(halfway, before);
    EXPECT_TRUE(avatar->rotatesWhenMoving);
}

}  // namespace
