// The line powers' actions: the assault path's repainting, the gaze's and the shot's strikes through a line,
// the ground punch both ways, the seismic band and the stripes of impose order, through the real choice and
// damage routines.
#include <set>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/FieldElementTracker.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Time.h"
#include "powers/BoardPowerViews.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialLineStrikes.h"

using namespace game;
using testing_support::EnemyTestView;
using testing_support::PlayerTestView;

namespace {

using Dir = GameFieldArrow::ArrowDirection;

// The board has columns 0 to 8 and rows 0 to 4, wide enough for several units and a barrier on one
// line.
class SpecialLineStrikesTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(9, 5);
    }

    // Forty health is more than any single strike in these tests, so each loss can be read off
    // exactly and no enemy dies on the way.
    EnemyStateControl* Enemy(const char* name, int col, int row, CharacterRace race, int health = 40) {
        auto* e = Place<EnemyStateControl, EnemyTestView>(name, col, row, health);
        e->characterRace = race;
        return e;
    }

    // Runs a line power: waits for the arrows, takes the direction and steps to the end.
    void Use(SpecialLinePower* power, CharacterStateControl* owner, Dir dir, int frames = 2000) {
        bool done = false;
        Start(power->CharacterPowerActivated(), owner, done);
        ASSERT_TRUE(StepUntil([&] { return power->waitingForArrowClick; }, 200));
        power->arrowRef->ChooseArrow(dir);
        ASSERT_TRUE(StepUntil([&] { return done; }, frames));
    }
};

TEST_F(SpecialLineStrikesTest, TheAssaultPathTurnsEachCollectibleOfTheLineIntoMeleeATenthApart) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
    auto* path = Give<SpecialAssaultPath>(hero);
    // Filled from the nearest column outward. Column 4 is left out for the unit, which gives seven
    // collectibles.
    std::vector<Collectible*> line;
    for (int col = 1; col < 9; ++col)
        if (col != 4) line.push_back(PutCollectible(col, 2));
    for (Collectible* c : line) c->type = CollectibleType::Health;
    line[0]->type = CollectibleType::Melee;  // already melee: spawned again all the same
    Place<EnemyStateControl, EnemyTestView>("InTheWay", 4, 2);
    // It lies one row above the line and must keep its type.
    auto* off = PutCollectible(1, 3);
    off->type = CollectibleType::Health;

    std::vector<double> changed;
    bool done = false;
    Start(path->CharacterPowerActivated(), hero, done);
    ASSERT_TRUE(StepUntil([&] { return path->waitingForArrowClick; }, 200));
    path->arrowRef->ChooseArrow(Dir::Right);
    std::set<Collectible*> seen;
    // Set back to Health after the click but before the next step. The collectible was melee when
    // the direction was chosen, yet its respawn now shows as a change of type.
    line[0]->type = CollectibleType::Health;  // lets the test see its respawn
    // The steps are taken one at a time, as the test needs the time at which each collectible
    // turns. Those already seen are skipped, so each is timed once.
    for (int frame = 0; frame < 1000 && !done; ++frame) {
        for (Collectible* c : line)
            if (!seen.count(c) && c->type == CollectibleType::Melee) {
                seen.insert(c);
                changed.push_back(engine::Time::time());
            }
        Step();
    }
    ASSERT_TRUE(done);
    // Seven changes are needed. Fewer would mean that the unit in column 4 ended the line.
    ASSERT_EQ(changed.size(), line.size())
        << "the unit on the line is passed over, the tiles behind it change";
    // The allowed error is about 0.023 s, so a gap between roughly 0.077 and 0.123 s passes.
    for (size_t i = 1; i < changed.size(); ++i) EXPECT_NEAR(changed[i] - changed[i - 1], 0.1, 1.5 / 64.0);
    EXPECT_EQ(off->type, CollectibleType::Health);
    EXPECT_EQ(path->powerCollected(), 0);
}

TEST_F(SpecialLineStrikesTest, ThePiercingGazeHitsEveryEnemyThroughEverythingAndPlayersDuck) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
    hero->modAGL = 5;
    auto* gaze = Give<SpecialPiercingGaze>(hero);
    // The expected damage at modAGL 5. Outsiders take twice as much as organic and cyber targets,
    // obstacles half as much.
    const struct {
        CharacterRace race;
        int damage;
    } table[] = {{CharacterRace::ORGANIC, 10},
                 {CharacterRace::CYBER, 10},
                 {CharacterRace::OUTSIDER, 20},
                 {CharacterRace::OBSTACLE, 5}};
    for (const auto& row : table) EXPECT_EQ(gaze->GetDamage(row.race), row.damage);

    auto* organic = Enemy("Organic", 1, 2, CharacterRace::ORGANIC);
    auto* ally = Place<PlayerStateControl, PlayerTestView>("Ally", 2, 2);
    auto* barrier = Place<DestructibleBarrierStateControl>("Barrier", 3, 2);
    barrier->characterType = CharacterType::Barrier;
    // Ally, barrier and wall stand in columns 2 to 4, before three of the four enemies. Those
    // three can lose health only if the beam passes all of them.
    Tile(4, 2)->terrain = FieldElement::TerrainType::Wall;
    auto* mutant = Enemy("Mutant", 5, 2, CharacterRace::OUTSIDER);
    auto* obstacle = Enemy("Obstacle", 6, 2, CharacterRace::OBSTACLE);
    auto* cyber = Enemy("Cyber", 8, 2, CharacterRace::CYBER);
    Use(gaze, hero, Dir::Right);
    EXPECT_EQ(organic->currHealth, 40 - 10);
    EXPECT_EQ(mutant->currHealth, 40 - 20);
    EXPECT_EQ(obstacle->currHealth, 40 - 5);
    EXPECT_EQ(cyber->currHealth, 40 - 10) << "nothing stops the beam";
    EXPECT_EQ(ally->currHealth, 30);
    // The cast is valid only because the ally was placed with PlayerTestView as its model. Exactly
    // one duck is expected for one beam.
    EXPECT_EQ(static_cast<PlayerTestView*>(ally->characterModelRef.get())->ducks, 1);
}

TEST_F(SpecialLineStrikesTest, ThePiercingShotStopsAfterABarrierStrongerThanItsObstacleDamage) {
    // The barrier has 12 health, so the two strengths lie on either side of the limit: with 11 the
    // shot ends at the barrier, with 12 it goes on to the enemy behind.
    for (int strength : {11, 12}) {
        SCOPED_TRACE(strength);
        auto* hero = Place<PlayerStateControl>("Hero", 0, 2);
        hero->modSTR = strength;
        auto* weapon = engine::SceneObject::Create("Gun", hero->gameObject())->AddComponent<WeaponRanged>();
        weapon->weaponImpactDelay = 0.0f;
        auto* bolt = engine::SceneObject::Create("Bolt", weapon->gameObject())->AddComponent<ProjectileObject>();
        weapon->weaponProjectileTemplate = bolt;
        hero->weapon = weapon;
        // Called after the impact delay and the projectile template have been set and the hero has
        // been given the weapon.
        weapon->Init(hero);
        auto* shot = Give<SpecialPiercingShot>(hero);
        auto* before = Enemy("Before", 1, 2, CharacterRace::ORGANIC);
        auto* barrier = Place<DestructibleBarrierStateControl>("Barrier", 2, 2, 12);
        barrier->characterType = CharacterType::Barrier;
        barrier->characterRace = CharacterRace::OBSTACLE;
        auto* behind = Enemy("Behind", 3, 2, CharacterRace::CYBER);
        Use(shot, hero, Dir::Right);
        // The list of targets is compared and not their health, so the test checks both who was
        // shot at and in which order. The references are unpacked into plain pointers for the
        // comparison.
        std::vector<CharacterStateControl*> shotAt;
        for (const auto& t : shot->LastTargets()) shotAt.push_back(t.get());
        if (strength == 11)
            EXPECT_EQ(shotAt, (std::vector<CharacterStateControl*>{before, barrier}))
                << "stopped after the barrier";
        else
            EXPECT_EQ(shotAt, (std::vector<CharacterStateControl*>{before, barrier, behind}));
        // The second strength places new characters on the same tiles. The old ones therefore
        // leave their tiles first and are then destroyed, and the turn list is emptied before the
        // next step.
        for (auto* c : std::vector<CharacterStateControl*>{hero, before, barrier, behind}) {
            c->characterFieldElement->RemoveObject();
            engine::Destroy(c->gameObject());
        }
        session->characterTurnList.clear();
        Step();
    }
}

// The hero stands in the middle, in column 4, and only Right is clicked, yet the left side must be
// struck as well. Each side is followed on its own: the barrier in column 7 protects column 8 but
// has no effect on column 0.
TEST_F(SpecialLineStrikesTest, TheGroundPunchStrikesBothSidesEachUpToItsFirstBarrier) {
    auto* hero = Place<PlayerStateControl>("Hero", 4, 2);
    hero->modSTR = 10;
    auto* punch = Give<SpecialGroundPunch>(hero);
    auto* right1 = Enemy("Organic", 5, 2, CharacterRace::ORGANIC);
    auto* right2 = Enemy("Cyber", 6, 2, CharacterRace::CYBER);
    auto* barrier = Place<DestructibleBarrierStateControl>("Barrier", 7, 2, 40);
    barrier->characterType = CharacterType::Barrier;
    barrier->characterRace = CharacterRace::OBSTACLE;
    auto* pastBarrier = Enemy("PastBarrier", 8, 2, CharacterRace::ORGANIC);
    auto* left1 = Enemy("Mutant", 3, 2, CharacterRace::OUTSIDER);
    // Tiles 1 and 2 between the mutant and this enemy are empty, so neither a struck unit nor a
    // gap may end the side.
    auto* left2 = Enemy("Far", 0, 2, CharacterRace::ORGANIC);
    auto* immune = Enemy("Immune", 4, 4, CharacterRace::ORGANIC);
    immune->immuneToPowers = true;
    Use(punch, hero, Dir::Right);
    Step(5);
    // At modSTR 10 organic and cyber targets take 20, obstacles 15 and outsiders 17.
    EXPECT_EQ(right1->currHealth, 40 - 20);
    EXPECT_EQ(right2->currHealth, 40 - 20);
    EXPECT_EQ(barrier->currHealth, 40 - 15);
    EXPECT_EQ(pastBarrier->currHealth, 40) << "the barrier ends its side";
    EXPECT_EQ(left1->currHealth, 40 - 17);
    EXPECT_EQ(left2->currHealth, 40 - 20) << "the other side runs to the edge";
    EXPECT_EQ(immune->currHealth, 40) << "off the line";
}

// Going up from row 2 the blast covers rows 3 and 4 over the whole width. Enemies at the far ends,
// in columns 0 and 8, show that the width is not limited to the hero's surroundings.
TEST_F(SpecialLineStrikesTest, TheSeismicBlastUpFromRowTwoStrikesEveryRowAboveAndNoneOfRowTwo) {
    auto* hero = Place<PlayerStateControl>("Hero", 3, 2);
    hero->modAGL = 4;
    auto* blast = Give<SpecialSeismicBlast>(hero);
    // At modAGL 4 organic targets take 12 and outsiders 10; the 12 is what the enemies in rows 3
    // and 4 lose below.
    EXPECT_EQ(blast->GetDamage(CharacterRace::ORGANIC), 12);
    EXPECT_EQ(blast->GetDamage(CharacterRace::OUTSIDER), 10);
    auto* beside = Enemy("Beside", 4, 2, CharacterRace::ORGANIC);
    auto* below = Enemy("Below", 3, 1, CharacterRace::ORGANIC);
    auto* row3 = Enemy("Row3", 0, 3, CharacterRace::ORGANIC);
    auto* row4 = Enemy("Row4", 8, 4, CharacterRace::CYBER);
    auto* barrier = Place<DestructibleBarrierStateControl>("Barrier", 5, 3, 40);
    barrier->characterType = CharacterType::Barrier;
    // Directly above the barrier at (5, 3). Each column is a line of its own, so only this one is
    // cut short.
    auto* behindBarrier = Enemy("BehindBarrier", 5, 4, CharacterRace::ORGANIC);
    auto* ally = Place<PlayerStateControl>("Ally", 6, 4);
    Use(blast, hero, Dir::Up);
    Step(5);
    EXPECT_EQ(beside->currHealth, 40) << "the caster's own row is not struck";
    EXPECT_EQ(below->currHealth, 40);
    EXPECT_EQ(row3->currHealth, 40 - 12);
    EXPECT_EQ(row4->currHealth, 40 - 12);
    EXPECT_EQ(behindBarrier->currHealth, 40) << "a barrier stops only its column";
    EXPECT_EQ(ally->currHealth, 30);
    const auto band = SpecialSeismicBlast::BandOfLines(Dir::Up, 2, 3);
    // The board is nine columns wide, so a blast going up needs nine lines.
    EXPECT_EQ(band.size(), 9u) << "one line per tile of the caster's row";
}

TEST_F(SpecialLineStrikesTest, ImposeOrderPaintsColumnsFourApartOneColourAndTurnsTheMarkersBackOn) {
    auto* hero = Place<PlayerStateControl>("Hero", 4, 2);
    // Added before the power is used, so that the test can see whether it is active again at the
    // end.
    auto* tracker = hero->gameObject()->AddComponent<FieldElementTracker>();
    auto* order = Give<SpecialImposeOrder>(hero);
    // Only tiles without an object get a collectible, which leaves out the hero's tile at (4, 2).
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 5; ++row)
            if (!Tile(col, row)->GetObject()) PutCollectible(col, row);
    Use(order, hero, Dir::Down, 4000);
    const auto& colours = order->LastColours();
    ASSERT_EQ(colours.size(), 4u);
    // A set drops duplicates, so its size is 4 only if no colour was picked twice.
    EXPECT_EQ(std::set<CollectibleType>(colours.begin(), colours.end()).size(), 4u)
        << "four different colours";
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 5; ++row)
            if (Collectible* c = Tile(col, row)->GetCollectible()) {
                // Columns 0, 4 and 8 share the first colour, columns 1 and 5 the second, and so
                // on. The hero's tile has no collectible and is passed over by the condition.
                EXPECT_EQ(c->type, colours[col % 4]) << col << "," << row;
            }
    EXPECT_EQ(Tile(0, 0)->GetCollectible()->type, Tile(8, 4)->GetCollectible()->type) << "columns 0 and 8";
    EXPECT_TRUE(tracker->isActive()) << "the target markers come back after the stripes";
    EXPECT_EQ(order->powerCollected(), 0);
}

}  // namespace
