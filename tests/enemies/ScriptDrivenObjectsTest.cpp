// The board objects that wait for the level's script: the power core (dormant, one shared health bar,
// destroyed by any landing hit once released), the train controls (dormant until made vulnerable) and the
// justice engine's generator (no blow harms it; the listener hears of each).
#include <gtest/gtest.h>

#include "avatars/Character.h"
#include "board/FloorPiece.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "enemies/PowerCoreStateControl.h"
#include "enemies/TerrainObjectBoard.h"
#include "enemies/TrainControlsStateControl.h"
#include "engine/core/Log.h"
#include "scripting/LevelActivityJusticeTerminalAttacked.h"

namespace enemy_tests {
namespace {

// Adds two things to the base fixture: a second set-up pass over the finished board, and a blow
// that counts the damage events it raises, so a test can tell a refused hit from one that landed.
class ScriptDrivenObjectsTest : public TerrainObjectBoard {
protected:
    // The objects set up as the turn loop does once the board is complete.
    void Build(const std::string& text) {
        // The qualified call draws the board, makes the turn loop and steps one frame, so the
        // objects exist before their second set-up. Unqualified, it would call this method again
        // without end.
        TerrainObjectBoard::Build(text);
        // A copy is walked, so an InitAfterGrid that changed the loop's own list could not upset
        // the iteration.
        std::vector<engine::Ref<CharacterStateControl>> list = loop->characterTurnList;
        for (const auto& c : list)
            if (c) c->InitAfterGrid();
    }
    // A hit of `amount`, waited for; returns how many damage events the victim raised.
    int Hit(CharacterStateControl* victim, int amount, engine::Component* source = nullptr) {
        int events = 0;
        // The handler writes to a local of this method, so it must be removed before the return; a
        // later blow would otherwise write to a dead variable.
        const engine::HandlerId id = victim->receiveDamageEvents.Add(
            [&events](CharacterStateControl*, engine::Component*, int) { ++events; });
        DamageOptions options;
        // Without the adjustment for difficulty the amount lands as given, so 5 dealt to the
        // released controls takes 20 to exactly 15.
        options.ignoreDifficultyAdjustment = true;
        RunToEnd(victim->ReceiveDamage(source, engine::Vec3{}, amount, options), victim);
        victim->receiveDamageEvents.Remove(id);
        return events;
    }
};

TEST_F(ScriptDrivenObjectsTest, DormantCoresAndControlsTakeNoDamageShowNothingAndAreNoFoeUntilReleased) {
    // The first text line is the upper row: C lands on column 0, row 1 and K on column 2, row 1,
    // with the hero below on row 0.
    Build("C.K\n...");
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 0);
    auto* core = ObjectAt<PowerCoreStateControl>(0, 1);
    auto* controls = ObjectAt<TrainControlsStateControl>(2, 1);
    ASSERT_TRUE(core && controls);
    EXPECT_EQ(core->currHealth, 1) << "the template's health gives way to a single point";
    EXPECT_TRUE(core->disableUIInfoMessages);
    EXPECT_TRUE(controls->disableUIInfoMessages);
    EXPECT_FALSE(Tile(2, 1)->allowCollectibleSpawn);
    EXPECT_FALSE(hero->IsHostile(core));
    EXPECT_FALSE(hero->IsHostile(controls));

    // No event as well as no loss of health: a dormant object turns the blow away before it
    // reports damage.
    EXPECT_EQ(Hit(core, 5), 0);
    EXPECT_EQ(Hit(controls, 5), 0);
    EXPECT_EQ(core->currHealth, 1);
    EXPECT_EQ(controls->currHealth, 20);

    // The dormant checks have to come before this call. The same blow of 5 that raised no event
    // now raises one.
    controls->SetVulnerable();
    EXPECT_TRUE(controls->GetVulnerable());
    EXPECT_TRUE(controls->isPowerTarget);
    EXPECT_FALSE(controls->disableUIInfoMessages);
    EXPECT_TRUE(hero->IsHostile(controls));
    EXPECT_EQ(Hit(controls, 5), 1);
    EXPECT_EQ(controls->currHealth, 15);

    core->SetAsHostile();
    EXPECT_TRUE(hero->IsHostile(core));
    EXPECT_FALSE(core->IsHostile(controls)) << "hostile to player characters only";
    Hit(core, 1);
    EXPECT_FALSE(core->IsAlive()) << "a released core dies to one point of damage";
}

TEST_F(ScriptDrivenObjectsTest, OnlyTheFirstCoreSetUpCarriesTheSharedHealthBar) {
    Build("CC");
    auto* first = ObjectAt<PowerCoreStateControl>(0, 0);
    auto* second = ObjectAt<PowerCoreStateControl>(1, 0);
    ASSERT_TRUE(first && second);
    // Build sets the objects up in turn-list order, so the bar's owner is the core at the front of
    // the list. This pins down which of the two that is.
    ASSERT_EQ(loop->characterTurnList.front().get(), first);
    EXPECT_TRUE(first->showHealthBar);
    EXPECT_FALSE(second->showHealthBar);
    auto* avatar = dynamic_cast<Character*>(first->characterModelRef.get());
    ASSERT_TRUE(avatar && avatar->uiHealthBarPosition);
    const engine::Vec3 anchor = avatar->uiHealthBarPosition->transform().position();
    EXPECT_NEAR(engine::Vec3::Distance(anchor, PowerCoreStateControl::kHealthBarAnchor), 0.0f, 1e-4f)
        << "the shared bar hangs over the room";
    // The item marker under a core stays hidden until 4 s after its release.
    first->SetAsHostile();
    ASSERT_TRUE(Tile(0, 0)->floorPieceRef);
    EXPECT_TRUE(Tile(0, 0)->floorPieceRef->hideItemOnMeIndicator());
    // Sixty-four frames make a second. After three seconds the marker is still hidden; two more
    // make five, past the four-second mark.
    Step(64 * 3);
    EXPECT_TRUE(Tile(0, 0)->floorPieceRef->hideItemOnMeIndicator());
    Step(64 * 2);
    EXPECT_FALSE(Tile(0, 0)->floorPieceRef->hideItemOnMeIndicator());
}

TEST_F(ScriptDrivenObjectsTest, TheGeneratorLosesNothingWaitsASecondAndTellsTheListenerOfWeaponBlowsOnly) {
    Build("J.\n..");
    auto* generator = ObjectAt<JusticeEngineGeneratorStateControl>(0, 1);
    ASSERT_TRUE(generator);
    auto* listener =
        engine::SceneObject::Create("Listener")->AddComponent<LevelActivityJusticeTerminalAttacked>();
    generator->justiceAttackedActivity = listener;
    PlayerStateControl* rose = PlacePlayer("Rose", 1, 0);
    // The type of the weapon's owner picks the listener's flag: Rose sets doActivateRose and
    // leaves doActivatePrime alone.
    rose->playerType = PlayerType::Rose;
    auto* weapon = rose->gameObject()->AddComponent<WeaponMelee>();
    weapon->Init(rose);
    EXPECT_TRUE(rose->IsHostile(generator)) << "the heroes may strike it, to no effect";

    // Read once before both blows, so the later comparison covers 100 points of damage in all.
    const int before = generator->currHealth;
    DamageOptions options;
    // Started by hand and not through RunToEnd, so the test can look at the blow while it is still
    // running.
    engine::RoutineHandle hit =
        generator->StartRoutine(generator->ReceiveDamage(rose, engine::Vec3{}, 50, options));
    EXPECT_FALSE(listener->doActivateRose) << "a character is no weapon";
    // Sixty frames are about 0.94 s, just short of the second; the eight that follow bring it to
    // about 1.06 s, just past it.
    Step(60);
    EXPECT_TRUE(hit.IsRunning()) << "a blow on it takes a second";
    Step(8);
    EXPECT_FALSE(hit.IsRunning());
    RunToEnd(generator->ReceiveDamage(weapon, engine::Vec3{}, 50, options), generator);
    EXPECT_EQ(generator->currHealth, before);
    EXPECT_TRUE(generator->IsAlive());
    EXPECT_TRUE(listener->doActivateRose);
    EXPECT_FALSE(listener->doActivatePrime);
}

}  // namespace
}  // namespace enemy_tests
