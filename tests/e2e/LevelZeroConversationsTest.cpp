// Conversations met in the first level, played headless from the start-up scene by scripted pointer input:
// a gem walked over plays the first-gem conversation, another conversation is skipped with its button, and
// a hero's death plays that hero's lines, after which the next turn starts; then the prologue cutscene is
// tapped through to the scene it leads to.
#include <gtest/gtest.h>

#include "characters/CharacterStateControl.h"
#include "dialogue/CutsceneController.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "frontend/HubMasterControlCutscene.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Drives conversations through two tests. The first runs a level in stages, each opened by the one
// before: the gem's conversation is read, then a heart brings one to skip, then a weakened hero
// falls, and the turns after the death lines are counted. One loop serves all stages, dealing with
// a playing conversation first and otherwise giving the waiting player the next setup or a move.
// The second test taps a cutscene through until its hub has chosen the next scene.
class LevelZeroConversationsTest : public testing_support::GameWorldFixture {
protected:
    // Through the intro and the start card to the first turn.
    MasterControl* StartLevelZero(testing_support::BootIntroDriver& intro) {
        // EXPECT is used throughout because ASSERT cannot return from a function that has a
        // result; the caller asserts on the returned pointer instead.
        EXPECT_TRUE(world().LoadScene("Map"));
        SwitchLiveHelpOff();
        EXPECT_TRUE(intro.ClickThrough());
        EXPECT_TRUE(StepUntil([] {
            auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
            // A long display time keeps the card from closing by itself before it is clicked. It
            // is set on each pass because the card is activated some frames after the scene loads.
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && card->currentState() == UITransition::State::On && card->acceptsClick();
        }));
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        intro.Click(testing_support::BootIntroDriver::CentreOf(card->continueButton.get()));
        EXPECT_TRUE(StepUntil(
            [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); },
            64 * 60));
        return MasterControl::instance();
    }
};

TEST_F(LevelZeroConversationsTest, AGemASkipAndAHerosDeathPlayTheirConversationsAndTheLevelGoesOn) {
    // Capture starts before the scene is loaded, so errors logged during loading count as well.
    engine::LogCapture log;
    testing_support::BootIntroDriver intro([this] { Step(); });
    MasterControl* master = StartLevelZero(intro);
    ASSERT_TRUE(master);
    DialogueController2* dialogue = DialogueController2::instance();
    ASSERT_TRUE(dialogue) << "the level's spawner made the conversation screen";
    testing_support::LevelZeroDriver driver([this] { Step(); });
    // The driver is told not to attack, so that the raiders live long enough for all stages and
    // for the fatal blow.
    driver.attack = false;

    std::vector<std::string> read, skipped;
    std::string last;
    bool gemLaid = false, heartLaid = false, heroWeakened = false;
    // Below zero means that the death lines have not ended yet. Zero is set when they end, and the
    // listener counts turn starts only from then on.
    int turnsAfterDeath = -1;
    master->turnStartedEvents.Add([&](CharacterStateControl*) {
        if (turnsAfterDeath >= 0) ++turnsAfterDeath;
    });
    CharacterStateControl* victim = nullptr;
    // The loop ends with the first turn after the death lines, with the end of the level, or after
    // fifteen minutes of steps.
    for (int frame = 0; frame < 64 * 900 && turnsAfterDeath < 1 && !master->levelEnded(); ++frame) {
        if (dialogue->dialoguePlaying) {
            // Copied before anything is clicked, because the name is still needed after the
            // conversation has closed.
            const std::string name = dialogue->currentDialogue();
            // A conversation can last over several passes; comparing with the last name records it
            // once.
            if (name != last) {
                last = name;
                // The first conversation that may be skipped is chosen, except the first-gem one,
                // which must be read. Once the list has an entry, all later ones are read.
                bool skip =
                    name != LevelControl::kFirstGemConversation && dialogue->skipAllowed() && skipped.empty();
                (skip ? skipped : read).push_back(name);
            }
            // Reached again on the next pass if the conversation is still playing, so the button
            // is clicked until it closes. The ten steps let the button settle first.
            if (!skipped.empty() && skipped.back() == name && dialogue->skipAllowed()) {
                Step(10);
                intro.Click(testing_support::BootIntroDriver::CentreOf(dialogue->skipButton->gameObject()));
                StepUntil([&] { return !dialogue->dialoguePlaying; }, 10);
                continue;
            }
            driver.ReadConversation();
            // The count is armed only when the conversation has really closed and a hero was
            // weakened before; other names leave it at -1.
            if (!dialogue->dialoguePlaying && victim && name.find("Death-") != std::string::npos)
                turnsAfterDeath = 0;
            continue;
        }
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        if (!gemLaid) {
            // A gem lies on a tile the player can step to; the drag walks over it.
            FieldElement* start = player->characterFieldElement.get();
            // The selection's own rule decides whether the drag from the start tile may enter the
            // neighbour; without a rule every neighbour passes this check.
            auto rule = player->GetSelectionValidationDelegate();
            for (const auto& next : start->borderElements) {
                FieldElement* tile = next.get();
                // Passed over are missing neighbours, tiles that fail GetCollectible, occupied
                // tiles and those the rule refuses.
                if (!tile || !tile->GetCollectible() || tile->GetCharacter() ||
                    (rule && !rule({start}, tile)))
                    continue;
                PickupControl::instance()->SpawnPickup(PickupType::EvilGem, tile);
                // The gem gets 40 steps to come to rest before the hero is dragged over it.
                Step(40);
                driver.Drag({start, tile});
                gemLaid = true;
                break;
            }
            ASSERT_TRUE(gemLaid) << "no tile next to the player to lay the gem on";
            continue;
        }
        // Waits for the first conversation to be read, so the gem's lines come before the heart's
        // hint.
        if (!heartLaid && !read.empty()) {
            // A heart dropped next to a fighter brings its first-time hint, which the player skips.
            FieldElement* free = nullptr;
            // The checks on free keep the first empty neighbour found in turn order; later ones do
            // not replace it.
            for (const auto& c : master->characterTurnList)
                if (c && c->characterFieldElement && !free)
                    for (const auto& next : c->characterFieldElement->borderElements)
                        if (next && !next->GetCharacter() && !free) free = next.get();
            ASSERT_TRUE(free);
            PickupControl::instance()->SpawnPickup(PickupType::HealthHeart, free);
            heartLaid = true;
        }
        if (!heroWeakened && !skipped.empty()) {
            // One hit is now enough: the raiders' next blow on this hero brings the death lines.
            for (const auto& c : master->characterTurnList)
                if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p != player) victim = p;
            // The search above leaves the last other hero of the turn list; the waiting player is
            // taken only when no other hero is there.
            if (!victim) victim = player;
            victim->currHealth = 1;
            heroWeakened = true;
        }
        // A hero with nothing to do ends the turn, so the raiders get to act.
        if (!driver.Act(player)) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        Step();
    }
    ASSERT_FALSE(read.empty()) << "no conversation was read";
    EXPECT_EQ(read.front(), LevelControl::kFirstGemConversation);
    EXPECT_TRUE(SaveControl::instance()->GetConversationViewed("0.00.A"));
    EXPECT_EQ(skipped.size(), 1u) << "one other conversation was skipped with its button";
    ASSERT_TRUE(victim);
    EXPECT_FALSE(victim->IsAlive());
    bool deathRead = false;
    // Stricter than the check in the loop: the name must begin with this path, not just contain
    // the word.
    for (const std::string& name : read) deathRead |= name.find("Comic/Ch1/Death-") == 0;
    std::string seen;
    for (const std::string& name : read) seen += name + "; ";
    EXPECT_TRUE(deathRead) << "the hero's death lines played; read: " << seen
                           << " level ended: " << master->levelEnded() << "; "
                           << (driver.journal.empty() ? "" : driver.journal.back());
    // Still -1 if the death lines never ended, and 0 if they ended but no turn followed.
    EXPECT_GE(turnsAfterDeath, 1) << "the next turn started after the death conversation";
    // Error texts are gathered into one string, so a failure prints them all.
    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(LevelZeroConversationsTest, ThePrologueIsTappedThroughToItsNextScene) {
    ASSERT_TRUE(world().LoadScene("CutScene-Ch1-Prologue"));
    // One step lets the scene's objects start before the hub is looked up.
    Step();
    // Held through a Ref and tested on each pass, since the hub can go away with its scene.
    engine::Ref<HubMasterControlCutscene> hub = world().FindObjectOfType<HubMasterControlCutscene>();
    ASSERT_TRUE(hub);
    engine::Vec2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    int taps = 0;
    std::string chosen;
    for (int frame = 0; frame < 64 * 60 && chosen.empty(); ++frame) {
        // A tap whenever every panel has arrived (taps during a move would not count).
        if (frame % 16 == 15 && hub && hub->cutsceneController &&
            hub->cutsceneController->AllCurrentElementsComplete()) {
            // Tried on frames 15, 31, 47 and so on, which gives the panels time to start moving
            // after a tap before the next check. A step between press and release makes it a tap
            // of one frame.
            engine::ScriptedInput::MouseDown(0, centre);
            Step();
            engine::ScriptedInput::MouseUp(0, centre);
            ++taps;
        }
        Step();
        // Read after every step; the first name that is not empty ends the loop.
        if (hub) chosen = hub->sceneChosen();
    }
    EXPECT_EQ(chosen, "Start");
    // The hub names the scene before it is active, so the change itself gets up to ten seconds
    // more.
    EXPECT_TRUE(StepUntil([this] { return world().ActiveScene().name() == "Start"; }, 64 * 10));
    // The first configuration appears without a tap, so four taps stand for five configurations.
    EXPECT_EQ(taps, 4) << "one tap for each configuration after the first";
}

}  // namespace
