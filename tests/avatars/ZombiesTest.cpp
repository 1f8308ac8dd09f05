// The zombie avatars: a plain hit dissolves the body, an explosion or a laser kills the ordinary way; the
// bomber flinches with "DamageWarning" while warning and not stunned; the slicer's rage tints the screen
// "5a2727" over 1 s, brings out its claws and makes it attack with its second attack sound; a repeated stun
// starts one blend.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/Zombies.h"
#include "characters/PersistentStateControl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "scene/FlashFXControlHI.h"
#include "scene/effects/ZombieDeathFX.h"

namespace avatar_test {
namespace {

using namespace game;

// Loads zombies from their control templates and checks how each reacts to death, to a hit, and to
// rage or stun. FromTemplate wires logic, persistent effects and avatar together in the order they
// depend on each other, and the tests then call the avatar directly. Sounds are checked through
// the recording audio device, whose list of starts StartsOf searches. Loops that make several
// zombies destroy each one before making the next.
class ZombiesTest : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        engine::EnsureMediaSystems(world());
    }
    template <typename Avatar>
    Avatar* FromTemplate(const std::string& control) {
        auto* logic = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/EnemyControl/" + control))
                          ->GetComponent<EnemyStateControl>();
        EXPECT_NE(logic, nullptr) << control;
        if (!logic) return nullptr;
        // Health is filled before the avatar is made, so the zombie starts alive.
        logic->currHealth = logic->maxHealth;
        auto* effects = logic->GetComponent<PersistentStateControl>();
        // The effects component is optional; where there is one, it is initialised and linked by
        // hand before the character is created. The bomber's stun goes through this link.
        if (effects) {
            effects->Init(logic);
            logic->persistentStateControl = effects;
        }
        logic->CreateCharacter();
        auto* avatar = dynamic_cast<Avatar*>(logic->characterModelRef.get());
        EXPECT_NE(avatar, nullptr) << control;
        if (avatar) avatar->Init(logic);
        return avatar;
    }
    int StartsOf(const std::string& clip) {
        // The cast holds only while the world's audio device is the recording one.
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        int n = 0;
        // Counts starts since recording began, so a caller compares with an earlier count and does
        // not expect an absolute number.
        for (const auto& r : device.records())
            if (r.kind == engine::RecordingAudioDevice::Record::Kind::Start && r.clip == clip) ++n;
        return n;
    }
};

TEST_F(ZombiesTest, APlainHitDissolvesTheBodyAndAnExplosionOrALaserKillsTheOrdinaryWay) {
    struct Case {
        SpecialDeathType death;
        bool dissolves;
    } cases[] = {{SpecialDeathType::None, true},
                 {SpecialDeathType::Explosive, false},
                 {SpecialDeathType::Laser, false}};
    // Four kinds times three deaths make twelve zombies, each with a death of its own, as a killed
    // one cannot be used again.
    for (const char* control : {"EnemyZombieMeleeControl", "EnemyZombieRangedControl",
                                "EnemyZombieBombControl", "EnemyZombieSlicerControl"}) {
        for (const Case& c : cases) {
            // A new capture for each pass, so an error counted below belongs to this zombie's
            // set-up.
            engine::LogCapture log;
            ZombieRoot* zombie = FromTemplate<ZombieRoot>(control);
            ASSERT_NE(zombie, nullptr);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << control;
            ASSERT_TRUE(zombie->deathFXControl) << control;
            Step(2);
            zombie->Killed(engine::Vec3(3, 0, 0), c.death);
            EXPECT_EQ(zombie->dissolved(), c.dissolves) << control << " " << static_cast<int>(c.death);
            if (c.dissolves) {
                EXPECT_TRUE(zombie->gameObject()->activeSelf()) << "it stays while its body dissolves";
                EXPECT_NEAR(SecondsUntil([&] { return zombie->deathFXControl->dissolveProgress() >= 1.0f; }),
                            0.6f, kFrame * 2);
                // The body is switched off shortly after the dissolve completes, not in the same
                // frame.
                Step(2);
                EXPECT_FALSE(zombie->gameObject()->activeSelf()) << control;
            } else {
                // Exactly zero: an ordinary death does not even begin the dissolve.
                EXPECT_EQ(zombie->deathFXControl->dissolveProgress(), 0.0f) << control;
            }
            // Logic and avatar are separate objects and both have to go. The logic is reached
            // through the avatar, so it is destroyed first.
            engine::Destroy(zombie->characterStateControl->gameObject());
            engine::Destroy(zombie->gameObject());
            Step(1);
        }
    }
}

TEST_F(ZombiesTest, TheBomberFlinchesWithItsWarningPoseOnlyWhileWarningAndNotStunned) {
    struct Case {
        bool warning, stunned;
        const char* reaction;
    } cases[] = {{false, false, "Damage"}, {true, false, "DamageWarning"}, {true, true, "Damage"}};
    // The third case has both conditions on and shows that the stun wins: the plain flinch plays
    // in spite of the warning.
    for (const Case& c : cases) {
        ZombieBomb* bomb = FromTemplate<ZombieBomb>("EnemyZombieBombControl");
        ASSERT_NE(bomb, nullptr);
        auto* logic = static_cast<ZombieBombStateControl*>(bomb->characterStateControl.get());
        logic->state = CharacterStateControl::State::WaitingForTurn;
        logic->setShowingExplodeWarning(c.warning);
        if (c.stunned) {
            // Asserted, because without a stun in place the third case would be the same as the
            // second.
            ASSERT_TRUE(
                logic->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, 2, false));
        }
        // The flinch is played to its end before the state it chose is read.
        RunToEnd(bomb->Damaged(engine::Vec3(2, 0, 0), true), logic);
        EXPECT_EQ(bomb->lastDamageState(), c.reaction) << c.warning << c.stunned;
        engine::Destroy(logic->gameObject());
        engine::Destroy(bomb->gameObject());
        Step(1);
    }
}

TEST_F(ZombiesTest, TheSlicersRageTintsTheScreenBringsOutItsClawsAndSwitchesItsAttackSound) {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
    // The slicer is never handed this control, yet its rage drives it, so it has to be in the
    // scene before Rage runs.
    FlashFXControl* flash = camera->AddComponent<FlashFXControlHI>();
    ZombieSlicer* slicer = FromTemplate<ZombieSlicer>("EnemyZombieSlicerControl");
    ASSERT_NE(slicer, nullptr);
    ASSERT_EQ(slicer->claws.size(), 2u);
    slicer->Docile();
    for (const auto& claw : slicer->claws) EXPECT_FALSE(claw->activeSelf());

    // Counted beforehand, so that only the start caused by the attack makes the difference.
    const int calm = StartsOf("Sounds/SFX/Growl");
    slicer->AttackInit(nullptr);
    EXPECT_EQ(StartsOf("Sounds/SFX/Growl"), calm + 1) << "a docile slicer attacks with its plain sound";

    bool raged = false;
    // The lambda is a temporary that is gone after this statement while its coroutine runs on.
    // Captures would be lost with it, so slicer and flag are passed as parameters, which live in
    // the coroutine's frame.
    slicer->StartRoutine([](ZombieSlicer* s, bool* done) -> engine::Routine {
        co_await s->Rage();
        *done = true;
    }(slicer, &raged));
    Step(64);
    // Hex pairs become fractions of 255: 5a is 90 and 27 is 39, for green and blue alike.
    const engine::Color red = ZombieSlicer::ColorFromHex("5a2727");
    EXPECT_NEAR(red.r, 90.0f / 255.0f, 1e-6);
    EXPECT_NEAR(red.g, 39.0f / 255.0f, 1e-6);
    EXPECT_NEAR(flash->currentColor().r, red.r, 0.02f) << "the tint reaches its colour in 1 s";
    EXPECT_NEAR(flash->currentColor().b, red.b, 0.02f);
    EXPECT_TRUE(flash->lockedByCustomFX);
    EXPECT_TRUE(slicer->isRage());
    // One second has already been stepped, so three of the four remain: 1.9 + 0.1 + 2 = 4.
    EXPECT_NEAR(SecondsUntil([&] { return raged; }), 3.0f, 0.1f) << "1.9 s, 0.1 s and 2 s in all";
    for (const auto& claw : slicer->claws) EXPECT_TRUE(claw->activeSelf());

    // Another clip than the docile attack's, since the rage has changed which sound AttackInit
    // plays.
    const int slashes = StartsOf("Sounds/SFX/Swish");
    slicer->AttackInit(nullptr);
    EXPECT_EQ(StartsOf("Sounds/SFX/Swish"), slashes + 1);

    slicer->Stunned(true);
    // Repeated on purpose: the second call finds the blend already started and must not start it
    // over.
    slicer->Stunned(true);
    EXPECT_EQ(slicer->stunRampsStarted(), 1);
    // The blend reaches full strength in 0.3 s, measured from the first of the two calls.
    EXPECT_NEAR(SecondsUntil([&] { return slicer->stunBlend() >= 1.0f; }), 0.3f, kFrame * 2);
}

}  // namespace
}  // namespace avatar_test
