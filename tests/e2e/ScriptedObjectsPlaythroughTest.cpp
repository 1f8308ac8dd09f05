// The justice terminal played headless from its start card by scripted pointer input: the heroes strike
// the generator (it shrugs the blows off and Rose says so), Rose walks up to it and hacks it through her
// justice button: a turret takes its tile, the first hack conversation plays, the level is won and the save
// records the justice terminal as done.
#include <gtest/gtest.h>

#include <string>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "powers/SpecialHack.h"
#include "powers/SpecialPowerControl.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivityJusticeTerminalAttacked.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class ScriptedObjectsPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    static constexpr int kJusticeSlot = 4;

    // Rose's hack through the justice button and the power screen, then a click on the generator's tile.
    bool Hack(LevelZeroDriver& driver, SpecialHack* hack, FieldElement* generatorTile) {
        UISpecialPower* button = UITransitionGame::instance()->uiSpecialPowers[kJusticeSlot].get();
        if (!button || button->specialPower() != hack) return false;
        hack->SetReadyInstantly();
        Step(2);
        button->ClickedImage();
        UITransitionPower* panel = UITransitionPower::instance();
        if (!StepUntil([&] { return panel->isActivated() && panel->activateInteractable(); }, 64 * 3)) return false;
        panel->ClickedActivate();
        if (!StepUntil([&] { return hack->isPicking(); }, 64 * 3)) return false;
        // The picking listens for clicks once its tint and markers are up.
        Step(40);
        driver.journal.push_back("hack");
        driver.Click(generatorTile);
        return true;
    }
};

TEST_F(ScriptedObjectsPlaythroughTest, TheHackOpensTheGeneratorAndTheTerminalIsRecordedDone) {
    // The level's opening conversation plays before its start card: read it, then start as the map does.
    LevelZeroDriver reader([this] { Step(); });
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Terminal01", [this, &reader] {
        if (!reader.ReadConversation()) Step();
    });
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level && level->gameObject()->name == "Terminal01");
    engine::Ref<JusticeEngineGeneratorStateControl> generator;
    for (const auto& c : master->characterTurnList)
        if (auto* g = dynamic_cast<JusticeEngineGeneratorStateControl*>(c.get())) generator = g;
    ASSERT_TRUE(generator);
    ASSERT_TRUE(generator->justiceAttackedActivity) << "the generator found the level's listener";
    engine::Ref<FieldElement> tile = generator->characterFieldElement;
    const int generatorHealth = generator->currHealth;
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->GetJusticeTerminalTutorialComplete());

    LevelZeroDriver driver([this] { Step(); });
    bool hacked = false;
    int healthBeforeHack = -1;
    int idle = 0;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            idle = 0;
            Step();
            continue;
        }
        bool acted = false;
        auto* hack = dynamic_cast<SpecialHack*>(player->specialPowerControl
                                                    ? player->specialPowerControl->specialPowers[kJusticeSlot].get()
                                                    : nullptr);
        // Rose strikes the generator once (it shrugs the blow off), then hacks it.
        const bool struck = generator && generator->justiceAttackedActivity &&
                            generator->justiceAttackedActivity->roseConvoPlayed;
        if (!hacked && player->playerType == PlayerType::Rose && hack && generator) {
            if (!struck && tile->IsShowingTargetIndicator()) {
                driver.journal.push_back("strike the generator");
                driver.Click(tile.get());
                acted = true;
            } else if (struck && hack->AnyValidTargetInRange()) {
                healthBeforeHack = generator->currHealth;
                acted = hacked = Hack(driver, hack, tile.get());
            } else if (auto path = LevelZeroDriver::PathToTile(player, tile.get(), 6); path.size() >= 2) {
                driver.journal.push_back("towards the generator");
                driver.Drag(path);
                acted = true;
            }
        }
        if (!acted) acted = driver.Act(player);
        if (acted) {
            idle = 0;
        } else if (++idle % 64 == 1) {
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    for (const std::string& line : driver.journal) journal += line + "; ";
    journal += std::string("at the end the generator is alive: ") + (generator && generator->IsAlive() ? "yes" : "no");
    if (auto* p = LevelZeroDriver::WaitingPlayer()) journal += " waiting " + p->gameObject()->name;
    if (auto* c = master->CurrentTurnCharacter()) journal += " current " + c->gameObject()->name + " " + std::string(engine::EnumName(c->state));
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_TRUE(hacked) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_TRUE(save->GetJusticeTerminalTutorialComplete()) << journal;
    EXPECT_NE(journal.find("read Comic/Terminal01/RoseStrikes"), std::string::npos) << journal;
    EXPECT_NE(journal.find("read Comic/Terminal01/Hack1"), std::string::npos) << journal;
    ASSERT_TRUE(generator);
    EXPECT_FALSE(generator->IsAlive());
    EXPECT_EQ(healthBeforeHack, generatorHealth) << "the blows took nothing";
    CharacterStateControl* standing = tile ? tile->GetCharacterStateControl() : nullptr;
    ASSERT_TRUE(standing) << "a turret stands where the generator was";
    EXPECT_EQ(standing->characterType, CharacterType::Turret);
}

}  // namespace
