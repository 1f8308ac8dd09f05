// The back alley, the chapel and the night docks played headless from their own start scenes by scripted
// input until every enemy kind with a special has used it: the ghost lieutenant's volley, the hammer's
// mortar shot and the turret's sweep; the zealot blade's dash and the scythe's guard strike; the jackal
// lieutenant's war cry and the collector's rush; in the foundry the mortar bots' shells, the spider bot's
// repair or drain, the claw bot's spin and both bomb bots' countdowns; in the lab the floaty freak's drain or
// teleport and scream, and the elevated human's powers; in the clinic the orderly, the test dummy and the
// toxic zozezi take their turns while the gunner and the hunter zozezi fire their lasers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "characters/PlayerStateControl.h"
#include "combat/ProjectileKinds.h"
#include "combat/WeaponMeleeKinds.h"
#include "combat/WeaponRanged.h"
#include "combat/WeaponRenderKinds.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/BombBotStateControl.h"
#include "enemies/EnemyClawBotStateControl.h"
#include "enemies/EnemyElevatedHumanStateControl.h"
#include "enemies/EnemyFloatyFreakControl.h"
#include "enemies/EnemyPathFinderMeleeAvoidHostiles.h"
#include "enemies/EnemyGhostFlamerStateControl.h"
#include "enemies/EnemySpiderBotStateControl.h"
#include "enemies/EnemyZozeziToxControl.h"
#include "enemies/GhostHammerStateControl.h"
#include "enemies/GhostLieutenantStateControl.h"
#include "enemies/JackalLieutenantStateControl.h"
#include "enemies/MortarBotStateControl.h"
#include "enemies/MutantLeechStateControl.h"
#include "enemies/TurretStateControl.h"
#include "enemies/ZealotAngelStateControl.h"
#include "enemies/ZealotBladeStateControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMesh.h"
#include "hud/UICharacterCountDown.h"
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
    // Loads the scene, reads what plays before the mission card (the lab's cure), clicks the card away and
    // waits for the first turn.
    MasterControl* Start(const std::string& /*scene*/, const std::string& level) {
        LevelZeroDriver reader([this] { Step(); });
        MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/" + level, [this, &reader] {
            if (!reader.ReadConversation()) Step();
        });
        LevelControl* loaded = master ? master->currLevelControl.get() : nullptr;
        return loaded && loaded->gameObject()->name == level ? master : nullptr;
    }

    template <typename Kind>
    static Kind* Find(MasterControl* master) {
        for (const auto& c : master->characterTurnList)
            if (auto* k = dynamic_cast<Kind*>(c.get())) return k;
        return nullptr;
    }
    // Every character of the kind on the turn list (an exact type: a dirty bomb bot is no plain one).
    template <typename Kind>
    static std::vector<engine::Ref<Kind>> FindAll(MasterControl* master) {
        std::vector<engine::Ref<Kind>> all;
        for (const auto& c : master->characterTurnList)
            if (c && typeid(*c.get()) == typeid(Kind)) all.emplace_back(static_cast<Kind*>(c.get()));
        return all;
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
    // What the gang fights with: the enforcer's club knocks back and it backs off the heroes when hurt, the
    // elite's sword poisons, the bomber's grenade blinds, and each weapon shows in its wielder's hand.
    engine::Ref<JackalEnforcerStateControl> enforcer = Find<JackalEnforcerStateControl>(master);
    engine::Ref<JackalBomberStateControl> bomber = Find<JackalBomberStateControl>(master);
    ASSERT_TRUE(enforcer && bomber);
    EXPECT_TRUE(dynamic_cast<WeaponMeleeJackalBrutal*>(enforcer->weapon.get()));
    EXPECT_TRUE(dynamic_cast<EnemyPathFinderMeleeAvoidHostiles*>(enforcer->enemyPathFinder.get()));
    auto* bombs = dynamic_cast<WeaponRanged*>(bomber->weapon.get());
    ASSERT_TRUE(bombs);
    EXPECT_TRUE(dynamic_cast<ProjectileRiotGrenade*>(bombs->weaponProjectileTemplate.get()));
    EXPECT_TRUE(dynamic_cast<WeaponRenderJackalBomber*>(bombs->weaponRender.get()));
    bool elite = false;
    for (const auto& thug : FindAll<JackalThugStateControl>(master))
        if (thug->characterType == CharacterType::JackalElite) {
            elite = true;
            EXPECT_TRUE(dynamic_cast<WeaponMeleeJackalElite*>(thug->weapon.get()));
            EXPECT_TRUE(dynamic_cast<WeaponRenderBasicSword*>(thug->weapon->weaponRender.get()));
        }
    EXPECT_TRUE(elite) << "an elite jackal stands with the gang";
    auto done = [&] {
        return lieutenant && lieutenant->warCries() > 0 && collector && collector->rushes() > 0;
    };
    const std::string journal =
        Play(master, done, [](LevelZeroDriver&, PlayerStateControl*) { return false; });
    EXPECT_GT(lieutenant ? lieutenant->warCries() : 0, 0) << journal;
    EXPECT_GT(collector ? collector->rushes() : 0, 0) << journal;
}

TEST_F(EnemyKindsPlaythroughTest, InTheFoundryTheBotsShellRepairOrDrainSpinAndCountDown) {
    MasterControl* master = Start("Foundry", "Foundry01");
    ASSERT_TRUE(master) << "the foundry never started";
    std::vector<engine::Ref<MortarBotStateControl>> mortars = FindAll<MortarBotStateControl>(master);
    engine::Ref<EnemySpiderBotStateControl> spider = Find<EnemySpiderBotStateControl>(master);
    engine::Ref<EnemyClawBotStateControl> claw = Find<EnemyClawBotStateControl>(master);
    std::vector<engine::Ref<BombBotStateControl>> bombs = FindAll<BombBotStateControl>(master);
    std::vector<engine::Ref<BombBotDirtyStateControl>> dirty = FindAll<BombBotDirtyStateControl>(master);
    ASSERT_EQ(mortars.size(), 2u);
    ASSERT_TRUE(spider && claw && bombs.size() == 1 && dirty.size() == 1);
    EXPECT_TRUE(mortars[0]->doesShieldAtTurnStart || mortars[1]->doesShieldAtTurnStart)
        << "one of them shields";
    int shells = 0, countdowns = 0;
    for (const auto& bomb : {bombs[0].get(), static_cast<BombBotStateControl*>(dirty[0].get())})
        bomb->countDownEvents.Add([&countdowns](BombBotStateControl*, int) { ++countdowns; });
    auto fired = [&] {
        shells = 0;
        for (const auto& m : mortars) shells += m ? m->shotsFired() : 0;
        return shells;
    };
    auto armed = [](const auto& bomb) { return !bomb || bomb->isInExplodeMode() || !bomb->IsAlive(); };
    auto done = [&] {
        return fired() > 0 && spider && spider->repairsDone() + spider->drainShotsFired() > 0 && claw &&
               claw->spinsDone() > 0 && armed(bombs[0]) && armed(dirty[0]);
    };
    // The heroes hold the door side by side, so the claw bot can stand beside both and the bombs walk up.
    const std::string journal =
        Play(master, done, [](LevelZeroDriver&, PlayerStateControl*) { return false; });
    EXPECT_GT(fired(), 0) << journal;
    EXPECT_GT(spider ? spider->repairsDone() + spider->drainShotsFired() : 0, 0) << journal;
    EXPECT_GT(claw ? claw->spinsDone() : 0, 0) << journal;
    EXPECT_GE(countdowns, 2) << journal;
    // The HUD shows each count over its bot.
    bool shown = false;
    for (UICharacterCountDown* counter :
         engine::World::Current().FindObjectsOfType<UICharacterCountDown>(true))
        shown = shown || (counter->text && !counter->text->text.empty());
    EXPECT_TRUE(shown) << "a countdown number over a bomb bot";
}

TEST_F(EnemyKindsPlaythroughTest, InTheLabTheFreakDrainsOrScreamsAndTheElevatedHumanUsesItsPowers) {
    MasterControl* master = Start("Lab", "Lab01");
    ASSERT_TRUE(master) << "the lab never started";
    engine::Ref<EnemyFloatyFreakControl> freak = Find<EnemyFloatyFreakControl>(master);
    engine::Ref<EnemyElevatedHumanStateControl> elevated = Find<EnemyElevatedHumanStateControl>(master);
    ASSERT_TRUE(freak && elevated);
    auto freakSpecials = [&] {
        return freak ? freak->lifeDrains() + freak->actionDrains() + freak->screams() + freak->teleports()
                     : 0;
    };
    auto elevatedSpecials = [&] {
        return elevated ? elevated->zerididAttacks() + elevated->blindAttacks() + elevated->teleports() : 0;
    };
    auto done = [&] { return freakSpecials() > 0 && elevatedSpecials() > 0; };
    const std::string journal =
        Play(master, done, [](LevelZeroDriver&, PlayerStateControl*) { return false; });
    EXPECT_GT(freakSpecials(), 0) << journal;
    EXPECT_GT(elevatedSpecials(), 0) << journal;
}

TEST_F(EnemyKindsPlaythroughTest, InTheClinicEveryKindTakesItsTurnAndBothGunnersFire) {
    MasterControl* master = Start("Puzzle", "Clinic01");
    ASSERT_TRUE(master) << "the clinic never started";
    engine::Ref<KurtzOrderlyStateControl> orderly = Find<KurtzOrderlyStateControl>(master);
    engine::Ref<EnemyTestDummyControl> dummy = Find<EnemyTestDummyControl>(master);
    std::vector<engine::Ref<ZozeziRangedStateControl>> gunners = FindAll<ZozeziRangedStateControl>(master);
    engine::Ref<ZozeziRangedAdvancedStateControl> hunter = Find<ZozeziRangedAdvancedStateControl>(master);
    engine::Ref<EnemyZozeziToxControl> tox = Find<EnemyZozeziToxControl>(master);
    ASSERT_TRUE(orderly && dummy && gunners.size() == 1 && hunter && tox);
    std::map<CharacterStateControl*, int> turns;
    for (CharacterStateControl* c :
         {static_cast<CharacterStateControl*>(orderly.get()),
          static_cast<CharacterStateControl*>(dummy.get()),
          static_cast<CharacterStateControl*>(gunners[0].get()),
          static_cast<CharacterStateControl*>(hunter.get()), static_cast<CharacterStateControl*>(tox.get())})
        c->turnCompleteEvents.Add([&turns](CharacterStateControl* who) { ++turns[who]; });
    auto took = [&](const auto& kind) { return !kind || !kind->IsAlive() || turns[kind.get()] > 0; };
    auto fired = [](const auto& gunner) { return gunner && gunner->shotsFired() > 0; };
    auto done = [&] {
        return took(orderly) && took(dummy) && took(tox) && fired(gunners[0]) && fired(hunter) &&
               took(gunners[0]) && took(hunter) && hunter && hunter->isHunting;
    };
    // The heroes hold their ground and shoot the hunter once it comes within reach, which sets it hunting.
    const std::string journal = Play(master, done, [&](LevelZeroDriver& driver, PlayerStateControl*) {
        if (!hunter || !hunter->IsAlive() || hunter->isHunting ||
            !hunter->characterFieldElement->IsShowingTargetIndicator())
            return false;
        driver.journal.push_back("shoot the hunter");
        driver.Click(hunter->characterFieldElement.get());
        return true;
    });
    EXPECT_TRUE(done()) << journal;
    EXPECT_GT(turns[dummy.get()], 0) << "the dummy's turn ends at once, but it comes";
    EXPECT_GT(gunners[0] ? gunners[0]->shotsFired() : 0, 0) << journal;
    EXPECT_GT(hunter ? hunter->shotsFired() : 0, 0) << journal;
}

}  // namespace
