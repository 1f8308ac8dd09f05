// Tests of the weapon visuals: vanishing or flying out of a dead wielder's hand, the night stick's length and
// the zozezi beam's reach.
#include "combat/WeaponRender.h"

#include <gtest/gtest.h>

#include "combat/EffectBoard.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponRenderKinds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

namespace effect_tests {
namespace {

// The fixture arms characters of the EffectBoard by hand, with no weapon template, so each test
// picks the visual and the weapon kind it needs. At gives the position of the character's model,
// not of its logic object.
class WeaponRenderTest : public EffectBoard {
protected:
    static engine::Vec3 At(CharacterStateControl* c) { return c->characterModelRef->transform().position(); }
    // The weapon hangs under the wielder's own object and the visual under its model. The weapon
    // is set up first, because the visual's Init takes it; weaponRender is the link back, through
    // which the weapon reaches its visual.
    template <typename Visual, typename Kind = WeaponMelee>
    Visual* Hold(CharacterStateControl* wielder, bool looseBody = false) {
        auto* weapon =
            engine::SceneObject::Create("Weapon", wielder->gameObject())->template AddComponent<Kind>();
        weapon->weaponImpactDelay = 0.3f;
        wielder->weapon = weapon;
        weapon->Init(wielder);
        engine::SceneObject* object =
            engine::SceneObject::Create("Visual", wielder->characterModelRef->gameObject());
        // The body and collider go on before the visual exists, so that they are already there
        // when its Init runs. The visual's m_RigidBody and m_Collider then refer to them.
        if (looseBody) {
            object->AddComponent<engine::Rigidbody>();
            object->AddComponent<engine::BoxCollider>();
        }
        auto* visual = object->template AddComponent<Visual>();
        weapon->weaponRender = visual;
        visual->Init(weapon);
        return visual;
    }
};

TEST_F(WeaponRenderTest, AtItsWielderDeathAVisualVanishesOrFliesThreeSecondsShrinksAndHides) {
    Draw({"...."});
    EnemyStateControl* a = Foe("A", 0, 0);
    EnemyStateControl* b = Foe("B", 1, 0);
    auto* plain = Hold<WeaponRender>(a);
    plain->CharacterKilled({});
    EXPECT_FALSE(plain->gameObject()->activeSelf()) << "without a loose body it goes at once";

    auto* loose = Hold<WeaponRender>(b, true);
    EXPECT_TRUE(loose->m_RigidBody->isKinematic) << "held still until the death";
    EXPECT_FALSE(loose->m_Collider->enabled());
    const double from = engine::Time::time();
    loose->CharacterKilled(At(a));
    EXPECT_FALSE(loose->m_RigidBody->isKinematic);
    EXPECT_EQ(loose->transform().parent(), nullptr) << "out of the hand";
    // The world runs 64 steps to the second, so this waits at most five seconds. The first scale
    // below 0.99 marks the start of the shrinking, which must come 3 seconds after the death, give
    // or take two steps.
    ASSERT_TRUE(StepUntil([&] { return loose->transform().localScale().x < 0.99f; }, 64 * 5));
    EXPECT_NEAR(engine::Time::time() - from, 3.0, 2.0 / 64);
    const double shrinkStart = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !loose->gameObject()->activeSelf(); }, 64 * 2));
    EXPECT_NEAR(engine::Time::time() - shrinkStart, 0.2, 3.0 / 64);
    EXPECT_LT(loose->transform().localScale().x, 0.001f);
    EXPECT_EQ(loose->transform().parent(), &b->transform()) << "hidden under the wielder";
    EXPECT_TRUE(loose->m_RigidBody->isKinematic);
}

TEST_F(WeaponRenderTest, ARetractedNightStickExpandsAtOnceWhenItsWielderStrikes) {
    Draw({"...."});
    EnemyStateControl* orderly = Foe("Orderly", 0, 0);
    PlayerStateControl* target = Hero("Target", 1, 0);
    auto* stick = Hold<WeaponRenderNightStick>(orderly);
    stick->scaleRender = engine::SceneObject::Create("Baton", stick->gameObject());
    stick->RetractInstant();
    EXPECT_EQ(stick->scaleRender->transform().localScale(), WeaponRenderNightStick::retractedScale);
    // The strike goes to the weapon, not to the stick. No step passes before the checks, so the
    // expansion may not take any time; the retraction below gets a full second.
    orderly->weapon->CharacterAttackInit(target, 1, "");
    EXPECT_TRUE(stick->isExpanded);
    EXPECT_EQ(stick->scaleRender->transform().localScale(), WeaponRenderNightStick::expandedScale);
    stick->RetractSyncWithAnim();
    Step(64);
    EXPECT_EQ(stick->scaleRender->transform().localScale(), WeaponRenderNightStick::retractedScale);
}

TEST_F(WeaponRenderTest, AZozeziBeamBlockedByAWallWithNoCharacterIsDrawnTheFullFifteenUnits) {
    Draw({"......"});
    EnemyStateControl* zozezi = Foe("Zozezi", 0, 0);
    Tile(2, 0)->terrain = FieldElement::TerrainType::Wall;
    // Facing along x puts the wall, two tiles away, in the beam's way. The length must still be
    // 15, not 2.
    zozezi->characterModelRef->transform().SetRotation(engine::Quat::LookRotation({1, 0, 0}));
    auto* beam = Hold<WeaponRenderZozeziRanged, WeaponRangedZozezi>(zozezi);
    beam->laserRenderer =
        engine::SceneObject::Create("Line", beam->gameObject())->AddComponent<engine::LineRenderer>();
    beam->WeaponActivate(nullptr);
    Step(2);
    EXPECT_NEAR(engine::Vec3::Distance(beam->transform().position(), beam->beamEnd), 15.0f, 1e-3f);
    ASSERT_EQ(beam->laserRenderer->positionCount(), 2);
    EXPECT_TRUE(beam->laserRenderer->enabled());
    Step(64);
    EXPECT_FALSE(beam->laserRenderer->enabled()) << "shown for a second";

    // A character before the wall, shielded: the beam ends at it.
    PlayerStateControl* hero = Hero("Hero", 1, 0);
    ASSERT_TRUE(Add(hero, Type::Reflect, 3));
    // The same beam fires again, so its old end 15 units away must give way to the hero's
    // position.
    beam->WeaponActivate(nullptr);
    Step(2);
    EXPECT_NEAR(engine::Vec3::Distance(beam->transform().position(), beam->beamEnd),
                engine::Vec3::Distance(beam->transform().position(), At(hero)), 1e-3f);
}

}  // namespace
}  // namespace effect_tests
