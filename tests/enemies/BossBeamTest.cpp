// The bosses' beam: the tiles of a cross in their sweep order, a line stopped by a gap, and whom a sweep
// strikes (the caster, the dead and the spared kinds passed over, a barrier ending it).
#include <gtest/gtest.h>

#include <string>

#include "BossBoard.h"
#include "enemies/BossBeam.h"

namespace enemy_tests {
namespace {

class BossBeamTest : public BossBoard {
protected:
    static std::string Cells(const std::vector<FieldElement*>& tiles) {
        std::string out;
        for (FieldElement* t : tiles) {
            if (!out.empty()) out += ' ';
            out += std::to_string(t->FieldElementCol()) + "," + std::to_string(t->FieldElementRow());
        }
        return out;
    }
    static std::string Names(const std::vector<CharacterStateControl*>& struck) {
        std::string out;
        for (CharacterStateControl* c : struck) {
            if (!out.empty()) out += ' ';
            out += c->gameObject()->name;
        }
        return out;
    }
};

TEST_F(BossBeamTest, ACrossSweepsUpThenDownThenLeftThenRightAndADiagonalOneBothDiagonals) {
    DrawRecorded({"...", "...", "..."});
    FieldElement* centre = Tile(1, 1);
    EXPECT_EQ(Cells(boss_beam::CrossTiles(centre, true)), "1,1 1,2 1,0 1,1 0,1 2,1");
    EXPECT_EQ(Cells(boss_beam::CrossTiles(centre, false)), "1,1 0,2 2,0 1,1 2,2 0,0");
    EXPECT_EQ(Cells(boss_beam::LineTiles(centre, 1, 0)), "2,1");
    EXPECT_TRUE(boss_beam::LineTiles(centre, 0, 0).empty());
    EXPECT_TRUE(boss_beam::CrossTiles(nullptr, true).empty());
}

TEST_F(BossBeamTest, AGapInTheBoardEndsTheLineOnThatSide) {
    DrawRecorded({"p#.e.p"});
    EXPECT_EQ(Cells(boss_beam::CrossTiles(Tile(3, 0), true)), "3,0 3,0 2,0 4,0 5,0");
}

TEST_F(BossBeamTest, ASweepStrikesEveryoneAlongItButTheCasterTheDeadAndTheSparedKinds) {
    DrawRecorded({"..f..", ".....", "p.e.p", "..f.."});
    others[0]->characterType = CharacterType::Logic_Gate;  // the upper one, placed first
    others[1]->SetHealth(0);
    boss_beam::BeamRules rules;
    rules.caster = enemy;
    rules.spared = {CharacterType::Logic_Gate};
    const std::vector<FieldElement*> tiles = boss_beam::CrossTiles(enemy->characterFieldElement.get(), true);
    EXPECT_EQ(Names(boss_beam::BeamTargets(tiles, rules)), "Player0 Player1");
    rules.spared.clear();
    EXPECT_EQ(Names(boss_beam::BeamTargets(tiles, rules)), "Other0 Player0 Player1");
}

TEST_F(BossBeamTest, ABarrierIsStruckAndShieldsEverythingAfterItInTheSweep) {
    DrawRecorded({"..f..", "..f..", "p.e.p", "..p.."});
    others[1]->characterType = CharacterType::Barrier;  // right above the caster
    boss_beam::BeamRules rules;
    rules.caster = enemy;
    rules.barrierEndsBeam = true;
    const std::vector<FieldElement*> tiles = boss_beam::CrossTiles(enemy->characterFieldElement.get(), true);
    EXPECT_EQ(Names(boss_beam::BeamTargets(tiles, rules)), "Other1");
    others[1]->SetHealth(0);  // a fallen barrier still stands in the way
    EXPECT_TRUE(boss_beam::BeamTargets(tiles, rules).empty());
    rules.barrierEndsBeam = false;
    EXPECT_EQ(Names(boss_beam::BeamTargets(tiles, rules)), "Other0 Player2 Player0 Player1");
}

}  // namespace
}  // namespace enemy_tests
