// A laser kill in a whole headless level from the scene "Puzzle": Wolf's EMP round (a beam) overkills a
// wounded raider, and the scene's laser-death effect takes the body: shot, burn and skeleton effects, the
// world darkened for two seconds around the bystanders, the body gone 0.2 + 0.5 s after the shot, and no
// body left standing on the board.
#include <gtest/gtest.h>

#include <memory>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/EnvironmentControl.h"
#include "level/MasterControl.h"
#include "scene/ExplodeLaserController.h"
#include "scene/FlashFXControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Plays one shot from hero to raider and then watches the scene's effects frame by frame. SetUp
// builds the level harness over the fixture's world and fixes the random seed. The test takes its
// characters from the turn list by position and counts effect activations through event hooks.
// Time is counted in steps of 1/64 second, so frame limits are written as multiples of 64.
class LaserDeathPlaythroughTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        engine::Localization::SetLanguage("English");
        engine::Random::Seed(31);
    }
    void TearDown() override {
        // The world goes first, while the harness that set up its level still exists.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(LaserDeathPlaythroughTest, AnEmpRoundOverkillBurnsTheRaiderAwayUnderADarkenedWorld) {
    // Three rows of six tiles; the numbers after each prefab are column and row. Wolf at column 0
    // and the first raider at column 3 share row 1, and the bystander stands beside that raider in
    // row 2.
    MasterControl* master =
        harness->LoadPuzzle("......\n......\n......\n", {{"Prefabs/PlayerControl/WolfPlayerControl", 0, 1},
                                                         {"Prefabs/EnemyControl/EnemyZozeziControl", 3, 1},
                                                         {"Prefabs/EnemyControl/EnemyZozeziControl", 3, 2}});
    ASSERT_TRUE(master);
    // No display time is left to the start card, so the wait below reaches Wolf's turn without a
    // click.
    master->uiTransitionGameBegins->displaySeconds = 0;
    ASSERT_TRUE(
        StepUntil([] { return testing_support::LevelZeroDriver::WaitingPlayer() != nullptr; }, 64 * 60));
    auto* wolf = dynamic_cast<PlayerStateControl*>(master->characterTurnList[0].get());
    auto* raider = dynamic_cast<EnemyStateControl*>(master->characterTurnList[1].get());
    auto* bystander = dynamic_cast<EnemyStateControl*>(master->characterTurnList[2].get());
    ASSERT_TRUE(wolf && raider && bystander);
    // The race matters later: the single skeleton activation is expected because this raider is an
    // outsider.
    ASSERT_EQ(raider->characterRace, CharacterRace::OUTSIDER);

    auto* environment = dynamic_cast<EnvironmentControl*>(EnvironmentEffects::instance());
    ASSERT_TRUE(environment && environment->explodeLaserController)
        << "the Puzzle scene holds the laser death";
    ExplodeLaserController* laser = environment->explodeLaserController.get();
    int skeletons = 0, burns = 0;
    // Both hooks are in place before the shot, so the counts start from zero and miss no
    // activation.
    laser->skeletonFX->activateEvents.Add([&] { ++skeletons; });
    laser->burnFX->activateEvents.Add([&] { ++burns; });

    // A wounded raider takes a round worth far more than it has left: an overkill by a beam.
    raider->currHealth = 4;
    engine::SceneObject* round =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Projectiles/EmpRound"));
    round->SetActive(true);
    auto* shot = round->GetComponent<Projectile>();
    ASSERT_TRUE(shot);
    auto* body = dynamic_cast<Character*>(raider->characterModelRef.get());
    ASSERT_TRUE(body);
    // The loop below runs until the body is destroyed or switched off, so it is watched through a
    // Ref, which can be tested after the object has gone.
    engine::Ref<Character> bodyRef(body);
    // The shot starts one unit above Wolf's position and carries 20 damage against 4 health, 16
    // more than the kill needs.
    shot->Activate(wolf->characterModelRef->transform().position() + engine::Vec3{0, 1, 0}, wolf, raider, 20,
                   "", 0.0f, 0);
    // The first burn activation is also the moment from which the frames below are counted.
    ASSERT_TRUE(StepUntil([&] { return burns > 0; }, 64 * 3)) << "the beam never burnt the raider";
    EXPECT_EQ(laser->lastTarget(), raider);
    FlashFXControl* tint = FlashFXControl::instance();
    ASSERT_TRUE(tint);
    EXPECT_TRUE(tint->effectShown()) << "the world darkens";
    EXPECT_EQ(tint->colorBehaviour(), FlashFXControl::ColorBehaviour::Multiply);
    EXPECT_TRUE(bodyRef->gameObject()->activeSelf());

    int frames = 0;
    // Either ending counts, destroyed or switched off. The expected 0.7 s is 44.8 frames, and the
    // tolerance of three frames accepts 42 to 47; the limit of 128 only stops a body that never
    // goes.
    while (bodyRef && bodyRef->gameObject()->activeSelf() && frames < 64 * 2) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 64.0f, 0.7f, 3.0f / 64) << "gone after the burn's delay and its run";
    EXPECT_EQ(skeletons, 1) << "an outsider's skeleton shows through";
    // About 0.7 s of the two seconds have passed here, so the tint must outlast the body.
    EXPECT_TRUE(tint->effectShown()) << "while the two-second darkening still fades";
    EXPECT_NE(bystander->characterModelRef->gameObject()->layer, engine::Layers::NameToLayer("FlashFXLit"))
        << "the bystander is given back its layer";
    // The result is left unused because the next line checks the same condition.
    StepUntil([&] { return !tint->effectShown(); }, 64 * 3);
    EXPECT_FALSE(tint->effectShown());
}

}  // namespace
