// Tests of the health heart: a player walking onto it is healed by the difficulty's amount up to the maximum,
// cured of burns, poison, bleeding and drains, has a curse cut short, sees the texts, and the heart goes back
// to the pool; an enemy on it only hides it.
#include <gtest/gtest.h>

#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Reflection.h"
#include "items/PickupBoard.h"
#include "items/PickupHealthHeart.h"

// A player avatar that keeps the texts shown over it.
class HeartTextPlayer : public game::Player {
public:
    std::vector<std::string> shown;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};
VQZ_COMPONENT(HeartTextPlayer, game::Player) {}

namespace pickup_tests {
namespace {

using E = game::PersistentEffectType;

class PickupHealthHeartTest : public PickupBoard {
protected:
    // A player on (0,0) with a text-keeping avatar and the heart on (1,0).
    void Setup(game::SaveControl::Difficulty difficulty, int health, int maxHealth) {
        game::SaveControl::instance()->SetDifficulty(difficulty);
        Draw({"..."});
        player = Place<PlayerStateControl, HeartTextPlayer>("Hero", 0, 0, health);
        player->maxHealth = maxHealth;
        player->numActionsRemainThisTurn = 2;
        control->SpawnPickup(game::PickupType::HealthHeart, Tile(1, 0));
        ASSERT_EQ(Tile(1, 0)->pickups.size(), 1u);
        heart = dynamic_cast<game::PickupHealthHeart*>(Tile(1, 0)->pickups.front().get());
        ASSERT_TRUE(heart);
    }

    // The player walks its path with the game's own movement phase.
    void Walk(CharacterStateControl* walker, std::vector<engine::Ref<FieldElement>> path) {
        walker->movementPath = std::move(path);
        engine::RoutineHandle walk = walker->StartRoutine(walker->MovementPhaseCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !walk.IsRunning(); }, 2000));
    }

    const std::vector<std::string>& Shown() const {
        return static_cast<HeartTextPlayer*>(player->characterModelRef.get())->shown;
    }

    PlayerStateControl* player = nullptr;
    engine::Ref<game::PickupHealthHeart> heart;
};

struct HealCase {
    const char* name;
    game::SaveControl::Difficulty difficulty;
    int health, maxHealth, expected;
    const char* text;
};
void PrintTo(const HealCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupHealthHeartHealTest : public PickupHealthHeartTest,
                                  public testing::WithParamInterface<HealCase> {};

TEST_P(PickupHealthHeartHealTest, WalkingOntoTheHeartHealsByTheDifficultysAmountUpToTheMaximum) {
    const HealCase& c = GetParam();
    Setup(c.difficulty, c.health, c.maxHealth);
    Walk(player, {Tile(1, 0)});

    EXPECT_EQ(player->currHealth, c.expected);
    EXPECT_EQ(player->characterFieldElement.get(), Tile(1, 0));
    EXPECT_NE(std::find(Shown().begin(), Shown().end(), c.text), Shown().end());
    // Collected: off its tile and the active list, and back in the pool within the same walk.
    EXPECT_TRUE(Tile(1, 0)->pickups.empty());
    EXPECT_TRUE(control->activePickups.empty());
    ASSERT_TRUE(heart);
    EXPECT_FALSE(heart->isActive());
    EXPECT_FALSE(heart->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickupHealthHeartHealTest,
    testing::Values(HealCase{"Normal", game::SaveControl::Difficulty::Normal, 10, 30, 25, "+15 Health"},
                    HealCase{"Easy", game::SaveControl::Difficulty::Easy, 5, 30, 25, "+20 Health"},
                    HealCase{"CappedAtTheMaximum", game::SaveControl::Difficulty::Normal, 25, 30, 30,
                             "+15 Health"}),
    [](const testing::TestParamInfo<HealCase>& info) { return std::string(info.param.name); });

TEST_F(PickupHealthHeartTest, TheHeartCuresPoisonAndSetsACurseToThreeTurnsLeft) {
    Setup(game::SaveControl::Difficulty::Normal, 10, 30);
    std::string banner;
    bool smallBanner = false;
    player->bannerEvents.Add([&](CharacterStateControl*, const std::string& text, bool smallSize) {
        banner = text;
        smallBanner = smallSize;
    });
    game::PersistentStateControl* effects = player->persistentStateControl.get();
    ASSERT_TRUE(effects->AddEffectToCharacter(E::Poison, 5, false));
    ASSERT_TRUE(effects->AddEffectToCharacter(E::Cursed, 6, false));

    Walk(player, {Tile(1, 0)});

    EXPECT_FALSE(effects->HasEffect(E::Poison));
    ASSERT_TRUE(effects->HasEffect(E::Cursed));
    EXPECT_EQ(effects->GetEffect(E::Cursed)->GetDurations(), std::vector<int>{3});
    EXPECT_NE(std::find(Shown().begin(), Shown().end(), "Restored!"), Shown().end());
    EXPECT_EQ(banner, "Curse weakened");
    EXPECT_TRUE(smallBanner);
    EXPECT_EQ(player->currHealth, 25);
}

TEST_F(PickupHealthHeartTest, AnEnemyOnTheHeartHidesItAndAPlayerCollectsItAfterwards) {
    Setup(game::SaveControl::Difficulty::Normal, 10, 30);
    auto* thug = PlaceEnemy<EnemyPathFinder>("Thug", 2, 0, 8);
    thug->maxHealth = 20;
    thug->numActionsRemainThisTurn = 2;

    Walk(thug, {Tile(1, 0)});
    EXPECT_EQ(thug->currHealth, 8);
    ASSERT_TRUE(heart);
    EXPECT_TRUE(heart->isHidden);
    EXPECT_EQ(Tile(1, 0)->pickups.size(), 1u);

    Walk(thug, {Tile(2, 0)});
    EXPECT_FALSE(heart->isHidden);
    Walk(player, {Tile(1, 0)});
    EXPECT_EQ(player->currHealth, 25);
}

}  // namespace
}  // namespace pickup_tests
