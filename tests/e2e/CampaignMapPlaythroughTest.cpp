// The first chapter played headless from the game's first scene: Play leads to the map, which offers Level0;
// won, it opens a branch of two missions; cancelling Level1's briefing closes Level2; a party is picked for
// Level1, it is won, and the chapter completes. The save's keys, mission history and map state are checked on
// the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "campaign/UIPartyConversation.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIGameBeginsObjective.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/UITransitionCash.h"
#include "shops/powers/UIJusticeTerminal.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;
using engine::KeyCode;
using testing_support::BootIntroDriver;
using testing_support::StartUpDriver;

namespace {

class CampaignMapPlaythroughTest : public testing_support::StartUpFixture {
protected:
    BootIntroDriver pointer{[this] { Step(); }};

    static SaveControl& Save() { return *SaveControl::instance(); }
    static constexpr const auto& kTutorials = BootIntroDriver::kTutorialLevels;
    static bool Shown(const std::string& levelName) {
        return BootIntroDriver::LocationOf(levelName) != nullptr;
    }
    // Whether the map offers the level at any location (icon shown or not yet).
    static bool Offered(const std::string& levelName) {
        MapMissionSequence* sequence = MapMasterControl::instance()->chapterSequence.get();
        for (const auto& ref : sequence->mapLocations)
            if (auto* mission = dynamic_cast<MapActivityLevel*>(ref->mapActivity());
                mission && MapActivityLevel::LevelNameOf(mission->levelResource) == levelName)
                return true;
        return false;
    }
    // Waits until the map's icons have settled and its buttons take clicks.
    bool MapSettled(const std::string& shownLevel) {
        return StepUntil([&] { return Shown(shownLevel); }, 64 * 10) && (Step(64), true);
    }
    static bool SummaryOn() {
        UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
        return summary && summary->currentState() == UITransition::State::On;
    }

    // What the result cards showed of a won level: the objectives ticked on the victory card, the credits
    // it and the credits card paid, and whether the shards card came up.
    struct Earned {
        int ticked = 0;
        int creditsBanked = 0;
        int creditsAwarded = 0;
        std::string creditsCardText;
        bool shardsCard = false;
    };

    // Plays the running level to its end by scripted pointer input and clicks the cards away until the map
    // is back.
    void WinAndReturn(testing_support::LevelZeroDriver& driver, Earned* earned = nullptr) {
        for (int frame = 0; frame < 64 * 60 && !LevelZeroDriverWaiting(); ++frame) {
            auto* card = world().FindObjectOfType<UITransitionGameBeginsTokens>();
            if (card && card->currentState() == UITransition::State::On && card->acceptsClick())
                pointer.Click(BootIntroDriver::CentreOf(card->continueButton.get()));
            Step();
        }
        MasterControl* master = MasterControl::instance();
        ASSERT_TRUE(master);
        int idle = 0;
        for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
            if (driver.ReadConversation()) continue;
            PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
            if (player && !driver.Act(player) && ++idle == 1) engine::ScriptedInput::KeyTap(KeyCode::E);
            if (player && idle == 0) idle = 0;
            Step();
        }
        ASSERT_TRUE(master->levelEnded());
        ASSERT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted);
        for (int frame = 0; frame < 64 * 60 && world().ActiveScene().name() != "Map"; ++frame) {
            auto* victory = world().FindObjectOfType<UITransitionGameCompleteTokens>();
            if (victory && victory->waitingForClick()) {
                if (earned) {
                    earned->ticked = 0;
                    for (const auto& row : victory->objectives)
                        if (row && row->gameObject()->activeInHierarchy() && row->showsComplete())
                            ++earned->ticked;
                    earned->creditsBanked = victory->creditsAwarded();
                    earned->creditsAwarded = victory->numberOfCreditsToAward();
                }
                pointer.Click(BootIntroDriver::CentreOf(victory->continueButton.get()));
            }
            for (auto* credits : world().FindObjectsOfType<UITransitionRewardCoins>())
                if (credits->waitingForClick()) {
                    if (earned) earned->creditsCardText = credits->shownText();
                    pointer.Click(BootIntroDriver::CentreOf(credits->gameObject()->FindChild("Panel/Frame")));
                }
            for (auto* shards : world().FindObjectsOfType<UITransitionRewardGems>())
                if (shards->waitingForClick()) {
                    if (earned) earned->shardsCard = true;
                    pointer.Click(BootIntroDriver::CentreOf(shards->gameObject()->FindChild("Panel/Frame")));
                }
            Step();
        }
        ASSERT_EQ(world().ActiveScene().name(), "Map") << "a won level goes back to the map";
    }
    // The splash, the prologue, the title, a profile, Play, the difficulty and Rose's intro, then the map's
    // intro pages.
    void BootToTheMap() {
        ASSERT_TRUE(world().LoadScene("Splash"));
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(WaitForScene("CutScene-Ch1-Prologue"));
        Step(30);
        Press(KeyCode::Escape, 2);
        ASSERT_TRUE(WaitForScene("Start"));
        ASSERT_TRUE(StepUntil([] { return StartUpDriver::BeginAccepted(); }, 64 * 5));
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(StepUntil([] { return StartUpDriver::ProfilesOpen(); }, 64 * 3));
        Step(30);
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(StepUntil([] { return StartUpDriver::TextBoxOpen(); }, 64));
        engine::ScriptedInput::TypeText("Campaign");
        Step();
        Press(KeyCode::Return, 20);
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(StepUntil([] { return StartUpDriver::DesktopButtonsOpen(); }, 64 * 3));
        Step(30);
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(StepUntil([] { return StartUpDriver::DifficultyOpen(); }, 64));
        Press(KeyCode::Return, 2);
        ASSERT_TRUE(WaitForScene("CutScene-Ch1-1-RoseIntro"));
        Step(30);
        Press(KeyCode::Escape, 2);
        ASSERT_TRUE(WaitForScene("Map"));
        ASSERT_TRUE(PlayMapStandIn()) << "the intro pages of the run's first map visit";
    }

    // The tutorial levels before the yard (TutorialPlaythroughTest) and the justice and armoury lessons after
    // it are walked by their own playthroughs; here they count as taken.
    static void TakeJusticeTutorials() {
        Save().SetBool("Outskirts_ActivityCompleted_JusticeTutorial", true);
        Save().SetBool("Outskirts_ActivityCompleted_InsideJusticeEngine", true);
        Save().SetBool("Outskirts_ActivityCompleted_ArmouryTutorial", true);
        BootIntroDriver::TakeTheTutorialLevels();
    }

    // The hub bar's credits counter once it has counted up to what it shows for good.
    static std::string SettledCounter() {
        UITransitionCash* counter = UITransitionCash::instance();
        return counter && !counter->isLerping && counter->cashLabel ? counter->cashLabel->text() : "";
    }
    bool CounterShowsTheSavesMoney() {
        const std::string money = std::to_string(InventoryKeys::GetMoney(Save()));
        return StepUntil([&] { return SettledCounter() == money; }, 64 * 4);
    }

    static bool LevelZeroDriverWaiting() {
        return testing_support::LevelZeroDriver::WaitingPlayer() != nullptr;
    }
};

TEST_F(CampaignMapPlaythroughTest, TheFirstChapterFromTheTitleToItsCompletion) {
    engine::LogCapture log;
    BootToTheMap();
    if (HasFatalFailure()) return;
    TakeJusticeTutorials();

    // Chapter 1: Level0 alone.
    ASSERT_TRUE(MapSettled("Level0"));
    EXPECT_EQ(MapMasterControl::instance()->CurrentChapter(), Chapter::Chapter1);
    EXPECT_FALSE(Offered("Level1"));
    EXPECT_EQ(Save().GetString("MapState"),
              R"({"activeMapLocations":["Yard"],"activeMapLocationsIconType":[1],)"
              R"("activeMapLocationsMissionName":["Level0"]})");
    ASSERT_TRUE(pointer.LaunchFromMap("Level0"));
    ASSERT_TRUE(WaitForScene("Puzzle")) << "a fixed party goes straight from the briefing to the level";
    EXPECT_EQ(Save().currentLevelControlResource(), "Prefabs/LevelData/Level0");
    EXPECT_EQ(Save().currentLevelRoster(), (std::vector<PlayerType>{PlayerType::Rose, PlayerType::Wolf}));
    EXPECT_EQ(Save().GetInt("Outskirts_ActivityLaunched_Level0"), 1);
    testing_support::LevelZeroDriver driver([this] { Step(); });
    WinAndReturn(driver);
    if (HasFatalFailure()) return;

    // Won: the branch offers both missions beside the relay mast's call, the justice station and the
    // refinery and talent lessons, and Level0's key is set the first time the map sees the win.
    ASSERT_TRUE(MapSettled("Level1"));
    EXPECT_TRUE(Shown("Level2"));
    EXPECT_FALSE(Offered("Level0"));
    EXPECT_TRUE(Save().GetBool("Outskirts_ActivityCompleted_Level0"));
    EXPECT_EQ(Save().GetLevelCompleteHistory(),
              (std::vector<std::string>{kTutorials[0], kTutorials[1], kTutorials[2], "Level0"}));
    EXPECT_EQ(Save().GetString("MapState"),
              R"({"activeMapLocations":["Refinery","TalentHall","Station","PumpHouse","Cistern","Mast"],)"
              R"("activeMapLocationsIconType":[8,7,4,1,1,3],)"
              R"("activeMapLocationsMissionName":["GemTutorial","TalentTutorial","Station","Level1","Level2",)"
              R"("Tower"]})");

    // Level1's briefing, cancelled: the branch follows it, so Level2 leaves the map.
    pointer.Click(BootIntroDriver::MissionPoint("Level1"));
    ASSERT_TRUE(StepUntil(SummaryOn, 64 * 5));
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    pointer.Click(BootIntroDriver::CentreOf(summary->backButton->gameObject()));
    ASSERT_TRUE(StepUntil([summary] { return !summary->isActivated(); }, 64 * 3));
    EXPECT_EQ(Save().GetInt("Outskirts_ActivityLaunched_Level1"), 1);
    ASSERT_TRUE(MapSettled("Level1")) << "cancelling gives the map back";
    EXPECT_FALSE(Offered("Level2")) << "a cancelled briefing counts as the branch taken";
    EXPECT_EQ(Save().GetString("MapState"),
              R"({"activeMapLocations":["Refinery","TalentHall","Station","PumpHouse","Mast"],)"
              R"("activeMapLocationsIconType":[8,7,4,1,3],)"
              R"("activeMapLocationsMissionName":["GemTutorial","TalentTutorial","Station","Level1","Tower"]})");

    // Level1 again: Begin opens the party screen; Doc joins Rose.
    ASSERT_TRUE(pointer.LaunchFromMap("Level1"));
    UITransitionMapSelectParty* party = UITransitionMapSelectParty::instance();
    ASSERT_TRUE(party);
    ASSERT_TRUE(StepUntil([party] { return party->currentState() == UITransition::State::On; }, 64 * 5))
        << "three allowed for two places: the player chooses";
    UIMapSelectPartyIcon* doc = nullptr;
    for (const auto& icon : party->selectableCharacterIcons)
        if (icon && icon->playerType() == PlayerType::Doc && icon->gameObject()->activeInHierarchy())
            doc = icon.get();
    ASSERT_TRUE(doc);
    pointer.Click(BootIntroDriver::CentreOf(doc->gameObject()));
    Step(30);
    ASSERT_TRUE(party->beginButton);
    pointer.Click(BootIntroDriver::CentreOf(party->beginButton->gameObject()));
    ASSERT_TRUE(WaitForScene("Puzzle"));
    EXPECT_EQ(Save().currentLevelControlResource(), "Prefabs/LevelData/Level1");
    EXPECT_EQ(Save().currentLevelRoster(), (std::vector<PlayerType>{PlayerType::Rose, PlayerType::Doc}));
    testing_support::LevelZeroDriver second([this] { Step(); });
    WinAndReturn(second);
    if (HasFatalFailure()) return;

    // Level1 won: the chapter completes by itself and the map leaves for the title a second later.
    ASSERT_TRUE(StepUntil([] { return SaveControl::instance()->GetChapterCompletedStory(Chapter::Chapter1); },
                          64 * 5));
    EXPECT_TRUE(Save().GetBool("Outskirts_ActivityCompleted_Level1"));
    EXPECT_TRUE(Save().GetBool("Outskirts_ActivityCompleted_ChapterDone"));
    EXPECT_FALSE(Save().GetBool("Outskirts_ActivityCompleted_Level2"));
    EXPECT_EQ(Save().GetInt("Outskirts_ActivityLaunched_Level2"), 0);
    EXPECT_TRUE(Save().GetBool("ChapterUnlocked_Chapter2"));
    EXPECT_EQ(Save().GetLevelCompleteHistory(),
              (std::vector<std::string>{kTutorials[0], kTutorials[1], kTutorials[2], "Level0", "Level1"}));
    EXPECT_TRUE(Save().GetLevelSkippedHistory().empty());
    ASSERT_TRUE(WaitForScene("Start", 64 * 6));

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

// A new run's map opens on the tutorials, one at a time before the yard: the first launches from the map
// (TutorialPlaythroughTest plays it through), and once won, the next takes its place.
TEST_F(CampaignMapPlaythroughTest, TheFirstMapOpensOnTheTutorialsOneAfterTheOther) {
    engine::LogCapture log;
    BootToTheMap();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(MapSettled(kTutorials[0]));
    for (const char* later : {kTutorials[1], kTutorials[2], "Level0"}) EXPECT_FALSE(Offered(later)) << later;
    ASSERT_TRUE(pointer.LaunchFromMap(kTutorials[0]));
    ASSERT_TRUE(WaitForScene("Puzzle"));
    EXPECT_EQ(Save().currentLevelControlResource(), "Prefabs/LevelData/Tutorial01");

    Save().SetLevelComplete(kTutorials[0], true);
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(MapSettled(kTutorials[1]));
    EXPECT_FALSE(Offered(kTutorials[0]));
    EXPECT_FALSE(Offered("Level0"));
    for (const auto& m : log.Messages()) EXPECT_NE(m.level, engine::LogLevel::Error) << m.text;
}

// The hub around the first chapter: the map's own intro conversation, Level0 won with its result cards and
// the credits counter counting up to the save's money, the chat and replay buttons flown in, Wolf's new
// conversation from the chat, the info overlay toggled, Level0 again from the replays and the counter
// again, and the next mission launched with the pad alone.
TEST_F(CampaignMapPlaythroughTest, TheHubOpensTheChatTheReplaysTheOverlayAndThePadPicker) {
    engine::LogCapture log;
    engine::Analytics::SetSink(nullptr);
    BootToTheMap();
    if (HasFatalFailure()) return;
    TakeJusticeTutorials();
    testing_support::LevelZeroDriver reader([this] { Step(); });

    // The chapter's intro conversation plays first; read to its end, it offers Level0.
    for (int frame = 0; frame < 64 * 30 && !Save().GetBool("Outskirts_ActivityCompleted_Intro"); ++frame)
        if (!reader.ReadConversation()) Step();
    const std::vector<std::string>& played = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Ch1/Map/Intro"), played.end());
    ASSERT_TRUE(Save().GetBool("Outskirts_ActivityCompleted_Intro"));
    const int moneyBefore = InventoryKeys::GetMoney(Save());
    ASSERT_TRUE(pointer.LaunchFromMap("Level0"));
    ASSERT_TRUE(WaitForScene("Puzzle"));
    testing_support::LevelZeroDriver driver([this] { Step(); });
    Earned first;
    WinAndReturn(driver, &first);
    if (HasFatalFailure()) return;

    // The cards told what the win earned: the objectives ticked, the credits card's amount, the shards; the
    // save holds that much more, and the map's counter counts up to it.
    EXPECT_GE(first.ticked, 1);
    EXPECT_GT(first.creditsAwarded, 0);
    EXPECT_EQ(first.creditsCardText, UITransitionRewardCoins::CreditsText(first.creditsAwarded));
    EXPECT_TRUE(first.shardsCard) << "Level0's objectives pay shards";
    EXPECT_EQ(InventoryKeys::GetMoney(Save()), moneyBefore + first.creditsAwarded + first.creditsBanked);
    EXPECT_TRUE(CounterShowsTheSavesMoney()) << SettledCounter();

    // Back on the map, the chat and replay buttons fly into the hub.
    UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(StepUntil(
        [] { return SaveControl::instance()->GetBool("Outskirts_ActivityCompleted_HubButtons"); }, 64 * 8));
    EXPECT_TRUE(Save().GetMapConversationsUnlocked());
    EXPECT_TRUE(Save().GetReplayUnlocked());
    // Then the Justice station and the info button, and the notice of new powers while Justice flashes.
    UINewPowerAvailable* notice = UINewPowerAvailable::instance();
    ASSERT_TRUE(notice);
    ASSERT_TRUE(StepUntil([notice] { return notice->isActivated(); }, 64 * 8));
    EXPECT_TRUE(Save().GetJusticeStationUnlocked());
    EXPECT_EQ(CharacterKeys::GetNewPowers(Save()),
              (std::vector<std::string>{"SpecialNerveStrike", "SpecialLuckyShot"}));
    ASSERT_TRUE(StepUntil([notice] { return !notice->isActivated(); }, 64 * 4));
    ASSERT_TRUE(MapSettled("Level1"));
    // The hub stays open under the overlay, which only folds its bar away: its buttons take clicks once the
    // bar has grown back, not while they still move under the pointer.
    auto hubReady = [&hub] {
        return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0 &&
               !hub->shopLocationButtons->inTransition;
    };
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3));
    EXPECT_TRUE(hub->conversationButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hub->replayButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hub->justiceButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hub->infoButton->gameObject()->activeInHierarchy());

    // The chat: its tutorial on the first opening, then Wolf's new conversation.
    pointer.Click(BootIntroDriver::CentreOf(hub->conversationButton->gameObject()));
    UIPartyConversation* chat = UIPartyConversation::instance();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(StepUntil(
        [] {
            return DialogueController2::instance()->currentDialogue() == UIPartyConversation::kChatTutorial;
        },
        64 * 2));
    // It may not be skipped: Submit reads it line by line.
    for (int frame = 0; frame < 64 * 30 && !Save().GetDisplayedChatTutorial(); ++frame) {
        if (frame % 60 == 59) engine::ScriptedInput::KeyTap(KeyCode::Return);
        Step();
    }
    ASSERT_TRUE(Save().GetDisplayedChatTutorial());
    ASSERT_TRUE(StepUntil([chat] { return chat->currentState() == UITransition::State::On; }, 64 * 2));
    ConversationCharacter* wolf = nullptr;
    for (const auto& ref : chat->characters())
        if (ref && ref->character == ConversationCharacterType::Wolf) wolf = ref.get();
    ASSERT_TRUE(wolf);
    EXPECT_TRUE(wolf->newConversationIcon->enabled()) << "Level0's win gave Wolf something to say";
    pointer.Click(BootIntroDriver::CentreOf(wolf->gameObject()));
    EXPECT_EQ(DialogueController2::instance()->currentDialogue(), "Comic/Ch1/Chat/WolfYard");
    for (int frame = 0; frame < 64 * 30 && !DialogueController2::instance()->currentDialogue().empty();
         ++frame)
        if (!reader.ReadConversation()) Step();
    const engine::AnalyticsEvent* chatlink = engine::Analytics::Recording()->Find("mapChatlink");
    ASSERT_TRUE(chatlink);
    EXPECT_EQ(chatlink->Value("char"), "Wolf");
    ASSERT_TRUE(StepUntil([chat] { return chat->currentState() == UITransition::State::On; }, 64 * 2));
    pointer.Click(BootIntroDriver::CentreOf(chat->backButton->gameObject()));
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3)) << "the hub comes back once the chat is closed";

    // The info overlay, on and off again.
    ASSERT_TRUE(hub->mapInfoButton && hub->mapInfoButton->gameObject()->activeInHierarchy());
    pointer.Click(BootIntroDriver::CentreOf(hub->mapInfoButton->gameObject()));
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(StepUntil([overlay] { return overlay->IsOverlayEnabled(); }, 64 * 2));
    UITransitionMapInfoOverlay* overlayScreen = UITransitionMapInfoOverlay::instance();
    ASSERT_TRUE(overlayScreen && overlayScreen->exitButton);
    Step(30);
    pointer.Click(BootIntroDriver::CentreOf(overlayScreen->exitButton->gameObject()));
    ASSERT_TRUE(StepUntil([overlay] { return !overlay->IsOverlayEnabled(); }, 64 * 2));
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3));

    // The justice station: its terminal, the shop from there, and back twice to the map.
    MapLocation* station = nullptr;
    for (const auto& ref : MapMasterControl::instance()->chapterSequence->mapLocations)
        if (ref && ref->gameObject()->name == "Station") station = ref.get();
    ASSERT_TRUE(station && station->buttonJusticeStation);
    ASSERT_TRUE(StepUntil(
        [station] {
            return station->buttonJusticeStation->gameObject()->activeInHierarchy() &&
                   station->buttonJusticeStation->interactable() && !station->locationInTransition();
        },
        64 * 3));
    pointer.Click(BootIntroDriver::CentreOf(station->buttonJusticeStation->gameObject()));
    UIJusticeTerminal* terminal = UIJusticeTerminal::instance();
    ASSERT_TRUE(terminal);
    auto terminalOn = [terminal] { return terminal->currentState() == UITransition::State::On; };
    ASSERT_TRUE(StepUntil(terminalOn, 64 * 3));
    Step(30);
    pointer.Click(BootIntroDriver::CentreOf(terminal->buttonShop->gameObject()));
    UIPowerShop* shop = UIPowerShop::instance();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(StepUntil([shop] { return shop->currentState() == UITransition::State::On; }, 64 * 3));
    Step(30);
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    ASSERT_TRUE(switcher);
    pointer.Click(BootIntroDriver::CentreOf(switcher->backButton->gameObject()));
    ASSERT_TRUE(StepUntil(terminalOn, 64 * 3)) << "back from the shop is the terminal";
    EXPECT_FALSE(shop->isActivated());
    Step(30);
    pointer.Click(BootIntroDriver::CentreOf(switcher->backButton->gameObject()));
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3)) << "back on the terminal is the map";
    EXPECT_FALSE(terminal->isActivated());

    // Level0 again, from the replay list.
    pointer.Click(BootIntroDriver::CentreOf(hub->replayButton->gameObject()));
    UIReplayMissions* replays = UIReplayMissions::instance();
    ASSERT_TRUE(replays);
    // Its first opening tells what replays are for.
    for (int frame = 0; frame < 64 * 20 && replays->currentState() != UITransition::State::On; ++frame)
        if (!reader.ReadConversation()) Step();
    ASSERT_EQ(replays->currentState(), UITransition::State::On);
    Step(30);
    UIReplayMissionButton* row = nullptr;
    for (const auto& ref : replays->missionButtons)
        if (ref && ref->gameObject()->activeInHierarchy() && ref->levelResource == "Prefabs/LevelData/Level0")
            row = ref.get();
    ASSERT_TRUE(row) << "the won Level0 is listed under chapter 1";
    pointer.Click(BootIntroDriver::CentreOf(row->gameObject()));
    ASSERT_TRUE(StepUntil(SummaryOn, 64 * 5));
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    pointer.Click(BootIntroDriver::CentreOf(summary->beginButton->gameObject()));
    ASSERT_TRUE(WaitForScene("Puzzle"));
    EXPECT_EQ(Save().currentLevelControlResource(), "Prefabs/LevelData/Level0");
    const int moneyBeforeReplay = InventoryKeys::GetMoney(Save());
    testing_support::LevelZeroDriver replay([this] { Step(); });
    Earned again;
    WinAndReturn(replay, &again);
    if (HasFatalFailure()) return;
    EXPECT_EQ(InventoryKeys::GetMoney(Save()), moneyBeforeReplay + again.creditsAwarded + again.creditsBanked);
    // A pad's first touch, as the map comes back, puts the game in pad mode before the hub opens.
    engine::ScriptedInput::PadConnected("Pad");
    auto pad = [this](engine::PadButton button, int after = 20) {
        engine::ScriptedInput::PadDown(button);
        Step();
        engine::ScriptedInput::PadUp(button);
        Step(after);
    };
    pad(engine::PadButton::DPadUp, 2);
    // The left stick pushed for a moment and let go.
    auto stick = [this](float x, float y) {
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, x);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, y);
        Step(2);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, 0.0f);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, 0.0f);
        Step(20);
    };

    // With a pad: left from the hub hands the focus to the picker, which walks to the pump house; A opens
    // its briefing and begins it, and the party screen takes the pad too.
    ASSERT_TRUE(MapSettled("Level1"));
    hub = UITransitionMapNavigation::instance();
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3));
    EXPECT_TRUE(CounterShowsTheSavesMoney()) << "after the second win: " << SettledCounter();
    stick(-1.0f, 0.0f);
    UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(StepUntil([picker] { return picker->isActivated() && picker->currentMapIcon(); }, 64 * 2));
    for (int moves = 0; moves < 4 && picker->currentMapIcon()->gameObject()->name != "PumpHouse"; ++moves)
        stick(-1.0f, 0.0f);
    ASSERT_EQ(picker->currentMapIcon()->gameObject()->name, "PumpHouse");
    pad(engine::PadButton::A);
    ASSERT_TRUE(StepUntil(SummaryOn, 64 * 5));
    Step(30);
    pad(engine::PadButton::A);
    UITransitionMapSelectParty* party = UITransitionMapSelectParty::instance();
    ASSERT_TRUE(StepUntil([party] { return party->currentState() == UITransition::State::On; }, 64 * 5));
    Step(30);
    for (int presses = 0; presses < 12 && world().ActiveScene().name() != "Puzzle"; ++presses) {
        if (presses % 3 == 2)
            stick(0.0f, -1.0f);
        else
            pad(engine::PadButton::A, 30);
    }
    ASSERT_TRUE(WaitForScene("Puzzle")) << "the pad alone launched Level1";
    EXPECT_EQ(Save().currentLevelControlResource(), "Prefabs/LevelData/Level1");

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
