// The plain mission-complete screen: it shows the primary objective and then each completed optional one
// that is not secret, 3 game seconds apiece after a first wait of 1.5, then calls back (1 s later with a
// victory trigger); the objective row shows the challenge lines for optional objectives only.
#include "hud/UITransitionGameComplete.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIMissionObjectiveLabel.h"
#include "scripting/MissionObjective.h"
#include "support/WorldFixture.h"

namespace plain_complete_test {
// Plays the mission-complete screen from its template against a fake level whose objectives are
// set by hand, and measures in frames how long it runs before calling back. The fake level hands
// over its objective list, the screen filters and shows the entries, and the row label displays
// each one. Completion is a plain flag here, so no board or turn loop is needed to win.
class Objective : public game::MissionObjective {
public:
    bool done = false;
    bool CheckIsCompleted() override { return done; }
};
class ObjectivesLevel : public game::LevelSession, public game::HudLevel {
public:
    // List order matters: CollectCompleted is checked against it, and the tests add to it or pop
    // from its end between runs. The pointers do not own the objectives, which live on scene
    // objects under the level.
    std::vector<game::MissionObjective*> objectives;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return false; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    std::vector<game::MissionObjective*> MissionObjectives() override { return objectives; }
};
}  // namespace plain_complete_test
using plain_complete_test::Objective;
using plain_complete_test::ObjectivesLevel;
VQZ_COMPONENT(Objective, game::MissionObjective) {}
VQZ_COMPONENT(ObjectivesLevel, game::LevelSession) {}

using namespace game;

namespace {

// Gives each test a fresh level with no objectives and a fresh screen, so the timings depend only
// on what the test adds.
class UITransitionGameCompleteTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        level = engine::SceneObject::Create("Level")->AddComponent<ObjectivesLevel>();
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MissionCompletePlain"));
        ASSERT_TRUE(made);
        screen = made->GetComponent<UITransitionGameComplete>();
        ASSERT_TRUE(screen && screen->objectiveLabel && screen->objectivePanel);
    }
    // Creates the objective on its own child object of the level and appends it to the list, so
    // call order is list order.
    Objective* Add(const char* name, bool primary, bool done, bool secret = false) {
        auto* o = engine::SceneObject::Create(name, level->gameObject())->AddComponent<Objective>();
        o->isPrimaryObjective = primary;
        o->done = done;
        o->secret = secret;
        level->objectives.push_back(o);
        return o;
    }
    // Game seconds from Activate until the callback.
    float SecondsToDone() {
        bool done = false;
        screen->Activate([&] { done = true; });
        int frames = 0;
        while (!done && frames < 64 * 30) Step(), ++frames;
        return frames / 64.0f;
    }
    ObjectivesLevel* level = nullptr;
    UITransitionGameComplete* screen = nullptr;
};

TEST_F(UITransitionGameCompleteTest, ThePrimaryOnceThenEachCompletedOptionalOneThatIsNotSecret) {
    // The secret objective is completed and stands first, so leaving it out has to come from its
    // secret flag and not from its position or state.
    Add("Secret", false, true, true);
    Objective* primary = Add("Primary", true, false);
    // A second primary, completed, must still be left out: only the first primary in the list is
    // taken.
    Add("SecondPrimary", true, true);
    Add("NotDone", false, false);
    Objective* optional = Add("Optional", false, true);
    const auto shown = UITransitionGameComplete::CollectCompleted(level->objectives);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].get(), primary) << "the primary is shown whether or not it reads as completed";
    EXPECT_EQ(shown[1].get(), optional);
}

TEST_F(UITransitionGameCompleteTest, EndsThreeSecondsPerObjectiveAfterTheFirstWait) {
    Add("Primary", true, true);
    // One objective: 1.5 s first wait + 3 s = 4.5 s. The tolerance of 0.05 s is about three
    // frames.
    EXPECT_NEAR(SecondsToDone(), 4.5f, 0.05f);
    // The screen must drop its list when it ends, since the same instance is activated again
    // below.
    EXPECT_TRUE(screen->completedObjectives.empty());
    Add("Optional", false, true);
    // Two objectives: 1.5 + 2 * 3 = 7.5 s.
    EXPECT_NEAR(SecondsToDone(), 7.5f, 0.05f);
    // The label keeps the last objective shown after the run, which is the optional one at the
    // back of the list.
    EXPECT_EQ(screen->objectiveLabel->mission.get(), level->objectives.back());
    EXPECT_TRUE(screen->objectiveLabel->challengeTitle->gameObject()->activeSelf());

    auto* trigger = engine::SceneObject::Create("Victory")->AddComponent<TriggerStandard>();
    screen->victoryTrigger = trigger;
    // With the optional objective removed, one primary remains: 1.5 + 3 + 1 for the trigger = 5.5
    // s.
    level->objectives.pop_back();
    EXPECT_NEAR(SecondsToDone(), 5.5f, 0.05f) << "a victory trigger adds a second";
}

TEST_F(UITransitionGameCompleteTest, TheRowShowsChallengeLinesForOptionalObjectivesOnly) {
    UIMissionObjectiveLabel* row = screen->objectiveLabel.get();
    Objective* primary = Add("Primary", true, true);
    Objective* optional = Add("Optional", false, true);
    // Stale text is planted first, to prove that a primary clears the challenge title as well as
    // hiding it.
    row->challengeTitle->SetText("left over");
    // The checks follow without a Step, so SetContent has to apply the visibility and text before
    // its routine first waits.
    row->StartRoutine(row->SetContent(primary));
    EXPECT_FALSE(row->challengeTitle->gameObject()->activeSelf());
    EXPECT_FALSE(row->challengeDescription->gameObject()->activeSelf());
    EXPECT_EQ(row->challengeTitle->text(), "");
    row->StartRoutine(row->SetContent(optional));
    EXPECT_TRUE(row->challengeTitle->gameObject()->activeSelf());
}

}  // namespace
