// Tests of avatar movement: timed glides, root-motion walks along the spline with the stall snap, easing
// into the last tile, direction snapping and turning in place.
#include <cmath>
#include <functional>

#include "AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"

using avatar_test::AvatarFixture;
using avatar_test::ControllerOptions;
using avatar_test::MakeController;
using engine::Vec3;
using game::Character;
using game::Enemy;
using game::FieldElement;

namespace {

using Path = std::vector<engine::Ref<FieldElement>>;

// Compares axis by axis, so a failure shows which component is off. The checks are not fatal, and
// the calling test goes on after a miss.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// Adds nothing to the fixture. The tests choose between the two ways of moving by setting
// useRootMotion, which is off unless they turn it on.
class CharacterMovement : public AvatarFixture {};

TEST_F(CharacterMovement, GlideTakesTheTimePerUnitAndRootTwoOnDiagonals) {
    // The time grows with the distance: 0.5 s for one unit along an axis, and 0.5 times 1.414,
    // about 0.71 s, for the diagonal.
    struct Case {
        Vec3 to;
        float seconds;
    } cases[] = {{{1, 0, 0}, 0.5f}, {{0, 0, -1}, 0.5f}, {{1, 0, 1}, 0.5f * std::sqrt(2.0f)}};
    for (const Case& c : cases) {
        Enemy* avatar = MakeAvatar<Enemy>(MakeController());
        FieldElement* tile = MakeTile(c.to);
        avatar->MoveToTile(Path{tile});
        // The flag has to be cleared by the call itself. Were it still set, the wait below would
        // end at once and measure 0 seconds.
        EXPECT_FALSE(avatar->rootMotionComplete);
        float seconds = SecondsUntil([&] { return avatar->rootMotionComplete; });
        EXPECT_NEAR(seconds, c.seconds, 1.5f * kFrame) << c.to.x << "," << c.to.z;
        ExpectNear(avatar->transform().position(), c.to);
    }
}

TEST_F(CharacterMovement, StalledRootMotionStepSnapsOntoTheTileAfterItsTimeLimit) {
    struct Case {
        bool damaged;
        float seconds;
    } cases[] = {{false, 1.5f}, {true, 3.0f}};
    for (const Case& c : cases) {
        // A walk that plays without travelling cannot reach the tile, so the step can end by its
        // time limit alone.
        Enemy* avatar = MakeAvatar<Enemy>(MakeController({.walkSpeed = 0.0f}));
        avatar->useRootMotion = true;
        FieldElement* tile = MakeTile({0, 0, 1});
        // MovementBegin has to run first, because it lays the spline that the root-motion step
        // follows.
        avatar->StartRoutine(avatar->MovementBegin(Path{tile}));
        Step();
        avatar->MoveToTile(Path{tile});
        // Called while the step is already running, so it has to extend the current limit, from
        // 1.5 s to 3 s counted from the start of the step.
        if (c.damaged) avatar->IncreaseTimeAllowedForMovement();
        float seconds = SecondsUntil([&] { return avatar->rootMotionComplete; });
        EXPECT_NEAR(seconds, c.seconds, 1.5f * kFrame) << (c.damaged ? "after damage" : "plain");
        // The tight tolerance proves a snap exactly onto the tile.
        ExpectNear(avatar->transform().position(), {0, 0, 1}, 1e-6f);
        EXPECT_EQ(avatar->rootMotionState, Character::RootMotionState::Off);
    }
}

TEST_F(CharacterMovement, StoppedWalkerDoesNotCountDownItsStep) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController({.walkSpeed = 0.0f}));
    avatar->useRootMotion = true;
    // Puts the logic half into a state other than walking, which is what holds the step's clock.
    avatar->characterStateControl->state = game::CharacterStateControl::State::TurnComplete;
    FieldElement* tile = MakeTile({0, 0, 1});
    avatar->StartRoutine(avatar->MovementBegin(Path{tile}));
    avatar->MoveToTile(Path{tile});
    // Four seconds exceed both the plain limit of 1.5 s and the extended one of 3 s, so a clock
    // that kept running would have completed the step by now.
    Step(4 * 64);
    EXPECT_FALSE(avatar->rootMotionComplete);
}

TEST_F(CharacterMovement, RootMotionWalkFollowsTheSplineAndEasesIntoTheLastTile) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController({.walkSpeed = 2.0f}));
    avatar->useRootMotion = true;
    // Two tiles straight ahead and then one to the side, so the spline has a bend before its end.
    Path path{MakeTile({0, 0, 1}), MakeTile({0, 0, 2}), MakeTile({1, 0, 2})};
    avatar->StartRoutine(avatar->MovementBegin(path));
    // Eight frames are 0.125 s, a little more than the 0.1 s transition from Idle to Walk.
    Step(8);  // blends into the walk
    for (size_t i = 0; i < path.size(); ++i) {
        // Each call gets the path from the current tile to the end. In the last round a single
        // tile remains, and that is the step that has to ease in.
        Path remaining(path.begin() + static_cast<long>(i), path.end());
        avatar->MoveToTile(remaining);
        float seconds = SecondsUntil([&] { return avatar->rootMotionComplete; });
        // Segments end by the walk's own travel well before the 1.5 s limit.
        EXPECT_LT(seconds, 1.2f) << "step " << i;
        // The spline begins with the starting position, so tile i is point i + 1.
        ExpectNear(avatar->transform().position(), avatar->movementSpline->points[i + 1], 1e-3f);
        if (i == 0) {
            // Away from the end the walk plays at full speed. By the time the last tile is reached
            // the same parameter has dropped below 0.5, which is the easing.
            EXPECT_FLOAT_EQ(avatar->animator->GetFloat("MovementSpeed"), 1.0f);
        }
    }
    EXPECT_LT(avatar->animator->GetFloat("MovementSpeed"), 0.5f);
    ExpectNear(avatar->transform().position(), {1, 0, 2});
}

TEST_F(CharacterMovement, DirectionsSnapToTheBoardsEightAndFourDirections) {
    const float d = 0.70710677f;
    // The directions are scored by dot product. In the second row the normalised input is about
    // (0.87, 0, 0.49): the diagonal scores 0.96 and beats the x axis at 0.87, but with the axes
    // alone x wins over z.
    struct Case {
        Vec3 in, eight, four;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}},        // every score ties: the first entry
        {{0.9f, 0, 0.5f}, {d, 0, d}, {1, 0, 0}},  // nearer the diagonal
        {{-0.2f, 0, -1}, {0, 0, -1}, {0, 0, -1}},
        {{-d, 0, d}, {-d, 0, d}, {-1, 0, 0}},  // an exact diagonal ties on the axes: the earlier one
    };
    for (const Case& c : cases) {
        Vec3 in = c.in.normalized();
        ExpectNear(Character::CreateDirectionVector(in), c.eight, 1e-5f);
        ExpectNear(Character::CreateDirectionVectorRightAngles(in), c.four, 1e-5f);
    }
    int col = 0, row = 0;
    // The result is destination minus start, with the column along x and the row along z: from (3,
    // 2) to (2, 3) gives -1 and 1.
    Character::CreateGridDirection(Vec3{3, 0, 2}, Vec3{2, 0, 3}, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, 1);
}

TEST_F(CharacterMovement, TurningEasesTowardTheLookDirectionOnlyOnceASpeedIsSet) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    // Setting a direction alone must not turn the avatar, because its rotation speed is still 0.
    avatar->SetLookDirection({1, 0, 0});
    Step(10);
    ExpectNear(avatar->transform().forward(), {0, 0, 1}, 1e-4f);  // a fresh avatar does not turn
    avatar->SetRotationSpeedMax();
    Step(64);
    ExpectNear(avatar->transform().forward(), {1, 0, 0}, 1e-2f);
}

TEST_F(CharacterMovement, ATurnAtRestTurnsAgainAfterEveryChangeOfItsDirectionOrPose) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    // With a parent, the avatar's facing in the world can change although nobody touches its own
    // rotation; one of the changes below relies on this.
    avatar->transform().SetParent(holder);
    avatar->SetRotationSpeedMax();
    avatar->SetLookDirection({1, 0, 0});
    // A full second lets the turn finish, so the changes below meet a turn that has come to rest
    // and has to wake again.
    Step(64);
    ASSERT_NO_FATAL_FAILURE(ExpectNear(avatar->transform().forward(), {1, 0, 0}, 1e-2f));
    struct Change {
        const char* what;
        std::function<void()> apply;
        Vec3 facing;
    };
    // The order matters, as each change starts from the pose the one before it left. The second
    // and third disturb the pose without a new look direction, so the avatar has to come back to
    // (0, 0, -1). The last halves the speed and still has to arrive.
    const Change changes[] = {
        {"a new direction", [&] { avatar->SetLookDirection({0, 0, -1}); }, {0, 0, -1}},
        {"turned by someone else",
         [&] { avatar->transform().SetRotation(engine::Quat::LookRotation({1, 0, 0}, Vec3::up())); },
         {0, 0, -1}},
        {"its holder turns", [&] { holder->transform().SetRotation(engine::Quat::Euler(0, 90, 0)); }, {0, 0, -1}},
        {"a slower step", [&] { avatar->rotationSpeed *= 0.5f; avatar->SetLookDirection({-1, 0, 0}); }, {-1, 0, 0}},
    };
    for (const Change& change : changes) {
        change.apply();
        // A second and a half instead of one, which leaves room for the change that turns at half
        // speed.
        Step(96);
        ExpectNear(avatar->transform().forward(), change.facing, 1e-2f);
        // ExpectNear does not know which change it is checking, so the name is added here. The
        // loop then stops, because later changes would start from a wrong pose.
        if (HasFailure()) {
            ADD_FAILURE() << change.what;
            break;
        }
    }
}

TEST_F(CharacterMovement, FacePositionTurnsInPlaceOnlyWhenOutsideTheCone) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    avatar->useRootMotion = true;
    FieldElement* home = MakeTile({0, 0, 0});
    avatar->characterStateControl->characterFieldElement = home;

    // "Hold" has no transitions, so if the avatar is found in Idle afterwards, FacePosition must
    // have brought it there.
    avatar->animator->Play("Hold");
    Step();
    // The target is about 4 degrees off the forward direction, which is inside the cone.
    auto ahead = avatar->characterStateControl->StartRoutine(avatar->FacePosition({0.2f, 0, 3}));
    bool turned = false;
    while (ahead.IsRunning()) {
        Step();
        // Latched over all frames, since a short turn would no longer show in the state at the
        // end. The rfind call with position 0 is a prefix test that matches both the left and the
        // right turn.
        turned = turned || BaseState(avatar).rfind("TurnInPlace", 0) == 0;
    }
    EXPECT_FALSE(turned);
    EXPECT_EQ(BaseState(avatar), "Idle");

    // This target lies 90 degrees to the right of the +z facing, so the right-hand turn state is
    // the expected one.
    auto behind = avatar->characterStateControl->StartRoutine(avatar->FacePosition({3, 0, 0}));
    std::string turnState;
    // Bounded to five seconds so that a turn that does not end fails the check below and does not
    // hang the test. At 180 degrees per second the turn needs about half a second.
    for (int i = 0; i < 5 * 64 && behind.IsRunning(); ++i) {
        Step();
        if (turnState.empty() && BaseState(avatar).rfind("TurnInPlace", 0) == 0)
            turnState = BaseState(avatar);
    }
    EXPECT_FALSE(behind.IsRunning());
    EXPECT_EQ(turnState, "TurnInPlaceRight");
    // A dot product of 0.9 allows about 26 degrees of error, since the turn may end before it
    // faces the target exactly.
    EXPECT_GE(Vec3::Dot(avatar->transform().forward(), {1, 0, 0}), 0.9f);
    ExpectNear(avatar->transform().position(), {0, 0, 0}, 1e-5f);  // turned in place
    // The turn states have no transitions either, so the return to Idle is again the work of
    // FacePosition.
    EXPECT_EQ(BaseState(avatar), "Idle");
}

TEST_F(CharacterMovement, PlayerWalkStartsAfterTurningTowardATileBehindIt) {
    game::Player* avatar = MakeAvatar<game::Player>(MakeController({.walkSpeed = 2.0f}), "Runner");
    avatar->useRootMotion = true;
    // The tile is directly behind an avatar that faces +z, so a half turn is needed, which takes
    // about one second at the default turn speed.
    Path path{MakeTile({0, 0, -1})};
    auto begin = avatar->characterStateControl->StartRoutine(avatar->MovementBegin(path));
    // The limit of five seconds lies above the three that are allowed, so a routine that hangs
    // fails the next check.
    float seconds = SecondsUntil([&] { return !begin.IsRunning(); }, 5.0f);
    EXPECT_LT(seconds, 3.0f);
    // 0.8 corresponds to about 37 degrees, so the walk may begin before the half turn is fully
    // complete.
    EXPECT_GE(Vec3::Dot(avatar->transform().forward(), {0, 0, -1}), 0.8f);
    // The start position plus the one tile. The spline has to exist by the time the routine ends,
    // as the steps that follow are measured along it.
    EXPECT_EQ(avatar->movementSpline->points.size(), 2u);
}
