// The hopping shots: the heat seeker's hop order and its falling damage, the magic bullet's damage from the
// slot machine and its bullets that start where the last one hit.
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "powers/BoardPowerHud.h"
#include "powers/SpecialSeekerPowers.h"

using namespace game;

namespace {

// Plays two powers that go from target to target and checks the order of the hops, the damage of
// each and where each shot starts. The fixture widens the board to nine columns and swaps in a HUD
// whose slot machine result a test can set. Powers come either from their template or from a bare
// component, and Run then plays the activation to its end.
class SpecialSeekerPowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(9, 5);
        // The base fixture has already made a HUD. It is removed first, so that the one with the
        // slot machine is the only one left.
        engine::Destroy(hud->gameObject());
        boardHud = engine::SceneObject::Create("BoardHud")->AddComponent<testing_support::BoardPowerHud>();
    }

    // A power made from its template under the owner, charged.
    template <typename Power>
    Power* FromTemplate(CharacterStateControl* owner, const char* path) {
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load(path), owner->gameObject());
        auto* power = made ? made->GetComponent<Power>() : nullptr;
        // A missing template or component is reported here and comes back as null, so the caller
        // has to assert the pointer before using it.
        EXPECT_TRUE(power) << path;
        if (!power) return nullptr;
        power->Init(owner);
        power->actionPointCost = 0;
        power->powerCost = 1;
        // Comes after the cost is set, so that the charge is filled for a cost of 1.
        power->SetReadyInstantly();
        return power;
    }

    // Gives the character a gun with its own projectile template and no impact delay. The template
    // is set before Init, and the character's weapon field points to the gun by then as well.
    void ArmWithGun(CharacterStateControl* c) {
        auto* weapon = engine::SceneObject::Create("Gun", c->gameObject())->AddComponent<WeaponRanged>();
        weapon->weaponImpactDelay = 0.0f;
        auto* bolt = engine::SceneObject::Create("Bolt", weapon->gameObject())->AddComponent<ProjectileObject>();
        weapon->weaponProjectileTemplate = bolt;
        c->weapon = weapon;
        weapon->Init(c);
    }

    testing_support::BoardPowerHud* boardHud = nullptr;
};

// The first hop deals the full 12 and the way to it costs nothing. From there each tile takes 2
// off: column 2 gets 12 - 2 = 10, column 4 gets 6, and column 5 would get 4 but is held at the
// minimum of 5.
TEST_F(SpecialSeekerPowersTest, TheSeekerHopsNearestFirstLosingTwoAUnitDownToFive) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    hero->modAGL = 12;
    auto* seeker = FromTemplate<SpecialHeatSeeker>(hero, "Prefabs/SpecialPower/SpecialHeatSeeker");
    ASSERT_TRUE(seeker);
    EXPECT_FALSE(seeker->IsReady()) << "nothing hot yet";
    std::vector<EnemyStateControl*> burning;
    // Created out of order, so that the hop order cannot simply follow the order of creation. The
    // expected losses below use this same order: 4, 1, 5, 2, 3.
    for (int col : {4, 1, 5, 2, 3}) {
        auto* e = Place<EnemyStateControl>("Burning", col, 0, 40);
        // The type is what makes a unit hot for the seeker; the power becomes ready only after
        // these stand on the board.
        e->characterType = CharacterType::FlamingBarrel;
        burning.push_back(e);
    }
    ASSERT_TRUE(seeker->IsReady());
    Run(seeker->CharacterPowerActivated(), hero, 4000);
    Step(10);
    // By column: 1, 2, 3, 4, 5 are 12, 10, 8, 6 and 5.
    const int expected[] = {40 - 6, 40 - 12, 40 - 5, 40 - 10, 40 - 8};
    for (size_t i = 0; i < burning.size(); ++i) EXPECT_EQ(burning[i]->currHealth, expected[i]) << i;
}

TEST_F(SpecialSeekerPowersTest, UnitsComeBeforeItemTilesEachNearerFirst) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* seeker = Give<SpecialHeatSeeker>(hero);
    auto* far = Place<EnemyStateControl>("Far", 3, 0);
    auto* near = Place<EnemyStateControl>("Near", 2, 0);
    PutCollectible(1, 0);
    // The collectible at (1, 0) is the nearest tile of all and is listed first, yet it must end up
    // last, behind the units at 2 and 3.
    std::vector<FieldElement*> tiles = {Tile(1, 0), Tile(3, 0), Tile(2, 0)};
    seeker->SortInHopOrder(tiles);
    EXPECT_EQ(tiles, (std::vector<FieldElement*>{near->characterFieldElement.get(),
                                                 far->characterFieldElement.get(), Tile(1, 0)}));
    seeker->damageScale = 1.0f;
    hero->modAGL = 3;
    EXPECT_EQ(std::max(SpecialHeatSeeker::kMinimumHopDamage, seeker->GetBaseDamage()), 5)
        << "base 3 opens with 5";
}

TEST_F(SpecialSeekerPowersTest, TheMagicBulletStrikesEachHostileOnceEachFromTheLast) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    ArmWithGun(hero);
    auto* bullet = Give<SpecialMagicBullet>(hero);
    // Fixes the spin, so the damage of every bullet is 30 whatever the wheels would have shown.
    boardHud->spinResult.resultType = slot_wheel_detail::Result::ThreeOfAKind;
    boardHud->spinResult.resultsTypes = {SpecialType::Melee};
    boardHud->spinResult.totalAttackDamage = 30;
    std::vector<EnemyStateControl*> enemies;
    std::vector<CharacterStateControl*> shooters;
    for (int col : {3, 6, 8}) {
        auto* e = Place<EnemyStateControl>("Enemy", col, 2, 100);
        // Notes who fired each shot at the moment it lands. A hit that does not come from a
        // projectile is kept as null and would break the comparison below.
        e->receiveDamageEvents.Add(e, [&shooters](CharacterStateControl*, engine::Component* source, int) {
            auto* shot = dynamic_cast<Projectile*>(source);
            shooters.push_back(shot ? shot->sourceCharacter.get() : nullptr);
        });
        enemies.push_back(e);
    }
    ASSERT_TRUE(bullet->IsReady());
    Run(bullet->CharacterPowerActivated(), hero, 4000);
    for (auto* e : enemies) EXPECT_EQ(e->currHealth, 100 - 30);
    // Three entries for three enemies mean one hit each. The hero fires at the first, the first
    // victim counts as the source of the second shot, and the second victim as that of the third.
    EXPECT_EQ(shooters, (std::vector<CharacterStateControl*>{hero, enemies[0], enemies[1]}));
    EXPECT_EQ(bullet->powerCollected(), 0);
}

}  // namespace
