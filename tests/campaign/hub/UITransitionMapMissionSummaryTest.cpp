// The mission summary: the primary slot's marks (the justice symbol on every justice mission), secret
// objectives left out, the optional slots' token or tick images, the enemy tokens in their fixed order,
// the shard row, a missing level, and the begin road: conversation, the tip and when it is skipped, the
// saved level resource and the hand-over to the party screen.
#include "campaign/hub/UITransitionMapMissionSummary.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapLaunchFixture.h"
#include "campaign/hub/UIEnemyTypeToken.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

using namespace game;
using map_launch_test::LevelSpec;

namespace {

// The cases edit the level template, open the summary on its path and read the widgets. Each
// Activate reads the template and the save again, so a test can change either one and open the
// summary a second time without closing it.
class UITransitionMapMissionSummaryTest : public map_launch_test::MapLaunchFixture {
protected:
    // A level that launches without a choice (so begin goes straight on to the level load).
    LevelControl* FixedLevel(std::string* path) {
        // The resource path goes out through the pointer and the template is returned, because
        // Activate needs the first and the edits need the second.
        return MakeLevel({{PlayerType::Rose}, PlayerType::Rose, 1, false}, path);
    }
    // A level whose party is chosen on the party screen, which then stays open.
    LevelControl* ChoiceLevel(std::string* path) {
        return MakeLevel(
            {{PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc}, PlayerType::Undefined, 2, true}, path);
    }
    // A missing image counts as not shown. Only the object's own switch is read, so a hidden
    // parent makes no difference here.
    bool Shown(engine::Image* image) const { return image && image->gameObject()->activeSelf(); }
    bool Shown(const engine::Ref<engine::SceneObject>& object) const {
        return object && object->activeSelf();
    }
    SaveControl& save() { return *SaveControl::instance(); }
};

TEST_F(UITransitionMapMissionSummaryTest, JusticeMissionsShowTheJusticeSymbolOnThePrimaryWhetherWonOrNot) {
    struct Case {
        MissionType type;
        bool won;
        bool symbol, marker0, notDone0;
    };
    // In every row just one of the three marks is on. Justice puts its symbol in slot 0 whatever
    // the result; a story mission shows its marker when won and the not-done image when not.
    const Case cases[] = {{MissionType::Justice, false, true, false, false},
                          {MissionType::Justice, true, true, false, false},
                          {MissionType::Story, true, false, true, false},
                          {MissionType::Story, false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.type) << (c.won ? " won" : " not won"));
        // Each row makes a level of its own. The last row depends on it, as it expects an unwon
        // mission right after a row that saved a win.
        std::string path;
        LevelControl* level = FixedLevel(&path);
        level->missionType = c.type;
        // Wins are stored under the template object's name, not under its resource path.
        if (c.won) save().SetLevelComplete(level->gameObject()->name, false);
        summary->Activate(path, nullptr, nullptr, false);
        Step(2);  // the marks of the previous opening finish switching off
        EXPECT_TRUE(summary->isActivated());
        EXPECT_EQ(summary->justiceSymbol->isActivated, c.symbol);
        EXPECT_EQ(summary->tokens[0]->isActivated, c.marker0);
        EXPECT_EQ(Shown(summary->tokenNotCompletedImages[0].get()), c.notDone0);
    }
}

TEST_F(UITransitionMapMissionSummaryTest, SecretObjectivesNeitherShowNorCount) {
    std::string path;
    LevelControl* level = FixedLevel(&path);
    // The objective carries a token, so a reward alone does not make a secret objective visible.
    AddObjective(level, "Hidden", 1, true);
    summary->Activate(path, nullptr, nullptr, false);
    // Slot 0 belongs to the primary and the optionals start at slot 1.
    EXPECT_TRUE(Shown(summary->objectiveGroups[0]));
    EXPECT_FALSE(Shown(summary->objectiveGroups[1]));
    EXPECT_TRUE(Shown(summary->noOptionalObjectivesGroup)) << "the secret one does not count as optional";

    // Added after the secret one, this objective still takes slot 1, so a secret objective leaves
    // no gap in the row.
    AddObjective(level, "Visible", 0);
    summary->Activate(path, nullptr, nullptr, false);
    EXPECT_TRUE(Shown(summary->objectiveGroups[1]));
    EXPECT_FALSE(Shown(summary->objectiveGroups[2]));
    EXPECT_FALSE(Shown(summary->noOptionalObjectivesGroup));
    EXPECT_EQ(summary->objectives[1]->text(), "CustomObjectiveName/Visible");
}

TEST_F(UITransitionMapMissionSummaryTest, OptionalSlotsShowTheTokenOrTheTickAndTheirSavedMarks) {
    // Four separate sprites, so comparing pointers tells which one an image was given.
    summary->spriteTalentToken = std::make_shared<engine::Sprite>();
    summary->spriteTalentTokenGray = std::make_shared<engine::Sprite>();
    summary->spriteTick = std::make_shared<engine::Sprite>();
    summary->spriteNoTick = std::make_shared<engine::Sprite>();
    std::string path;
    LevelControl* level = FixedLevel(&path);
    // The reward picks the pair of images: 1 token gives the talent token and its grey form, 0
    // gives the tick and the empty tick.
    AddObjective(level, "Token", 1);
    AddObjective(level, "Tick", 0);
    // Only the second optional is saved as done, so each of the two kinds is seen in a different
    // state.
    save().SetMissionComplete(level->gameObject()->name, "Tick", true);
    summary->Activate(path, nullptr, nullptr, false);

    // Both images of a slot get their sprites whether the objective is done or not; the saved
    // state only decides which of the two shows.
    EXPECT_EQ(summary->tokenNotCompletedImages[1]->sprite(), summary->spriteTalentTokenGray);
    EXPECT_EQ(summary->tokenImages[1]->sprite(), summary->spriteTalentToken);
    EXPECT_TRUE(Shown(summary->tokenNotCompletedImages[1].get()));
    EXPECT_FALSE(summary->tokens[1]->isActivated);

    EXPECT_EQ(summary->tokenNotCompletedImages[2]->sprite(), summary->spriteNoTick);
    EXPECT_EQ(summary->tokenImages[2]->sprite(), summary->spriteTick);
    // Slot 2 is the reverse of slot 1: the objective is done, so the not-done image is off and the
    // marker is on.
    EXPECT_FALSE(Shown(summary->tokenNotCompletedImages[2].get()));
    EXPECT_TRUE(summary->tokens[2]->isActivated);
}

TEST_F(UITransitionMapMissionSummaryTest, EnemyTokensFillInTheirFixedOrderAndTheFreeTextOnlyWithoutFlags) {
    auto sprite = [] { return std::make_shared<engine::Sprite>(); };
    // Every icon gets its own sprite for every kind. A match then proves both the kind and the
    // slot, which sprites shared between icons could not.
    for (const auto& token : summary->enemyTokenIcons) {
        token->ObstacleSprite = sprite();
        token->OrganicSprite = sprite();
        token->CyberSprite = sprite();
        token->MutantSprite = sprite();
        token->freezingSprite = sprite();
        token->sniperSprite = sprite();
    }
    // Looks the sprite up when called, so it can be used again after each new opening.
    auto shownSprite = [this](size_t i) { return summary->enemyTokenIcons[i]->TokenImage->sprite(); };
    std::string path;
    LevelControl* level = FixedLevel(&path);
    level->enemyPreview = "Raiders";
    // With all six flags on, the slots show the whole order: obstacle, organic, cyber, mutant,
    // freezing, sniper.
    level->enemyPreviewSniper = level->enemyPreviewFreezingCold = level->enemyPreviewMutant = true;
    level->enemyPreviewCyber = level->enemyPreviewOrganic = level->enemyPreviewObstacle = true;
    summary->Activate(path, nullptr, nullptr, false);
    const auto& t = summary->enemyTokenIcons;
    EXPECT_EQ(shownSprite(0), t[0]->ObstacleSprite);
    EXPECT_EQ(shownSprite(1), t[1]->OrganicSprite);
    EXPECT_EQ(shownSprite(2), t[2]->CyberSprite);
    EXPECT_EQ(shownSprite(3), t[3]->MutantSprite);
    EXPECT_EQ(shownSprite(4), t[4]->freezingSprite);
    EXPECT_EQ(shownSprite(5), t[5]->sniperSprite);
    // The free text is set as well, but a single flag is enough to keep it hidden.
    EXPECT_FALSE(summary->enemyPreview->gameObject()->activeSelf());
    // Each token names its kind.
    const char* names[] = {"CharacterRace/Obstacle", "CharacterRace/Human", "CharacterRace/Robot",
                           "CharacterRace/Mutant", "CharacterRace/FreezingCold", "CharacterRace/Sniper"};
    // The names follow the same slot order. The assertion stops the test before a missing label
    // would be read through.
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(t[i]->label) << i;
        EXPECT_EQ(t[i]->label->text(), engine::Localization::Get(names[i])) << i;
    }

    // Obstacle and sniper remain. Slots fill from the front without gaps, so the sniper moves from
    // slot 5 to slot 1.
    level->enemyPreviewFreezingCold = level->enemyPreviewMutant = false;
    level->enemyPreviewCyber = level->enemyPreviewOrganic = false;
    summary->Activate(path, nullptr, nullptr, false);
    EXPECT_EQ(shownSprite(0), t[0]->ObstacleSprite);
    EXPECT_EQ(shownSprite(1), t[1]->sniperSprite);
    // Slots 2 and up were in use a moment ago, so the new opening has to switch them off itself.
    for (size_t i = 2; i < t.size(); ++i) EXPECT_FALSE(t[i]->gameObject()->activeSelf()) << i;

    // With no flag left, every icon goes and the free text takes over. "Raiders" is no template
    // key and appears as written.
    level->enemyPreviewSniper = level->enemyPreviewObstacle = false;
    summary->Activate(path, nullptr, nullptr, false);
    for (const auto& token : t) EXPECT_FALSE(token->gameObject()->activeSelf());
    EXPECT_TRUE(summary->enemyPreview->gameObject()->activeSelf());
    EXPECT_EQ(summary->enemyPreview->text(), "Raiders");

    // A kind named by its template key reads as the kind's name.
    level->enemyPreview = "JackalThug";
    summary->Activate(path, nullptr, nullptr, false);
    // The key is looked up as its plural: JackalThug becomes CharacterName/JackalThugPlural.
    EXPECT_EQ(summary->enemyPreview->text(), engine::Localization::Get("CharacterName/JackalThugPlural"));
}

TEST_F(UITransitionMapMissionSummaryTest, TheShardRowShowsWhatTheLevelCanStillAwardAndSeedsItsBucketUnsaved) {
    std::string path;
    LevelControl* level = FixedLevel(&path);
    // One colour above zero is enough for the row to show; Blue at 0 does not prevent it.
    level->GetComponent<PickupControl>()->defaultShardBucket = {{GemColour::Red, 2}, {GemColour::Blue, 0}};
    summary->Activate(path, nullptr, nullptr, false);
    EXPECT_TRUE(Shown(summary->zerididshardsGroup));
    // Showing the summary has itself filled the level's saved bucket from the default and marked
    // it as initialised, under levelNameKey.
    EXPECT_TRUE(InventoryKeys::GetShardBucketInitialised(save(), level->levelNameKey));

    // Once the level's shards are all found, the row goes.
    InventoryKeys::SetLevelControlGemBucket(save(), level->levelNameKey, {{GemColour::Red, 0}}, false);
    // The template's default still says Red 2. The row can only disappear if the initialised
    // bucket from the save takes precedence over that default.
    summary->Activate(path, nullptr, nullptr, false);
    EXPECT_FALSE(Shown(summary->zerididshardsGroup));
}

TEST_F(UITransitionMapMissionSummaryTest, AMissingLevelTemplateOpensNothing) {
    // One path has no template registered and the other climbs out of its folder; both must end in
    // the same refusal with the same two messages.
    const std::string paths[] = {"Prefabs/LevelData/Test/NoSuchLevel", "../outside"};
    for (const std::string& path : paths) {
        // Cleared for each path, because the second message is the same for both and would
        // otherwise be found from the pass before.
        log.Clear();
        summary->Activate(path, nullptr, nullptr, false);
        EXPECT_FALSE(summary->isActivated()) << path;
        EXPECT_TRUE(log.Contains("MapMissionSummary: '" + path +
                                 "' holds no level template; the mission cannot be shown"));
        EXPECT_TRUE(log.Contains("No level resource set for MapMissionSummary! Why?"));
    }
    // The messages expected here are dropped, so none of them remains in the log when the test
    // ends.
    log.Clear();
}

TEST_F(UITransitionMapMissionSummaryTest, BackCallsTheOpenersCancelAndCloses) {
    std::string path;
    FixedLevel(&path);
    // The counter lives in the test and the callback refers to it, so a second call at any later
    // point would show.
    int cancelled = 0;
    summary->Activate(
        path, [&cancelled] { ++cancelled; }, nullptr, false);
    summary->backButton->clickEvents.Invoke();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(summary->isActivated());
    // The gamepad's cancel belongs to the screen only while it is open.
    GamepadInputManagerMap::instance()->cancelEvent.Invoke();
    // Still one: the closed summary no longer answers the pad's cancel, so the opener is not
    // called again.
    EXPECT_EQ(cancelled, 1);
}

// The tip plays before a first or second try of an unwon level with tips on; never after two failures.
TEST_F(UITransitionMapMissionSummaryTest, ThePreLaunchTipIsSkippedAfterTwoFailuresAWinOrWithTipsOff) {
    struct Case {
        int failures;
        bool won, tipsOff, tip;
    };
    // Failures 0, 1 and 2 mark the limit: the tip plays for 0 and 1 and stops at 2. The last two
    // rows have no failures, so the win or the setting alone has to suppress it.
    const Case cases[] = {{0, false, false, true},
                          {1, false, false, true},
                          {2, false, false, false},
                          {0, true, false, false},
                          {0, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failures << " failures" << (c.won ? ", won" : "")
                                        << (c.tipsOff ? ", tips off" : ""));
        std::string path;
        // A level with a choice ends on the party screen, so beginning does not run on into a
        // level load while the rows are still being checked.
        LevelControl* level = ChoiceLevel(&path);
        level->preLaunchTipKey = "MapSummary/Begin";
        const std::string name = level->gameObject()->name;
        // Each call adds one failure, so the loop brings the saved count up to this row's number.
        for (int i = 0; i < c.failures; ++i) save().GetNumTimesFailedLevelAndIncrement(name);
        if (c.won) save().SetLevelComplete(name, false);
        save().SetGameTipsDisabled(c.tipsOff, false);
        // The row before left its own path here. Without clearing it the emptiness check below
        // would read that old value.
        save().SetCurrentLevelControlResource("");

        summary->Activate(path, nullptr, nullptr, false);
        // No begin callback was passed, so its two seconds of waiting do not apply and 40 steps
        // are enough for the path to be saved when no tip plays.
        summary->BeginClicked();
        Step(40);
        EXPECT_EQ(tip->transition->isActivated(), c.tip);
        EXPECT_EQ(save().currentLevelControlResource().empty(), c.tip) << "the level waits for the tip";
        if (c.tip) {
            EXPECT_EQ(tip->messageText->text(), "BEGIN");
            // Confirming the tip releases the launch, and the path is in the save one step later.
            tip->buttonOK->clickEvents.Invoke();
            Step();
        }
        // With or without the tip, every row ends with its level in the save.
        EXPECT_EQ(save().currentLevelControlResource(), path);
    }
}

TEST_F(UITransitionMapMissionSummaryTest, BeginWritesTheLevelToTheSaveAndHandsOverToThePartyScreen) {
    std::string path;
    ChoiceLevel(&path);
    int begun = 0;
    summary->Activate(
        path, nullptr, [&begun] { ++begun; }, false);
    // The file on disk is compared as well, because a value held in memory would not show that
    // begin really saves.
    const auto file = saveFolder() / "VQZSave";
    Step();
    // Writes may still be under way; waiting for them keeps an earlier write from landing after
    // this snapshot and passing for the one begin makes.
    ZQPlayerPrefs::WaitForWrites();
    const auto before = engine::Files::ReadBytes(file);
    summary->BeginClicked();
    // The summary closes at once; the waits below concern only what follows it.
    EXPECT_FALSE(summary->isActivated());
    // 64 steps make a second, so 30 are just short of the half second and the 10 after them go
    // past it.
    Step(30);
    EXPECT_EQ(begun, 0) << "half a second passes before the begin callback";
    Step(10);
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(save().currentLevelControlResource().empty()) << "then a second and a half more";
    // 140 steps since the click are about 2.2 seconds, beyond the full wait of two seconds.
    Step(100);
    EXPECT_EQ(save().currentLevelControlResource(), path);
    ZQPlayerPrefs::WaitForWrites();
    const auto after = engine::Files::ReadBytes(file);
    ASSERT_TRUE(after.has_value()) << "the save was written";
    EXPECT_NE(before, after);
    EXPECT_TRUE(party->isActivated());
    // The party has yet to be chosen, so no scene may have been requested.
    EXPECT_EQ(levelLoad()->requestCount(), 0);
}

TEST_F(UITransitionMapMissionSummaryTest, WithAFixedPartyBeginLeadsStraightIntoTheLevelLoad) {
    std::string path;
    FixedLevel(&path);
    summary->Activate(path, nullptr, nullptr, false);
    summary->BeginClicked();
    // A single step is enough, as without a begin callback there is no wait.
    Step();
    EXPECT_FALSE(party->isActivated());
    // The only allowed character goes into the roster without the party screen opening, and the
    // load request follows in the same step.
    EXPECT_EQ(save().currentLevelRoster(), std::vector<PlayerType>{PlayerType::Rose});
    EXPECT_EQ(levelLoad()->requestedScene(), UITransitionMapSelectParty::kLevelScene);
}

}  // namespace
