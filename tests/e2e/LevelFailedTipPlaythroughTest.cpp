// Level0 lost on purpose through the real game: the fast-forward switched on, "Submit" held through the
// raiders' turns runs them at three times the speed with the banner up and a hero's turn brings normal
// speed back; then the heroes, left at one health point, fall to the raiders, and the failed card shows a
// tip from the game's own tips table, chosen among the tallies of that fight. Its Continue goes back to the
// map, the lost level not counted as done.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/PlayerStateControl.h"
#include "characters/TipsController.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "hud/UICardPanel.h"
#include "hud/UISmallWidgets.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITransitionGameFailed.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonRectAnim.h"

using namespace game;
using engine::KeyCode;
using engine::ScriptedInput;
using testing_support::BootIntroDriver;
using testing_support::LevelZeroDriver;

namespace {

class LevelFailedTipPlaythroughTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("Tips/Basic/Strength"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }
    static bool EnemyActs() {
        MasterControl* master = MasterControl::instance();
        CharacterStateControl* current = master ? master->currCharacter() : nullptr;
        return current && !dynamic_cast<PlayerStateControl*>(current) && !master->levelEnded();
    }
    // Ends every waiting hero's turn, and reads what the heroes say, until `done` holds.
    bool PassTurnsUntil(const std::function<bool()>& done, int maxFrames) {
        LevelZeroDriver reader([this] { Step(); });
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            if (reader.ReadConversation()) continue;
            if (LevelZeroDriver::WaitingPlayer()) ScriptedInput::KeyTap(KeyCode::E);
            Step();
        }
        return done();
    }
};

TEST_F(LevelFailedTipPlaythroughTest, SubmitHeldRunsTheRaidersFastAndTheLostLevelShowsATip) {
    SaveControl::SetFastForwardEnabled(true);
    ASSERT_TRUE(world().LoadScene("Map"));
    BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    ASSERT_TRUE(StepUntil(
        [] {
            auto* card = UITransitionGameBeginsTokens::instance();
            return card && card->acceptsClick();
        },
        64 * 60));
    intro.Click(BootIntroDriver::CentreOf(UITransitionGameBeginsTokens::instance()->continueButton.get()));
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    MasterControl* master = MasterControl::instance();
    ASSERT_TRUE(EnemyTurnSpeedControl::instance() && EnemyTurnSpeedControl::instance()->isFeatureEnabled);
    UITransitionFastForward* banner = UITransitionFastForward::instance();
    ASSERT_TRUE(banner);

    // Held through the raiders' turns: three times the speed, until a hero's turn starts.
    ASSERT_TRUE(PassTurnsUntil(EnemyActs, 64 * 120));
    ScriptedInput::KeyDown(KeyCode::Return);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_TRUE(banner->isActivated());
    int fastFrames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (EnemyActs() && engine::Time::timeScale() == 3.0f) ++fastFrames;
            return LevelZeroDriver::WaitingPlayer() != nullptr;
        },
        64 * 120));
    EXPECT_GT(fastFrames, 10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a hero's turn starts at normal speed, still held";
    EXPECT_FALSE(banner->isActivated());
    ScriptedInput::KeyUp(KeyCode::Return);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The heroes fall to the raiders.
    for (const auto& c : master->characterTurnList)
        if (auto* hero = dynamic_cast<PlayerStateControl*>(c.get())) hero->currHealth = 1;
    ASSERT_TRUE(PassTurnsUntil([master] { return master->levelEnded(); }, 64 * 600));
    UITransitionGameFailed* card = master->uiTransitionGameFail.get();
    ASSERT_TRUE(card);
    ASSERT_TRUE(StepUntil([card] { return card->waitingForClick(); }, 64 * 20));

    TipsController* tips = TipsController::instance();
    ASSERT_TRUE(tips);
    EXPECT_NE(tips->levelFailedReason, LevelFailReason::UNDEFINED);
    ASSERT_FALSE(tips->damageDealt().empty());
    EXPECT_EQ(tips->damageDealt()[0].first, CharacterType::Zozezi);

    std::set<std::string> ourTips;
    for (const std::string& term : engine::Localization::Terms())
        if (term.rfind("Tips/", 0) == 0) ourTips.insert(engine::Localization::Get(term));
    const std::string shown = static_cast<UICardPanel*>(card)->tipText();
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(ourTips.count(shown)) << shown;
    ASSERT_TRUE(card->tipBox);
    EXPECT_TRUE(card->tipBox->activeInHierarchy());

    // A lost level is not played again by itself: the card's Continue and the offer's Quit lead back to the
    // map.
    ASSERT_TRUE(master->currLevelControl);
    const std::string level = master->currLevelControl->gameObject()->name;
    ASSERT_TRUE(card->continueButton);
    intro.Click(BootIntroDriver::CentreOf(card->continueButton.get()));
    // Then the offer to try again, which this player declines.
    auto* again = engine::World::Current().FindObjectOfType<UITransitionGameFail>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([again] { return again->currentState() == UITransition::State::On; }, 64 * 5));
    ASSERT_TRUE(again->quitButton);
    intro.Click(BootIntroDriver::CentreOf(again->quitButton->gameObject()));
    ASSERT_TRUE(StepUntil([this] { return world().ActiveScene().name() == "Map"; }, 64 * 20))
        << "still on " << world().ActiveScene().name();
    EXPECT_FALSE(SaveControl::instance()->GetLevelComplete(level)) << level;
}

}  // namespace
