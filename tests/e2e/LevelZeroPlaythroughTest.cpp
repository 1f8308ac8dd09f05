// The first level played to victory headless, from the start-up scene on, with the real scene, templates
// and components and nothing but scripted pointer input (and the end-turn key when nothing else helps):
// through the intro and its message box, the start card's Continue, the fight, and the victory card.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/EnemyStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/ScreenRects.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Runs one long test in which every stage depends on the one before: intro, start card, fight,
// victory card, pop-ups. The suite adds nothing to GameWorldFixture. BootIntroDriver clicks at
// screen positions, LevelZeroDriver plays the turns, and both advance the world through the
// fixture's Step. Balances are read before the fight and compared with the save once the victory
// card waits. ASSERT guards what later stages need, while EXPECT lets the run go on.
class LevelZeroPlaythroughTest : public testing_support::GameWorldFixture {};

TEST_F(LevelZeroPlaythroughTest, PointerInputAloneWinsTheFirstLevel) {
    // Declared before the scene loads, because the level-completed check and the final error check
    // both read its messages.
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    SwitchLiveHelpOff();
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    EXPECT_EQ(intro.pageClicks, 3) << "one click per page";
    testing_support::LevelZeroDriver driver([this] { Step(); });
    auto* startCard = StepUntilTheStartCardWaits();
    ASSERT_TRUE(startCard);
    // No Step stands between this click and the check below, so the card has to close within the
    // frames that Click itself runs.
    intro.Click(testing_support::BootIntroDriver::CentreOf(startCard->continueButton.get()));
    EXPECT_FALSE(startCard->isActivated()) << "Continue closed the start card";
    ASSERT_TRUE(StepUntilTheTurnLoopRuns());
    MasterControl* master = MasterControl::instance();
    // This pointer is used again once the level has ended, so the level object has to outlive the
    // fight.
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    ASSERT_TRUE(SaveControl::instance());
    // Doc's count stands in for all four characters compared after the win, so their counts must
    // start out equal.
    const int tokensBefore = CharacterKeys::GetTokenCount(*SaveControl::instance(), PlayerType::Doc);
    const int moneyBefore = InventoryKeys::GetMoney(*SaveControl::instance());
    const int blueBefore = InventoryKeys::GetGemShards(*SaveControl::instance(), GemColour::Blue);
    // rfind with position 0 tests a prefix: "Level0(Clone)" gives 0 and passes, while a name that
    // starts otherwise gives npos.
    EXPECT_EQ(level->gameObject()->name.rfind("Level0", 0), 0u);
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "YardTheme") << "the level's own track";
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Ambience_Hum")) << "the level's ambience";

    int players = 0, enemies = 0;
    for (const auto& c : master->characterTurnList) {
        if (dynamic_cast<PlayerStateControl*>(c.get())) ++players;
        if (auto* e = dynamic_cast<EnemyStateControl*>(c.get())) {
            ++enemies;
            EXPECT_EQ(e->characterType, CharacterType::Zozezi);
        }
    }
    EXPECT_EQ(players, 2);
    EXPECT_EQ(enemies, 3);

    // Ten minutes of game time at most; a stalled turn shows in the journal.
    int idleFrames = 0;
    // The bound counts passes of the loop, 64 * 600 = 38400, so a stalled fight fails the
    // assertion below instead of hanging.
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        // This continue skips the Step at the foot of the loop, so time moves here only as far as
        // ReadConversation moves it.
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        if (driver.Act(player)) {
            // Only a successful action resets the streak; passes with no waiting player leave it
            // as it is. Three failures in a row tap the key on the first and merely step on the
            // other two.
            idleFrames = 0;
        } else if (++idleFrames == 1) {
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    // Keeps the last 30 entries: with 42 the text starts at index 12. The size test comes first
    // because the unsigned subtraction would wrap on a shorter journal.
    size_t from = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0;
    for (size_t i = from; i < driver.journal.size(); ++i) journal += driver.journal[i] + "; ";

    ASSERT_TRUE(master->levelEnded()) << "the level did not end; " << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_TRUE(log.Contains("MasterControl: level completed"));
    auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
    ASSERT_TRUE(victory);
    ASSERT_TRUE(StepUntil([victory] { return victory->isActivated(); }, 64 * 10))
        << "the victory card never opened";
    int killed = 0;
    // Entries can be null or players, so only enemies count; three matches the number found in the
    // turn list at the start.
    for (const auto& c : master->charactersKilled)
        if (c && dynamic_cast<EnemyStateControl*>(c.get())) ++killed;
    EXPECT_EQ(killed, 3);
    EXPECT_GT(driver.drags, 0);
    EXPECT_GT(driver.clicks, 0);
    ASSERT_TRUE(StepUntil([victory] { return victory->waitingForClick(); }, 64 * 10));
    // The first win paid both token objectives as the card opened, and the save holds it. The card lists
    // the primary and the first three optional ones: the coins were not picked up, the heavy blow was dealt.
    using Result = UITransitionGameCompleteTokens::ObjectiveResultType;
    // The order is the primary objective, then the optional ones. Three are newly completed but
    // only two tokens are awarded, so a completed objective does not always bring a token.
    EXPECT_EQ(victory->objectiveResultStatus(),
              (std::vector<Result>{Result::NewlyCompleted, Result::NewlyCompleted, Result::DidNotComplete,
                                   Result::NewlyCompleted}));
    EXPECT_EQ(victory->numberOfTokensToAward(), 2);
    EXPECT_EQ(victory->numberOfCreditsToAward(), 150);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->GetLevelComplete("Level0"));
    // Two players fought, yet all four characters must gain the two tokens.
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        EXPECT_EQ(CharacterKeys::GetTokenCount(*save, p), tokensBefore + 2) << engine::EnumName(p);
    // These are lower bounds, so anything else gained during the fight does not fail them. They
    // are checked before the pop-ups open, so the save must already hold the rewards.
    EXPECT_GE(InventoryKeys::GetMoney(*save), moneyBefore + 150);
    EXPECT_GE(InventoryKeys::GetGemShards(*save, GemColour::Blue), blueBefore + 3);

    intro.Click(testing_support::BootIntroDriver::CentreOf(victory->continueButton.get()));
    // Then the credits and the shards, each clicked away.
    UITransitionRewardCoins* credits = victory->rewardCreditsTransition.get();
    UITransitionRewardGems* shards = victory->rewardGemsTransition.get();
    ASSERT_TRUE(credits && shards);
    ASSERT_TRUE(StepUntil([credits] { return credits->waitingForClick(); }, 64 * 5)) << "the credits pop-up";
    EXPECT_EQ(credits->shownText(), "Credits earned: 150");
    // The card steps aside for its pop-ups: no objective row lies under the credits' frame.
    engine::Canvas::ForceUpdateCanvases();
    // Measured after the forced canvas update, so that the rectangles reflect the current layout.
    const engine::Rect popUp = testing_support::ScreenRect(credits->gameObject()->FindChild("Panel/Frame"));
    // A row that is missing or inactive is skipped, so the check also holds when the card hides
    // its rows entirely.
    for (int row = 0; row < 4; ++row)
        if (engine::SceneObject* label = victory->gameObject()->FindChild(
                "Panel/Frame/Objectives/Row" + std::to_string(row) + "/Label");
            label && label->activeInHierarchy())
            EXPECT_FALSE(testing_support::Overlap(testing_support::ScreenRect(label), popUp)) << "row " << row << " under the pop-up";
    intro.Click(testing_support::BootIntroDriver::CentreOf(credits->gameObject()->FindChild("Panel/Frame")));
    // The shards must wait only after the credits are clicked away; clicking before
    // waitingForClick could miss the pop-up.
    ASSERT_TRUE(StepUntil([shards] { return shards->waitingForClick(); }, 64 * 5)) << "the shards pop-up";
    EXPECT_EQ(shards->IconFor(GemColour::Red)->amount(), 2);
    EXPECT_EQ(shards->IconFor(GemColour::Blue)->amount(), 3);
    EXPECT_FALSE(shards->IconFor(GemColour::Green)->gameObject()->activeSelf());
    intro.Click(testing_support::BootIntroDriver::CentreOf(shards->gameObject()->FindChild("Panel/Frame")));
    ASSERT_TRUE(StepUntil([victory] { return !victory->isActivated(); }, 64 * 3))
        << "the last pop-up closed the victory card";
    std::string errors;
    // Joins the error texts so that a failure prints them; one error anywhere since the scene load
    // fails the test.
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
