// Tests of the projectile kinds: the taser's late stun, the EMP round's burst over machines, the grenade's
// scaled splash, the molotov's 3 x 3 splash under a wider fire, the mortar shell's high slow arc, and a throw
// onto the thrower's own spot.
#include "combat/ProjectileKinds.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/triggers/TriggerStandard.h"
#include "combat/EffectBoard.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponMelee.h"
#include "engine/anim/Animator.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace effect_tests {
namespace {

class ProjectileKindsTest : public EffectBoard {
protected:
    // Builds a projectile on a bare object without a template, so it flies with the defaults of
    // its class. Tests that need an animator or effects from a prefab load the template instead.
    template <typename Kind>
    Kind* Make() {
        return engine::SceneObject::Create("Shot")->AddComponent<Kind>();
    }
    static engine::Vec3 At(CharacterStateControl* c) { return c->characterModelRef->transform().position(); }
    // Steps until the shot clears isActive and returns false after 640 steps, ten seconds at 64
    // steps a second, so a shot that hangs fails its test instead of blocking the run.
    bool Finished(Projectile* p) {
        return StepUntil([&] { return !p->isActive; }, 64 * 10);
    }
};

TEST_F(ProjectileKindsTest, ATaserLandsItsDamageAndAThreeTurnStunAFifthOfASecondAfterArrival) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* foe = Foe("Foe", 4, 0);
    auto* taser = Make<ProjectileTaser>();
    // The 6 before the text is the damage and the last 6 is the reflection budget, here the full
    // one. They are separate arguments that happen to be equal.
    taser->Activate(At(shooter), shooter, foe, 6, "", 0.0f, 6);
    // 4 units at 20 per second.
    Step(64 * 4 / 20 + 2);
    EXPECT_EQ(foe->currHealth, 30) << "nothing yet on arrival";
    // 64 / 5 is 12 whole steps. With the 14 before, 26 steps make about 0.41 s, just past 0.2 s of
    // flight plus the 0.2 s delay, so shortening either wait would read the health too early.
    Step(64 / 5);
    EXPECT_EQ(foe->currHealth, 24);
    ASSERT_TRUE(Holder(foe)->HasEffect(Type::Stun));
    EXPECT_EQ(Holder(foe)->GetEffect(Type::Stun)->GetMaxDuration(), 3);
    EXPECT_TRUE(taser->isActive) << "clears 0.2 s after the damage routine";
    ASSERT_TRUE(Finished(taser));
}

TEST_F(ProjectileKindsTest, AnEmpRoundStunsTheMachinesAroundItsTargetAndSparesTheOrganic) {
    Draw({"......", "......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* target = Foe("Target", 3, 0);
    EnemyStateControl* cyberNext = Foe("CyberNext", 4, 0);
    EnemyStateControl* organicNext = Foe("OrganicNext", 3, 1);
    // The race has to be set before the launch, since it decides both who is stunned and whether
    // the round bursts over its neighbours. The third foe keeps the race it was made with and
    // counts as organic.
    target->characterRace = CharacterRace::CYBER;
    cyberNext->characterRace = CharacterRace::CYBER;
    auto* emp = Make<ProjectileEmpRound>();
    emp->Activate(At(shooter), shooter, target, 9, "", 0.0f, 6);
    ASSERT_TRUE(Finished(emp));
    // The end of the flight is not taken as the end of the hit: a few more frames are stepped so
    // that damage and effects have settled before they are read.
    Step(4);
    EXPECT_EQ(target->currHealth, 21);
    EXPECT_EQ(cyberNext->currHealth, 26) << "round(4.5) goes to the even 4";
    EXPECT_EQ(organicNext->currHealth, 30);
    EXPECT_TRUE(Holder(target)->HasEffect(Type::Stun));
    EXPECT_TRUE(Holder(cyberNext)->HasEffect(Type::Stun));
    EXPECT_FALSE(Holder(organicNext)->HasEffect(Type::Stun));
    EXPECT_TRUE(Showed(target, "EMP!"));
    EXPECT_TRUE(Showed(cyberNext, "EMP!"));

    // At an organic target: full damage, no stun.
    emp->Activate(At(shooter), shooter, organicNext, 9, "", 0.0f, 6);
    ASSERT_TRUE(Finished(emp));
    Step(4);
    // 30 - 9 = 21, which also shows that the first burst took nothing from this foe. The same
    // object is launched twice, which is allowed once it has finished.
    EXPECT_EQ(organicNext->currHealth, 21);
    EXPECT_FALSE(Holder(organicNext)->HasEffect(Type::Stun));
}

TEST_F(ProjectileKindsTest, AScaledGrenadeOfNineGivesNineAndFourWithTheQueuedEffectsThenForgetsThem) {
    Draw({"......", "......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* target = Foe("Target", 3, 0);
    // One column and one row from the target: diagonal neighbours are within the splash, while the
    // foe at column 5 is two columns away and outside it.
    EnemyStateControl* left = Foe("Left", 2, 1);
    EnemyStateControl* right = Foe("Right", 4, 0);
    EnemyStateControl* far = Foe("Far", 5, 1);
    auto* grenade = Make<ProjectileGrenade>();
    grenade->splashDamageType = SplashDamageType::Scaled;
    grenade->splashDamageScale = 0.5f;
    // Queued before the launch, the effect goes to everyone the grenade hits, the splashed
    // neighbours as well as the target.
    grenade->RegisterPersistentEffectForNextHit(Type::Poison, 2);
    grenade->Activate(At(shooter), shooter, target, 9, "", 0.0f, 6);
    ASSERT_TRUE(Finished(grenade));
    Step(4);
    EXPECT_EQ(target->currHealth, 21);
    EXPECT_EQ(left->currHealth, 26);
    // The scale of 0.5 makes 4.5 of the 9, rounded to the even 4, so a neighbour is left with 26.
    EXPECT_EQ(right->currHealth, 26);
    EXPECT_EQ(far->currHealth, 30);
    for (EnemyStateControl* c : {target, left, right})
        EXPECT_TRUE(Holder(c)->HasEffect(Type::Poison)) << c->gameObject()->name;
    // The queue must be empty after the landing, or a grenade launched again would poison its next
    // victims too.
    EXPECT_TRUE(grenade->effects.empty());

    // A splash kind the template got wrong deals no splash and says so.
    engine::LogCapture log;
    // 7 is cast in to reach the branch for a value that is no known kind; SplashAmount is then
    // called directly, so no flight is needed. The scaled kind made 4 of the same 9.
    grenade->splashDamageType = static_cast<SplashDamageType>(7);
    EXPECT_EQ(grenade->SplashAmount(9), 0);
    EXPECT_TRUE(log.Contains("ProjectileGrenade: Unknown SplashDamageType!"));
}

TEST_F(ProjectileKindsTest, AMolotovOfRadiusTwoSplashesOnlyTheSquareButBurnsTheFilledCircle) {
    // Five rows let a circle of radius 2 around row 2 fit on the board, so no burning tile is
    // missing merely because the board ends.
    Draw({".......", ".......", ".......", ".......", "......."});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* target = Foe("Target", 3, 2);
    EnemyStateControl* inSquare = Foe("InSquare", 4, 3);
    EnemyStateControl* twoAway = Foe("TwoAway", 5, 2);
    auto* molotov = Make<ProjectileMolotov>();
    // The fire radius does not widen the splash: damage stays with the tiles touching the target,
    // here 8 to the target and 4 to the foe on its diagonal.
    molotov->fireSplashRadius = 2;
    molotov->fireTilesDuration = 2;
    molotov->Activate(At(shooter), shooter, target, 8, "", 0.0f, 6);
    ASSERT_TRUE(Finished(molotov));
    Step(4);
    EXPECT_EQ(target->currHealth, 22);
    EXPECT_EQ(inSquare->currHealth, 26);
    EXPECT_EQ(twoAway->currHealth, 30) << "two tiles off: burnt ground, no splash";
    EXPECT_TRUE(Tile(5, 2)->IsOnFire());
    EXPECT_TRUE(Tile(3, 4)->IsOnFire());
    // Two columns and two rows off is a distance of about 2.8, beyond the radius of 2, while the
    // two tiles checked above lie exactly 2 away and burn.
    EXPECT_FALSE(Tile(5, 4)->IsOnFire()) << "outside the filled circle";
}

TEST_F(ProjectileKindsTest, AMortarShellTakesPointEighteenSecondsAUnitAndRisesThreeAtMidFlight) {
    Draw({"..........."});
    EnemyStateControl* target = Foe("Target", 10, 0);
    auto* shell = Make<ProjectileMortar>();
    // The start is set off from the target's own model, so the flight is exactly 10 units long
    // wherever the board puts its tiles; at 0.18 s a unit that makes 1.8 s.
    const engine::Vec3 start = At(target) - engine::Vec3{10.0f, 0.0f, 0.0f};
    const double from = engine::Time::time();
    float highest = 0.0f;
    shell->Activate(start, nullptr, target, 5, "", 0.0f, 6);
    EXPECT_TRUE(shell->IsShooting());
    ASSERT_TRUE(StepUntil(
        [&] {
            // The height is sampled once a frame, so the true peak can fall between two samples;
            // the tolerance on the highest value leaves room for that.
            highest = std::max(highest, shell->transform().position().y - start.y);
            return !shell->isActive;
        },
        64 * 5));
    EXPECT_NEAR(engine::Time::time() - from, 1.8, 2.0 / 64);
    EXPECT_NEAR(highest, 3.0f, 0.01f);
}

TEST_F(ProjectileKindsTest, AThrowOntoTheThrowersOwnSpotLandsAtOnce) {
    Draw({"...."});
    EnemyStateControl* target = Foe("Target", 1, 0);
    auto* grenade = Make<ProjectileGrenade>();
    grenade->Activate(At(target), nullptr, target, 4, "", 0.0f, 6);
    // Read without a single step in between, so the flight has to end inside the Activate call.
    // Start and target are the same point, and the length of the path is 0.
    EXPECT_FALSE(grenade->isActive) << "a zero-length throw ends in its launch frame";
    auto* shell = Make<ProjectileMortar>();
    shell->Activate(At(target), nullptr, target, 4, "", 0.0f, 6);
    EXPECT_FALSE(shell->isActive);
    Step(4);
    // Both throws land: 30 - 4 - 4 = 22. Ending at once must not skip the damage.
    EXPECT_EQ(target->currHealth, 22);
}

}  // namespace
}  // namespace effect_tests

namespace effect_tests {
namespace {

TEST_F(ProjectileKindsTest, EveryProjectileTemplateLoadsAsItsKindAndFliesToItsTarget) {
    struct Case {
        const char* name;
        // A dynamic_cast also accepts subclasses, so a case proves that the template carries at
        // least this kind, not that it is exactly this class.
        std::function<bool(Projectile*)> isKind;
    } cases[] = {
        {"Dart", [](Projectile* p) { return dynamic_cast<ProjectileObject*>(p) != nullptr; }},
        {"PowerDrainDart", [](Projectile* p) { return dynamic_cast<ProjectilePowerDrain*>(p) != nullptr; }},
        {"HeatSeekerSeries",
         [](Projectile* p) { return dynamic_cast<ProjectileHeatSeekerHitsAllHeat*>(p) != nullptr; }},
        {"BladeStormBlade", [](Projectile* p) { return dynamic_cast<ProjectileBladeStorm*>(p) != nullptr; }},
        {"Taser", [](Projectile* p) { return dynamic_cast<ProjectileTaser*>(p) != nullptr; }},
        {"Grenade", [](Projectile* p) { return dynamic_cast<ProjectileGrenade*>(p) != nullptr; }},
        {"Molotov", [](Projectile* p) { return dynamic_cast<ProjectileMolotov*>(p) != nullptr; }},
        {"MortarShell", [](Projectile* p) { return dynamic_cast<ProjectileMortar*>(p) != nullptr; }},
        {"Beam", [](Projectile* p) { return dynamic_cast<ProjectileBeam*>(p) != nullptr; }},
        {"EmpRound", [](Projectile* p) { return dynamic_cast<ProjectileEmpRound*>(p) != nullptr; }},
        {"HeatSeeker", [](Projectile* p) { return dynamic_cast<ProjectileHeatSeeker*>(p) != nullptr; }},
        {"RiotGrenade", [](Projectile* p) { return dynamic_cast<ProjectileRiotGrenade*>(p) != nullptr; }},
        {"FireBall", [](Projectile* p) { return dynamic_cast<ProjectileFireBall*>(p) != nullptr; }},
        {"ExplosiveDart", [](Projectile* p) { return dynamic_cast<ProjectileExplosiveDart*>(p) != nullptr; }},
        {"Vomit", [](Projectile* p) { return dynamic_cast<ProjectileVomit*>(p) != nullptr; }},
    };
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    // One foe takes all fifteen shots in turn, so it needs far more than the usual 30 health to be
    // alive for the last one.
    EnemyStateControl* foe = Foe("Foe", 4, 0, 500);
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(std::string("Prefabs/Projectiles/") + c.name);
        ASSERT_NE(tpl, nullptr) << c.name;
        // Counted before the launch, so it judges the loading alone. The power drain logs a
        // message of its own when it hits an enemy, which would fail its case if the count came
        // later.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0)
            << c.name << ": " << (log.Messages().empty() ? "" : log.Messages().front().text);
        // The shot flown is a copy; the loaded template itself is not launched.
        auto* shot = engine::Instantiate(tpl)->GetComponent<Projectile>();
        ASSERT_TRUE(shot && c.isKind(shot)) << c.name;
        const int before = foe->currHealth;
        shot->Activate(At(shooter), shooter, foe, 3, "", 0.0f, 6);
        ASSERT_TRUE(Finished(shot)) << c.name;
        Step(64);
        EXPECT_LT(foe->currHealth, before) << c.name << " lands its damage";
        // Clears the effects the shots may have left, so that one case does not carry its stun,
        // fire, blindness or poison into the next.
        for (Type t : {Type::Stun, Type::Fire, Type::Blind, Type::Poison}) Holder(foe)->RemoveEffect(t);
    }
}

TEST_F(ProjectileKindsTest, TheAnimatedSeekerArrivesAsItsPathEndsSpeedingUpFromOneToEight) {
    Draw({"......"});
    PlayerStateControl* shooter = Hero("Shooter", 0, 0);
    EnemyStateControl* foe = Foe("Foe", 4, 0);
    // Loaded from the prefab because the path needs its animator and the separate object that the
    // missile is drawn from; a bare component has neither.
    auto* seeker = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Projectiles/HeatSeeker"))
                       ->GetComponent<ProjectileHeatSeeker>();
    ASSERT_TRUE(seeker && seeker->bulletAnimation && seeker->bulletRenderGroup);
    engine::Animator* anim = seeker->bulletAnimation.get();
    seeker->Activate(At(shooter), shooter, foe, 5, "", 0.0f, 6);
    std::vector<float> speeds;
    bool sawPath = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Remembered with an or, because the animator is back in its idle state by the time
            // the shot ends and a check afterwards would miss the path.
            sawPath = sawPath || anim->GetCurrentAnimatorStateInfo(0).IsName("HeatSeekerPath");
            speeds.push_back(anim->GetFloat("SpeedMultiplier"));
            return !seeker->isActive;
        },
        64 * 5));
    EXPECT_TRUE(sawPath);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("HeatSeekerIdle")) << "back at rest on arrival";
    EXPECT_EQ(seeker->bulletRenderGroup->transform().position(), At(foe)) << "the missile ends on the target";
    // Guards the reads below: speeds[1] must exist, and the range without its first and last
    // sample needs at least two values for the order check to mean something.
    ASSERT_GE(speeds.size(), 4u);
    EXPECT_NEAR(speeds[1], 1.0f, 0.2f);
    EXPECT_GT(*std::max_element(speeds.begin(), speeds.end()), 6.5f) << "eased up towards 8";
    EXPECT_LE(*std::max_element(speeds.begin(), speeds.end()), 8.0f + 1e-4f);
    // The first and the last sample are left out, since they are taken around the launch and the
    // landing; in between the multiplier may not fall.
    EXPECT_TRUE(std::is_sorted(speeds.begin() + 1, speeds.end() - 1));
    Step(4);
    EXPECT_EQ(foe->currHealth, 25);

    // At an empty tile: the whole path and the impact, no damage.
    seeker->Activate(At(shooter), shooter, Tile(2, 0), 5, "", 0.0f, 6);
    ASSERT_TRUE(Finished(seeker));
    const engine::Vec3 impact = seeker->impactFX->transform().position(),
                       tile = Tile(2, 0)->transform().position();
    // Only x and z are compared, so the effect may play at another height than the tile's own
    // position.
    EXPECT_NEAR(impact.x, tile.x, 1e-4f) << "the impact plays on the empty tile";
    EXPECT_NEAR(impact.z, tile.z, 1e-4f);
    Step(4);
    EXPECT_EQ(foe->currHealth, 25);
}

TEST_F(ProjectileKindsTest, AnAnimatedSeekerWhosePathNeverBeginsLandsAfterItsTimeLimitWithAWarning) {
    Draw({"......"});
    EnemyStateControl* foe = Foe("Foe", 4, 0);
    auto* seeker = Make<ProjectileHeatSeeker>();
    // An animator without a controller has no states, so the wait for the path to begin can end
    // only through the time limit.
    seeker->bulletAnimation =
        seeker->gameObject()->AddComponent<engine::Animator>();  // no controller: no path
    engine::LogCapture log;
    const double from = engine::Time::time();
    seeker->Activate(At(foe) - engine::Vec3{4.0f, 0.0f, 0.0f}, nullptr, foe, 3, "", 0.0f, 6);
    ASSERT_TRUE(Finished(seeker)) << "the shot does not hang";
    // The wait is bounded by pathStartLimit. It has to stay below the ten seconds that Finished
    // allows, or this test would report a hang.
    EXPECT_NEAR(engine::Time::time() - from, ProjectileHeatSeeker::pathStartLimit, 3.0 / 64);
    EXPECT_TRUE(log.ContainsSubstring("path never began"));
    Step(4);
    EXPECT_EQ(foe->currHealth, 27) << "it still lands its hit";
}

TEST_F(ProjectileKindsTest, TheSplashKindsHitTheirNeighboursWithTheirOwnAmountsAndEffects) {
    struct Case {
        const char* name;
        // A function and not a finished projectile, so that each shot is made after its case has
        // drawn its own board.
        std::function<Projectile*()> make;
        int targetLoses, neighbourLoses;
        Type effect;  // on the target and the neighbour; Undefined: none
        // Lets a case demand that the neighbour is spared: vomit poisons its target, and the
        // poison must not reach the foe beside it.
        bool neighbourEffect;
    } cases[] = {
        {"a riot grenade blinds all and splashes its fixed amount even when scaled",
         [this] {
             auto* g = Make<ProjectileRiotGrenade>();
             g->splashDamageType = SplashDamageType::Scaled;
             // 3 differs from the launch damage of 8 on purpose: the neighbour must lose this
             // fixed amount although the kind is set to scaled.
             g->splashDamage = 3;
             g->blindDurationHit = 2;
             return g;
         },
         8, 3, Type::Blind, true},
        {"a fire ball sets all burning and its neighbours take 15",
         [this] { return Make<ProjectileFireBall>(); }, 8, 15, Type::Fire, true},
        {"an explosive dart splashes half the launch damage",
         [this] { return Make<ProjectileExplosiveDart>(); }, 8, 4, Type::Undefined, false},
        {"vomit poisons its target and splashes nobody", [this] { return Make<ProjectileVomit>(); }, 8, 0,
         Type::Poison, false},
    };
    for (const Case& c : cases) {
        Draw({"......", "......"});
        PlayerStateControl* shooter = Hero("Shooter", 0, 0);
        EnemyStateControl* target = Foe("Target", 3, 0, 50);
        EnemyStateControl* neighbour = Foe("Neighbour", 4, 1, 50);
        Projectile* shot = c.make();
        shot->Activate(At(shooter), shooter, target, 8, "", 0.0f, 6);
        ASSERT_TRUE(Finished(shot)) << c.name;
        Step(4);
        EXPECT_EQ(target->currHealth, 50 - c.targetLoses) << c.name;
        EXPECT_EQ(neighbour->currHealth, 50 - c.neighbourLoses) << c.name;
        // A case marked Undefined checks the damage alone and says nothing about effects.
        if (c.effect != Type::Undefined) {
            EXPECT_TRUE(Holder(target)->HasEffect(c.effect)) << c.name;
            EXPECT_EQ(Holder(neighbour)->HasEffect(c.effect), c.neighbourEffect) << c.name;
        }
    }
}

TEST_F(ProjectileKindsTest, AFreshVomitLeavesTheThrowersAnchorAtTheFrameEndAndAReflectedOneAtOnce) {
    Draw({"......"});
    EnemyStateControl* thrower = Foe("Thrower", 0, 0);
    EnemyStateControl* target = Foe("Target", 4, 0);
    auto* weapon = engine::SceneObject::Create("Mouth", thrower->gameObject())->AddComponent<WeaponMelee>();
    weapon->weaponAttachment = engine::SceneObject::Create("Anchor");
    // Five units up, far from the thrower's model, so the height after one frame tells which of
    // the two starting points was used.
    weapon->weaponAttachment->transform().SetPosition({0.0f, 5.0f, 0.0f});
    thrower->weapon = weapon;
    auto* vomit = Make<ProjectileVomit>();
    vomit->Activate(At(thrower), thrower, target, 2, "", 0.0f, 6);
    // The anchor is read at the end of the launch frame, so one step has to pass before the
    // position shows it.
    Step(1);
    EXPECT_GT(vomit->transform().position().y, 4.5f) << "from the anchor, not from where it was asked";
    ASSERT_TRUE(Finished(vomit));

    // A budget of 5 is one below the full 6, and that is what marks the throw as already turned
    // back; the anchor is then ignored.
    vomit->Activate(At(thrower), thrower, target, 2, "", 0.0f, 5);
    Step(1);
    EXPECT_LT(vomit->transform().position().y, 3.0f) << "a reflected throw starts where it is launched";
    ASSERT_TRUE(Finished(vomit));
}

}  // namespace
}  // namespace effect_tests
