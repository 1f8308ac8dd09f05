// Entrances: the run-on takes every listed kind in the turn list (not yet on the board too) with staggered
// starts and slightly different run times; beaming out four decorative figures takes three seconds.
#include "level/scripted/LevelActivityEntrances.h"

#include <gtest/gtest.h>

#include <map>

#include "avatars/DecorativeCharacter.h"
#include "avatars/Enemy.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/BoardFixture.h"
#include "support/BoardFixtureCharacters.h"
#include "support/ObjectiveSession.h"

using namespace game;
using engine::SceneObject;

namespace {

// The board pointer stays null until a test creates its board, so that has to happen before
// OnBoard is called.
class LevelActivityEntrancesTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    // Puts a character of the given kind on the front row and on the session's turn list. The
    // spawned flag is handed on to its creation, so a test can also list someone who has not
    // arrived yet.
    EnemyStateControl* OnBoard(CharacterType type, int col, bool spawned) {
        auto* c = CreateCharacter<EnemyStateControl, Enemy>("Raider", spawned, 10);
        c->characterType = type;
        StandOn(c, board->GetElement(col, 0));
        session->characterTurnList.emplace_back(c);
        return c;
    }
    testing_support::ObjectiveSession* session = nullptr;
    GameField* board = nullptr;
};

TEST_F(LevelActivityEntrancesTest, EveryListedKindRunsOnWithStaggeredStartsAndSlightlyDifferentRuns) {
    board = CreateBoard("....\n....\n");
    std::vector<EnemyStateControl*> runners;
    // The middle runner is created as not yet spawned, and the activity must take it along with
    // the other two.
    for (int i = 0; i < 3; ++i) runners.push_back(OnBoard(CharacterType::Zozezi, i, i != 1));
    // The bystander is on the same turn list but of a kind not asked for, so it shows that the
    // selection goes by type.
    EnemyStateControl* bystander = OnBoard(CharacterType::GhostThug, 3, true);
    auto* from = SceneObject::Create("From");
    // The object lies 20 units away, yet the runners start only 2 units back: it gives the
    // direction, not the starting point.
    from->transform().SetPosition({0, 0, 20});
    auto* runOn = SceneObject::Create("RunOn")->AddComponent<LevelActivityCharactersRunOn>();
    runOn->characterTypes = {CharacterType::Zozezi};
    runOn->runFromDirection = from;

    std::map<EnemyStateControl*, engine::Vec3> ends;
    // The end positions are read before the activity starts, because starting it moves the models
    // back.
    for (auto* r : runners) ends[r] = r->characterModelRef->transform().position();
    const engine::Vec3 bystanderAt = bystander->characterModelRef->transform().position();
    const double begin = engine::Time::time();
    std::map<EnemyStateControl*, double> started, arrived;
    std::map<EnemyStateControl*, engine::Vec3> startAt;
    engine::RoutineHandle run = runOn->StartRoutine(runOn->StartActivity());
    // No step has been taken since the start, so these are the places the runners were moved to,
    // before any of them has begun to run.
    for (auto* r : runners) startAt[r] = r->characterModelRef->transform().position();
    double activityEnded = -1;
    // The loop goes on for three seconds instead of stopping with the activity, which ends at
    // about 1 s. A runner that starts at 0.075 s and runs for 1.1 s arrives only at 1.175 s.
    for (int frame = 0; frame < 64 * 3; ++frame) {
        Step();
        const double now = engine::Time::time() - begin;
        if (activityEnded < 0 && !run.IsRunning()) activityEnded = now;
        for (auto* r : runners) {
            const engine::Vec3 at = r->characterModelRef->transform().position();
            // The distances are squared, so 1e-8 stands for 0.0001 units. A start is the first
            // frame away from the starting place, an arrival the first frame back at the end
            // position.
            if (!started.count(r) && (at - startAt[r]).sqrMagnitude() > 1e-8f) started[r] = now;
            if (!arrived.count(r) && (at - ends[r]).sqrMagnitude() < 1e-8f) arrived[r] = now;
        }
    }
    EXPECT_NEAR(activityEnded, 1.0, 0.05);
    for (auto* r : runners) {
        EXPECT_TRUE(r->preSpawned) << "its first turn completes the arrival";
        ASSERT_TRUE(started.count(r) && arrived.count(r));
        // Every start falls within the first 0.075 s and every run lasts 0.9 to 1.1 s, each with
        // two frames of slack because positions are sampled once a step.
        EXPECT_LE(started[r], 0.075 + 2.0 / 64);
        EXPECT_GE(arrived[r] - started[r], 0.9 - 2.0 / 64);
        EXPECT_LE(arrived[r] - started[r], 1.1 + 2.0 / 64);
        EXPECT_NEAR((startAt[r] - ends[r]).magnitude(), 2.0f, 1e-3f) << "from two units back";
    }
    EXPECT_FALSE(bystander->preSpawned);
    // The position is compared exactly, since a character that is left alone is never moved at
    // all.
    EXPECT_EQ(bystander->characterModelRef->transform().position(), bystanderAt);
}

TEST_F(LevelActivityEntrancesTest, BeamingOutFourFiguresTakesThreeSeconds) {
    auto* beam = SceneObject::Create("Beam")->AddComponent<LevelActivityDespawnDecorative>();
    // The template is checked before use, because each of the four figures is a separate copy made
    // from it.
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/Avatars/DecorativeScavengerAvatar");
    ASSERT_TRUE(tpl);
    for (int i = 0; i < 4; ++i)
        beam->decorativeCharacters.emplace_back(
            engine::Instantiate(tpl)->GetComponent<DecorativeCharacter>());
    const double begin = engine::Time::time();
    engine::RoutineHandle run = beam->StartRoutine(beam->StartActivity());
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 5));
    EXPECT_NEAR(engine::Time::time() - begin, 3.0, 2.0 / 64);
    // The figures are switched off, not destroyed, so the activity's own list can still be
    // followed to each object after the run.
    for (const auto& figure : beam->decorativeCharacters)
        EXPECT_FALSE(figure->gameObject()->activeSelf()) << "each has beamed out";
}

}  // namespace
