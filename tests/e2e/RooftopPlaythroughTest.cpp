// The relay rooftop played headless from its own start scene by scripted pointer input: the heroes cross
// the roof to the relay pads and each leaves by the conversation exit: the hero's own conversation, the
// scenery's beam, the beam-out, then off the board and out of the turn list; the level is won when both
// are out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CustomExitBehaviourConvoAndBeamout.h"
#include "characters/PlayerPathControl.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/input/ScriptedInput.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Plays one level from start to victory in a single loop. Each pass looks for a conversation
// first, then for a player waiting to move, and only then picks a path to an open exit and drags
// along it, or ends the turn when there is none. The board, the turn list and the beam are read
// afresh as play goes on, while the checks at the end rely on hero pointers gathered before the
// first move.
class RooftopPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // The unlocked exit tiles of the board.
    static std::vector<FieldElement*> ExitTiles() {
        // Stays empty when there is no board. A tile without an object fails the cast and is
        // skipped, and so is a locked exit.
        std::vector<FieldElement*> exits;
        GameField* board = GameField::instance();
        for (int col = 0; board && col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (FieldElement* tile = board->GetElement(col, row))
                    if (auto* exit = dynamic_cast<ExitPoint*>(tile->GetObject()); exit && !exit->IsLocked())
                        exits.push_back(tile);
        return exits;
    }
};

TEST_F(RooftopPlaythroughTest, BothHeroesTalkThenBeamOutFromTheRelayPadsAndTheLevelIsWon) {
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Rooftop01", [this] { Step(); });
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    ASSERT_EQ(ExitTiles().size(), 2u) << "two relay pads, open from the start";
    TriggerStandard* beam = master->LevelRenderCustomTrigger();
    ASSERT_TRUE(beam) << "the rooftop's scenery has its beam";
    ASSERT_TRUE(level->GetComponentInChildren<PlayerPathControl>(true)) << "the level lays path pieces";

    std::vector<PlayerStateControl*> heroes;
    // Gathered before play, because a hero who has left is no longer in the turn list and could
    // not be found there for the closing checks.
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) heroes.push_back(p);
    ASSERT_EQ(heroes.size(), 2u);

    // The most path pieces seen on the board during a drag.
    int piecesSeen = 0;
    auto* pieces = level->GetComponentInChildren<PlayerPathControl>(true);
    // The path is sampled after each step taken through this callback and only the peak is kept.
    // The loop's own Step calls bypass it, so they never add to the count.
    LevelZeroDriver driver([&] {
        Step();
        piecesSeen = std::max(piecesSeen, static_cast<int>(pieces->currentPath.size()));
    });
    driver.attack = false;
    int beamFrames = 0, idleFrames = 0;
    // At most 64 * 900 = 57600 passes, so a stuck level ends in a failed assertion with its
    // journal instead of hanging. A pass that reads a conversation takes no Step of its own.
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        if (beam->isActivated) ++beamFrames;
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        // Towards the nearer pad, as far as the colours allow.
        std::vector<FieldElement*> best;
        int bestDistance = 0;
        for (FieldElement* exit : ExitTiles()) {
            std::vector<FieldElement*> path = LevelZeroDriver::PathToTile(player, exit, 7);
            if (path.size() < 2) continue;
            // Measured from where the path ends, since it may stop short of the pad. With ends 3
            // and then 1 away the second path wins; on a tie the pad scanned first stays.
            const int d = LevelZeroDriver::Distance(path.back(), exit);
            if (best.empty() || d < bestDistance) {
                best = path;
                bestDistance = d;
            }
        }
        if (best.size() > 1) {
            driver.journal.push_back("to a pad " + std::to_string(best.size()));
            driver.Drag(best);
            // Only a drag resets the count, so the key is tapped on idle passes 1, 129, 257 and so
            // on, not on each one.
            idleFrames = 0;
        } else if (++idleFrames % 128 == 1) {
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    for (const std::string& line : driver.journal) journal += line + "; ";
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;

    auto* dialogue = DialogueController2::instance();
    ASSERT_TRUE(dialogue);
    const auto& played = dialogue->playedDialogues();
    // A prefix match: rfind with position 0 can only match at the start, so an entry with more
    // text after the name still counts. Exactly one match per hero is wanted.
    for (const char* convo : {"Comic/Rooftop01/RoseBeamsOut", "Comic/Rooftop01/WolfBeamsOut"})
        EXPECT_EQ(std::count_if(played.begin(), played.end(),
                                [&](const std::string& p) { return p.rfind(convo, 0) == 0; }),
                  1)
            << convo << "; " << journal;
    EXPECT_GE(beamFrames, 2 * 60) << "the beam shone a second for each hero";
    for (PlayerStateControl* hero : heroes) {
        SCOPED_TRACE(hero->gameObject()->name);
        EXPECT_TRUE(dynamic_cast<CustomExitBehaviourConvoAndBeamout*>(hero->customExitBehaviour.get()));
        EXPECT_EQ(hero->state, CharacterStateControl::State::Exited);
        // Passes when the hero has no tile, or when its last tile no longer holds the hero's
        // model.
        EXPECT_FALSE(hero->characterFieldElement &&
                     hero->characterFieldElement->GetObject() == hero->characterModelRef.get());
        EXPECT_EQ(std::count_if(master->characterTurnList.begin(), master->characterTurnList.end(),
                                [hero](const auto& c) { return c.get() == hero; }),
                  0);
        EXPECT_EQ(hero->numActionsRemainThisTurn, 0);
    }
    EXPECT_GE(piecesSeen, 2) << "the dragged paths were laid with pieces";
}

}  // namespace
