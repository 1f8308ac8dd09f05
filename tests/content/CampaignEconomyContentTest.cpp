// The campaign pays for what it asks: a player who wins only the missions a chapter needs, each once, has by
// every level the credits for the powers its objectives name, and each such power is on sale by then to a hero
// who may go on that mission (or is a hero's own, or given by the level).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapChapterGroup.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "level/LevelControl.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "scripting/MissionObjective.h"
#include "scripting/MissionObjectiveCountedKinds.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// The order matters: the test carries earned and spent credits from one chapter into the next, so
// the chapters must stand here in the order they are played.
const Chapter kEconomyChapters[] = {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4};

// Looks on the template's root object only. Null means that the template did not load or that its
// root holds no LevelControl; each caller handles both cases alike.
LevelControl* EconomyLevelOf(const MapActivityLevel* activity) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(activity->levelResource);
    return tpl ? tpl->GetComponent<LevelControl>() : nullptr;
}

// What winning the level pays for certain: its first objective, which the win completes.
int EconomyWinPay(const MapActivityLevel* activity) {
    LevelControl* level = EconomyLevelOf(activity);
    // A level that cannot be read counts as paying nothing, so the road search can go on; the test
    // later asserts that each level on a road does load.
    if (!level) return 0;
    const std::vector<MissionObjective*> objectives = level->GetOrderedMissionArray();
    return objectives.empty() ? 0 : objectives.front()->rewardCredits;
}

// The least a player earns from the chapter's start to reaching each activity (its own pay not counted), by
// the cheapest road: an activity opens when any one of those that lead to it is done.
std::map<const MapActivity*, int> EconomyCheapestRoads(engine::SceneObject* group) {
    std::vector<MapActivity*> all = group->GetComponentsInChildren<MapActivity>(true);
    // Whatever no activity leads to is a start of the chapter and costs 0 to reach. An activity
    // that no start leads to gets no entry in the result.
    std::set<const MapActivity*> children;
    for (MapActivity* a : all)
        for (const auto& child : a->childActivities)
            if (child) children.insert(child.get());
    std::map<const MapActivity*, int> least;
    std::vector<MapActivity*> open;
    for (MapActivity* a : all)
        if (!children.count(a)) {
            least[a] = 0;
            open.push_back(a);
        }
    // Pays are never negative: relaxing until nothing changes finds the cheapest roads.
    while (!open.empty()) {
        // An activity may wait here more than once. Its sum is read when it is taken out, so an
        // older entry works with the newest value.
        MapActivity* a = open.back();
        open.pop_back();
        const auto* level = dynamic_cast<const MapActivityLevel*>(a);
        // Only levels pay; other activities pass the sum on unchanged. If a start level pays 100
        // and leads to B (pays 50) and C (pays 30), and both lead to D, then B and C stand at 100
        // and D at min(150, 130) = 130.
        const int after = least[a] + (level ? EconomyWinPay(level) : 0);
        for (const auto& ref : a->childActivities) {
            MapActivity* child = ref.get();
            if (!child) continue;
            auto found = least.find(child);
            // A child with a cheaper road goes back on the list so that its own children are
            // lowered too. The comparison must stay strict: with "<=", a loop of activities that
            // pay nothing would be queued forever.
            if (found == least.end() || after < found->second) {
                least[child] = after;
                open.push_back(child);
            }
        }
    }
    return least;
}

// Gives an empty set when the hero has no template or the template no PlayerStateControl. Empty
// slots are left out, so an empty name never counts as owned.
std::set<std::string> EconomyHeroDefaults(PlayerType hero) {
    std::set<std::string> own;
    engine::SceneObject* tpl =
        engine::TemplateLoader::Load("Prefabs/PlayerControl/" + std::string(engine::EnumName(hero)) + "PlayerControl");
    if (const PlayerStateControl* player = tpl ? tpl->GetComponent<PlayerStateControl>() : nullptr)
        for (const std::string* power : {&player->defaultPower0, &player->defaultPower1, &player->defaultPower2,
                                         &player->defaultPower3, &player->defaultPowerJustice})
            if (!power->empty()) own.insert(*power);
    return own;
}

// The pointer leads into the unlocker's own list, so nothing is copied. Null means that the hero
// has no list, which the test takes as nothing on sale.
const std::vector<std::string>* EconomyUnlocks(const ChapterResourceUnlocker* unlocker, PlayerType hero) {
    switch (hero) {
        case PlayerType::Rose: return &unlocker->rosePowersToUnlock;
        case PlayerType::Wolf: return &unlocker->wolfPowersToUnlock;
        case PlayerType::Doc: return &unlocker->docPowersToUnlock;
        case PlayerType::Seven: return &unlocker->sevenPowersToUnlock;
        default: return nullptr;
    }
}

class CampaignEconomyContentTest : public testing_support::WorldFixture {};

TEST_F(CampaignEconomyContentTest, EveryPowerALevelAsksForIsOnSaleAndPaidForByTheMissionsBeforeIt) {
    // Both sums run from the start of the campaign and are never reset. Each ask that must be
    // bought adds its full cost, even when an earlier level asked for the same power or lies on
    // another branch, which makes the check stricter than one player's real spending.
    int earnedBeforeChapter = 0, spent = 0, asks = 0;
    std::ostringstream ledger;
    for (Chapter chapter : kEconomyChapters) {
        engine::SceneObject* group = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter));
        ASSERT_NE(group, nullptr) << engine::EnumName(chapter);
        // May be null; then nothing is on sale in this chapter, and only given or owned powers
        // pass.
        const ChapterResourceUnlocker* unlocker = group->GetComponentInChildren<ChapterResourceUnlocker>(true);
        const std::map<const MapActivity*, int> roads = EconomyCheapestRoads(group);
        int toComplete = INT_MAX;
        std::vector<std::pair<int, const MapActivityLevel*>> levels;
        for (const auto& [activity, least] : roads) {
            if (dynamic_cast<const MapActivityChapterComplete*>(activity)) toComplete = std::min(toComplete, least);
            if (const auto* level = dynamic_cast<const MapActivityLevel*>(activity)) levels.emplace_back(least, level);
        }
        // Must come before the sum at the chapter's end, where INT_MAX would overflow the credits.
        ASSERT_NE(toComplete, INT_MAX) << engine::EnumName(chapter) << " has no road to its end";
        // The asks are met in the order a player can meet them, the cheapest road first.
        std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Levels with equal sums come in no fixed order. That cannot change whether the check
        // passes, since the last of them is held against the same total; only the ledger's lines
        // may swap.
        for (const auto& [least, activity] : levels) {
            LevelControl* level = EconomyLevelOf(activity);
            ASSERT_NE(level, nullptr) << activity->levelResource;
            const std::string name = level->gameObject()->name;
            for (MissionObjective* objective : level->GetOrderedMissionArray()) {
                const auto* use = dynamic_cast<const MissionObjectivePowerUsed*>(objective);
                if (!use) continue;
                ++asks;
                SCOPED_TRACE(name + " asks for " + use->powerID);
                // A copy, so adding the mandatory hero leaves the level's list alone. A hero named
                // twice does no harm, because the flags below are only ever set.
                std::vector<PlayerType> party = level->allowedCharacters;
                if (level->mandatoryCharacter != PlayerType::Undefined) party.push_back(level->mandatoryCharacter);
                bool given = false, owned = false, onSale = false;
                for (PlayerType hero : party) {
                    if (LevelSpecificPowersForPlayer* loadout = level->GetLevelSpecificPowersForPlayer(hero))
                        for (const std::string* p : {&loadout->powerMelee, &loadout->powerRanged,
                                                     &loadout->powerHealth, &loadout->powerWill})
                            given = given || *p == use->powerID;
                    owned = owned || EconomyHeroDefaults(hero).count(use->powerID);
                    const std::vector<std::string>* sale = unlocker ? EconomyUnlocks(unlocker, hero) : nullptr;
                    // One hero of the party is enough, and only the current chapter's lists are
                    // searched.
                    onSale = onSale || (sale && std::count(sale->begin(), sale->end(), use->powerID));
                }
                // A given or owned power costs nothing, so it must not reach the spending below.
                if (given || owned) continue;
                EXPECT_TRUE(onSale) << "no hero of the mission can buy it by " << engine::EnumName(chapter);
                const SpecialPower* power =
                    engine::TemplateLoader::Load<SpecialPower>(SpecialPowerControl::PowerIDToResource(use->powerID));
                ASSERT_NE(power, nullptr);
                spent += power->goldCost;
                // The level's own pay is left out, since the power is needed before the win. With
                // 500 from earlier chapters and a road of 130, the player has 630 for everything
                // asked so far.
                const int earned = earnedBeforeChapter + least;
                ledger << name << ": earned " << earned << ", " << use->powerID << " costs " << power->goldCost
                       << ", spent in all " << spent << "\n";
                EXPECT_GE(earned, spent) << ledger.str();
            }
        }
        earnedBeforeChapter += toComplete;
        ledger << engine::EnumName(chapter) << " pays at least " << toComplete << "\n";
    }
    // Without this, content with no such objective would pass unchecked.
    EXPECT_GT(asks, 0) << "no level asks for a power: the check saw nothing";
}

}  // namespace
