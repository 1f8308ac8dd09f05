// Test fixture for the boss levels played headless by scripted input, seeded: the level started from the
// chapter map, the heroes going for the boss (striking it when marked, else walking towards it), and the
// two ends of a boss fight: its floor exit, or its fall; and the story sequences met on the way.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"

namespace testing_support {

using namespace game;

class BossLevelPlay : public testing_support::GameWorldFixture {
protected:
    // The seed of the level's random draws.
    int seed = 51;

    MasterControl* Start(const std::string& level) {
        engine::Random::Seed(seed);
        if (!testing_support::PlayLevel("Prefabs/LevelData/" + level)) return nullptr;
        testing_support::BootIntroDriver pointer([this] { Step(); });
        if (!StepUntil([] {
                auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
                if (card && card->isActivated()) card->displaySeconds = 600;
                return card && card->currentState() == UITransition::State::On && card->acceptsClick();
            }))
            return nullptr;
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        pointer.Click(testing_support::BootIntroDriver::CentreOf(card->continueButton.get()));
        if (!StepUntil(
                [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); },
                64 * 60))
            return nullptr;
        MasterControl* master = MasterControl::instance();
        LevelControl* loaded = master->currLevelControl.get();
        return loaded && loaded->gameObject()->name == level ? master : nullptr;
    }

    // A level whose pre-level sequences play before the start card: their conversations are read on the
    // way in. Seeded like Start.
    MasterControl* StartReading(const std::string& level) {
        engine::Random::Seed(seed);
        LevelZeroDriver reader([this] { Step(); });
        MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/" + level, [this, &reader] {
            if (!reader.ReadConversation()) Step();
        });
        LevelControl* loaded = master ? master->currLevelControl.get() : nullptr;
        return loaded && loaded->gameObject()->name == level ? master : nullptr;
    }

    // Whether the conversation (its full name) has been played in this level.
    static bool Played(const std::string& conversation) {
        const auto& played = DialogueController2::instance()->playedDialogues();
        return std::find(played.begin(), played.end(), conversation) != played.end();
    }

    // Steps and reads whatever conversation opens, for at most `seconds` of game time or until `done`.
    void ReadUntil(const std::function<bool()>& done, int seconds = 30) {
        LevelZeroDriver reader([this] { Step(); });
        for (int frame = 0; frame < 64 * seconds && !done(); ++frame)
            if (!reader.ReadConversation()) Step();
    }

    // A story sequence of the level's closing lists, started as its list starts it.
    template <typename Activity>
    static engine::Ref<Activity> StartClosing(MasterControl* master) {
        engine::Ref<Activity> activity =
            master->currLevelControl->gameObject()->template GetComponentInChildren<Activity>(true);
        if (activity) activity->StartRoutine(activity->StartActivity());
        return activity;
    }

    template <typename Kind>
    static Kind* Find(MasterControl* master) {
        for (const auto& c : master->characterTurnList)
            if (auto* k = dynamic_cast<Kind*>(c.get())) return k;
        return nullptr;
    }

    // The heroes strike the boss when it is marked and otherwise walk towards it, until `done` holds or the
    // level ends. Returns the journal of what they did.
    std::string Play(MasterControl* master, CharacterStateControl* bossLogic,
                     const std::function<bool()>& done) {
        engine::Ref<CharacterStateControl> boss(bossLogic);
        return Play(master, [boss] { return boss.get(); }, done);
    }

    // The same, with the character to go for chosen anew at each hero's move (none: the driver's own move).
    std::string Play(MasterControl* master, const std::function<CharacterStateControl*()>& target,
                     const std::function<bool()>& done) {
        LevelZeroDriver driver([this] { Step(); });
        int idle = 0;
        for (int frame = 0; frame < 64 * 1200 && !master->levelEnded() && !done(); ++frame) {
            if (driver.ReadConversation()) continue;
            if (PlayerStateControl* player = LevelZeroDriver::WaitingPlayer()) {
                engine::Ref<CharacterStateControl> boss(target());
                bool acted = false;
                if (boss && boss->characterFieldElement &&
                    boss->characterFieldElement->IsShowingTargetIndicator()) {
                    driver.journal.push_back("strike the boss");
                    driver.Click(boss->characterFieldElement.get());
                    acted = true;
                } else if (boss && boss->characterFieldElement) {
                    std::vector<FieldElement*> path = LevelZeroDriver::PathTowards(player, boss.get(), 6);
                    if (path.size() >= 2) {
                        driver.journal.push_back("towards the boss");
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
            } else {
                idle = 0;
            }
            Step();
        }
        std::string journal;
        for (const std::string& line : driver.journal) journal += line + "; ";
        return journal;
    }

    // A boss with a floor: brought near it, played until it has left by its exit.
    template <typename Boss>
    void PlayToTheExit(const std::string& level) {
        MasterControl* master = Start(level);
        ASSERT_TRUE(master) << level << " never started";
        engine::Ref<Boss> boss = Find<Boss>(master);
        ASSERT_TRUE(boss) << level;
        ASSERT_GT(boss->minimumHealth, 0) << level;
        boss->SetHealth(boss->minimumHealth + 3);
        engine::Ref<CharacterView> model = boss->characterModelRef;
        // Its despawn has finished once it is off the board and its figure hidden.
        const std::string journal = Play(master, boss.get(), [&] {
            return !boss || (boss->state == CharacterStateControl::State::Killed &&
                             (!model || !model->gameObject()->activeSelf()));
        });
        Step(64);  // the last steps of a despawn (Kurtz waits half a second after he vanishes)
        ASSERT_TRUE(boss) << journal;
        EXPECT_EQ(boss->currHealth, boss->minimumHealth) << "held at the floor, never dead: " << journal;
        EXPECT_EQ(boss->state, CharacterStateControl::State::Killed)
            << "its exit took it off the board: " << journal;
        EXPECT_TRUE(!model || !model->gameObject()->activeSelf()) << "hidden by its despawn";
        bool inList = false;
        for (const auto& c : master->characterTurnList) inList = inList || c.get() == boss.get();
        EXPECT_FALSE(inList);
        int reported = 0;
        for (const auto& c : master->charactersKilled) reported += c.get() == boss.get() ? 1 : 0;
        EXPECT_EQ(reported, 1) << "the kill is reported once";
    }

    // A boss without a floor: brought low and played until it falls.
    template <typename Boss>
    void PlayToTheFall(const std::string& level, MasterControl* started = nullptr) {
        MasterControl* master = started ? started : Start(level);
        ASSERT_TRUE(master) << level << " never started";
        engine::Ref<Boss> boss = Find<Boss>(master);
        ASSERT_TRUE(boss) << level;
        boss->SetHealth(4);
        const std::string journal = Play(master, boss.get(), [&] { return !boss || !boss->IsAlive(); });
        EXPECT_TRUE(!boss || !boss->IsAlive()) << journal;
    }
};

}  // namespace testing_support
