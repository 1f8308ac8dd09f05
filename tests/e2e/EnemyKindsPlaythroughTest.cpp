// The back alley, the chapel and the night docks played headless from their own start scenes by scripted
// input until every enemy kind with a special has used it: the ghost lieutenant's volley, the hammer's
// mortar shot and the turret's sweep; the zealot blade's dash and the scythe's guard strike; the jackal
// lieutenant's war cry and the collector's rush.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/EnemyGhostFlamerStateControl.h"
#include "enemies/GhostHammerStateControl.h"
#include "enemies/GhostLieutenantStateControl.h"
#include "enemies/JackalLieutenantStateControl.h"
#include "enemies/TurretStateControl.h"
#include "enemies/ZealotAngelStateControl.h"
#include "enemies/ZealotBladeStateControl.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class EnemyKindsPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Loads the scene, clicks the mission card away and waits for the first turn.
    MasterControl* Start(const std::string& scene, const std::string& level) {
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

    template <typename Kind>
    static Kind* Find(MasterControl* master) {
        for (const auto& c : master->characterTurnList)
            if (auto* k = dynamic_cast<Kind*>(c.get())) return k;
        return nullptr;
    }

    // Plays until `done` holds or the level ends: `act` moves the waiting hero (false: it ends its turn).
    // Returns the journal of what the heroes did.
    std::string Play(MasterControl* master, const std::function<bool()>& done,
                     const std::function<bool(LevelZeroDriver&, PlayerStateControl*)>& act) {
        LevelZeroDriver driver([this] { Step(); });
        int idle = 0;
        for (int frame = 0; frame < 64 * 900 && !master->levelEnded() && !done(); ++frame) {
            if (driver.ReadConversation()) continue;
            if (PlayerStateControl* player = LevelZeroDriver::WaitingPlayer()) {
                if (act(driver, player)) {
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

    // The banners raised over every character of the turn list, as they come.
    void ListenToBanners(MasterControl* master) {
        for (const auto& c : master->characterTurnList)
            if (c)
                c->bannerEvents.Add(
                    [this](CharacterStateControl*, const std::string& text, bool) { banners.insert(text); });
    }
    bool Bannered(const char* term) const { return banners.count(engine::Localization::Get(term)) > 0; }

    std::set<std::string> banners;
};

TEST_F(EnemyKindsPlaythroughTest, InTheAlleyTheGhostsVolleyTheHammerShellsAndTheTurretSweeps) {
    MasterControl* master = Start("Alley", "Alley01");
    ASSERT_TRUE(master) << "the alley never started";
    engine::Ref<GhostLieutenantStateControl> lieutenant = Find<GhostLieutenantStateControl>(master);
    engine::Ref<GhostHammerStateControl> hammer = Find<GhostHammerStateControl>(master);
    engine::Ref<TurretStateControl> turret = Find<TurretStateControl>(master);
    ASSERT_TRUE(lieutenant && hammer && turret);
    EXPECT_TRUE(Find<GhostThugStateControl>(master));
    EXPECT_TRUE(Find<EnemyGhostFlamerStateControl>(master));
    EXPECT_TRUE(Find<EnemyGhostSniperStateControl>(master));
    ListenToBanners(master);
    auto done = [&] {
        return Bannered("Combat/ConcentrateFire") && hammer && hammer->shotsFired() > 0 && turret &&
               turret->turnsTurned() > 0;
    };
    // The heroes hold the door: the thugs keep them in range and the hammer's aim stays on them.
    const std::string journal =
        Play(master, done, [](LevelZeroDriver&, PlayerStateControl*) { return false; });
    EXPECT_TRUE(Bannered("Combat/ConcentrateFire")) << journal;
    EXPECT_GT(hammer ? hammer->shotsFired() : 0, 0) << journal;
    EXPECT_GT(turret ? turret->turnsTurned() : 0, 0) << journal;
}

TEST_F(EnemyKindsPlaythroughTest, InTheChapelTheBladeDashesAndTheScythesGuardStrikes) {
    MasterControl* master = Start("Chapel", "Chapel01");
    ASSERT_TRUE(master) << "the chapel never started";
    engine::Ref<ZealotBladeStateControl> blade = Find<ZealotBladeStateControl>(master);
    engine::Ref<ZealotScytheStateControl> scythe = Find<ZealotScytheStateControl>(master);
    ASSERT_TRUE(blade && scythe);
    EXPECT_TRUE(Find<ZealotAngelStateControl>(master));
    EXPECT_TRUE(Find<ZealotFistStateControl>(master));
    auto done = [&] { return blade && blade->dashesMade() > 0 && scythe && scythe->guardStrikes() > 0; };
    // The heroes wait at the door until the scythe raises its guard at the altar, then walk up to it.
    const std::string journal = Play(master, done, [&](LevelZeroDriver& driver, PlayerStateControl* player) {
        if (!scythe || !scythe->specialOn()) return false;
        if (scythe->characterFieldElement->IsShowingTargetIndicator()) {
            driver.journal.push_back("strike the scythe");
            driver.Click(scythe->characterFieldElement.get());
            return true;
        }
        std::vector<FieldElement*> path = LevelZeroDriver::PathTowards(player, scythe.get(), 6);
        if (path.size() < 2) return false;
        driver.journal.push_back("towards the scythe");
        driver.Drag(path);
        return true;
    });
    EXPECT_GT(blade ? blade->dashesMade() : 0, 0) << journal;
    EXPECT_GT(scythe ? scythe->guardStrikes() : 0, 0) << journal;
}

TEST_F(EnemyKindsPlaythroughTest, OnTheDocksTheJackalLieutenantCriesAndTheCollectorRushes) {
    MasterControl* master = Start("Docks", "Docks01");
    ASSERT_TRUE(master) << "the docks never started";
    engine::Ref<JackalLieutenantStateControl> lieutenant = Find<JackalLieutenantStateControl>(master);
    engine::Ref<JackalCollectorStateControl> collector = Find<JackalCollectorStateControl>(master);
    ASSERT_TRUE(lieutenant && collector);
    EXPECT_TRUE(Find<JackalBomberStateControl>(master));
    EXPECT_TRUE(Find<JackalThugStateControl>(master));
    EXPECT_TRUE(Find<JackalEnforcerStateControl>(master));
    EXPECT_TRUE(Find<TurretFlamerStateControl>(master));
    auto done = [&] {
        return lieutenant && lieutenant->warCries() > 0 && collector && collector->rushes() > 0;
    };
    const std::string journal =
        Play(master, done, [](LevelZeroDriver&, PlayerStateControl*) { return false; });
    EXPECT_GT(lieutenant ? lieutenant->warCries() : 0, 0) << journal;
    EXPECT_GT(collector ? collector->rushes() : 0, 0) << journal;
}

}  // namespace
