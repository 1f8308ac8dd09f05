// The tutorial objective: done when the level's tutorial script has run to its end, with its completion
// activities queued once, and its title.
#include "scripting/MissionObjectiveSpecialKinds.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "scripting/LevelActivity.h"
#include "scripting/TutorialControl.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class MissionObjectiveSpecialKindsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveSpecialKindsTest,
       TheTutorialObjectiveCompletesWithTheScriptAndQueuesItsActivitiesOnce) {
    auto* objective = SceneObject::Create("Learn")->AddComponent<MissionObjectiveTutorial>();
    auto* activity = SceneObject::Create("After")->AddComponent<LevelActivity>();
    objective->completeLevelActivies.emplace_back(activity);
    objective->Init();
    EXPECT_FALSE(objective->CheckIsCompleted()) << "a level without a tutorial director";

    auto* tutorial = SceneObject::Create("Tutorial")->AddComponent<TutorialControl>();
    EXPECT_FALSE(objective->CheckIsCompleted()) << "the script has not ended";
    EXPECT_TRUE(session->turnEnd.empty() && session->actionEnd.empty());

    // The script ends during a hero's turn with an action left: the activities wait for that action's end.
    auto* hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
    hero->numActionsRemainThisTurn = 1;
    session->current = hero;
    tutorial->tutorialCompleted = true;
    EXPECT_TRUE(objective->CheckIsCompleted());
    EXPECT_TRUE(objective->CheckIsCompleted()) << "asked again at the turn end";
    ASSERT_EQ(session->actionEnd.size(), 1u) << "queued once";
    EXPECT_EQ(session->actionEnd[0].get(), activity);
    EXPECT_TRUE(session->turnEnd.empty());
    EXPECT_FALSE(objective->CheckIsFailed());

    // In an enemy's turn they go to the turn end.
    auto* other = SceneObject::Create("Other")->AddComponent<MissionObjectiveTutorial>();
    other->completeLevelActivies.emplace_back(activity);
    other->Init();
    session->current = SceneObject::Create("Enemy")->AddComponent<EnemyStateControl>();
    EXPECT_TRUE(other->CheckIsCompleted());
    EXPECT_EQ(session->turnEnd.size(), 1u);
}

TEST_F(MissionObjectiveSpecialKindsTest, TheTutorialObjectiveIsTitledLearnTheBasicsUnlessTheLevelNamesIt) {
    auto* objective = SceneObject::Create("Learn")->AddComponent<MissionObjectiveTutorial>();
    EXPECT_EQ(objective->GetUIMissionName(), "Learn the basics");
    EXPECT_EQ(objective->GetSaveMissionName(), "Learn the basics") << "no mission id: the English title";
    objective->optionalCustomMissionNameKey = "Tutorial01BeatTheRoaches";
    EXPECT_EQ(objective->GetUIMissionName(),
              engine::Localization::Get("CustomObjectiveName/Tutorial01BeatTheRoaches"));
    for (const char* language : {"German", "French"}) {
        engine::Localization::SetLanguage(language);
        EXPECT_NE(engine::Localization::Get(MissionObjectiveTutorial::kDefaultTitleTerm), "Learn the basics")
            << language;
    }
    engine::Localization::SetLanguage("English");
}

}  // namespace
