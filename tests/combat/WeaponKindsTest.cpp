// Tests of the weapon kinds: the ghost gunner's splash, the line weapons' stops and the flamer's fire, the
// collector's shock charge, the servitor's chance to stun, the brutal jackal's knock-back and the mortar's
// aim.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "board/FieldElementEffector.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/EffectBoard.h"
#include "combat/MortarStatic.h"
#include "combat/ProjectileKinds.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponMeleeKinds.h"
#include "combat/WeaponRangedKinds.h"
#include "combat/WeaponRender.h"
#include "engine/render/LineRenderer.h"

namespace effect_tests {
namespace {

// Arms a character with one weapon kind, starts its attack directly through CharacterAttackInit
// and steps the clock until the results show in health, effects, tiles or occupancy. The Arm
// helper builds the weapon under its wielder and links the two, while FaceEast sets the direction
// that line weapons fire in. CountHits feeds the shared hits map from the characters' damage
// events, which tells a blow that was turned away from one that never arrived. The mortar is built
// by hand instead, since it needs a muzzle, a line, a marker and a shell.
class WeaponKindsTest : public EffectBoard {
protected:
    // A weapon of that kind held by the character, its projectile template a fast dart when it fires any.
    template <typename Kind>
    Kind* Arm(CharacterStateControl* wielder) {
        auto* weapon =
            engine::SceneObject::Create("Weapon", wielder->gameObject())->template AddComponent<Kind>();
        // The projectile template is set only for kinds derived from WeaponRanged. The branch is
        // discarded at compile time for the others, so a melee kind needs no such member.
        if constexpr (std::is_base_of_v<WeaponRanged, Kind>) {
            auto* dart = engine::SceneObject::Create("Dart", weapon->gameObject())
                             ->template AddComponent<ProjectileObject>();
            dart->speed = 40.0f;
            weapon->weaponProjectileTemplate = dart;
        }
        // Without an impact delay a blow lands within the few steps that the tests wait after an
        // attack.
        weapon->weaponImpactDelay = 0.0f;
        wielder->weapon = weapon;
        weapon->Init(wielder);
        return weapon;
    }
    // Turns the character's avatar to face along +x (towards higher columns).
    static void FaceEast(CharacterStateControl* c) {
        c->characterModelRef->transform().SetRotation(engine::Quat::LookRotation({1, 0, 0}));
    }
    // Counts every hit each character resolves, landed or turned away.
    void CountHits(std::initializer_list<CharacterStateControl*> characters) {
        for (CharacterStateControl* c : characters)
            c->damageResolvedEvents.Add(
                [this](CharacterStateControl* who, const DamageOutcome&) { ++hits[who]; });
    }
    // A character that was never struck has no entry, and reading it with the index operator gives
    // 0.
    std::map<CharacterStateControl*, int> hits;
};

TEST_F(WeaponKindsTest, AGhostGunnerSplashesEveryOtherCharacterAroundItsTargetWithFive) {
    Draw({".....", ".....", "....."});
    EnemyStateControl* gunner = Foe("Gunner", 0, 1);
    PlayerStateControl* target = Hero("Target", 3, 1);
    PlayerStateControl* up = Hero("Up", 3, 2);
    EnemyStateControl* left = Foe("Left", 2, 0);
    PlayerStateControl* right = Hero("Right", 4, 1);
    auto* gun = Arm<WeaponGhostGunner>(gunner);
    gun->CharacterAttackInit(target, 8, "");
    // Counted before any step, so all four shots must exist as soon as the attack starts. Left
    // stands diagonally to the target and still gets one, while the gunner, three columns away, is
    // out of the splash.
    EXPECT_EQ(gun->weaponProjectiles.size(), 4u) << "the main shot and three splash shots";
    ASSERT_TRUE(StepUntil([&] { return gun->AllProjectilesComplete(); }, 64 * 5));
    Step(2);
    EXPECT_EQ(target->currHealth, 22) << "only the main shot";
    EXPECT_EQ(up->currHealth, 25);
    EXPECT_EQ(left->currHealth, 25) << "the gunner's own side is not spared";
    EXPECT_EQ(right->currHealth, 25);
}

TEST_F(WeaponKindsTest, ALineWeaponStopsAfterAShieldedCarrierAndTheZozeziPassesALogicGate) {
    Draw({"......."});
    EnemyStateControl* shooter = Foe("Shooter", 0, 0);
    PlayerStateControl* first = Hero("First", 1, 0);
    PlayerStateControl* mirror = Hero("Mirror", 2, 0);
    PlayerStateControl* third = Hero("Third", 3, 0);
    ASSERT_TRUE(Add(mirror, Type::Reflect, 3));
    FaceEast(shooter);
    auto* beam = Arm<WeaponRangedZozezi>(shooter);
    // Differs from the 99 passed to the attack on purpose: 30 - 4 = 26 shows which of the two
    // numbers the beam uses.
    beam->baseAttackStength = 4;
    CountHits({first, mirror, third});
    beam->CharacterAttackInit(first, 99, "");
    Step(4);
    EXPECT_EQ(hits[first], 1);
    EXPECT_EQ(hits[mirror], 1) << "the shielded one is struck and stops the line";
    EXPECT_EQ(hits[third], 0);
    EXPECT_EQ(first->currHealth, 26) << "the weapon's own strength, not the attack's";
    EXPECT_TRUE(Holder(first)->HasEffect(Type::Fire));

    // A logic gate: the zozezi's beam passes it, the flamer stops at it and strikes it.
    Holder(mirror)->RemoveEffect(Type::Reflect);
    // The reflect is removed first, so that from here on only the character type can decide
    // whether the line passes or stops.
    mirror->characterType = CharacterType::Logic_Gate;
    hits.clear();
    bool blocked = false;
    // The list is built from the shooter's facing alone, nearest first. The flag reports whether
    // something ended the line: it stays false for the beam, which skips the gate and reaches the
    // third hero, and turns true for the flamer, which keeps the gate as its last target.
    EXPECT_EQ(beam->CreateAttackTargetList(blocked), (std::vector<CharacterStateControl*>{first, third}));
    EXPECT_FALSE(blocked);
    auto* flamer = Arm<WeaponRangedFlamer>(shooter);
    EXPECT_EQ(flamer->CreateAttackTargetList(blocked), (std::vector<CharacterStateControl*>{first, mirror}));
    EXPECT_TRUE(blocked);
}

TEST_F(WeaponKindsTest, AFlamerIgnitesThePassedTilesFromHalfASecondATenthApartForTwoTurns) {
    Draw({"......"});
    EnemyStateControl* shooter = Foe("Shooter", 0, 0);
    PlayerStateControl* victim = Hero("Victim", 2, 0);
    ASSERT_TRUE(Add(victim, Type::Invulnerable, 3));
    Tile(4, 0)->terrain = FieldElement::TerrainType::Wall;
    FaceEast(shooter);
    auto* flamer = Arm<WeaponRangedFlamer>(shooter);
    flamer->CharacterAttackInit(victim, 5, "");
    ASSERT_EQ(flamer->fieldElementsToIgnite.size(), 1u) << "the line stops at the invulnerable victim";
    EXPECT_EQ(flamer->fieldElementsToIgnite[0].get(), Tile(1, 0));

    // A free line up to the wall: tiles 1 to 3, one after the other.
    Holder(victim)->RemoveEffect(Type::Invulnerable);
    Step(64);
    EXPECT_TRUE(Tile(1, 0)->IsOnFire());
    // Burns the tile out by hand. It must be dark again before the second attack, or the first
    // lighting time below would be that of the old fire.
    for (int round = 0; round < 2; ++round) Tile(1, 0)->RoundComplete();
    Step(64);
    ASSERT_FALSE(Tile(1, 0)->IsOnFire()) << "out after two rounds";
    // The link between hero and tile is cleared on both sides, so tile 2 no longer holds anyone
    // who could stop the line.
    victim->characterFieldElement->RemoveObject();
    victim->characterFieldElement = nullptr;
    const double from = engine::Time::time();
    // No target is given: the line follows the shooter's facing, so an empty row can be fired
    // along.
    flamer->CharacterAttackInit(nullptr, 5, "");
    ASSERT_EQ(flamer->fieldElementsToIgnite.size(), 3u) << "the wall is neither passed nor ignited";
    std::vector<double> litAt(3, -1.0);
    ASSERT_TRUE(StepUntil(
        [&] {
            // Notes the first step at which each tile burns; -1 marks one not lit yet. Tiles 1, 2
            // and 3 are due at about 0.5, 0.6 and 0.7 seconds, with two steps of tolerance.
            for (int i = 0; i < 3; ++i)
                if (litAt[i] < 0 && Tile(i + 1, 0)->IsOnFire()) litAt[i] = engine::Time::time() - from;
            return litAt[2] >= 0;
        },
        64 * 3));
    EXPECT_NEAR(litAt[0], 0.5, 2.0 / 64);
    EXPECT_NEAR(litAt[1] - litAt[0], 0.1, 2.0 / 64);
    EXPECT_NEAR(litAt[2] - litAt[1], 0.1, 2.0 / 64);
    EXPECT_FALSE(Tile(4, 0)->IsOnFire());
}

TEST_F(WeaponKindsTest, ACollectorStunsOnHitsOneFiveAndNineWithItsLookOnBeforeEach) {
    Draw({"...."});
    EnemyStateControl* collector = Foe("Collector", 0, 0);
    PlayerStateControl* target = Hero("Target", 1, 0, 500);
    auto* knux = Arm<WeaponJackalCollector>(collector);
    auto* look = engine::SceneObject::Create("Look", knux->gameObject())->AddComponent<WeaponRender>();
    knux->weaponRender = look;
    // Called once the look is attached and before the first blow, because the look must already be
    // on ahead of hit one.
    knux->CharacterSpawnComplete();
    std::vector<int> stunnedOn, chargedBefore;
    for (int hit = 1; hit <= 9; ++hit) {
        // Sampled before the blow, so that the list holds the hits announced by the look and can
        // be compared directly with those that stunned.
        if (look->powerDisplayOn) chargedBefore.push_back(hit);
        knux->CharacterAttackInit(target, 2, "");
        Step(3);
        if (Holder(target)->HasEffect(Type::Stun)) {
            stunnedOn.push_back(hit);
            // The stun is taken off after each hit, so that one found later must come from a new
            // blow. Nine hits cover the cycle of four twice and the start of a third.
            Holder(target)->RemoveEffect(Type::Stun);
        }
    }
    EXPECT_EQ(stunnedOn, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(chargedBefore, stunnedOn) << "the look is on exactly before a stunning hit";
}

TEST_F(WeaponKindsTest, AServitorWithChanceZeroNeverStunsAndWithNinetyNineAlwaysDoes) {
    for (float chance : {0.0f, 99.0f}) {
        Draw({"...."});
        EnemyStateControl* servitor = Foe("Servitor", 0, 0);
        PlayerStateControl* target = Hero("Target", 1, 0, 500);
        auto* baton = Arm<WeaponMeleeJusticeServitor>(servitor);
        // Twenty stuns out of twenty are expected at 99, so the value is treated as a certainty
        // and not as 99 in a hundred.
        baton->chanceToStun = chance;
        int stuns = 0;
        for (int i = 0; i < 20; ++i) {
            baton->CharacterAttackInit(target, 1, "");
            Step(3);
            if (Holder(target)->HasEffect(Type::Stun)) {
                ++stuns;
                Holder(target)->RemoveEffect(Type::Stun);
            }
        }
        EXPECT_EQ(stuns, chance > 0 ? 20 : 0) << chance;
    }
}

TEST_F(WeaponKindsTest, ABrutalJackalSlidesItsTargetOverFreeTilesAndBumpsWhatStopsIt) {
    struct Case {
        bool characterBehind;
        // Compared only when a character stands behind; in the wall case the number is not read.
        int health;  // of the one behind
    } cases[] = {{false, 30}, {true, 20}};
    for (const Case& c : cases) {
        Draw({"..RR.."});  // tiles 2 and 3 hold collectibles: free to slide over
        EnemyStateControl* brute = Foe("Brute", 0, 0);
        PlayerStateControl* target = Hero("Target", 1, 0);
        CharacterStateControl* behind = nullptr;
        if (c.characterBehind)
            behind = Foe("Behind", 4, 0);
        else
            Tile(4, 0)->terrain = FieldElement::TerrainType::Wall;
        Step(2);
        auto* club = Arm<WeaponMeleeJackalBrutal>(brute);
        club->CharacterAttackInit(target, 3, "");
        Step(64 * 2);
        // The target loses just the blow, 30 - 3 = 27, whether a wall or a character stops it. The
        // one it bumps into loses 10, from 30 to 20.
        EXPECT_EQ(target->currHealth, 27) << c.characterBehind;
        EXPECT_EQ(target->characterFieldElement.get(), Tile(3, 0)) << "two free tiles on";
        // The slide must move the occupancy along with the character: the new tile names the
        // target and the old one is empty.
        EXPECT_EQ(Tile(3, 0)->GetCharacterStateControl(), target);
        EXPECT_EQ(Tile(1, 0)->GetCharacterStateControl(), nullptr);
        if (behind) {
            EXPECT_EQ(behind->currHealth, c.health);
        }
    }
}

TEST_F(WeaponKindsTest, AnAimedMortarKeepsItsMarkerOnTheTileWhileItsArcFollowsTheMuzzle) {
    Draw({"......"});
    EnemyStateControl* bot = Foe("Bot", 0, 0);
    PlayerStateControl* target = Hero("Target", 5, 0);
    auto* mortar = engine::SceneObject::Create("Mortar", bot->gameObject())->AddComponent<MortarStaticBot>();
    mortar->muzzlePosition = engine::SceneObject::Create("Muzzle", mortar->gameObject());
    mortar->trajectoryLineRenderer =
        engine::SceneObject::Create("Line", mortar->gameObject())->AddComponent<engine::LineRenderer>();
    mortar->trajectoryLineFX = engine::SceneObject::Create("LineFX")->AddComponent<TriggerStandard>();
    mortar->targetIndicator = engine::SceneObject::Create("Marker")->AddComponent<TriggerStandard>();
    mortar->mortar = engine::SceneObject::Create("Shell")->AddComponent<ProjectileMortar>();
    mortar->targetDamage = 6;
    mortar->Init(bot);
    mortar->AimGun(target->characterFieldElement.get());
    const engine::Vec3 marker = mortar->targetIndicator->transform().position();
    ASSERT_EQ(mortar->trajectoryLineRenderer->positionCount(), 20);
    // The line has twenty points, so 19 is the last index. It is compared along x, the direction
    // of the shot.
    const engine::Vec3 lastPoint = mortar->trajectoryLineRenderer->GetPosition(19);
    EXPECT_LT(lastPoint.x, marker.x) << "the line ends short of the target";

    // Moves the muzzle sideways after aiming. UpdateStartPos must bring the first point of the
    // line to it and leave the marker exactly where AimGun put it.
    mortar->muzzlePosition->transform().SetPosition(mortar->muzzlePosition->transform().position() +
                                                    engine::Vec3{0.0f, 0.0f, 2.0f});
    mortar->UpdateStartPos();
    EXPECT_EQ(mortar->trajectoryLineRenderer->GetPosition(0), mortar->muzzlePosition->transform().position());
    EXPECT_EQ(mortar->targetIndicator->transform().position(), marker);

    mortar->DeactivateTrajectory();
    mortar->ShootProjectile(target->characterFieldElement.get());
    // The shell turns inactive when its flight is over; the two steps after that let the damage
    // arrive, 30 - 6 = 24.
    ASSERT_TRUE(StepUntil([&] { return !mortar->mortar->isActive; }, 64 * 5));
    Step(2);
    EXPECT_EQ(target->currHealth, 24);
}

}  // namespace
}  // namespace effect_tests
