// Powers in a headless level from the scene "Puzzle" with the real Rose: her heal from the fresh save's
// defaults, the picking's tint, tip, markers and cancel button in the level's HUD and everything back as it
// was after a cancel; and the first justice charge's conversation, which plays without holding her turn.
#include <gtest/gtest.h>

#include <memory>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionSpecialCancel.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "powers/SpecialPowerControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "scene/FlashFXControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using namespace game;
using InputState = PlayerStateControl::EvaluateTurnInputState;

namespace {

class SpecialPowerLevelTest : public testing_support::WorldFixture {
protected:
    // The base comes first, since the world and the save folder used here belong to it. The
    // harness then works on that folder, so what a test writes to the save is what the level
    // reads.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        // The terms are held globally and outlast a single test, so the folder is loaded only when
        // the term is not there yet.
        if (!engine::Localization::HasTerm("Power/SelectATarget"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }
    // The world is released while the harness that loaded its level still exists; the harness
    // follows, and the base cleans up last.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    // Loads a board of six columns and two rows with Rose at column 1, row 0 and a scripted enemy
    // in the far corner, then steps until Rose waits for input. Whatever Rose's powers depend on,
    // such as save entries and templates, must be in place before this call.
    void StartLevel() {
        std::string grunt = testing_support::RegisterScriptedEnemy("Grunt", 1);
        master = harness->LoadPuzzle("......\n......\n",
                                     {{"Prefabs/PlayerControl/RosePlayerControl", 1, 0}, {grunt, 5, 1}});
        ASSERT_TRUE(master);
        // With no display time the level's opening does not use up the steps allowed for reaching
        // her first input.
        master->uiTransitionGameBegins->displaySeconds = 0;
        engine::Camera::allCameras().front()->gameObject()->tag = "MainCamera";
        ASSERT_TRUE(
            StepUntil([&] { return Rose() && Rose()->currInputState == InputState::WaitingForInput; }));
    }
    // Returns the first player character in the turn list, or null while there is none, which is
    // why the wait in StartLevel checks it first. It needs master to be set and relies on Rose
    // being the only hero in the level.
    PlayerStateControl* Rose() const {
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) return p;
        return nullptr;
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    MasterControl* master = nullptr;
};

TEST_F(SpecialPowerLevelTest, RosesHealPicksInTheLevelsHudAndACancelPutsEverythingBack) {
    StartLevel();
    PlayerStateControl* rose = Rose();
    // The cast gives null for an empty slot as well as for a power of another class, so the check
    // below covers both.
    auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_NE(heal, nullptr) << "a fresh save gives Rose her heal in the heart slot";
    EXPECT_EQ(heal->GetPowerID(), "SpecialHeal");
    EXPECT_EQ(heal->GetCharacterStateControl(), rose);
    auto* hud = UITransitionGame::instance();
    ASSERT_TRUE(hud && hud->isActivated());
    ASSERT_TRUE(hud->endTurnButtonShown || hud->waitButtonShown);

    // Fills the charge without collecting anything; the activation then goes through the same call
    // as the power's button.
    heal->SetReadyInstantly();
    ASSERT_TRUE(heal->IsReady());
    heal->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
    // Picking begins before the displays have settled. These steps let the HUD close and the tint
    // reach its full amount of 1.
    Step(40);
    EXPECT_FALSE(hud->isActivated()) << "the HUD closes while the player picks";
    UISpecialInfo* banner = UISpecialInfo::instance();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isShowing());
    EXPECT_EQ(banner->text(), engine::Localization::Get("Power/SelectATarget"));
    EXPECT_EQ(banner->position(), UISpecialInfo::Position::Top);
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->isActivated());
    FlashFXControl* tint = FlashFXControl::instance();
    ASSERT_TRUE(tint);
    EXPECT_FLOAT_EQ(tint->tintAmount(), 1.0f);
    EXPECT_GT(tint->tintedCount(), 0);
    EXPECT_TRUE(rose->characterFieldElement->IsShowingTargetIndicator()) << "she may heal herself";

    // Cancels through the button of the level's HUD and not through the power, so the button's
    // link to the running picking is tested as well.
    cancel->CancelClicked();
    ASSERT_TRUE(StepUntil([&] { return rose->currInputState == InputState::WaitingForInput; }, 20));
    // Her input comes back before the displays are done, so a few more steps pass before the HUD,
    // banner and tint are checked.
    Step(10);
    EXPECT_FALSE(heal->isPicking());
    EXPECT_EQ(heal->powerCollected(), heal->powerCost) << "the charge stays";
    EXPECT_EQ(rose->numActionsRemainThisTurn, rose->numActionsAllowedPerTurn) << "no action spent";
    EXPECT_TRUE(hud->isActivated());
    EXPECT_EQ(hud->playerPanelCharacter(), rose);
    EXPECT_TRUE(hud->endTurnButtonShown || hud->waitButtonShown);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_FALSE(cancel->isActivated());
    EXPECT_EQ(tint->tintedCount(), 0);
    EXPECT_FALSE(rose->characterFieldElement->IsShowingTargetIndicator());
    EXPECT_EQ(master->currCharacter(), rose) << "still her turn";
}

TEST_F(SpecialPowerLevelTest, TheFirstJusticeChargePlaysItsConversationWithoutHoldingTheTurn) {
    // A justice power with a cost of 1, so that a single coin charges it. It is registered before
    // the level loads, under the folder that is put before the name stored in the save.
    engine::TemplateBuilder verdict("SpecialTestVerdict");
    auto* justice = verdict.root()->AddComponent<SpecialPower>();
    justice->powerType = SpecialType::Justice;
    justice->powerCost = 1;
    verdict.Register("Prefabs/SpecialPower/SpecialTestVerdict");
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // The defaults are filled in first and the justice slot is changed afterwards, so that the
    // test's power is the one that remains in the save.
    save->SetupDefaultCharacterStatsIfNecessary();
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, SpecialPowerControl::kJusticeSlot,
                                         "SpecialTestVerdict", false);
    // The two flags put the save in the state before the first charge: the conversation has not
    // been held and may be offered.
    save->SetHasDoneJusticeChargedConvo(false);
    save->SetCanNagJusticeCharged(true);

    engine::LogCapture log;
    StartLevel();
    PlayerStateControl* rose = Rose();
    ASSERT_TRUE(rose->specialPowers()[SpecialPowerControl::kJusticeSlot]);
    // The flag in the save is set by the coin itself, before the conversation plays, so the check
    // follows without a step.
    rose->JusticeCoinCollected();
    EXPECT_TRUE(save->HasDoneJusticeChargedConvo());
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Mid-level conversation: Comic/Ch1/0.00.D"); }, 64 * 3))
        << "the conversation plays between her actions, a second after the charge";
    // The conversation is read (Enter once each line may be advanced); then her turn goes on.
    DialogueController2* dialogue = DialogueController2::instance();
    ASSERT_TRUE(dialogue);
    // Enter is tapped only in frames where the passage may be advanced. The loop stops after 640
    // frames at the latest, so a conversation that hangs fails the check below instead of blocking
    // the run.
    for (int frame = 0; frame < 64 * 10 && dialogue->dialoguePlaying; ++frame) {
        if (dialogue->skipPassageAllowed) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        Step();
    }
    EXPECT_FALSE(dialogue->dialoguePlaying);
    // Kept for the wait below: the end of her turn shows either as another character's turn or, if
    // the turn has already come back to her, as a higher round count.
    int round = master->roundCount;
    rose->RequestEndTurn();
    ASSERT_TRUE(
        StepUntil([&] { return master->roundCount > round || master->currCharacter() != rose; }, 64 * 3))
        << "her turn goes on and ends when asked";
    // A second coin after the flag was set. The steps give a repeated conversation time to start,
    // and the count must still be 1.
    rose->JusticeCoinCollected();
    Step(64 * 2);
    EXPECT_EQ(log.CountText("Mid-level conversation: Comic/Ch1/0.00.D"), 1) << "once";
}

}  // namespace
