// The ghost gang's avatars: the hammer's aimed turn, the flamer's choice of line.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/GhostHammer.h"
#include "avatars/Player.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"

namespace avatar_test {
namespace {

using game::GhostFlamer;
using game::GhostHammer;

class GhostHammerAvatarTest : public AvatarFixture {};

TEST_F(GhostHammerAvatarTest, TheMortarTurnSkipsTargetsWithinTenDegreesAndFacesTheRest) {
    struct Case {
        float degrees;
        int turns;
    } cases[] = {{8, 0}, {10, 0}, {40, 1}};
    for (const Case& c : cases) {
        GhostHammer* hammer = MakeAvatar<GhostHammer>(MakeController());
        hammer->transform().SetRotation(engine::Quat::LookRotation({0, 0, 1}));
        const float r = c.degrees * 3.14159265f / 180.0f;
        const engine::Vec3 target{std::sin(r) * 3, 0, std::cos(r) * 3};
        engine::RoutineHandle turn = hammer->StartRoutine(hammer->TurnInPlaceMortar(target));
        ASSERT_TRUE(StepUntil([&] { return !turn.IsRunning(); }, 64 * 4));
        EXPECT_EQ(hammer->mortarTurns(), c.turns) << c.degrees;
        const float facing = engine::Vec3::Angle(hammer->transform().forward(), target);
        EXPECT_NEAR(facing, c.turns ? 0.0f : c.degrees, 0.5f) << c.degrees;
        EXPECT_FALSE(hammer->rotatesWhenMoving);
    }
}

TEST_F(GhostHammerAvatarTest, TheFlamerFacesAHostileInLineFirstElseTheLongestLineWithTiesInAxisOrder) {
    // The flamer at column 3 of a 6 x 5 board: a hostile three tiles toward -column, a longer line to +row.
    game::GameField* board = CreateBoard("......\n......\n......\n......\n......\n");
    GhostFlamer* flamer = MakeAvatar<GhostFlamer>(nullptr);
    flamer->characterStateControl->characterFieldElement = board->GetElement(3, 0);
    auto* hero = CreateCharacter<game::PlayerStateControl, game::Player>("Hero");
    game::FieldElement* heroTile = board->GetElement(0, 0);
    heroTile->StartRoutine(heroTile->PlaceObject(
        engine::Ref<game::FieldElementObject>(hero->characterModelRef.get()), true, false));
    EXPECT_EQ(flamer->DirectionForLongestGridLine(board->GetElement(3, 0)), (engine::Vec3{-1, 0, 0}));
    heroTile->RemoveObject();
    EXPECT_EQ(flamer->DirectionForLongestGridLine(board->GetElement(3, 0)), (engine::Vec3{0, 0, 1}));
    // From column 3, row 1: three tiles toward -column and three toward +row; the earlier axis wins the tie.
    EXPECT_EQ(flamer->DirectionForLongestGridLine(board->GetElement(3, 1)), (engine::Vec3{-1, 0, 0}));
}

}  // namespace
}  // namespace avatar_test
