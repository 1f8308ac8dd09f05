// Tests of the pickup spawner: the level's random drop order and the drop tables, the kill drop and its
// scattering, single spawns, the spawning lock, creation failures and the heart's first-time explanation;
// the single-gem tile command, random gems and the kinds' names.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/Reflection.h"
#include "items/PickupBoard.h"
#include "items/PickupEvilGem.h"
#include "items/PickupHealthHeart.h"
#include "level/LevelControl.h"
#include "scripting/LevelActivityMidLevelConversation.h"

using pickup_tests::TestPickup;
// Drives the pickup spawner on small drawn boards and reads the outcome from its list of active
// pickups and from the tiles' own lists. Random kinds come from the level's order or from a
// character type's drop table; both serve their second entry first, and BuildDropOrders must run
// after weights or tables change. Templates and weights are therefore set before a kill or spawn.
// The explanation tests also depend on the running level, which queues the talks, and on the save,
// which remembers that they were given.
VQZ_COMPONENT(TestPickup, game::Pickup) {}

namespace pickup_tests {
namespace {

using game::PickupType;
using T = game::PickupType;

class PickupControlTest : public PickupBoard {};

std::vector<PickupType> Repeat(PickupType type, int n) {
    return std::vector<PickupType>(n, type);
}

// Joins the runs in the order given, so an expected sequence reads as blocks of equal kinds.
std::vector<PickupType> Concat(std::initializer_list<std::vector<PickupType>> parts) {
    std::vector<PickupType> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The order holds five of each kind, 15 entries. The cursor moves before it reads, so draws 1 to 4
// take the coins at indices 1 to 4, draws 5 to 14 the evidence and gems, and draws 15 and 16 wrap
// to the coins at indices 0 and 1.
TEST_F(PickupControlTest, RandomDropsCycleTheLevelsFixedOrderStartingFromItsSecondEntry) {
    Draw({"H"});
    for (T kind : {T::Coin, T::Evidence, T::EvilGem}) UseTestKind(kind);
    engine::LogCapture log;
    std::vector<PickupType> drawn;
    for (int i = 0; i < 16; ++i) {
        game::Pickup* p = control->CreatePickup(T::Random, {}, false, nullptr);
        ASSERT_TRUE(p);
        drawn.push_back(p->pickupType);
    }
    EXPECT_EQ(drawn, Concat({Repeat(T::Coin, 4), Repeat(T::Evidence, 5), Repeat(T::EvilGem, 5),
                             Repeat(T::Coin, 2)}));
    // Gems drawn this way are still made; the spawner merely logs a hint to use the call that
    // takes colours.
    EXPECT_TRUE(log.Contains("Use SpawnGemsAroundPosition to create gems..."));
}

TEST_F(PickupControlTest, ADropTableServesItsBuildOrderFromTheSecondEntryThenFreshShuffles) {
    game::PickupDropPerCharacter table;
    table.CoinWeight = 2;
    table.EvidenceWeight = 1;
    control->pickupDropProbabilities = {table};
    control->BuildDropOrders();
    // The assignment above copied the table, so the built order is found in the spawner's element
    // and not in the local variable.
    game::PickupDropPerCharacter& built = control->pickupDropProbabilities.front();
    ASSERT_EQ(built.pickupProbs, (std::vector<PickupType>{T::Coin, T::Coin, T::Evidence}));
    // Index 1 of Coin, Coin, Evidence is a coin and index 2 the evidence. That ends the build
    // order, and the next draw starts a shuffled pass.
    EXPECT_EQ(built.GetNextRandom(), T::Coin);
    EXPECT_EQ(built.GetNextRandom(), T::Evidence);
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<PickupType> next;
        for (int i = 0; i < 3; ++i) next.push_back(built.GetNextRandom());
        // A shuffle has no predictable order, so each pass is sorted and compared as a whole:
        // three draws must use up every entry exactly once.
        std::sort(next.begin(), next.end());
        EXPECT_EQ(next, (std::vector<PickupType>{T::Coin, T::Coin, T::Evidence})) << "pass " << pass;
    }

    // Neither table goes through BuildDropOrders. An empty order falls back to Coin even with a
    // coin weight of 0, and a single entry is served again and again although there is no second
    // entry to start from.
    game::PickupDropPerCharacter none, single;
    none.CoinWeight = 0;
    single.CoinWeight = 0;
    single.pickupProbs = {T::Evidence};
    EXPECT_EQ(none.GetNextRandom(), T::Coin);
    EXPECT_EQ(single.GetNextRandom(), T::Evidence);
    EXPECT_EQ(single.GetNextRandom(), T::Evidence);
}

TEST_F(PickupControlTest, AKillScattersItsDropsOverFreeCollectibleTilesAroundTheDeadEnemy) {
    Draw({"HHHHH", "HHHHH", "HHeHH", "HHHHH", "HHHHH"});
    UseTestKind(T::Coin);
    Weights(1, 0, 0);
    AlwaysDrop(3);
    // The centre tile is kept because the spawner is given the tile, not the enemy, and finds the
    // dead character through it.
    FieldElement* centre = enemy->characterFieldElement.get();

    control->SpawnPickupsEnemyKilled(centre);

    ASSERT_EQ(control->activePickups.size(), 3u);
    std::vector<FieldElement*> used;
    for (const auto& p : control->activePickups) {
        ASSERT_TRUE(p);
        FieldElement* tile = p->fieldElement.get();
        ASSERT_TRUE(tile);
        EXPECT_NE(tile, centre);
        EXPECT_TRUE(Near(tile, centre, 1));
        EXPECT_EQ(tile->pickups.size(), 1u);
        EXPECT_TRUE(p->isActive());
        // Three drops must take three different tiles out of the eight neighbours; a repeat would
        // mean a tile was not removed from the choice after use.
        EXPECT_EQ(std::count(used.begin(), used.end(), tile), 0);
        used.push_back(tile);
    }
    EXPECT_TRUE(centre->pickups.empty());
}

// Ways a kill can come to nothing; each prepares the board of one case.
struct NoDropCase {
    // Doubles as the suffix of the generated test name, where GoogleTest accepts only letters,
    // digits and underscores.
    const char* name;
    void (*prepare)(game::PickupControl* control, game::GameField* board, game::FieldElement* centre);
};
// GoogleTest finds this overload through the namespace of NoDropCase; without it a failing case
// would be printed as raw bytes.
void PrintTo(const NoDropCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupKillWithoutDropTest : public PickupBoard, public testing::WithParamInterface<NoDropCase> {};

// The shared setup would drop two coins, and each case then breaks one condition for that, so an
// unchanged count can be put down to that condition.
TEST_P(PickupKillWithoutDropTest, DropsNothing) {
    Draw({"HHH", "HeH", "HHH"});
    UseTestKind(T::Coin);
    Weights(1, 0, 0);
    AlwaysDrop(2);
    // Read before prepare runs, since one case removes the enemy from this very tile.
    FieldElement* centre = enemy->characterFieldElement.get();
    GetParam().prepare(control, board, centre);
    // Counted after prepare, because the case with occupied neighbours puts coins of its own on
    // the board.
    const size_t before = control->activePickups.size();
    control->SpawnPickupsEnemyKilled(centre);
    EXPECT_EQ(control->activePickups.size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickupKillWithoutDropTest,
    testing::Values(NoDropCase{"Locked", [](game::PickupControl* c, game::GameField*,
                                            FieldElement*) { c->lockPickupSpawning = true; }},
                    NoDropCase{"Unlucky", [](game::PickupControl* c, game::GameField*,
                                             FieldElement*) { c->chanceSpawnPickups = 0.0f; }},
                    NoDropCase{"NobodyStandsThere", [](game::PickupControl*, game::GameField*,
                                                       FieldElement* centre) { centre->RemoveObject(); }},
                    NoDropCase{"NeighboursHoldPickups",
                               [](game::PickupControl* c, game::GameField* board, FieldElement* centre) {
                                   // Takes the tiles from the board's own list for pickups at
                                   // distance 1, so a drop finds none of them free. The list is
                                   // fetched once, before the first coin lands.
                                   for (FieldElement* tile : board->GetCustomGridAsListForPickups(centre, 1))
                                       c->CreatePickup(T::Coin, {}, false, nullptr)->Spawn(tile, 0);
                               }}),
    [](const testing::TestParamInfo<NoDropCase>& info) { return std::string(info.param.name); });

TEST_F(PickupControlTest, TheScatteringStopsWhenTheFreeTilesRunOut) {
    Draw({"HeH"});
    UseTestKind(T::Coin);
    Weights(1, 0, 0);
    AlwaysDrop(3);
    control->SpawnPickupsEnemyKilled(enemy->characterFieldElement.get());
    // Three coins are asked for but only the two tiles beside the enemy are free; the third is
    // dropped, not stacked.
    EXPECT_EQ(control->activePickups.size(), 2u);
}

TEST_F(PickupControlTest, GemsComeOneColourPerFreeTileInOrderAndNoneWhileSpawningIsLocked) {
    Draw({"HeH"});
    engine::TemplateBuilder gem("Gem");
    // UseTestKind would register a plain TestPickup, which has no gemInfo; colour and size can
    // only be checked on a real gem component.
    gem.root()->AddComponent<game::PickupEvilGem>()->pickupType = T::EvilGem;
    gem.Register("Prefabs/Test/Gem");
    control->evilGemResource = "Prefabs/Test/Gem";
    game::FieldElement* centre = enemy->characterFieldElement.get();
    using C = game::GemColour;
    control->lockPickupSpawning = true;
    control->SpawnGemsAroundPosition(game::GemSize::Chip, std::vector<C>{C::Red}, centre, 1, 0.0f, true);
    EXPECT_TRUE(control->activePickups.empty());

    control->lockPickupSpawning = false;
    // Colours are matched to tiles in list order: red and blue take the two free tiles, and green
    // is left out.
    control->SpawnGemsAroundPosition(game::GemSize::Shard, {C::Red, C::Blue, C::Green}, centre, 1, 0.0f,
                                     true);
    ASSERT_EQ(control->activePickups.size(), 2u) << "two free tiles";
    std::vector<C> colours;
    for (const auto& p : control->activePickups) {
        auto* g = dynamic_cast<game::PickupEvilGem*>(p.get());
        ASSERT_TRUE(g);
        colours.push_back(g->gemInfo.gemColour);
        EXPECT_EQ(g->gemInfo.gemSize, game::GemSize::Shard);
        EXPECT_TRUE(g->isStolen);
    }
    EXPECT_EQ(colours, (std::vector<C>{C::Red, C::Blue}));
}

TEST_F(PickupControlTest, KindsTheDeadNeverDropsLeaveGapsAndNoOtherKindStandsIn) {
    Draw({"HHH", "HeH", "HHH"});
    UseTestKind(T::Coin);
    UseTestKind(T::Evidence);
    Weights(1, 1, 0);  // order: Coin, Evidence; the first draw takes the second
    AlwaysDrop(3);
    enemy->neverSpawnsPickups = {static_cast<int>(T::Coin)};
    control->SpawnPickupsEnemyKilled(enemy->characterFieldElement.get());
    // The three draws are Evidence, Coin, Evidence. The refused coin uses up its draw, so two
    // pickups remain instead of three.
    EXPECT_EQ(ActiveTypes(), (std::vector<PickupType>{T::Evidence, T::Evidence}));
}

TEST_F(PickupControlTest, TheDeadCharactersDropTableSetsCountKindsAndReach) {
    Draw({"HHHHH", "HHHHH", "HHeHH", "HHHHH", "HHHHH"});
    UseTestKind(T::Coin);
    UseTestKind(T::Evidence);
    Weights(1, 1, 0);
    // The table sets the count, but the chance to drop at all still comes from the spawner.
    control->chanceSpawnPickups = 1.0f;
    game::PickupDropPerCharacter table;
    table.characterType = CharacterType::Zozezi;
    table.CoinWeight = 0;
    table.EvidenceWeight = 1;
    table.pickupsSpawnMin = table.pickupsSpawnMax = 5;
    table.gridDistanceAllowed = 2;
    control->pickupDropProbabilities = {table};
    // Weights has already built the orders once, before the table existed; without this second
    // call the table would have no order of its own.
    control->BuildDropOrders();
    FieldElement* centre = enemy->characterFieldElement.get();

    control->SpawnPickupsEnemyKilled(centre);

    EXPECT_EQ(ActiveTypes(), Repeat(T::Evidence, 5));
    // The level's order has two entries here, so five draws move its cursor from 0 to 5 mod 2 = 1,
    // although the kinds come from the table.
    EXPECT_EQ(control->randomPickupIndex, 1) << "the level's cursor moves with every table draw too";
    for (const auto& p : control->activePickups) EXPECT_TRUE(Near(p->fieldElement.get(), centre, 2));
}

TEST_F(PickupControlTest, SpawnPickupPutsOneRealHeartOnTheTileUnlessSpawningIsLocked) {
    Draw({"H"});
    FieldElement* tile = Tile(0, 0);
    // No test kind is registered here, so the spawner's default heart resource is loaded and
    // tested with it.
    control->SpawnPickup(T::HealthHeart, tile);
    ASSERT_EQ(tile->pickups.size(), 1u);
    auto* heart = dynamic_cast<game::PickupHealthHeart*>(tile->pickups.front().get());
    ASSERT_TRUE(heart) << "the heart template makes a health heart";
    EXPECT_EQ(heart->pickupType, T::HealthHeart);
    EXPECT_TRUE(heart->isActive());
    EXPECT_EQ(control->activePickups.size(), 1u);
    EXPECT_GT(heart->PickupHeight(), 0.0f);

    control->lockPickupSpawning = true;
    control->SpawnPickup(T::HealthHeart, tile);
    control->SpawnPickupsAroundPosition(T::HealthHeart, tile, 2, 1, 0, true, false, nullptr);
    EXPECT_EQ(tile->pickups.size(), 1u);
    EXPECT_EQ(control->activePickups.size(), 1u);
    // The lock is checked by the spawning calls and not by CreatePickup, so code that creates and
    // places a pickup itself gets round it.
    EXPECT_TRUE(control->CreatePickup(T::HealthHeart, {}, false, nullptr)) << "creating is not locked";
}

TEST_F(PickupControlTest, ObjectiveMarkersGoOverEachPickupOfTheKindInTurnAndClearingEmptiesTheBoard) {
    Draw({"HHHH"});
    control->SpawnPickup(T::HealthHeart, Tile(0, 0));
    control->SpawnPickup(T::Coin, Tile(1, 0));
    control->SpawnPickup(T::HealthHeart, Tile(2, 0));
    ASSERT_EQ(control->activePickups.size(), 3u);
    std::vector<std::string> seen;
    control->hideObjectiveMarkerEvents.Add([&seen] { seen.push_back("hide"); });
    control->showObjectiveMarkerEvents.Add([&seen](game::Pickup* p, float delay, engine::Vec3 offset) {
        // std::to_string rounds to six decimals before the text is cut to three characters, so a
        // small float error cannot turn 1.7 into 1.6.
        seen.push_back(engine::EnumName(p->pickupType) + "@" + std::to_string(delay).substr(0, 3) + "+" +
                       std::to_string(offset.y).substr(0, 3));
    });
    control->ShowMissionObjectiveOverPickupType(T::HealthHeart);
    // The hearts are at places 0 and 2 of the active list, with the coin between them: 1.5 s plus
    // 0.1 s per place gives 1.5 and 1.7.
    EXPECT_EQ(seen, (std::vector<std::string>{"hide", "HealthHeart@1.5+0.5", "HealthHeart@1.7+0.5"}))
        << "the delay counts the pickup's place among all active ones";

    // The pointers are copied first, because clearing empties the active list and each pickup must
    // still be asked whether it is inactive.
    std::vector<game::Pickup*> onBoard;
    for (const auto& p : control->activePickups) onBoard.push_back(p.get());
    control->ClearAllPickupsImmediately();
    EXPECT_TRUE(control->activePickups.empty());
    for (int col = 0; col < 3; ++col) EXPECT_TRUE(Tile(col, 0)->pickups.empty());
    for (game::Pickup* p : onBoard) EXPECT_FALSE(p->isActive());
}

TEST_F(PickupControlTest, KindsThatCannotBeMadeGiveNothingAndAreReportedOnce) {
    engine::LogCapture log;
    control->evidenceResource = "Prefabs/Test/NoSuchPickup";
    EXPECT_FALSE(control->CreatePickup(T::Evidence, {}, false, nullptr));
    EXPECT_FALSE(control->CreatePickup(T::Evidence, {}, false, nullptr));
    // Two failed attempts at the same missing template give one warning; the count is read before
    // the unknown kind below adds its message.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(control->CreatePickup(static_cast<PickupType>(42), {}, false, nullptr));
    EXPECT_TRUE(log.Contains("Unhandled pickup type!"));
    control->randomPickupOrder.clear();
    // An empty level order gives no pickup at all, unlike an empty drop table, which falls back to
    // Coin.
    EXPECT_FALSE(control->CreatePickup(T::Random, {}, false, nullptr));
}

TEST_F(PickupControlTest, TheFirstHeartOfASaveQueuesItsExplanationOnce) {
    Draw({"HH"});
    auto* level = engine::SceneObject::Create("LevelDefinition")->AddComponent<game::LevelControl>();
    loop->currLevelControl = level;
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    ASSERT_FALSE(save->HasDoneHealthSpawnConvo());

    control->SpawnPickup(T::HealthHeart, Tile(0, 0));
    control->SpawnPickup(T::HealthHeart, Tile(1, 0));

    ASSERT_TRUE(level->midTurnConversations);
    // The second heart finds the flag already set in the save and queues nothing.
    ASSERT_EQ(level->midTurnConversations->size(), 1u);
    auto* talk =
        dynamic_cast<game::LevelActivityMidLevelConversation*>(level->midTurnConversations->front().get());
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->conversationFile, "Comic/Ch1/0.00.C");
    EXPECT_TRUE(save->HasDoneHealthSpawnConvo());
}

TEST_F(PickupControlTest, AllocatedJusticeCoinsExplainThemselvesOnceWarnOfTheLastAndStopAtTheAllocation) {
    Draw({"HHH"});
    auto* level = engine::SceneObject::Create("LevelDefinition")->AddComponent<game::LevelControl>();
    loop->currLevelControl = level;
    board->context.justiceCoinAllocation = 2;
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    // Lists the queued conversation files in order, or nothing while the level has no queue yet.
    auto queued = [level] {
        std::vector<std::string> files;
        if (level->midTurnConversations)
            for (const auto& a : *level->midTurnConversations)
                if (auto* talk = dynamic_cast<game::LevelActivityMidLevelConversation*>(a.get()))
                    files.push_back(talk->conversationFile);
        return files;
    };
    control->SpawnPickup(T::JusticeCoinAllocated, Tile(0, 0));
    EXPECT_EQ(queued(), (std::vector<std::string>{"Comic/Ch1/0.00.B"}));
    control->SpawnPickup(T::JusticeCoinAllocated, Tile(1, 0));
    // The second coin uses up the allocation of 2, so it brings the warning; the first explanation
    // is not queued again.
    EXPECT_EQ(queued(), (std::vector<std::string>{"Comic/Ch1/0.00.B", "Comic/Ch1/0.00.E"}))
        << "the last coin of the allocation is announced";
    EXPECT_EQ(control->numJusticeCoinsLeft(), 0);
    control->SpawnPickup(T::JusticeCoinAllocated, Tile(2, 0));
    EXPECT_TRUE(Tile(2, 0)->pickups.empty()) << "a third coin is never made";
    EXPECT_EQ(queued().size(), 2u);
    EXPECT_TRUE(save->HasDoneJusticeSpawnConvo());
    EXPECT_TRUE(save->HasDoneLastJusticeForLevelConvo());
}

TEST_F(PickupControlTest, WithoutALevelToPlayItTheExplanationStaysDue) {
    Draw({"H"});
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    // With no running level there is nowhere to queue the talk. The heart still lands, but the
    // flag must stay unset, or the explanation would be lost for this save.
    ASSERT_FALSE(loop->currLevelControl);
    control->SpawnPickup(T::HealthHeart, Tile(0, 0));
    EXPECT_EQ(Tile(0, 0)->pickups.size(), 1u);
    EXPECT_FALSE(save->HasDoneHealthSpawnConvo());
}

TEST_F(PickupControlTest, TheSingleGemCommandTakesAChipFromTheBucketOntoItsOwnTileOnly) {
    Draw({"HH", "HH"});
    engine::TemplateBuilder gem("Gem");
    gem.root()->AddComponent<game::PickupEvilGem>()->pickupType = T::EvilGem;
    gem.Register("Prefabs/Test/Gem");
    control->evilGemResource = "Prefabs/Test/Gem";
    using C = game::GemColour;
    // The checks below go by position: index 0 is red and index 1 is blue. Red falls from 2 to 1
    // to 0 over the first two calls, and blue stays at 1.
    control->currentShardBucket = {{C::Red, 2}, {C::Blue, 1}};

    control->SpawnSingleGemFromInitCommand(C::Red, Tile(0, 0));
    ASSERT_EQ(control->activePickups.size(), 1u);
    EXPECT_EQ(Tile(0, 0)->pickups.size(), 1u);
    auto* g = dynamic_cast<game::PickupEvilGem*>(control->activePickups.front().get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->gemInfo.gemColour, C::Red);
    EXPECT_EQ(g->gemInfo.gemSize, game::GemSize::Chip);
    EXPECT_EQ(control->currentShardBucket[0].amount, 1);

    // The tile holds a pickup now: the shard is taken, but no gem goes to a neighbour.
    control->SpawnSingleGemFromInitCommand(C::Red, Tile(0, 0));
    EXPECT_EQ(control->activePickups.size(), 1u);
    EXPECT_EQ(control->currentShardBucket[0].amount, 0);
    // This tile is free, so the empty red entry is the only thing that stops the gem.
    control->SpawnSingleGemFromInitCommand(C::Red, Tile(1, 0));
    EXPECT_EQ(control->activePickups.size(), 1u) << "no red left";
    control->SpawnSingleGemFromInitCommand(C::Green, Tile(1, 0));
    EXPECT_EQ(control->activePickups.size(), 1u) << "no green in the bucket";
    EXPECT_EQ(control->currentShardBucket[1].amount, 1);
}

TEST_F(PickupControlTest, ARandomGemIsAChipOfAnyColourButBlack) {
    Draw({"H"});
    engine::TemplateBuilder gem("Gem");
    gem.root()->AddComponent<game::PickupEvilGem>()->pickupType = T::EvilGem;
    gem.Register("Prefabs/Test/Gem");
    control->evilGemResource = "Prefabs/Test/Gem";
    std::set<game::GemColour> seen;
    // With nine equally likely colours, the chance that 300 draws miss one is far below one in a
    // billion, so the exact count of nine is stable.
    for (int i = 0; i < 300; ++i) {
        auto* g = dynamic_cast<game::PickupEvilGem*>(control->CreatePickup(T::EvilGem, {}, false, nullptr));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->gemInfo.gemSize, game::GemSize::Chip);
        seen.insert(g->gemInfo.gemColour);
        // Destroyed only after its colour and size have been read, so the loop does not pile up
        // 300 gems.
        g->DestroyMe();
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_FALSE(seen.count(game::GemColour::Black));
    EXPECT_FALSE(seen.count(game::GemColour::Unknown));
}

TEST_F(PickupControlTest, PrettyNamesAreSingularForOneAndEmptyForUnnamedKinds) {
    struct Case {
        T type;
        int quant;
        const char* term;
    };
    for (const Case& c : {Case{T::Coin, 1, "Pickup/Coin"}, Case{T::Coin, 2, "Pickup/Coins"},
                          Case{T::EvilGem, 0, "Pickup/Gems"}, Case{T::Evidence, 1, "Pickup/DataShard"},
                          Case{T::JusticeCoinAllocated, 3, "Pickup/JusticeCoins"},
                          Case{T::HealthHeart, 1, "Pickup/HealthBooster"}, Case{T::Coin_Large, 3, ""},
                          Case{T::Random, 1, ""}}) {
        // An empty term marks a kind without a name, for which the result must be an empty string
        // and no lookup is made here.
        const std::string expected = *c.term ? engine::Localization::Get(c.term) : std::string();
        EXPECT_EQ(game::PickupControl::GetPrettyNameForPickup(c.type, c.quant), expected) << c.term;
        if (*c.term) {
            // Both sides of the comparison above use the same lookup, so a term missing from the
            // texts could go unnoticed without this check.
            EXPECT_TRUE(engine::Localization::HasTerm(c.term)) << c.term;
        }
    }
}

}  // namespace
}  // namespace pickup_tests
