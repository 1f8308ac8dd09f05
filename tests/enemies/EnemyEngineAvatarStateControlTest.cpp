// The engine avatar: its damage table, the beam that strikes everyone on its cross but its own kind, logic
// gates and spikes, patrol mode that never fires, and the spin and beam of attack mode that raise the
// next beam's damage.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "engine/core/Random.h"

namespace enemy_tests {
namespace {

// Puts an engine avatar on a recorded board and checks its damage table, the reach of its beam and
// its turns in both modes. Avatar relies on DrawRecorded having run, since it places onto that
// board and joins the recording session's turn list. The weapon level links the tests: it selects
// the beam's damage, stays at 0 on patrol and rises by one after a beam in attack mode.
class EngineAvatarTest : public BossBoard {
protected:
    EnemyEngineAvatarStateControl* Avatar(int col, int row) {
        auto* avatar = PlaceEnemy<EnemyPathFinder, EnemyEngineAvatarStateControl>("Avatar", col, row, 40);
        // PlaceEnemy has set another type, so the right one must be in place before SetUpBoss
        // calls Init.
        avatar->characterType = CharacterType::Engine_Avatar;
        SetUpBoss(avatar, col, row);
        return avatar;
    }
};

TEST_F(EngineAvatarTest, BeamsDoubleFromFourTo128ThenDeal1024ForGood) {
    DrawRecorded({"..."});
    EnemyEngineAvatarStateControl* avatar = Avatar(1, 0);
    // Levels 0 to 5 follow 4 times 2 to the level, so level 5 gives 128. Level 6 jumps straight to
    // 1024, passing over 256 and 512, and higher levels stay there.
    const int expected[] = {4, 8, 16, 32, 64, 128, 1024, 1024, 1024};
    for (int level = 0; level < 9; ++level) {
        avatar->currentWeaponLevel = level;
        EXPECT_EQ(avatar->GetDamage(), expected[level]) << "level " << level;
    }
}

TEST_F(EngineAvatarTest, ADrawOfOneToFiveOfNineFiresStraightTheRestDiagonally) {
    // The draw is a static function, so all nine values are checked without a board or luck: five
    // go straight and four diagonally.
    for (int draw = 1; draw <= 9; ++draw)
        EXPECT_EQ(EnemyEngineAvatarStateControl::OrthogonalDraw(draw), draw <= 5) << draw;
}

TEST_F(EngineAvatarTest, ItsBeamHitsPlayersAndOtherEnemiesButNotItsKindGatesOrSpikes) {
    DrawRecorded({"..f..", "..f..", "f...p", "..p..", "....p"});
    EnemyEngineAvatarStateControl* avatar = Avatar(2, 2);
    // Draw fills others from the top row down, so index 0 is at (2,4), 1 at (2,3) and 2 at (0,2),
    // all on the straight cross through (2,2). The third player, at (4,0), lies on a diagonal,
    // which a straight beam must miss.
    others[0]->characterType = CharacterType::Engine_Avatar;
    others[1]->characterType = CharacterType::Logic_Gate;
    const int otherBefore = others[2]->currHealth;
    Run(avatar, avatar->DamageEnemies(true));
    Step(64 * 2);
    EXPECT_EQ(others[0]->currHealth, 20) << "its own kind";
    EXPECT_EQ(others[1]->currHealth, 20) << "a logic gate";
    EXPECT_EQ(others[2]->currHealth, otherBefore - 4) << "another enemy on the line";
    EXPECT_EQ(players[0]->currHealth, 26);
    EXPECT_EQ(players[1]->currHealth, 26);
    EXPECT_EQ(players[2]->currHealth, 30) << "off the cross";
    others[2]->characterType = CharacterType::Malware_Spike;
    // Level 1 deals 8, so a player already down to 26 falls to 18, while the third enemy, now a
    // spike, keeps the health the first beam left it.
    avatar->currentWeaponLevel = 1;
    Run(avatar, avatar->DamageEnemies(true));
    Step(64 * 2);
    EXPECT_EQ(others[2]->currHealth, otherBefore - 4) << "a spike is spared";
    EXPECT_EQ(players[0]->currHealth, 18);
}

TEST_F(EngineAvatarTest, OnPatrolItOnlyMovesAndNeverFiresEvenBesideAPlayer) {
    DrawRecorded({"...", "...", "..."});
    EnemyEngineAvatarStateControl* avatar = Avatar(1, 1);
    PlayerStateControl* beside = PlacePlayer("Beside", 1, 2);
    avatar->SetPatrolMode();
    StartTurn(avatar);
    // A patrol turn may need several passes before it ends, and three is the limit here. The path
    // is emptied after each one, so a planned walk does not carry over.
    for (int pass = 0; pass < 3 && !avatar->turnEnded; ++pass) {
        Run(avatar, avatar->EvaluateTurnPhaseCoroutine());
        avatar->movementPath.clear();
    }
    EXPECT_EQ(avatar->numActionsRemainThisTurn, 0);
    EXPECT_EQ(avatar->currentWeaponLevel, 0);
    EXPECT_EQ(beside->currHealth, 30);
}

TEST_F(EngineAvatarTest, InAttackModeItSpinsFiresOneBeamAndRaisesTheNext) {
    DrawRecorded({"..p.p", ".....", ".....", ".....", "....."});
    engine::Ref<EnemyEngineAvatarStateControl> avatar(Avatar(2, 2));
    avatar->SetAttackMode();
    StartTurn(avatar.get());
    Run(avatar.get(), avatar->EvaluateTurnPhaseCoroutine());
    EXPECT_TRUE(avatar->evaluatedMovement);
    // The first pass only plans the walk. Dropping the path keeps the avatar at (2,2), where (2,4)
    // is straight above and (4,4) on the diagonal, so the second pass hits exactly one player
    // whichever way the beam is drawn.
    avatar->movementPath.clear();
    int completions = 0;
    // The listener is added before the firing pass, so a completion reported too early, from
    // within the attack, would be counted.
    avatar->turnCompleteEvents.Add([&](CharacterStateControl*) { ++completions; });
    Run(avatar.get(), avatar->EvaluateTurnPhaseCoroutine());
    Step(64 * 2);
    EXPECT_EQ(completions, 0) << "the turn is reported complete by its own end phase only";
    EXPECT_EQ(avatar->currentWeaponLevel, 1);
    EXPECT_EQ(avatar->numActionsRemainThisTurn, 0);
    // Straight up or along the diagonal: one of the two is on the beam's cross.
    PlayerStateControl* struck = avatar->lastBeamOrtho ? players[0] : players[1];
    PlayerStateControl* spared = avatar->lastBeamOrtho ? players[1] : players[0];
    EXPECT_EQ(struck->currHealth, 26);
    EXPECT_EQ(spared->currHealth, 30);
}

}  // namespace
}  // namespace enemy_tests
