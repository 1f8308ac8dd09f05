// Tests of the achievement kinds' conditions, heard through the registry as the game calls it.
#include "level/achievements/AchievementKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/Pickup.h"
#include "level/LevelControl.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "support/BoardFixture.h"
#include "support/WorldFixture.h"

namespace {

// Sends game events such as LevelCompleted, PathMoved or EnemyKilled through the registry and
// reads isPending on a kind to see whether it was earned. Make builds a registry object with one
// kind as its child and stores the registry in the fixture, so later events go to the newest one.
// Completions are kept in the shared SaveControl and are cleared first; counters and queued steps
// live on the registry. A second fixture adds a small board for the kind that depends on the tiles
// walked over.
class AchievementKindsTest : public testing_support::WorldFixture {
protected:
    game::ZQAchievements* registry = nullptr;

    // One kind under a fresh registry; the kind exists before the registry gathers its children.
    template <typename Kind>
    Kind* Make(const std::string& id) {
        // Without this, a kind earned earlier would still be recorded as completed. The solo test
        // reuses one ID: its second case earns it, and the third expects it not to be completed.
        game::SaveControl::instance()->ClearAllAchievementsCompleted(false);
        auto* root = engine::SceneObject::Create("Achievements");
        auto* child = engine::SceneObject::Create(id);
        child->transform().SetParent(&root->transform());
        auto* kind = child->AddComponent<Kind>();
        kind->achievementID = id;
        // This ID is the key under which steps are queued for upload, so "walker" is found there
        // as "svc-walker".
        kind->googlePlayAchievementID = "svc-" + id;
        registry = root->AddComponent<game::ZQAchievements>();
        return kind;
    }
    // The same text serves as object name, level name and key, so a kind finds the level whichever
    // of them it compares.
    game::LevelControl* Level(int partyMaxSize, const std::string& name = "Level0") {
        auto* level = engine::SceneObject::Create(name)->AddComponent<game::LevelControl>();
        level->partyMaxSize = partyMaxSize;
        level->levelName = name;
        level->levelNameKey = name;
        return level;
    }
};

}  // namespace

TEST_F(AchievementKindsTest, SoloWinEarnsWithLittleHealthLeftAndNeverInAParty) {
    struct Case {
        int partySize, health;
        bool earned;
    };
    // The limit of 5 is inclusive: 3 and 5 earn, 20 does not. The last case has low enough health,
    // so only the party size of 2 can stop it.
    for (const Case& c : {Case{1, 3, true}, Case{1, 5, true}, Case{1, 20, false}, Case{2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "party " << c.partySize << ", health " << c.health);
        auto* player = engine::SceneObject::Create("Rose")->AddComponent<game::PlayerStateControl>();
        player->currHealth = c.health;
        auto* kind = Make<game::AchievementCompleteSoloMissionWithHealthLeft>("soloLowHealth");
        kind->hpRemaining = 5;
        registry->LevelCompleted(Level(c.partySize));
        EXPECT_EQ(!kind->isPending, c.earned);
        EXPECT_EQ(game::SaveControl::instance()->GetIsAchievementCompleted("soloLowHealth"), c.earned);
        // The player has to be gone before the next case makes its own, or two of them with
        // different health would stand in the world.
        engine::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(AchievementKindsTest, AnEmptyLevelListNeverEarnsAndSaysSo) {
    engine::LogCapture log;
    auto* allTokens = Make<game::AchievementAllTokensInLevels>("allTokens");
    // Make has just replaced the registry, so this event is meant for the new kind; each of the
    // three kinds gets its own LevelCompleted.
    registry->LevelCompleted(Level(1));
    auto* allLevels = Make<game::AchievementCompletedAllLevels>("allLevels");
    registry->LevelCompleted(Level(1));
    auto* allGems = Make<game::AchievementMinedAllGemsFromLevels>("allGems");
    registry->LevelCompleted(Level(1));
    EXPECT_TRUE(allTokens->isPending);
    EXPECT_TRUE(allLevels->isPending);
    EXPECT_TRUE(allGems->isPending);
    EXPECT_TRUE(log.ContainsSubstring("'allLevels': its level list is empty"));
}

TEST_F(AchievementKindsTest, TheLevelJustWonCountsWithoutLookingItUp) {
    game::SaveControl::instance()->SetLevelComplete("Level1", false);
    auto* kind = Make<game::AchievementCompletedAllLevels>("allLevels");
    kind->completedLevelNames = {"Level1", "Level2"};
    // Level1 is saved as complete, but Level2 is neither saved nor the level just won, so the kind
    // stays pending.
    registry->LevelCompleted(Level(1, "Level0"));
    EXPECT_TRUE(kind->isPending);
    // The test never saves Level2 as complete; the kind has to take it from the level passed with
    // the event, without relying on the save.
    registry->LevelCompleted(Level(1, "Level2"));
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, ACountedKindQueuesStepsOnlyWhilePending) {
    auto* kind = Make<game::AchievementCollectedNumberTiles>("walker");
    kind->targetAmount = 5;
    // Only the number of entries matters to this kind, so null tiles will do. The total is 3 here
    // and reaches the target of 5 with the next path.
    registry->PathMoved({nullptr, nullptr, nullptr});
    EXPECT_TRUE(kind->isPending);
    registry->PathMoved({nullptr, nullptr});
    EXPECT_FALSE(kind->isPending);
    registry->PathMoved({nullptr, nullptr, nullptr, nullptr});
    // The last path of 4 came after the kind was earned. It still raises the registry's count to 3
    // + 2 + 4 = 9, but the queued steps stay at 3 + 2 = 5.
    EXPECT_EQ(registry->googleAchievementsStepsToUpload["svc-walker"], 5);
    EXPECT_EQ(registry->counts["tiles"], 9);
}

TEST_F(AchievementKindsTest, AJusticeTotalAlreadyAtTheTargetEarnsOnTheNextPowerOfAnyKind) {
    auto* kind = Make<game::AchievementUsedJusticePower>("justice");
    kind->targetCount = 3;
    registry->SpecialPowerUsed(nullptr, true);
    registry->SpecialPowerUsed(nullptr, true);
    EXPECT_TRUE(kind->isPending);
    // Two justice powers leave the total at 2, so it is set to the target by hand. The next event
    // is not a justice power and adds nothing, yet the kind must still compare the total and earn.
    registry->counts["justicePowers"] = 3;
    registry->SpecialPowerUsed(nullptr, false);
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, ThePathLengthKindEarnsAtItsLength) {
    auto* kind = Make<game::AchievementPathLength>("longWalk");
    kind->pathLength = 3;
    registry->PathMoved({nullptr, nullptr});
    EXPECT_TRUE(kind->isPending);
    // Reaching the length is enough: a path of 2 stays pending and one of exactly 3 earns.
    registry->PathMoved({nullptr, nullptr, nullptr});
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, TheGamesRegistryHoldsEveryKindAndLoadsCleanly) {
    engine::LogCapture log;
    // The test expects everything to be pending, which would fail if the save still held a
    // completion.
    game::SaveControl::instance()->ClearAllAchievementsCompleted(false);
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/Utilities/ZQAchievements");
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* made = engine::Instantiate(tpl);
    auto* registry = made->GetComponent<game::ZQAchievements>();
    ASSERT_NE(registry, nullptr);
    std::set<std::string> kinds, ids;
    for (const auto& achievement : registry->achievements) {
        // The entry is dereferenced so that typeid gives the actual derived class; on the pointer
        // it would give the same type for all.
        kinds.insert(typeid(*achievement.get()).name());
        ids.insert(achievement->achievementID);
    }
    // This counts distinct classes, not achievements, as one class may serve several. A kind added
    // to or dropped from the template changes this number.
    EXPECT_EQ(kinds.size(), 32u);
    // A set drops duplicates, so equal sizes prove that no two achievements share an ID.
    EXPECT_EQ(ids.size(), registry->achievements.size());
    EXPECT_EQ(registry->pendingAchievements.size(), registry->achievements.size());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AchievementKindsTest, TwoRicochetKillsWithinThreeSecondsEarnAndNothingElseDoes) {
    auto* shot = engine::SceneObject::Create("Bullet")->AddComponent<game::Projectile>();
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<game::Projectile>();
    shot->isRicochetBullet = true;
    auto enemy = [] {
        return engine::SceneObject::Create("Enemy")->AddComponent<game::PlayerStateControl>();
    };
    struct Case {
        const char* what;
        game::Projectile* second;
        int framesBetween;
        // The frame counts match the labels at 64 frames a second: 128 frames are two seconds and
        // 256 are four, either side of the three-second window of 192. In the last case only the
        // projectile of the second kill is wrong.
        bool earned;
    } cases[] = {{"two ricochet kills at once", shot, 0, true},
                 {"the second after two seconds", shot, 128, true},
                 {"the second after four seconds", shot, 256, false},
                 {"the second by a plain shot", plain, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* kind = Make<game::AchievementRicochetDoubleKill>("ricochetDouble");
        registry->EnemyKilled(enemy(), shot);
        Step(c.framesBetween);
        registry->EnemyKilled(enemy(), c.second);
        EXPECT_EQ(!kind->isPending, c.earned);
        // The registry and its kind go after each case, so the kill remembered from one case
        // cannot pair with the first kill of the next.
        engine::Destroy(registry->gameObject());
        Step();
    }
}

namespace achievement_kinds_test {
// The fixed height lets the board tests place a pickup that consists of a bare object with just
// this component.
class FlatPickup : public game::Pickup {
public:
    float PickupHeight() override { return 0.2f; }
};
}  // namespace achievement_kinds_test
using achievement_kinds_test::FlatPickup;
// The registration stands outside the namespace and takes the bare class name, which is why the
// using-declaration has to come before it.
VQZ_COMPONENT(FlatPickup, game::Pickup) {}

namespace {
class DarkTilesAchievementTest : public testing_support::BoardFixture {
protected:
    game::ZQAchievements* registry = nullptr;
    game::AchievementRanThroughBlackTilesForHeart* kind = nullptr;
    game::GameField* board = nullptr;

    void SetUp() override {
        BoardFixture::SetUp();
        game::SaveControl::instance()->ClearAllAchievementsCompleted(false);
        auto* root = engine::SceneObject::Create("Achievements");
        auto* child = engine::SceneObject::Create("darkForHeart");
        child->transform().SetParent(&root->transform());
        // As in Make, the kind is attached before the registry component is added, because the
        // registry gathers its children and would miss a later one.
        kind = child->AddComponent<game::AchievementRanThroughBlackTilesForHeart>();
        kind->achievementID = "darkForHeart";
        registry = root->AddComponent<game::ZQAchievements>();
        // One row of four tiles, so x runs from 0 to 3 and y is always 0.
        board = CreateBoard("....\n");
    }
    game::FieldElement* Tile(int x) { return board->GetElement(x, 0); }
    // A tile becomes dark by holding a collectible of type Zeridid. Placing it is a routine run by
    // the tile, and the tests do not step afterwards, so they need the placement to have taken
    // effect once StartRoutine returns.
    void Dark(int x) {
        auto* c = engine::SceneObject::Create("Dark")->AddComponent<game::Collectible>();
        c->type = game::CollectibleType::Zeridid;
        Tile(x)->StartRoutine(Tile(x)->PlaceObject(c, true, true));
    }
    game::Pickup* Put(int x, game::PickupType type) {
        auto* p = engine::SceneObject::Create("Pickup")->AddComponent<achievement_kinds_test::FlatPickup>();
        p->pickupType = type;
        Tile(x)->PlacePickup(p);
        return p;
    }
};
}  // namespace

TEST_F(DarkTilesAchievementTest, AHeartReachedOverADarkTileEarnsWhenItIsCollected) {
    Dark(1);
    game::Pickup* heart = Put(2, game::PickupType::HealthHeart);
    game::Pickup* coin = Put(3, game::PickupType::Coin);
    // The path crosses the dark tile 1 before the heart on tile 2. Moving alone earns nothing: the
    // kind keeps what it learned from the path until a pickup is reported.
    registry->PathMoved({Tile(0), Tile(1), Tile(2), Tile(3)});
    // The coin lies on the same path, also after the dark tile. Collecting it must neither earn
    // nor make the kind forget the heart, which still earns next.
    registry->PickupCollected(coin, nullptr);
    EXPECT_TRUE(kind->isPending) << "a coin is not the heart";
    registry->PickupCollected(heart, nullptr);
    EXPECT_FALSE(kind->isPending);
}

TEST_F(DarkTilesAchievementTest, ADarkTileOnlyAfterTheHeartOrAnEarlierPathDoesNotCount) {
    game::Pickup* heart = Put(1, game::PickupType::HealthHeart);
    Dark(2);
    // Order within the path decides: the heart on tile 1 is reached before the dark tile 2.
    registry->PathMoved({Tile(0), Tile(1), Tile(2)});
    registry->PickupCollected(heart, nullptr);
    EXPECT_TRUE(kind->isPending) << "the dark tile came after the heart";

    // This path would qualify, going over dark tile 2 to the heart on tile 1. The shorter one
    // after it reaches the same heart without a dark tile and must replace it, so collecting the
    // heart earns nothing.
    registry->PathMoved({Tile(3), Tile(2), Tile(1)});
    registry->PathMoved({Tile(0), Tile(1)});
    registry->PickupCollected(heart, nullptr);
    EXPECT_TRUE(kind->isPending) << "a later path without a dark tile forgets the earlier one";
}
