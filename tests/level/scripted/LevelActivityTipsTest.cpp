// Game tips: when the tip may show (the round, tips switched off, a completed level, repeated failures, a
// hero next) and that it shows once.
#include "level/scripted/LevelActivityTips.h"

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"
#include "support/FreshSave.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivityTipsTest : public testing_support::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        session->roundCount = 1;
        hero = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
        enemy = SceneObject::Create("Raider")->AddComponent<EnemyStateControl>();
        next = hero;
    }
    void TearDown() override {
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }
    testing_support::ObjectiveSession* session = nullptr;
    PlayerStateControl* hero = nullptr;
    EnemyStateControl* enemy = nullptr;
    CharacterStateControl* next = nullptr;
};

TEST_F(LevelActivityTipsTest, ATipShowsOnlyWhereItHelps) {
    struct Case {
        const char* what;
        std::function<void(LevelActivityTipsTest&)> arrange;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"a first try in its round", [](LevelActivityTipsTest&) {}, true},
        {"another round", [](LevelActivityTipsTest& t) { t.session->roundCount = 2; }, false},
        {"tips off",
         [](LevelActivityTipsTest&) { SaveControl::instance()->SetBool("GameTipsDisabled", true); }, false},
        {"a completed level",
         [](LevelActivityTipsTest&) {
             SaveControl::instance()->SetLevelComplete("Street01", false, true, false);
         },
         false},
        {"after one failure",
         [](LevelActivityTipsTest&) {
             SaveControl::instance()->GetNumTimesFailedLevelAndIncrement("Street01");
         },
         true},
        {"after the second failure",
         [](LevelActivityTipsTest&) {
             for (int i = 0; i < 2; ++i)
                 SaveControl::instance()->GetNumTimesFailedLevelAndIncrement("Street01");
         },
         false},
        {"an enemy next", [](LevelActivityTipsTest& t) { t.next = t.enemy; }, false},
    };
    for (const Case& c : cases) {
        testing_support::UseFreshSave(saveFolder() / c.what);
        session->roundCount = 1;
        next = hero;
        auto* tip = SceneObject::Create("Tip")->AddComponent<LevelActivityShowGameTip>();
        tip->activateOnTurn = 1;
        tip->mustBePlayersTurn = true;
        c.arrange(*this);
        EXPECT_EQ(tip->CheckFor("Street01", next), c.shows) << c.what;
        EXPECT_FALSE(tip->CheckFor("Street01", next)) << c.what << ": once at most";
    }
}

}  // namespace
