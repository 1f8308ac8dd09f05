// Tests of the projectile base and the straight dart: the reflection budget, a shot turned back to its
// shooter or to a random empty tile, ricochets and their prefix, players ducking under a beam, the dart's
// flight time at any frame rate, and the mends: a ricochet with nowhere to go finishes, a flying
// projectile refuses a second launch.
#include "combat/Projectile.h"

#include <gtest/gtest.h>

#include "avatars/Player.h"
#include "combat/EffectBoard.h"
#include "combat/ProjectileObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/physics/SphereCollider.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"

namespace game {

// A dart that notes every flight it starts: when, from whom, at which tile, with what.
class TracedDart : public ProjectileObject {
public:
    struct Flight {
        double at;
        FieldElement* target;
        CharacterStateControl* source;
        int damage;
        std::string prefix;
        // The reflections left when the flight starts, so a shot that has been turned back shows a
        // lower number than at its launch.
        int budget;
        // The number of effects still queued at that moment; it shows whether they travel on with
        // a reflected shot.
        size_t effects;
    };
    std::vector<Flight> flights;
    // Tiles where the shot took effect. A reflected arrival adds nothing here, so there can be
    // fewer landings than flights.
    std::vector<FieldElement*> landings;

protected:
    engine::Routine MoveToTarget(engine::Vec3 start, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage, std::string prefix) override {
        // Noted before the base routine is awaited, so the entry holds the values at the start of
        // the flight and exists even if the flight ends at once.
        flights.push_back({engine::Time::time(), target.get(), source.get(), damage, prefix,
                           numberOfReflections, effects.size()});
        // The base routine does the flying and has to be awaited; the parameters are held by
        // value, so they outlive the suspensions.
        co_await ProjectileObject::MoveToTarget(start, source, target, damage, prefix);
    }
    engine::Routine AtTargetRoutine(engine::Vec3 start, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string prefix) override {
        landings.push_back(target.get());
        co_await ProjectileObject::AtTargetRoutine(start, source, target, damage, prefix);
    }
};
VQZ_COMPONENT(TracedDart, game::ProjectileObject) {}

// A power whose charge a test sets.
class ChargedPower : public SpecialPower {
public:
    void Charge(int n) { SetPowerCollected(n); }
};
VQZ_COMPONENT(ChargedPower, game::SpecialPower) {}

}  // namespace game

namespace effect_tests {
namespace {

class ProjectileTest : public EffectBoard {
protected:
    // At the default speed of 40 a dart covers 0.625 units a frame, so flights over these small
    // boards take only a few frames.
    TracedDart* Dart(float speed = 40.0f) {
        auto* dart = engine::SceneObject::Create("Dart")->AddComponent<TracedDart>();
        dart->speed = speed;
        return dart;
    }
    static engine::Vec3 At(CharacterStateControl* c) { return c->characterModelRef->transform().position(); }
    bool Finished(Projectile* p) {
        return StepUntil([&] { return !p->isActive; }, 64 * 10);
    }
    // Counts starts over everything the device has recorded, not since the last call, so a test
    // takes the count before and after and compares the two.
    int SoundsPlayed(const std::string& clipPart) {
        // The cast is unchecked: it holds only while the test world plays through the recording
        // device.
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        int n = 0;
        for (const auto& r : device.records())
            if (r.kind == engine::RecordingAudioDevice::Record::Kind::Start &&
                r.clip.find(clipPart) != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(ProjectileTest, BetweenTwoReflectorsAShotIsTurnedBackFiveTimesAndLandsOnTheSixthArrival) {
    Draw({"......"});
    EnemyStateControl* a = Foe("A", 0, 0);
    EnemyStateControl* b = Foe("B", 4, 0);
    ASSERT_TRUE(Add(a, Type::Reflect, 5));
    ASSERT_TRUE(Add(b, Type::Reflect, 5));
    TracedDart* dart = Dart();
    dart->Activate(At(a), a, b, 7, "", 0.0f, Projectile::totalReflectionsAllowed);
    ASSERT_TRUE(Finished(dart));
    ASSERT_EQ(dart->flights.size(), 6u);
    for (size_t i = 1; i < dart->flights.size(); ++i) {
        EXPECT_EQ(dart->flights[i].source, i % 2 ? static_cast<CharacterStateControl*>(b) : a) << i;
        // Each reflection spends one from the full 6, so the flights after the first carry 5, 4,
        // 3, 2 and 1. A shot arriving with 1 left is no longer turned back, although its target
        // still reflects.
        EXPECT_EQ(dart->flights[i].budget, 6 - static_cast<int>(i)) << i;
    }
    EXPECT_EQ(dart->landings, std::vector<FieldElement*>{a->characterFieldElement.get()})
        << "the sixth arrival lands on the shooter";
    // The count takes begin and end from separate calls, so Shown has to return a reference to one
    // list; two copies would give iterators that do not belong together.
    EXPECT_EQ(std::count(Shown(a).begin(), Shown(a).end(), "REFLECT") +
                  std::count(Shown(b).begin(), Shown(b).end(), "REFLECT"),
              5);
}

TEST_F(ProjectileTest, AReflectedShotReturnsAfterTheDelayEmptyPrefixedWithItsDamageAndEffects) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* mirror = Foe("Mirror", 3, 0);
    ASSERT_TRUE(Add(mirror, Type::Reflect, 2));
    TracedDart* dart = Dart();
    dart->RegisterPersistentEffectForNextHit(Type::Poison, 3);
    dart->Activate(At(shooter), shooter, mirror, 6, "AIMED ", 0.0f, Projectile::totalReflectionsAllowed);
    ASSERT_TRUE(Finished(dart));
    ASSERT_EQ(dart->flights.size(), 2u);
    // A reference into the vector, which holds because the shot has finished and adds no more
    // flights.
    const auto& back = dart->flights[1];
    EXPECT_EQ(back.target, shooter->characterFieldElement.get());
    EXPECT_EQ(back.source, mirror);
    EXPECT_EQ(back.damage, 6);
    EXPECT_EQ(back.prefix, "");
    EXPECT_EQ(back.effects, 1u) << "the queued effect goes with the reflected shot";
    // Arrival at the mirror: 3 tiles at 40 per second, then the 0.08 s relaunch delay.
    const double arrival = 3.0 / 40.0;
    // 3 / 40 is 0.075 s, with the delay of 0.08 s about 0.155 s. Arrivals are noticed on whole
    // frames, hence the tolerance of two.
    EXPECT_NEAR(back.at - dart->flights[0].at, arrival + Projectile::reflectionDelayTime, 2.0 / 64);
    EXPECT_TRUE(Showed(mirror, "REFLECT"));
    Step(2);
    EXPECT_EQ(mirror->currHealth, 30);
    EXPECT_EQ(shooter->currHealth, 24);
    // The queued poison follows the damage to whoever is finally hit; the reflecting foe loses no
    // health and the list is empty afterwards.
    EXPECT_TRUE(Holder(shooter)->HasEffect(Type::Poison));
    EXPECT_TRUE(dart->effects.empty());
}

TEST_F(ProjectileTest, AShotWithoutASourceAndABudgetOfTwoIsReflectedOnceToARandomEmptyTile) {
    Draw({"RRRRRR", "RR.RRR"});
    PlayerStateControl* hero = Hero("Hero", 2, 0);
    ASSERT_TRUE(Add(hero, Type::Reflect, 3));
    TracedDart* dart = Dart();
    // With no source there is nobody to send the shot back to, so the reflection has to choose a
    // tile. Of the budget of 2 one is spent on it, and the 1 left lets the shot land.
    dart->Activate(engine::Vec3{-6.0f, 0.0f, 0.0f}, nullptr, hero, 9, "", 0.0f, 2);
    ASSERT_TRUE(Finished(dart));
    ASSERT_EQ(dart->flights.size(), 2u);
    FieldElement* landing = dart->flights[1].target;
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->GetCharacterStateControl(), nullptr) << "an empty tile";
    EXPECT_EQ(dart->flights[1].budget, 1);
    Step(2);
    // The second arrival finds nobody on its tile, so the 9 damage is lost and the hero keeps his
    // 30.
    EXPECT_EQ(hero->currHealth, 30);
}

TEST_F(ProjectileTest, ARicochetFliesOnFromTheHitTargetWithAFullBudgetAndPutsTheCustomPrefixOnOnce) {
    struct Case {
        std::string launchPrefix;
        // The custom prefix goes in front of the launch prefix, which is kept, and is not repeated
        // if it is already there: CRITICAL becomes TRICK CRITICAL, but TRICK stays a single TRICK.
        std::string bouncePrefix;
    } cases[] = {{"", "TRICK "}, {"TRICK ", "TRICK "}, {"CRITICAL\n", "TRICK CRITICAL\n"}};
    for (const auto& c : cases) {
        Draw({"......"});
        PlayerStateControl* shooter = Hero("Shooter", 0, 0);
        EnemyStateControl* first = Foe("First", 2, 0);
        EnemyStateControl* second = Foe("Second", 5, 0);
        TracedDart* dart = Dart();
        dart->customDamagePrefix = "TRICK ";
        dart->RegisterRichochetTarget(second);
        const int ricochetsBefore = SoundsPlayed("Ricochet");
        // Launched with a budget of 2, so the full budget seen on the second flight must have been
        // given anew at the bounce and not carried over.
        dart->Activate(At(shooter), shooter, first, 5, c.launchPrefix, 0.0f, 2);
        ASSERT_TRUE(Finished(dart));
        ASSERT_EQ(dart->flights.size(), 2u);
        // The character just hit becomes the source of the next flight, not the one who fired, so
        // a reflection of the bounce would go back to that character.
        EXPECT_EQ(dart->flights[1].source, first);
        EXPECT_EQ(dart->flights[1].target, second->characterFieldElement.get());
        EXPECT_EQ(dart->flights[1].budget, Projectile::totalReflectionsAllowed);
        EXPECT_EQ(dart->flights[1].prefix, c.bouncePrefix);
        EXPECT_TRUE(dart->ricochetTargets.empty());
        EXPECT_EQ(SoundsPlayed("Ricochet") - ricochetsBefore, 1);
        Step(2);
        EXPECT_EQ(first->currHealth, 25);
        // The bounce keeps the whole damage: both foes lose 5, not 5 shared between them.
        EXPECT_EQ(second->currHealth, 25);
    }
}

TEST_F(ProjectileTest, ARicochetWithNowhereToFlyFromOrToFinishesInactive) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* gone = Foe("Gone", 4, 0);
    // At an empty tile: no character to fly on from.
    TracedDart* dart = Dart();
    dart->RegisterRichochetTarget(gone);
    dart->Activate(At(shooter), shooter, Tile(3, 0), 5, "", 0.0f, 6);
    EXPECT_TRUE(Finished(dart)) << "a holder waiting on the flag would wait for ever";
    EXPECT_TRUE(dart->ricochetTargets.empty());
    // A ricochet target destroyed before the bounce.
    EnemyStateControl* first = Foe("First", 2, 0);
    dart->RegisterRichochetTarget(gone);
    // Destroyed after it was registered, so the list holds an entry whose object is gone when the
    // dart reaches the first foe.
    engine::Destroy(gone->gameObject());
    dart->Activate(At(shooter), shooter, first, 5, "", 0.0f, 6);
    EXPECT_TRUE(Finished(dart));
    // One flight for each of the two launches: neither ricochet took off, yet both shots cleared
    // isActive.
    EXPECT_EQ(dart->flights.size(), 2u);
}

TEST_F(ProjectileTest, AFlyingProjectileRefusesASecondLaunch) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* foe = Foe("Foe", 5, 0);
    // Slowed to 10, the dart needs half a second for 5 units, so it is certainly still in the air
    // at the second launch in the same frame.
    TracedDart* dart = Dart(10.0f);
    dart->Activate(At(shooter), shooter, foe, 4, "", 0.0f, 6);
    engine::LogCapture log;
    dart->Activate(At(shooter), shooter, foe, 4, "", 0.0f, 6);
    EXPECT_TRUE(log.ContainsSubstring("Projectile Dart is still in flight; the new launch is refused"));
    ASSERT_TRUE(Finished(dart));
    Step(2);
    // The refused launch must leave the running flight alone: one entry, and one hit of 4 from 30.
    EXPECT_EQ(dart->flights.size(), 1u);
    EXPECT_EQ(foe->currHealth, 26) << "one hit";
}

TEST_F(ProjectileTest, ADartTenUnitsOffAtSpeedTwentyArrivesInHalfASecondAtAnyFrameRateAndHitsOnce) {
    for (float scale : {0.5f, 1.0f, 2.0f, 3.0f}) {
        Draw({"..........."});
        EnemyStateControl* foe = Foe("Foe", 10, 0);
        auto* dart = engine::SceneObject::Create("Dart")->AddComponent<ProjectileObject>();
        engine::Time::SetTimeScale(scale);
        const double from = engine::Time::time();
        dart->Activate(At(foe) - engine::Vec3{10.0f, 0.0f, 0.0f}, nullptr, foe, 3, "", 0.0f, 6);
        ASSERT_TRUE(Finished(dart));
        // The time scale stretches the game time of a frame: at 3 one frame is about 0.047 s and
        // the flight takes 11 of them, at 0.5 it takes 64. The arrival may be late by at most one
        // such frame.
        const double frame = scale / 64.0;
        EXPECT_NEAR(engine::Time::time() - from, 0.5, frame + 1e-6) << scale;
        // Compared exactly: the last step has to stop on the target, since a long frame would
        // otherwise carry the dart past it.
        EXPECT_EQ(dart->transform().position(), At(foe));
        Step(4);
        EXPECT_EQ(foe->currHealth, 27) << scale;
        // The scale is global, so it is put back before the next board is drawn.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ProjectileTest, ADartThatCannotMoveLandsAtOnceWithAWarningInsteadOfFlyingForEver) {
    Draw({"......"});
    EnemyStateControl* foe = Foe("Foe", 5, 0);
    // Zero would never get nearer and a negative speed would move away; both have to end within
    // the 8 steps allowed below.
    for (float speed : {0.0f, -3.0f}) {
        engine::LogCapture log;
        auto* dart = engine::SceneObject::Create("Still")->AddComponent<ProjectileObject>();
        dart->speed = speed;
        dart->Activate(At(foe) - engine::Vec3{5.0f, 0.0f, 0.0f}, nullptr, foe, 2, "", 0.0f, 6);
        ASSERT_TRUE(StepUntil([&] { return !dart->isActive; }, 8)) << speed;
        EXPECT_TRUE(log.ContainsSubstring("cannot reach its target; it lands at once")) << speed;
    }
    Step(4);
    // Landing at once still counts as a hit: two darts of 2 leave 26.
    EXPECT_EQ(foe->currHealth, 26);
}

TEST_F(ProjectileTest, ABeamFromAnAnchorDucksPlayersInItsLineButNotTheShooterNorOneOnTheTarget) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    PlayerStateControl* between = Hero("Between", 2, 0);
    PlayerStateControl* onTarget = Hero("OnTarget", 4, 0);
    // All three models get the same collider, so the shooter and the target are spared by the
    // beam's own rule and not because they lack one.
    for (PlayerStateControl* p : {shooter, between, onTarget})
        p->characterModelRef->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    auto* muzzle = engine::SceneObject::Create("Muzzle", shooter->characterModelRef->gameObject());
    auto* beam = engine::SceneObject::Create("Beam")->AddComponent<ProjectileLaser>();
    EXPECT_TRUE(beam->usePlayerDuckLogic);
    auto ducking = [](PlayerStateControl* p) {
        // The cast relies on a player character's model being a Player; it is not checked.
        return static_cast<Player*>(p->characterModelRef.get())->InCover();
    };

    beam->Activate(At(shooter), shooter, onTarget, 1, "", 0.0f, 6);  // a fixed point: nobody ducks
    EXPECT_FALSE(ducking(between));
    ASSERT_TRUE(Finished(beam));

    // Given an object to start from instead of a point, the beam looks for players in its line. It
    // does so within the call, as no step is made before the checks.
    beam->Activate(muzzle, shooter, onTarget, 1, "", 0.0f, 6);
    EXPECT_TRUE(ducking(between));
    EXPECT_FALSE(ducking(shooter));
    EXPECT_FALSE(ducking(onTarget));
    Step(64 * 1.4);
    EXPECT_TRUE(ducking(between)) << "in cover for 1.5 s";
    // Now about 2.4 s after the launch, well past the 1.5 s of cover.
    Step(64 * 1);
    EXPECT_FALSE(ducking(between));
}

TEST_F(ProjectileTest, APowerDrainEmptiesOnlyThePowersOfItsSchoolsInTheFirstFourSlotsThenHits) {
    Draw({"......"});
    EnemyStateControl* shooter = Foe("Shooter", 0, 0);
    PlayerStateControl* hero = Hero("Hero", 3, 0);
    auto* control = hero->gameObject()->AddComponent<SpecialPowerControl>();
    hero->specialPowerControl = control;
    // The last entry repeats the ranged school on purpose: only its place in the fifth slot can
    // keep that power charged.
    const SpecialType schools[] = {SpecialType::Melee, SpecialType::Health, SpecialType::Ranged,
                                   SpecialType::Will, SpecialType::Ranged};
    std::vector<ChargedPower*> powers;
    for (int slot = 0; slot < 5; ++slot) {
        auto* power = engine::SceneObject::Create("Power", hero->gameObject())->AddComponent<ChargedPower>();
        power->powerType = schools[slot];
        power->Charge(3);
        control->specialPowers[static_cast<size_t>(slot)] = power;
        powers.push_back(power);
    }
    auto* drain = engine::SceneObject::Create("Drain")->AddComponent<ProjectilePowerDrain>();
    drain->typesToDrain = {SpecialType::Melee, SpecialType::Ranged};
    drain->Activate(At(shooter), shooter, hero, 4, "", 0.0f, 6);
    ASSERT_TRUE(Finished(drain));
    Step(2);
    std::vector<int> left;
    for (ChargedPower* p : powers) left.push_back(p->powerCollected());
    // Slots one and three match the drained schools and fall to 0; the health and will powers keep
    // their 3 because their schools are not on the list.
    EXPECT_EQ(left, (std::vector<int>{0, 3, 0, 3, 3})) << "the fifth slot is never drained";
    EXPECT_EQ(hero->currHealth, 26);

    // At an enemy it warns and still hits.
    engine::LogCapture log;
    drain->Activate(At(hero), hero, shooter, 4, "", 0.0f, 6);
    ASSERT_TRUE(Finished(drain));
    Step(2);
    EXPECT_TRUE(
        log.Contains("ProjectilePowerDrain impacted a target which is not a PlayerStateControl. This "
                     "shouldn't happen. why?"));
    EXPECT_EQ(shooter->currHealth, 26);
}

TEST_F(ProjectileTest, TheSeriesHeatSeekerCountsTheCharactersItHitsSinceItWasFired) {
    Draw({"......"});
    EnemyStateControl* a = Foe("A", 1, 0);
    EnemyStateControl* b = Foe("B", 3, 0);
    auto* missile = engine::SceneObject::Create("Missile")->AddComponent<ProjectileHeatSeekerHitsAllHeat>();
    // Starts from a leftover count, so the reset by Fired can be seen.
    missile->targetsHitThisAttack = 5;
    missile->Fired();
    EXPECT_EQ(missile->targetsHitThisAttack, 0);
    EXPECT_FLOAT_EQ(missile->currentSpeed, 20.0f);
    for (FieldElement* tile : {a->characterFieldElement.get(), Tile(5, 0), b->characterFieldElement.get(),
                               a->characterFieldElement.get()}) {
        // Each flight starts where the last one ended, as in a series, and Fired is not called
        // again, so the count runs on over all four.
        missile->Activate(missile->transform().position(), nullptr, tile, 2, "", 0.0f, 6);
        ASSERT_TRUE(Finished(missile));
    }
    Step(2);
    // Hits are counted, not different characters: the first foe is struck twice and counts twice,
    // which gives 3 and costs it 2 + 2 health.
    EXPECT_EQ(missile->targetsHitThisAttack, 3) << "the empty tile is not counted";
    EXPECT_EQ(a->currHealth, 26);
    EXPECT_EQ(b->currHealth, 28);
}

TEST_F(ProjectileTest, ABladeReachesItsWaitingPlaceInAboutOnePointOneFiveSecondsAndRestsBelowIt) {
    Draw({"...."});
    auto* blade = engine::SceneObject::Create("Blade")->AddComponent<ProjectileBladeStorm>();
    const engine::Vec3 end{2.0f, 1.5f, 3.0f};
    const double from = engine::Time::time();
    blade->MoveToInitialPosition({0.0f, 0.5f, 0.0f}, end);
    EXPECT_FALSE(blade->inInitialPosition);
    ASSERT_TRUE(StepUntil([&] { return blade->inInitialPosition; }, 64 * 3));
    // Two stretches of 0.4 s and 0.75 s follow each other, 1.15 s in all; three frames of slack
    // allow for changes noticed on whole frames.
    EXPECT_NEAR(engine::Time::time() - from, 0.4 + 0.75, 3.0 / 64);
    // The resting point is measured along the blade's own up direction. As it ends level, that is
    // 0.2 straight below the given end, at a height of 1.3.
    const engine::Vec3 rest = end - blade->transform().up() * 0.2f;
    EXPECT_NEAR((blade->transform().position() - rest).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(blade->transform().up().y, 1.0f, 1e-4f) << "it ends level";
}

}  // namespace
}  // namespace effect_tests
