// The avatar gallery scene plays every presentation of the engine avatar, the generator and the named
// enemies in turn, each step showing what it names, and comes round to the start again without an error;
// each figure it shows has every animation state its presentations play.
#include "avatars/AvatarGallery.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "avatars/EngineAvatar.h"
#include "avatars/Kurtz.h"
#include "avatars/Malady.h"
#include "avatars/MalwareSpike.h"
#include "avatars/Zero.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRenderKinds.h"
#include "engine/anim/Animator.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "scene/FlashFXControl.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class AvatarGalleryTest : public testing_support::WorldFixture {};

TEST_F(AvatarGalleryTest, EveryStepShowsWhatItNamesAndTheProgrammeComesRound) {
    // The captions are compared with localized texts at the end, so the terms have to be loaded;
    // terms that are already there are kept.
    if (!engine::Localization::HasTerm("Combat/AnomalyDetected"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    // Capturing starts before the scene loads, so errors from loading count too.
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("AvatarGallery"));
    Step();
    auto* gallery = engine::World::Current().FindObjectOfType<AvatarGallery>();
    ASSERT_TRUE(gallery);
    for (Character* figure : std::vector<Character*>{
             gallery->engineAvatar.get(), gallery->generator.get(), gallery->kurtz.get(),
             gallery->orderly.get(), gallery->malady.get(), gallery->malwareSpike.get(), gallery->zero.get(),
             gallery->servitor.get(), gallery->madDog.get(), gallery->hero.get()}) {
        ASSERT_TRUE(figure);
        EXPECT_TRUE(gallery->LogicOf(figure)) << figure->gameObject()->name << " has a logic half";
    }
    EXPECT_EQ(gallery->step(), AvatarGallery::EngineSpawn);

    // The isExpanded test below needs the concrete kind; a different weapon render on the orderly
    // makes the cast null and stops the test.
    auto* stick = dynamic_cast<WeaponRenderNightStick*>(
        gallery->LogicOf(gallery->orderly.get())->weapon->weaponRender.get());
    ASSERT_TRUE(stick);
    // One test per step, at the index of the step's number, so the order has to follow the
    // gallery's own. Each reads a sign in the scene that belongs to the step, such as an activated
    // trigger or an animator state.
    const std::vector<std::function<bool()>> shows = {
        [&] { return FlashFXControl::instance() && FlashFXControl::instance()->lockedByCustomFX; },
        [&] { return gallery->engineAvatar->weaponTriggerLarge->isActivated; },
        [&] { return gallery->generator->damageFXHeavy->isActivated; },
        [&] { return gallery->kurtz->healFX->isActivated; },
        [&] { return gallery->kurtz->animator->GetCurrentAnimatorStateInfo(0).IsName("TurnBegins"); },
        [&] { return !gallery->kurtz->gameObject()->activeSelf(); },
        [&] { return stick->isExpanded; },
        [&] { return gallery->malady->shieldFXIdle->isActivated; },
        [&] { return gallery->malwareSpike->hitCharacterTriggerPool->triggerList.size() >= 2; },
        [&] { return gallery->zero->absorbEnergyLine->enabled(); },
        [&] { return gallery->servitor->laserEyes->isActivated; },
        [&] { return gallery->madDog->animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"); },
    };
    // A step added to the gallery without a test here stops the run, before the loops index past
    // the end of shows.
    ASSERT_EQ(shows.size(), static_cast<size_t>(AvatarGallery::kSteps));
    std::vector<bool> seen(shows.size(), false);
    std::vector<std::string> captions(shows.size());
    int visited = 0;
    int last = gallery->step();
    // A bound of 12800 frames, so a gallery that stops advancing fails the checks below and does
    // not hang.
    for (int frame = 0; frame < 64 * 200; ++frame) {
        const int now = gallery->step();
        if (now != last) {
            // Back at the first step the round is complete; this change is not counted, which is
            // why 12 steps give 11 visits.
            if (now == AvatarGallery::EngineSpawn) break;
            ++visited;
            last = now;
            // Kurtz is the figure to look at because one of the steps switches him off; he has to
            // be back in the frame the next step begins.
            EXPECT_TRUE(gallery->kurtz->gameObject()->activeSelf())
                << "each step starts with every figure back";
        }
        if (now >= 0 && now < AvatarGallery::kSteps) {
            // A sign may show for a few frames only, so one sighting during the step is enough and
            // is remembered.
            seen[now] = seen[now] || shows[now]();
            // Overwritten each frame, so the text checked later is the last one the step showed.
            captions[now] = gallery->caption->text();
        }
        Step();
    }
    EXPECT_EQ(visited, AvatarGallery::kSteps - 1) << "every step in turn, then round again";
    for (int s = 0; s < AvatarGallery::kSteps; ++s) {
        EXPECT_TRUE(seen[s]) << "step " << s << " shows what it names";
        EXPECT_EQ(captions[s], engine::Localization::Get(AvatarGallery::CaptionTerm(s)));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Looks the states up without playing them, so a missing one is named directly with its figure and
// not only seen as a step that shows nothing.
TEST_F(AvatarGalleryTest, EveryFigureHasTheStatesItsPresentationsPlay) {
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("AvatarGallery"));
    Step();
    auto* gallery = engine::World::Current().FindObjectOfType<AvatarGallery>();
    ASSERT_TRUE(gallery);
    // The names are per figure and not interchangeable: zero is asked for Damage, the engine
    // avatar for Damaged.
    struct Case {
        Character* figure;
        std::vector<const char*> states;
    } const cases[] = {
        {gallery->engineAvatar.get(), {"Idle", "Spawn", "Damaged"}},
        {gallery->kurtz.get(),
         {"LethalInjection", "Death", "DeathComplete", "TurnBegins", "TurnInPlaceLeft", "TurnInPlaceRight",
          "Idle"}},
        {gallery->orderly.get(), {"TurnBegins", "TurnBeginsBaton", "TurnComplete"}},
        {gallery->malady.get(), {"TurnInPlaceLeft", "TurnInPlaceRight"}},
        {gallery->malwareSpike.get(), {"MalwareSpikeTargeting", "MalwareSpikeAttack", "Damaged"}},
        {gallery->zero.get(), {"ZeroChargeStart", "ZeroChargeComplete", "Damage"}},
        {gallery->servitor.get(), {"LaserEyes"}},
        {gallery->madDog.get(), {"TurnBegins", "Attack"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.figure && c.figure->animator);
        for (const char* state : c.states)
            EXPECT_TRUE(c.figure->animator->HasState(0, state))
                << c.figure->gameObject()->name << ": " << state;
    }
    EXPECT_TRUE(gallery->kurtz->useRootMotion && gallery->malady->useRootMotion)
        << "their turns in place come from the turn states' root motion";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
