// The night market played to victory headless from its own start scene by scripted pointer input: kills
// drop coins, gems and hearts, Wolf's harvester pulls the pickups in after a long path, and the level end
// banks the shards, trims the level's shard bucket and pays the coins; then the same save crafts a gem and
// buys a talent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UIInfo.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/GemEffectsController.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "items/Pickup.h"
#include "items/PickupAutoCollect.h"
#include "items/PickupControl.h"
#include "items/Recipe.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/WorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Plays the market level by reading the board and dragging paths across it, then checks the save
// against what was counted on the way. At each waiting turn the test tries a long harvest walk for
// Wolf, then a short detour to a pickup, then the move LevelZeroDriver chooses, and it ends the
// turn when none is left. Both path searches ask the player's own step rule, so the drags follow
// paths that rule allows. The pickups counted during play are the measure for the shards and the
// gem bucket after the win.
class MarketPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // The longest same-colour path the player's step rule allows from its tile, up to `maxLength` tiles.
    static std::vector<FieldElement*> LongestPath(PlayerStateControl* player, size_t maxLength) {
        std::vector<FieldElement*> best;
        FieldElement* start = player->characterFieldElement.get();
        // Without a start tile the result is empty. Otherwise it holds at least the start tile, so
        // a length of 1 means that no step is open.
        if (!start) return best;
        auto rule = player->GetSelectionValidationDelegate();
        std::vector<FieldElement*> path{start};
        // Searches depth first on one shared path: each tile pushed is popped again after its
        // branch, so path is back to the start tile at the end. A std::function is used because
        // the lambda has to call itself.
        std::function<void()> search = [&] {
            if (path.size() > best.size()) best = path;
            // Once a path of maxLength is found, every open branch returns at once. The full
            // search of the board happens only when no path is that long.
            if (path.size() >= maxLength || best.size() >= maxLength) return;
            for (const auto& next : path.back()->borderElements) {
                FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                // The rule is given the path so far and the next tile, since whether a step is
                // allowed can depend on the tiles before it. A player without a rule is bound only
                // by the collectible check.
                if (!tile->GetCollectible() || (rule && !rule(path, tile))) continue;
                path.push_back(tile);
                search();
                path.pop_back();
            }
        };
        search();
        return best;
    }

    // The shortest path (up to `maxLength` tiles) the step rule allows that ends on a tile with a pickup.
    static std::vector<FieldElement*> PathToPickup(PlayerStateControl* player, size_t maxLength) {
        std::vector<FieldElement*> best;
        FieldElement* start = player->characterFieldElement.get();
        if (!start) return best;
        auto rule = player->GetSelectionValidationDelegate();
        std::vector<FieldElement*> path{start};
        std::function<void()> search = [&] {
            // The start tile doesn't count as a goal, even with a pickup on it, because a path of
            // one tile is no move. Among paths of equal length the first one found stays.
            if (path.size() > 1 && !path.back()->pickups.empty() &&
                (best.empty() || path.size() < best.size()))
                best = path;
            // Cuts branches that can't beat the best path. With a best of 4 tiles, a path of 3
            // stops here, as one more step would only equal it.
            if (path.size() >= maxLength || (!best.empty() && path.size() + 1 >= best.size())) return;
            for (const auto& next : path.back()->borderElements) {
                FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                if (!tile->GetCollectible() || (rule && !rule(path, tile))) continue;
                path.push_back(tile);
                search();
                path.pop_back();
            }
        };
        search();
        return best;
    }
    // Reads the target indicator on the hostiles' tiles. The test takes a marked foe as one this
    // player can strike now, and shortens its detours accordingly.
    static bool AHostileIsMarked(PlayerStateControl* player) {
        for (CharacterStateControl* h : LevelZeroDriver::Hostiles(player))
            if (h->characterFieldElement->IsShowingTargetIndicator()) return true;
        return false;
    }
};

// Runs in three parts on one save: the level played to its end, the rewards compared with the
// tallies, then a gem crafted and a talent bought. Nothing is reloaded in between, so the shards
// won in the fight are the ones the recipe spends.
TEST_F(MarketPlaythroughTest, KillsDropHarvestedPickupsTheWinBanksThemAndTheSaveCraftsAndBuys) {
    engine::LogCapture log;
    SwitchLiveHelpOff();
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Market01"));
    testing_support::BootIntroDriver pointer([this] { Step(); });
    LevelZeroDriver driver([this] { Step(); });
    auto* startCard = StepUntilTheStartCardWaits();
    ASSERT_TRUE(startCard);
    pointer.Click(testing_support::BootIntroDriver::CentreOf(startCard->continueButton.get()));
    ASSERT_TRUE(StepUntilTheTurnLoopRuns());
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject()->name, "Market01");
    EXPECT_TRUE(GemEffectsController::instance()) << "the level scene has its gem effects table";
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // Money and gem bucket are read before the first turn, because the checks after the win
    // compare against them.
    const int moneyBefore = InventoryKeys::GetMoney(*save);
    auto bucketBefore = InventoryKeys::GetLevelControlGemBucket(*save, "Market01");
    ASSERT_TRUE(bucketBefore);

    PickupControl* pickups = PickupControl::instance();
    ASSERT_TRUE(pickups);
    // The footer lays one chip of each bucket colour on its tile.
    std::vector<std::string> chips;
    for (const auto& p : pickups->activePickups)
        if (p && p->pickupType == PickupType::EvilGem)
            chips.push_back(p->fieldElement ? p->fieldElement->gameObject()->name : "?");
    EXPECT_EQ(chips.size(), 3u);
    // Asked by an objective, the HUD marks each of them, one after another.
    pickups->ShowMissionObjectiveOverPickupType(PickupType::EvilGem);
    auto* info = engine::World::Current().FindObjectOfType<UIInfo>();
    ASSERT_TRUE(info);
    // Read straight after the request, with no frame in between, so a count of 0 shows the labels
    // are delayed. After 128 frames there must be 3, one for each chip counted above.
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0) << "not before their delay";
    Step(64 * 2);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 3);
    std::map<PickupType, int> spawned, collected;
    int harvestedFlights = 0;
    // Counts only pickups credited to a player character, so anything another character takes
    // stays out of the shard sum.
    pickups->pickupEvents.Add([&collected](CharacterStateControl* by, Pickup* p) {
        if (dynamic_cast<PlayerStateControl*>(by)) ++collected[p->pickupType];
    });

    int idleFrames = 0;
    std::vector<engine::Ref<Pickup>> seen;
    // The limit of 64 * 900 = 57600 counts passes of the loop, not frames, since a drag or a
    // harvest wait steps many frames within one pass.
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        // Pickups stay in the active list for many frames, so seen makes sure that each is added
        // to spawned once.
        for (const auto& p : pickups->activePickups)
            if (p && std::find(seen.begin(), seen.end(), p) == seen.end()) {
                seen.push_back(p);
                ++spawned[p->pickupType];
            }
        // A pass spent on a conversation decides no move, and the board is looked at afresh on the
        // next one.
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        // Wolf walks a long path whenever one is open and pickups lie in his reach, so his harvester runs.
        if (player->playerType == PlayerType::Wolf && player->pickupAutoCollect) {
            // The path includes the tile Wolf stands on, hence the 1 added: if 4 tiles are
            // required, the path needs 5.
            const size_t needed = static_cast<size_t>(player->autoPickupTilesRequired()) + 1;
            bool inReach = false;
            for (const auto& p : pickups->activePickups)
                if (p && p->isActive() && player->pickupAutoCollect->PickupInRange(p.get())) inReach = true;
            // The search runs only when a pickup is in reach. Otherwise the empty path fails the
            // length test below and the turn goes on to the other choices.
            std::vector<FieldElement*> path =
                inReach ? LongestPath(player, needed) : std::vector<FieldElement*>{};
            if (path.size() >= needed) {
                driver.journal.push_back("harvest walk " + std::to_string(path.size()));
                // The list is counted before the drag and again when a player next waits or the
                // level ends, so the whole harvest falls between the two counts.
                const size_t before = pickups->activePickups.size();
                driver.Drag(path);
                StepUntil(
                    [] {
                        return LevelZeroDriver::WaitingPlayer() || MasterControl::instance()->levelEnded();
                    },
                    64 * 20);
                // The difference is a net one, as drops during the walk offset pickups taken. From
                // 7 to 4 adds 3, while an equal or higher count adds nothing.
                if (pickups->activePickups.size() < before)
                    harvestedFlights += int(before - pickups->activePickups.size());
                continue;
            }
        }
        // Otherwise a pickup close by is fetched first, unless the last foe can be struck now.
        if (!(AHostileIsMarked(player) && LevelZeroDriver::Hostiles(player).size() <= 1)) {
            // With a foe marked only detours of up to 4 tiles are taken, otherwise up to 6, start
            // tile included. An empty result means that no pickup can be reached within that
            // length.
            std::vector<FieldElement*> path = PathToPickup(player, AHostileIsMarked(player) ? 4 : 6);
            if (path.size() >= 2) {
                driver.journal.push_back("fetch " + std::to_string(path.size()));
                driver.Drag(path);
                idleFrames = 0;
                Step();
                continue;
            }
        }
        if (driver.Act(player)) {
            // The end turn key goes out only on the first idle pass. Later idle passes just step
            // frames while the turn changes hands, until a fetch or a move by the driver sets the
            // counter back to 0.
            idleFrames = 0;
        } else if (++idleFrames == 1) {
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    // Keeps the last 30 entries for the failure texts: with 45 the loop starts at 15. The size is
    // compared before subtracting because an unsigned difference would wrap for a shorter journal.
    for (size_t i = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0; i < driver.journal.size();
         ++i)
        journal += driver.journal[i] + "; ";
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;

    EXPECT_GT(spawned[PickupType::Coin] + spawned[PickupType::Coin_Med], 0)
        << "kills drop coins; " << journal;
    EXPECT_GT(spawned[PickupType::EvilGem], 0) << "kills drop gems";
    EXPECT_GT(spawned[PickupType::HealthHeart], 0) << "kills drop hearts";
    EXPECT_GT(harvestedFlights, 0) << "Wolf's harvester pulled pickups in; " << journal;
    EXPECT_TRUE(CharacterKeys::GetEverUsedAutoHarvester(*save));

    // The level end: coins paid, the gems banked as shards, the bucket trimmed by what was taken.
    EXPECT_GT(collected[PickupType::Coin] + collected[PickupType::Coin_Med], 0) << journal;
    // The fight decides which coins are picked up, so this conversation is expected only if a
    // plain coin was collected; a medium one doesn't call for it.
    if (collected[PickupType::Coin] > 0) {
        const auto& played = DialogueController2::instance()->playedDialogues();
        EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Market01/FirstLoot"), played.end())
            << "Wolf has his word over the first coin";
    }
    EXPECT_GT(InventoryKeys::GetMoney(*save), moneyBefore) << "the coins were paid out";
    // Summed over all colours, because the tally counts chips by pickup type and not by colour.
    int shards = 0;
    for (GemColour c : engine::EnumValues<GemColour>()) shards += InventoryKeys::GetGemShards(*save, c);
    EXPECT_GT(shards, 0) << "the picked-up gems are banked";
    EXPECT_EQ(shards, collected[PickupType::EvilGem]) << "one shard per chip";
    auto bucketAfter = InventoryKeys::GetLevelControlGemBucket(*save, "Market01");
    ASSERT_TRUE(bucketAfter);
    ASSERT_EQ(bucketAfter->size(), bucketBefore->size());
    for (size_t i = 0; i < bucketBefore->size(); ++i) {
        const GemSpawn& was = (*bucketBefore)[i];
        const int taken = InventoryKeys::GetGemShards(*save, was.colour);  // the save held none before
        // A bucket entry loses what was taken of its colour but never goes below zero: 5 with 2
        // taken leaves 3, and 1 with 3 taken leaves 0. Entries are matched by index, so their
        // order must survive the save.
        EXPECT_EQ((*bucketAfter)[i].amount, std::max(0, was.amount - taken)) << engine::EnumName(was.colour);
    }

    // The same save crafts: the recipe nearest to affordable is topped up (as by earlier levels) and made,
    // spending the shards won here with the rest.
    std::vector<Recipe*> recipes =
        engine::TemplateLoader::Load("Prefabs/UI/CraftingRecipes")->GetComponentsInChildren<Recipe>(true);
    ASSERT_FALSE(recipes.empty());
    Recipe* chosen = nullptr;
    int fewestMissing = 1 << 30;
    // Adds up the shards still lacking for each colour; a surplus of one can't make up for
    // another. With 1 red and 5 blue held, a recipe for 3 red and 2 blue lacks 2. On a tie the
    // earlier recipe stays.
    for (Recipe* r : recipes) {
        int missing = 0;
        for (const auto& i : r->ingredients)
            missing += std::max(0, i.amount - InventoryKeys::GetGemShards(*save, i.color));
        if (missing < fewestMissing) {
            fewestMissing = missing;
            chosen = r;
        }
    }
    ASSERT_TRUE(chosen);
    chosen->Init();
    // Holds the stock of each colour after the top-up, which the check after crafting starts from.
    // Having 1 of 3 needed adds 2 and leaves 0 in the end; having 5 of 3 adds nothing and leaves
    // 2.
    std::map<GemColour, int> held;
    for (const auto& i : chosen->ingredients) {
        const int have = InventoryKeys::GetGemShards(*save, i.color);
        if (have < i.amount) InventoryKeys::AddGemShards(*save, i.color, i.amount - have, false);
        held[i.color] = std::max(have, i.amount);
    }
    ASSERT_TRUE(chosen->CanAfford());
    ASSERT_TRUE(chosen->Craft());
    for (const auto& i : chosen->ingredients)
        EXPECT_EQ(InventoryKeys::GetGemShards(*save, i.color), held[i.color] - i.amount)
            << engine::EnumName(i.color);
    const auto inventory = InventoryKeys::GetCraftedItemsInInventory(*save);
    const int* made = inventory.Find(chosen->gemResourceName);
    ASSERT_TRUE(made);
    // Exactly one, so the item must be new to this save and crafted a single time.
    EXPECT_EQ(*made, 1);

    // And buys Wolf's first health talent through his tree.
    engine::SceneObject* treeObject =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/PerkTrees/PerkTreeWolf"));
    ASSERT_TRUE(treeObject);
    auto* tree = treeObject->GetComponent<PerkControl>();
    // The tree is set up from the save before a perk is looked up, so the locked flag read below
    // reflects what Wolf owns.
    tree->Init();
    const int healthBefore = CharacterKeys::LoadPlayerStats(*save, PlayerType::Wolf)->maxHealth;
    Perk* hp = tree->GetPerk(Perk::PerkType::HP, 1);
    ASSERT_TRUE(hp && !hp->locked);
    // Buying goes in two calls, as on the screen: the click makes the perk the current one, and
    // the next call purchases whatever is current.
    tree->PerkClicked(hp);
    tree->SetCurrentPerkPurchased();
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(*save, PlayerType::Wolf), "HP BOOST I*");
    // The stats are loaded from the save again, so the gain of 10 must come from the stored perk
    // and not from the tree object.
    EXPECT_EQ(CharacterKeys::LoadPlayerStats(*save, PlayerType::Wolf)->maxHealth, healthBefore + 10);
    EXPECT_FALSE(tree->GetPerk(Perk::PerkType::HP, 2)->locked) << "the next node opened";

    // All errors are joined into one string, so a failure prints them together.
    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
