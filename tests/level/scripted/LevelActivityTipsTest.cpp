// Game tips: when the tip may show (the round, tips switched off, a completed level, repeated failures, a
// hero next) and that it shows once; when the enemy-status panel's help line is started.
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

// Checks the conditions under which two tutorial activities agree to start, using tables of cases
// that each change one thing from a situation where the activity would start. SetUp provides a
// fresh save, a session in round 1, a hero and an enemy, and each loop restores what an earlier
// case may have altered before it arranges its own. The activity is then asked through CheckFor
// with a level name and the character who is next, and asked again to see whether it has been used
// up.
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
    // These members are public because the case lambdas reach them through a LevelActivityTipsTest
    // reference. The test bodies are classes derived from this one, and protected members could
    // not be used through a reference to the base.
    testing_support::ObjectiveSession* session = nullptr;
    PlayerStateControl* hero = nullptr;
    EnemyStateControl* enemy = nullptr;
    // Held as the common base type so that a case can put the hero, the enemy or nobody in the
    // next place.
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
             // Two failures are the limit: the case above records one and still gets the tip,
             // while the second recorded failure withholds it.
             for (int i = 0; i < 2; ++i)
                 SaveControl::instance()->GetNumTimesFailedLevelAndIncrement("Street01");
         },
         false},
        {"an enemy next", [](LevelActivityTipsTest& t) { t.next = t.enemy; }, false},
    };
    for (const Case& c : cases) {
        // Each case gets a save folder named after it, so a disabled-tips flag, a completed level
        // or a failure count from one case cannot decide the next.
        testing_support::UseFreshSave(saveFolder() / c.what);
        session->roundCount = 1;
        next = hero;
        auto* tip = SceneObject::Create("Tip")->AddComponent<LevelActivityShowGameTip>();
        tip->activateOnTurn = 1;
        tip->mustBePlayersTurn = true;
        // Runs after the defaults are set, because a case works by overriding them; arranging
        // earlier would let the resets above undo its change.
        c.arrange(*this);
        EXPECT_EQ(tip->CheckFor("Street01", next), c.shows) << c.what;
        // Asked again with nothing changed. For a case that showed the tip, this proves that the
        // passing check itself uses it up, since the activity is never started here.
        EXPECT_FALSE(tip->CheckFor("Street01", next)) << c.what << ": once at most";
    }
}

TEST_F(LevelActivityTipsTest, TheEnemyStatusHelpStartsBeforeAHerosTurnOnceEveryoneIsOnTheBoard) {
    hero->isSpawned = enemy->isSpawned = true;
    session->characterTurnList = {hero, enemy};
    struct Case {
        const char* what;
        std::function<void(LevelActivityTipsTest&)> arrange;
        bool starts;
        bool spent;  // the activity will never start in this level
    };
    const std::vector<Case> cases = {
        {"a hero next", [](LevelActivityTipsTest&) {}, true, false},
        {"an enemy next", [](LevelActivityTipsTest& t) { t.next = t.enemy; }, false, false},
        {"nobody next", [](LevelActivityTipsTest& t) { t.next = nullptr; }, false, false},
        {"someone not yet on the board", [](LevelActivityTipsTest& t) { t.enemy->isSpawned = false; }, false,
         false},
        {"a completed level",
         [](LevelActivityTipsTest&) {
             SaveControl::instance()->SetLevelComplete("Tutorial03", false, true, false);
         },
         false, true},
        {"tips off do not matter",
         [](LevelActivityTipsTest&) { SaveControl::instance()->SetBool("GameTipsDisabled", true); }, true,
         false},
    };
    for (const Case& c : cases) {
        testing_support::UseFreshSave(saveFolder() / c.what);
        next = hero;
        // Undoes the case that takes the enemy off the board; otherwise the cases after it would
        // be refused for that reason instead of their own.
        enemy->isSpawned = true;
        auto* help = SceneObject::Create("Help")->AddComponent<LevelActivityEnemyStatusTutorial>();
        c.arrange(*this);
        EXPECT_EQ(help->CheckFor("Tutorial03", next), c.starts) << c.what;
        // Separates two kinds of refusal. An enemy or nobody next, or a missing character, leaves
        // the activity unspent for a later turn, while a completed level marks it as activated
        // during the check.
        EXPECT_EQ(help->wasActivated, c.spent) << c.what;
        if (c.starts) {
            // Unlike the game tip, a passing check leaves this activity unspent; starting it sets
            // the flag. No frame is stepped before the flag is read, so it must be set before the
            // routine first waits.
            help->StartRoutine(help->StartActivity());
            EXPECT_TRUE(help->wasActivated) << c.what;
            EXPECT_FALSE(help->CheckFor("Tutorial03", hero)) << c.what << ": once at most";
        }
        if (c.spent) {
            // Puts a hero next, the situation that would normally start the help, so the refusal
            // can come from the spent activity alone.
            next = hero;
            EXPECT_FALSE(help->CheckFor("Tutorial03", next)) << c.what << ": not later either";
        }
    }
}

}  // namespace
