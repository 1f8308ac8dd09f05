// Live help met in a shipped level by scripted pointer input: heroes take one-tile steps along the chains the
// computer would walk until a step calls for the hint; its two boxes are tapped away (the second shows the
// lit chain), and with the second action the hero walks the rest of the chain the hint lit. Every suggestion
// the heroes' move generator makes on the way is a path the hero's own step rule lets a player draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Screen.h"
#include "hud/UITutorial.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "scripting/TutorialControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

using Tiles = std::vector<FieldElement*>;

class LiveHelpPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    static Tiles Plain(const EnemyPathFinder::TilePath& path) {
        Tiles out;
        for (const auto& tile : path) out.push_back(tile.get());
        return out;
    }
    // Empty when a player could draw the path from the hero's tile; else what stops the drag.
    static std::string WhyNotDrawable(PlayerStateControl* hero, const Tiles& path) {
        if (path.empty()) return {};
        if (path.front() != hero->characterFieldElement.get()) return "it does not start at the hero";
        Tiles drawn{path.front()};
        for (size_t i = 1; i < path.size(); ++i) {
            if (!EnemyPathFinder::AreElementsConnected(drawn.back(), path[i]))
                return "step " + std::to_string(i) + " is no neighbour";
            if (!hero->HandleValidateNewSelection(drawn, path[i]))
                return "the step rule refuses step " + std::to_string(i);
            drawn.push_back(path[i]);
        }
        return {};
    }
    static bool BoxShows(const char* term) {
        UITutorial* boxes = UITutorial::instance();
        if (!boxes) return false;
        const std::string text = engine::Localization::Get(term);
        for (auto box : {UITutorial::TextPosition::High, UITutorial::TextPosition::Low})
            if (boxes->shownText(box).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(LiveHelpPlaythroughTest, AHeroMeetsTheHintAfterAShortStepAndWalksTheChainItLit) {
    ASSERT_TRUE(SaveControl::instance());
    ASSERT_TRUE(SaveControl::instance()->LiveHelpEnabled()) << "live help is on in a new save";
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Level1", [this] { Step(); }));
    MasterControl* master = MasterControl::instance();
    TutorialControl* tutorial = TutorialControl::instance();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(tutorial->liveHelpEnabled);

    LevelZeroDriver driver([this] { Step(); });
    testing_support::BootIntroDriver pointer([this] { Step(); });
    enum class Phase { LookingForAChain, Stepped, Follow, Walked } phase = Phase::LookingForAChain;
    engine::Ref<PlayerStateControl> hero;
    Tiles chain, lit;
    std::vector<std::string> boxes, refused;
    int suggestions = 0;
    size_t longest = 0;
    for (int frame = 0; frame < 64 * 600 && phase != Phase::Walked && !master->levelEnded(); ++frame) {
        if (driver.ReadConversation()) continue;
        if (UITutorial* ui = UITutorial::instance(); ui && ui->waitingForClick()) {
            auto note = [&](const char* box) {
                if (boxes.empty() || boxes.back() != box) boxes.push_back(box);
            };
            if (BoxShows("Tutorial/LiveHelp_1")) note("LiveHelp_1");
            if (BoxShows("Tutorial/LiveHelp_2") && lit.empty()) {
                note("LiveHelp_2");
                for (FieldElement* tile :
                     tutorial->liveHelpPath.empty() ? Tiles{} : Plain(tutorial->liveHelpPath))
                    if (tile->tutorialPath) lit.push_back(tile);
            }
            pointer.Click({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
            continue;
        }
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        if (phase == Phase::Stepped) {
            // The hero stands on the chain's second tile with its second action: the rest is the hint's path.
            ASSERT_EQ(player, hero.get());
            ASSERT_EQ(player->characterFieldElement.get(), chain[1]) << "the short step was walked";
            phase = Phase::Follow;
            Tiles rest(chain.begin() + 1, chain.end());
            ASSERT_EQ(WhyNotDrawable(player, rest), "");
            driver.Drag(rest);
            ASSERT_TRUE(
                StepUntil([&] { return hero && hero->characterFieldElement.get() == rest.back(); }, 64 * 20))
                << "the hero did not walk the lit chain";
            phase = Phase::Walked;
            break;
        }
        auto* generator = player->GetComponent<EnemyPathFinder>();
        ASSERT_TRUE(generator) << "every hero carries a move generator";
        Tiles suggested = Plain(generator->GenerateMove());
        ++suggestions;
        if (std::string why = WhyNotDrawable(player, suggested); !why.empty())
            refused.push_back(player->gameObject()->name + ": " + why);
        longest = std::max(longest, suggested.size());
        // The hint comes with this short step when the suggestion is long, or when it is middling and two
        // short steps came before; it is followed only with an action left after the step.
        const bool dueWithAShortStep =
            suggested.size() >= 5 || (suggested.size() >= 3 && tutorial->numTimesHasMovedOneTile >= 2);
        if (dueWithAShortStep && player->numActionsRemainThisTurn >= 2) {
            hero = player;
            chain = suggested;
            driver.Drag({chain[0], chain[1]});
            phase = Phase::Stepped;
            continue;
        }
        if (!dueWithAShortStep && suggested.size() >= 2) {
            // A short step along the suggestion: it counts towards the hint without calling for it.
            driver.Drag({suggested[0], suggested[1]});
        } else {
            // Nothing to teach with now: the turn ends.
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            StepUntil([player] { return LevelZeroDriver::WaitingPlayer() != player; }, 64 * 10);
        }
        Step();
    }

    EXPECT_TRUE(refused.empty()) << refused.front();
    EXPECT_GE(suggestions, 1);
    ASSERT_EQ(phase, Phase::Walked) << "no hero met the hint; the longest suggestion had " << longest
                                    << " tiles; level ended " << master->levelEnded();
    EXPECT_EQ(boxes, (std::vector<std::string>{"LiveHelp_1", "LiveHelp_2"}));
    EXPECT_EQ(Plain(tutorial->liveHelpPath), chain) << "the hint lit the chain the hero could have walked";
    EXPECT_EQ(lit, chain) << "every tile of the hint's path was marked while its box showed";
    EXPECT_TRUE(tutorial->hasAlreadyDoneLiveHelp) << "once per level";
}

}  // namespace
