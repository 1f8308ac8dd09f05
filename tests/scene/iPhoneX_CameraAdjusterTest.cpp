// iPhoneX_CameraAdjuster: a player under the home bar tilts the camera by one degree over half a second, and
// leaving the corner takes it back; nothing happens on other screens.
#include "scene/iPhoneX_CameraAdjuster.h"

#include <gtest/gtest.h>

#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// Places a hero on chosen cells of a small board and checks both the cell test itself and what the
// adjuster does with its answer. The static check only reads the player's cell, while the adjust
// call also takes a flag for the notch display and switches the tilt on or off. The tilt then
// moves over the following steps, so its angle is read only after stepping.
class iPhoneXCameraAdjusterTest : public testing_support::BoardFixture {};

TEST_F(iPhoneXCameraAdjusterTest, ThePlayerUnderTheHomeBarTiltsTheCameraAndLeavingUntiltsIt) {
    GameField* board = CreateBoard("........\n........\n........\n");
    auto* player = CreateCharacter<PlayerStateControl, Player>("Hero");
    player->characterType = CharacterType::Player_Char;
    auto* tilt = engine::SceneObject::Create("Main Camera")->AddComponent<iPhoneX_CameraAdjuster>();
    EXPECT_FALSE(tilt->enabled());

    // Each pair straddles the edge of the area: in row 0 it starts at column 5, in row 1 at 6 and
    // in row 2 at 7, one column further for each row.
    struct Case {
        int col, row;
        bool covered;
    } corners[] = {{5, 0, true}, {4, 0, false}, {6, 1, true}, {5, 1, false}, {7, 2, true}, {6, 2, false}};
    for (const Case& c : corners) {
        player->characterFieldElement = board->GetElement(c.col, c.row);
        EXPECT_EQ(iPhoneX_CameraAdjuster::TurnPlayerInHomeButtonArea(player), c.covered)
            << c.col << "," << c.row;
    }

    player->characterFieldElement = board->GetElement(6, 0);
    tilt->AdjustCameraForiPhoneXIfNeeded(player, false);
    EXPECT_FALSE(tilt->activated()) << "not a notch display";
    tilt->AdjustCameraForiPhoneXIfNeeded(player, true);
    EXPECT_TRUE(tilt->activated());
    // At 64 steps a second, 16 steps are a quarter second, half of the tilt; the 20 after them
    // make 36, past the 32 that it needs.
    Step(16);
    EXPECT_GT(tilt->eulerX(), 0.0f);
    EXPECT_LT(tilt->eulerX(), 1.0f) << "still tilting";
    Step(20);
    EXPECT_FLOAT_EQ(tilt->eulerX(), 1.0f);

    player->characterFieldElement = board->GetElement(1, 0);
    tilt->AdjustCameraForiPhoneXIfNeeded(player, true);
    EXPECT_FALSE(tilt->activated());
    ASSERT_TRUE(StepUntil([&] { return !tilt->enabled(); }, 64));
    EXPECT_FLOAT_EQ(tilt->eulerX(), 0.0f);
}

}  // namespace
