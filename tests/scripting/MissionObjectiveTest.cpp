// The objective base: completion runs once and opens the exits, where its activities are queued, the save
// name that does not follow the language (and still reads records saved under a translated title), and the
// cached kind names that do follow it.
#include "scripting/MissionObjective.h"

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/FreshSave.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class MissionObjectiveTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        MissionObjective::ClearCachedCharacterNames();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        MissionObjective::ClearCachedCharacterNames();
        worldPtr.reset();
        ZQPlayerPrefs::Unload();
        WorldFixture::TearDown();
    }
    // An objective that completes at once: no kills asked.
    MissionObjectiveKillEnemies* DoneObjective() {
        auto* o = SceneObject::Create("Objective")->AddComponent<MissionObjectiveKillEnemies>();
        o->Init();
        return o;
    }

    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveTest, CompletionRunsOnceAndOpensEveryLockedExitWithTheExitMessage) {
    std::vector<ExitPoint*> exits;
    for (const char* name : {"ExitA", "ExitB"}) {
        exits.push_back(SceneObject::Create(name)->AddComponent<ExitPoint>());
        exits.back()->Lock();
    }
    std::vector<std::string> announced;
    auto id = ExitPoint::unlockAnnouncedEvents.Add([&](const std::string& m) { announced.push_back(m); });
    MissionObjectiveKillEnemies* objective = DoneObjective();
    objective->completionUnlocksExitPoints = true;

    objective->OnCompleted();
    EXPECT_FALSE(exits[0]->IsLocked());
    EXPECT_FALSE(exits[1]->IsLocked());
    std::string message = engine::Localization::Get("ObjectiveName/GetToTheExit");
    EXPECT_EQ(announced, (std::vector<std::string>{message, message}));

    exits[0]->Lock();
    objective->OnCompleted();
    EXPECT_TRUE(exits[0]->IsLocked()) << "a second completion does nothing";
    ExitPoint::unlockAnnouncedEvents.Remove(id);
}

TEST_F(MissionObjectiveTest, CompletionActivitiesWaitForThePlayersNextStepOnlyWhileItHasActionsLeft) {
    struct Case {
        const char* who;
        int actionsLeft;
        bool toActionEnd;
    };
    for (Case c : {Case{"player", 1, true}, Case{"player", 0, false}, Case{"enemy", 2, false}}) {
        SCOPED_TRACE(std::string(c.who) + " with " + std::to_string(c.actionsLeft));
        session->turnEnd.clear();
        session->actionEnd.clear();
        SceneObject* actor = SceneObject::Create("Actor");
        CharacterStateControl* current =
            c.who == std::string("player")
                ? static_cast<CharacterStateControl*>(actor->AddComponent<PlayerStateControl>())
                : actor->AddComponent<EnemyStateControl>();
        current->numActionsRemainThisTurn = c.actionsLeft;
        session->current = current;
        MissionObjectiveKillEnemies* objective = DoneObjective();
        auto* first = objective->gameObject()->AddComponent<LevelActivity>();
        auto* second = objective->gameObject()->AddComponent<LevelActivity>();
        objective->completeLevelActivies = {first, second};

        for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(objective->CheckIsCompleted());
        auto& queued = c.toActionEnd ? session->actionEnd : session->turnEnd;
        EXPECT_EQ(queued.size(), 2u) << "queued once, however often it is asked";
        EXPECT_EQ(queued[0].get(), first);
        EXPECT_TRUE((c.toActionEnd ? session->turnEnd : session->actionEnd).empty());
    }
}

TEST_F(MissionObjectiveTest, RecordsDoNotFollowTheLanguageAndOldTranslatedRecordsStillCount) {
    testing_support::UseFreshSave(saveFolder() / "appdata");
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    auto* withID = SceneObject::Create("A")->AddComponent<MissionObjectiveKillEnemies>();
    withID->missionID = "Yard-Clear";
    withID->optionalCustomMissionNameKey = "Level0ClearTheYard";
    auto* titled = SceneObject::Create("B")->AddComponent<MissionObjectiveKillEnemies>();
    titled->optionalCustomMissionNameKey = "Level0FirstStrike";
    std::string english = titled->GetUIMissionName();

    engine::Localization::SetLanguage("German");
    ASSERT_NE(titled->GetUIMissionName(), english) << "the fixture needs a title that is translated";
    EXPECT_EQ(withID->GetSaveMissionName(), "Yard-Clear");
    EXPECT_EQ(titled->GetSaveMissionName(), english) << "saved under the English title in any language";
    titled->SaveMissionComplete("Yard", true);
    EXPECT_TRUE(save->GetMissionComplete("Yard", english));
    engine::Localization::SetLanguage("French");
    EXPECT_TRUE(titled->GetMissionSavedComplete("Yard")) << "a language change keeps the record";

    // A record written by an older build under the title in the language then played.
    auto* older = SceneObject::Create("C")->AddComponent<MissionObjectiveKillEnemies>();
    older->optionalCustomMissionNameKey = "Level0ClearTheYard";
    engine::Localization::SetLanguage("German");
    save->SetMissionComplete("Yard", older->GetUIMissionName(), true);
    engine::Localization::SetLanguage("English");
    EXPECT_TRUE(older->GetMissionSavedComplete("Yard"));
    EXPECT_FALSE(withID->GetMissionSavedComplete("Yard")) << "a mission id reads only its own record";
}

TEST_F(MissionObjectiveTest, CachedKindNamesFollowALanguageChange) {
    engine::LogCapture log;
    EXPECT_EQ(MissionObjective::GetNameOfCharacter(CharacterType::Turret, false),
              engine::Localization::Get("CharacterName/Turret"));
    engine::Localization::SetLanguage("German");
    EXPECT_EQ(MissionObjective::GetNameOfCharacter(CharacterType::Turret, false),
              engine::Localization::Translation("CharacterName/Turret", "German"));
    EXPECT_EQ(MissionObjective::GetNameOfCharacter(CharacterType::Undefined, true),
              engine::Localization::Get("Things/Enemies"));
    EXPECT_EQ(MissionObjective::GetNameOfCharacter(CharacterType::Logic_Gate, false),
              engine::Localization::Get("Things/Enemy"))
        << "a kind without a template reads as an enemy";
}

}  // namespace
