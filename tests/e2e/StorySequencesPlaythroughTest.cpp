// Story sequences in the levels they belong to, played headless from the level's start by scripted input: in
// the abandoned lab Seven runs in to the wounded Doc and cures him before the fight; in the training yard the
// drill's end starts Doc's justice lesson, which fills the justice coins, swaps in the mutants' objective and
// brings four mutants, and the level is won on them; the air plant's generator and life support unit and
// the colony's zeridid crate stand on their board tiles; on the docks the first jackal down and in the
// clinic the hunter's hunt each have their word; after their levels are won the engine's sphere locks with
// its force field and the fire in Rose's garden is put out; a lost ward ends with Kurtz's word and a lost
// dog pit under Mad Dog's white-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BossLevelPlay.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/render/RenderSettings.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRenderVariants.h"
#include "level/MasterControl.h"
#include "level/scripted/LevelActivityConditionalConversations.h"
#include "level/scripted/LevelActivitySceneChanges.h"
#include "scene/FlashFXControl.h"
#include "scripting/MissionObjective.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class StorySequencesPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    static PlayerStateControl* Hero(MasterControl* master, PlayerType type) {
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
        return nullptr;
    }

    // Plays with the driver's own moves until the level ends or `done` holds; returns the journal.
    std::string Play(MasterControl* master, const std::function<bool()>& done) {
        LevelZeroDriver driver([this] { Step(); });
        int idle = 0;
        for (int frame = 0; frame < 64 * 900 && !master->levelEnded() && !done(); ++frame) {
            if (driver.ReadConversation()) continue;
            if (PlayerStateControl* player = LevelZeroDriver::WaitingPlayer())
                driver.EndTurnWhenIdle(driver.Act(player), idle);
            else
                idle = 0;
            Step();
        }
        std::string journal;
        for (const std::string& line : driver.journal) journal += line + "; ";
        return journal;
    }
};

TEST_F(StorySequencesPlaythroughTest, InTheLabSevenRunsInToTheWoundedDocAndCuresHimBeforeTheFight) {
    MasterControl* master = StartReading("Lab01");
    ASSERT_TRUE(master) << "the lab never started";
    PlayerStateControl* seven = Hero(master, PlayerType::Seven);
    PlayerStateControl* doc = Hero(master, PlayerType::Doc);
    ASSERT_TRUE(seven && doc);
    EXPECT_TRUE(Played("Comic/Lab01/DocCured"));
    // Seven's run ended on his own tile.
    ASSERT_TRUE(seven->characterModelRef && seven->characterFieldElement);
    engine::Vec3 at = seven->characterModelRef->transform().position();
    engine::Vec3 tile = seven->characterFieldElement->transform().position();
    EXPECT_NEAR(at.x, tile.x, 0.05f);
    EXPECT_NEAR(at.z, tile.z, 0.05f);
    EXPECT_TRUE(doc->IsAlive());
}

TEST_F(StorySequencesPlaythroughTest, TheDrillsEndStartsTheJusticeLessonAndItsMutantsDecideTheLevel) {
    MasterControl* master = StartReading("Training01");
    ASSERT_TRUE(master) << "the training yard never started";
    LevelControl* level = master->currLevelControl.get();
    // The drill's four raiders, then the lesson's four more.
    std::set<const CharacterStateControl*> mutants;
    auto count = [&] {
        for (const auto* list : {&master->characterTurnList, &LevelSession::instance()->charactersKilled})
            for (const auto& c : *list)
                if (c && c->characterType == CharacterType::Zozezi) mutants.insert(c.get());
        return mutants.size();
    };
    ASSERT_EQ(count(), 4u);
    const std::string journal = Play(master, [&] { return count() == 8; });
    ASSERT_EQ(count(), 8u) << journal;
    EXPECT_NE(journal.find("read Comic/Training01/JusticeLesson"), std::string::npos) << journal;
    MissionObjective* primary = level->GetPrimaryObjective();
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->missionID, "Training01-Justice");
    const std::string rest = Play(master, [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << rest;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << rest;
}

TEST_F(StorySequencesPlaythroughTest, TheBoardObjectsOfTheAirPlantAndTheColonyStandOnTheirTiles) {
    struct Case {
        const char* level;
        std::function<bool(CharacterStateControl*)> is;
        char tile;
    };
    const Case cases[] = {
        {"Holdout01", [](CharacterStateControl* c) { return dynamic_cast<GeneratorStateControl*>(c); }, 'g'},
        {"Holdout01",
         [](CharacterStateControl* c) { return dynamic_cast<DestructibleLifeSupportControl*>(c); }, 'L'},
        {"Colony01",
         [](CharacterStateControl* c) { return dynamic_cast<DestructibleZerididBoxStateControl*>(c); }, 'z'},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.level) + " '" + k.tile + "'");
        MasterControl* master = Start(k.level);
        ASSERT_TRUE(master);
        CharacterStateControl* found = nullptr;
        for (const auto& c : master->characterTurnList)
            if (c && k.is(c.get())) found = c.get();
        ASSERT_TRUE(found);
        ASSERT_TRUE(found->characterFieldElement);
        EXPECT_EQ(found->characterFieldElement->TileCharacter, std::string(1, k.tile));
    }
}

TEST_F(StorySequencesPlaythroughTest, TheFirstJackalDownAndTheHuntersHuntEachHaveTheirWord) {
    for (const auto& [level, conversation] : {std::pair{"Docks01", "Comic/Docks01/FirstJackal"},
                                              std::pair{"Clinic01", "Comic/Clinic01/HunterHunts"}}) {
        SCOPED_TRACE(level);
        MasterControl* master = Start(level);
        ASSERT_TRUE(master);
        const std::string journal = Play(master, [&] { return Played(conversation); });
        EXPECT_TRUE(Played(conversation)) << journal;
    }
}

TEST_F(StorySequencesPlaythroughTest, AfterTheirLevelsTheSphereLocksAndTheGardenFireIsPutOut) {
    {
        MasterControl* master = Start("EngineCore01");
        ASSERT_TRUE(master);
        auto* sphere =
            dynamic_cast<LevelRenderLockedSphere*>(EnvironmentControl::instance()->levelRender.get());
        ASSERT_TRUE(sphere) << "the engine's heart is a locked sphere";
        ASSERT_EQ(sphere->objectsWhenForceFieldIsOn.size(), 1u);
        engine::Ref<engine::SceneObject> field = sphere->objectsWhenForceFieldIsOn[0];
        ASSERT_TRUE(field && !field->activeSelf());
        ASSERT_TRUE(StartClosing<LevelActivityActivateForceField>(master));
        ReadUntil([] { return Played("Comic/EngineCore01/SphereLocked"); }, 30);
        EXPECT_TRUE(Played("Comic/EngineCore01/SphereLocks"));
        EXPECT_TRUE(Played("Comic/EngineCore01/SphereLocked"));
        EXPECT_TRUE(field && field->activeSelf()) << "the force field is on";
    }
    {
        MasterControl* master = Start("Finale01");
        ASSERT_TRUE(master);
        ASSERT_TRUE(
            dynamic_cast<LevelRenderRoseGardenFire*>(EnvironmentControl::instance()->levelRender.get()));
        ASSERT_TRUE(StartClosing<LevelActivityReturnToGardenWrapUp>(master));
        ReadUntil([] { return Played("Comic/Finale01/FireOut"); }, 30);
        EXPECT_TRUE(Played("Comic/Finale01/HomeAgain"));
        EXPECT_TRUE(Played("Comic/Finale01/FireOut"));
        EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 20.0f) << "the after-fire fog";
    }
}

TEST_F(StorySequencesPlaythroughTest, ALostWardEndsWithKurtzsWordAndALostPitUnderTheWhiteOut) {
    {
        MasterControl* master = Start("Lab02");
        ASSERT_TRUE(master);
        ASSERT_TRUE(StartClosing<LevelActivityKurtzShowdownFail>(master));
        ReadUntil([] { return Played("Comic/Lab02/ShowdownLost"); }, 10);
        EXPECT_TRUE(Played("Comic/Lab02/ShowdownLost"));
    }
    {
        MasterControl* master = Start("Pit01");
        ASSERT_TRUE(master);
        engine::Ref<LevelActivityMadDogFailed> whiteOut = StartClosing<LevelActivityMadDogFailed>(master);
        ASSERT_TRUE(whiteOut);
        Step(64 * 4);
        FlashFXControl* flash = FlashFXControl::instance();
        ASSERT_TRUE(flash);
        EXPECT_TRUE(flash->effectShown()) << "the white stays";
        EXPECT_NEAR(flash->currentColor().g, 1.0f, 0.01f);
    }
}

}  // namespace
