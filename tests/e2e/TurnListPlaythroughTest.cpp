// The turn list over a whole level with more characters than it has portraits (the chapel: two heroes and
// five of the zealots' gang), played by pointer input: whenever a turn begins, the column shows the first
// characters still to act in this round, in turn order, the acting one among them, none that has fallen,
// and no portrait without a character in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Image.h"
#include "hud/UITransitionGame.h"
#include "hud/UITurnListPortraits.h"
#include "level/MasterControl.h"
#include "support/FreshSaveFixture.h"

using namespace game;

namespace {

class TurnListPlaythroughTest : public testing_support::FreshSaveFixture {
protected:
    void SetUp() override {
        FreshSaveFixture::SetUp();
        engine::EnsureMediaSystems(world());
    }

    // The characters of the round whose turn is still to come or under way, in turn order.
    static std::vector<CharacterStateControl*> StillToAct(MasterControl* master) {
        std::vector<CharacterStateControl*> out;
        for (const auto& c : master->characterTurnList)
            if (c && !c->excludeFromTurnList && c->IsAlive() &&
                c->currTurnPhase != CharacterStateControl::TurnPhase::End)
                out.push_back(c.get());
        return out;
    }
};

TEST_F(TurnListPlaythroughTest, TheColumnShowsTheFirstStillToActThroughALongLevel) {
    testing_support::LevelZeroDriver driver([this] { Step(); });
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Chapel01", [&] {
        if (!driver.ReadConversation()) Step();
    });
    ASSERT_TRUE(master);
    UITurnListPortraits* column = world().FindObjectOfType<UITurnListPortraits>();
    ASSERT_TRUE(column);
    ASSERT_GT(master->characterTurnList.size(), 4u) << "more characters than the column has portraits";
    engine::Ref<CharacterStateControl> turnOf;
    int turnsSeen = 0, lateTurns = 0, idle = 0;
    for (int frame = 0; frame < 64 * 300 && !master->levelEnded() && turnsSeen < 60; ++frame) {
        if (driver.ReadConversation()) continue;
        CharacterStateControl* current = master->currCharacter();
        if (current && current != turnOf.get() && current->currTurnPhase != CharacterStateControl::TurnPhase::End) {
            turnOf = engine::Ref<CharacterStateControl>(current);
            ++turnsSeen;
            std::vector<CharacterStateControl*> expected = StillToAct(master);
            if (expected.size() > 4) expected.resize(4);
            std::vector<CharacterStateControl*> shown;
            for (const auto& ref : column->portraits()) shown.push_back(ref.get());
            SCOPED_TRACE("turn " + std::to_string(turnsSeen) + " of " + current->gameObject()->name);
            EXPECT_EQ(shown, expected);
            // A turn of a character placed after the fourth of its round: once, the column stood empty then.
            std::vector<CharacterStateControl*> round;
            for (const auto& c : master->characterTurnList)
                if (c && !c->excludeFromTurnList) round.push_back(c.get());
            if (std::find(round.begin(), round.end(), current) - round.begin() >= 4) ++lateTurns;
            EXPECT_NE(std::find(shown.begin(), shown.end(), current), shown.end()) << "the acting one is shown";
            for (int i = 0; i < 4; ++i)
                if (UITurnListPortraitObject* p = column->PortraitAt(i); p && !p->characterStateControl && p->image)
                    EXPECT_EQ(p->image->color().a, 0.0f) << "a blank card at " << i;
            continue;
        }
        if (PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer())
            driver.EndTurnWhenIdle(driver.Act(player), idle);
        Step();
    }
    EXPECT_GT(turnsSeen, 8) << "level ended: " << master->levelEnded();
    EXPECT_GT(lateTurns, 0) << "turns of characters after the fourth of their round were seen";
}

}  // namespace
