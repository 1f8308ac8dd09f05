// Tests of the avatar's combat presentation: the low-health effect, deaths and removal, victory poses and
// the end of an attack.
#include "AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "board/triggers/Target.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "level/EnvironmentControl.h"
#include "scene/ExplodeLaserController.h"

using avatar_test::AvatarFixture;
using avatar_test::ControllerOptions;
using avatar_test::MakeController;
using engine::Vec3;
using game::Character;
using game::Enemy;
using game::SpecialDeathType;

// An effect that stays on until it is switched off, as the low-health glow does.
class HeldTestTarget : public game::Target {
public:
    bool requiresExplicitDeactivate() const override { return true; }
};
VQZ_COMPONENT(HeldTestTarget, game::Target) {}

// Adds a low-health effect with an activation counter to the common fixture; the remaining tests
// use the avatars as MakeAvatar builds them.
class CharacterCombat : public AvatarFixture {
protected:
    game::TriggerStandard* AddDamageFX(Character* avatar, int& activations) {
        engine::SceneObject* fx = engine::SceneObject::Create("DamageFX", avatar->gameObject());
        fx->AddComponent<HeldTestTarget>();
        auto* trigger = fx->AddComponent<game::TriggerStandard>();
        // The lambda keeps a reference to the caller's counter, so that variable has to live for
        // as long as the trigger can still fire.
        trigger->activateEvents.Add([&activations] { ++activations; });
        avatar->damageFX = trigger;
        return trigger;
    }
};

TEST_F(CharacterCombat, LowHealthEffectComesOnBelowThirtyPercentAndGoesAtThirty) {
    // A maximum of 100 lets the health values in the table be read directly as percentages. No
    // controller is needed, as the effect does not depend on animation.
    Enemy* avatar = MakeAvatar<Enemy>(nullptr, "Hurt", 100);
    int activations = 0;
    game::TriggerStandard* fx = AddDamageFX(avatar, activations);
    // The rows run in order on one avatar and share its counter. Going from 29 to 10 keeps the
    // effect on without a second activation; 30 switches it off, so the limit itself counts as
    // healthy; 0 then activates it for the second time.
    struct Case {
        int health;
        bool on;
        int activationsSoFar;
    } cases[] = {{40, false, 0}, {29, true, 1}, {10, true, 1}, {30, false, 1}, {0, true, 2}};
    for (const Case& c : cases) {
        avatar->characterStateControl->currHealth = c.health;
        avatar->CheckDamageFX();
        Step(2);
        EXPECT_EQ(fx->isActivated, c.on) << c.health << " HP";
        EXPECT_EQ(activations, c.activationsSoFar) << c.health << " HP";
    }
}

TEST_F(CharacterCombat, AnimatedDeathTurnsToTheKillerAndIsRemovedAfterFourSecondsWithAShortShrink) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    engine::SceneObject* body = engine::SceneObject::Create("Body", avatar->gameObject());
    avatar->scaleNode = body;
    avatar->m_Collider = avatar->gameObject()->AddComponent<engine::BoxCollider>();
    // MakeAvatar has already called Init, but before the scale node and the collider were there.
    // The second call lets the avatar set itself up with both in place.
    avatar->Init(avatar->characterStateControl.get());
    // Stops the test if the death clip was not found, because the timings below are those of an
    // animated death.
    ASSERT_EQ(avatar->deathStates, std::vector<std::string>{"FallDeath"});
    int killedEvents = 0;
    avatar->characterKilledEvents.Add([&] { ++killedEvents; });

    // The killer is placed five units up to show that height is dropped from the look direction:
    // (3, 5, 0) becomes (3, 0, 0). The checks that follow run before any Step, so Killed has to do
    // all of this within the call.
    avatar->Killed({3, 5, 0}, SpecialDeathType::None);
    EXPECT_EQ(killedEvents, 1);
    EXPECT_FALSE(avatar->m_Collider->enabled());
    EXPECT_FALSE(avatar->useRootMotion);
    EXPECT_EQ(avatar->currentLookDirection, (Vec3{3, 0, 0}));  // at the avatar's own height
    Step(8);
    EXPECT_EQ(BaseState(avatar), "FallDeath");

    // Eight frames have already passed since the death, so they are added to the count to measure
    // from the call to Killed.
    float shrinkStart =
        SecondsUntil([&] { return body->transform().localScale().x < 1.0f; }, 6.0f) + 8 * kFrame;
    EXPECT_NEAR(shrinkStart, 4.0f, 1.5f * kFrame);
    // The avatar has to be still active when the shrink begins. It is switched off about 0.2 s
    // later, which makes some 4.2 s from death to removal.
    EXPECT_TRUE(avatar->gameObject()->activeSelf());
    float shrinking = SecondsUntil([&] { return !avatar->gameObject()->activeSelf(); }, 1.0f);
    EXPECT_NEAR(shrinking, 0.2f, 1.5f * kFrame);
    // The shrink stops at 0.0001 and does not reach a scale of zero.
    EXPECT_NEAR(body->transform().localScale().x, 0.0001f, 1e-6f);
}

TEST_F(CharacterCombat, DeathKindsDecideWhetherTheAvatarVanishesStaysOrLies) {
    struct Case {
        bool animated;
        SpecialDeathType kind;
        bool activeAtOnce;
        bool activeAfterFiveSeconds;
    } cases[] = {
        {false, SpecialDeathType::None, false, false},           // nothing to animate: gone at once
        {true, SpecialDeathType::Explosive, false, false},       // blown apart
        {true, SpecialDeathType::Laser, true, false},            // no laser controller: an ordinary death
        {true, SpecialDeathType::NoRemoveFromGrid, true, true},  // the corpse stays
    };
    for (const Case& c : cases) {
        Enemy* avatar = MakeAvatar<Enemy>(c.animated ? MakeController() : nullptr);
        avatar->Killed({0, 0, 5}, c.kind);
        // Read before any Step, so it shows what Killed did within the call itself.
        EXPECT_EQ(avatar->gameObject()->activeSelf(), c.activeAtOnce) << engine::EnumName(c.kind);
        // Five seconds are longer than the roughly 4.2 s an animated death takes until removal, so
        // an avatar that is still active here is one that stays for good.
        Step(5 * 64);
        EXPECT_EQ(avatar->gameObject()->activeSelf(), c.activeAfterFiveSeconds) << engine::EnumName(c.kind);
    }
}

TEST_F(CharacterCombat, LaserDeathIsHandedToTheLevelsLaserControllerWhichBurnsTheBodyAway) {
    engine::SceneObject* envObject = engine::SceneObject::Create("Environment");
    auto* env = envObject->AddComponent<game::EnvironmentControl>();
    // With this controller set, a laser death takes another path than in the table of death kinds
    // above, where no environment exists.
    env->explodeLaserController = envObject->AddComponent<game::ExplodeLaserController>();
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    avatar->Killed({0, 0, 5}, SpecialDeathType::Laser);
    EXPECT_EQ(env->explodeLaserController->lastTarget(), avatar->characterStateControl.get());
    EXPECT_FALSE(avatar->animator->enabled()) << "without a shot pose the body freezes as it was hit";
    EXPECT_TRUE(avatar->gameObject()->activeSelf());
    // Gone after the burn's delay and its run (0.2 s and 0.5 s), not left standing.
    float gone = SecondsUntil([&] { return !avatar->gameObject()->activeSelf(); }, 2.0f);
    // The delay of 0.2 s and the run of 0.5 s add up to 0.7 s. An ordinary death would need over
    // four seconds, so the time alone shows which path was taken.
    EXPECT_NEAR(gone, 0.7f, 2.5f * kFrame);
    EXPECT_NE(BaseState(avatar), "FallDeath");

    // An environment without the controller: an ordinary death, which also takes the body away.
    env->explodeLaserController = nullptr;
    Enemy* other = MakeAvatar<Enemy>(MakeController(), "Other");
    other->Killed({0, 0, 5}, SpecialDeathType::Laser);
    Step(8);
    EXPECT_EQ(BaseState(other), "FallDeath");
    // SecondsUntil returns its limit when time runs out, so the strict comparison with the same 6
    // seconds fails if the body is still there.
    EXPECT_LT(SecondsUntil([&] { return !other->gameObject()->activeSelf(); }, 6.0f), 6.0f);
}

TEST_F(CharacterCombat, ANearbyKillerLeavesTheCorpsesFacing) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    // 0.3 squared plus 0.1 squared is 0.1, which counts as too close to give a direction. The look
    // direction and the rotation speed therefore keep their initial zeros.
    avatar->Killed({0.3f, 0, 0.1f}, SpecialDeathType::NoRemoveFromGrid);  // squared distance 0.1
    EXPECT_EQ(avatar->currentLookDirection, Vec3::zero());
    EXPECT_EQ(avatar->rotationSpeed, 0.0f);
}

TEST_F(CharacterCombat, BrutalPoseNeverFollowsABrutalPoseOrAVictimOfTheSameKind) {
    Enemy* winner = MakeAvatar<Enemy>(MakeController(), "Winner");
    // The victims get no animator; the pose is chosen by their character type.
    Enemy* zozezi = MakeAvatar<Enemy>(nullptr, "Zozezi");
    zozezi->characterStateControl->characterType = game::CharacterType::Zozezi;
    Enemy* gobbler = MakeAvatar<Enemy>(nullptr, "Gobbler");
    gobbler->characterStateControl->characterType = game::CharacterType::Gobbler;

    // The rows build on each other through what the winner remembers. The second is refused
    // because the pose before it was brutal. The third follows a plain pose but meets another
    // Gobbler, so the last victim is remembered even when its pose was plain. The fourth changes
    // the kind and is brutal again, and the last does not ask for a brutal pose.
    struct Case {
        bool brutal;
        Character* victim;
        const char* pose;
    } cases[] = {
        {true, zozezi, "VictoryBrutal"}, {true, gobbler, "Victory"},  // right after a brutal pose
        {true, gobbler, "Victory"},                                   // same kind as the last victim
        {true, zozezi, "VictoryBrutal"}, {false, gobbler, "Victory"},
    };
    for (const Case& c : cases) {
        auto pose = winner->characterStateControl->StartRoutine(winner->Victory(c.brutal, c.victim));
        Step(6);
        EXPECT_EQ(BaseState(winner), c.pose);
        float seconds = SecondsUntil([&] { return !pose.IsRunning(); }, 2.0f);
        EXPECT_LE(seconds, 1.0f);
        // Lets the pose run out and return to Idle, since its clip lasts half a second, so the
        // next row cannot read a state left over from this one.
        Step(64);
    }
}

TEST_F(CharacterCombat, AttackEndsOneSecondAfterTheReactionWithoutAnIdleState) {
    // Neither side has an animator, so there is no Idle state whose return could end the attack,
    // and the routine has to finish by time.
    Enemy* attacker = MakeAvatar<Enemy>(nullptr, "Attacker");
    Enemy* target = MakeAvatar<Enemy>(nullptr, "Target");
    auto attack = attacker->characterStateControl->StartRoutine(attacker->AttackExecuted(target));
    float seconds = SecondsUntil([&] { return !attack.IsRunning(); }, 3.0f);
    EXPECT_NEAR(seconds, 1.0f, 1.5f * kFrame);
}

TEST_F(CharacterCombat, DamageReactionPlaysAndTurnsToTheNearestBoardDirection) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    // Normalised, the direction is about (-0.74, 0, -0.67). Its dot product with the diagonal is
    // about 0.999 against 0.74 with the -x axis, so the diagonal is the nearest.
    auto reaction = avatar->characterStateControl->StartRoutine(avatar->Damaged({-2, 0, -1.8f}, true));
    const float d = 0.70710677f;
    // Checked before the first Step: the hit snaps the avatar round at once, and the turn is not
    // eased.
    EXPECT_NEAR(Vec3::Dot(avatar->transform().forward(), {-d, 0, -d}), 1.0f, 1e-4f);
    Step();
    EXPECT_EQ(BaseState(avatar), "Damage");
    float seconds = SecondsUntil([&] { return !reaction.IsRunning(); });
    // Adds back the frame stepped before the count began. The routine ends while the 0.4 s Damage
    // clip is still playing.
    EXPECT_NEAR(seconds + kFrame, 0.2f, 1.5f * kFrame);
}
