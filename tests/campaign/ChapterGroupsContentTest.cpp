// The chapter maps as shipped: each chapter group loads without a complaint, every level mission on it (a
// side mission too) names a level template and stands at a location, and between them the maps offer every
// level we ship. The story runs chapter 1 to 4 and into the credits, each chapter a line of missions with a
// branch, the party grows as the story says, and the enemies grow stronger from one chapter to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapActivitySideMission.h"
#include "campaign/graph/MapActivityStateSteps.h"
#include "campaign/graph/MapActivityUnlocks.h"
#include "campaign/graph/MapChapterGroup.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/LevelControl.h"
#include "level/ManageEnemies.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

constexpr Chapter kStory[] = {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4};

class ChapterGroupsContentTest : public testing_support::GameWorldFixture {
protected:
    // Made under a switched-off parent: the references resolve, the map's own set-up does not run.
    static engine::SceneObject* Make(Chapter chapter) {
        engine::SceneObject* tpl =
            engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter));
        if (!tpl) return nullptr;
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        return engine::Instantiate(tpl, holder);
    }

    // The group of a chapter, made as above, when its root names that chapter; else null, with a failure.
    static engine::SceneObject* MakeGroupOf(Chapter chapter) {
        engine::SceneObject* made = Make(chapter);
        auto* group = made ? made->GetComponent<MapChapterGroup>() : nullptr;
        EXPECT_TRUE(group && group->chapter == chapter) << "no chapter group of this chapter";
        return group && group->chapter == chapter ? made : nullptr;
    }

    static std::vector<MapActivity*> Children(MapActivity* a) {
        std::vector<MapActivity*> out;
        for (int type = 0; type < a->numberOfChildrenTypes(); ++type)
            for (const auto& child : a->GUIGetDependenciesFromTypeIndex(type))
                if (child) out.push_back(child.get());
        return out;
    }

    static std::vector<MapActivity*> Reachable(engine::SceneObject* group) {
        auto* sequence = group->GetComponentInChildren<MapMissionSequence>(true);
        std::vector<MapActivity*> seen;
        std::deque<MapActivity*> open{sequence ? sequence->seedActivity.get() : nullptr};
        while (!open.empty()) {
            MapActivity* a = open.front();
            open.pop_front();
            if (!a || std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
            seen.push_back(a);
            for (MapActivity* child : Children(a)) open.push_back(child);
        }
        return seen;
    }

    // The fewest level missions a player wins on any road from the seed to the chapter's completion.
    static int FewestMissionsToTheEnd(engine::SceneObject* group) {
        auto* sequence = group->GetComponentInChildren<MapMissionSequence>(true);
        std::map<MapActivity*, int> best;
        std::deque<MapActivity*> open;
        auto cost = [](MapActivity* a) { return dynamic_cast<MapActivityLevel*>(a) ? 1 : 0; };
        if (MapActivity* seed = sequence->seedActivity.get()) {
            best[seed] = cost(seed);
            open.push_back(seed);
        }
        int fewest = -1;
        while (!open.empty()) {
            MapActivity* a = open.front();
            open.pop_front();
            if (dynamic_cast<MapActivityChapterComplete*>(a) && (fewest < 0 || best[a] < fewest))
                fewest = best[a];
            for (MapActivity* child : Children(a)) {
                const int c = best[a] + cost(child);
                if (!best.count(child) || c < best[child]) {
                    best[child] = c;
                    open.push_back(child);
                }
            }
        }
        return fewest;
    }

    // How hard a level is, in one figure: the health of every enemy it fields, as its enemy lists spawn them.
    static int Difficulty(const std::string& levelResource) {
        std::ifstream in(engine::Assets::ContentRoot() / (levelResource + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        engine::Json j = engine::Json::parse(text.str(), nullptr, false);
        int total = 0;
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& o) {
            if (o.is_object()) {
                if (o.contains("enemyType") && o.contains("totalToSpawn") && o["enemyType"].is_string()) {
                    auto type = engine::EnumParse<CharacterType>(o["enemyType"].get<std::string>());
                    EXPECT_TRUE(type) << levelResource << ": enemy kind " << o["enemyType"];
                    total += o["totalToSpawn"].get<int>() * (type ? Health(*type) : 0);
                }
                for (const auto& [key, value] : o.items()) walk(value);
            } else if (o.is_array()) {
                for (const auto& value : o) walk(value);
            }
        };
        walk(j);
        return total;
    }

    static int Health(CharacterType type) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(ManageEnemies::EnemyResourceString(type));
        auto* enemy = tpl ? tpl->GetComponentInChildren<CharacterStateControl>(true) : nullptr;
        EXPECT_TRUE(enemy) << engine::EnumName(type) << " has no enemy template";
        return enemy ? enemy->maxHealth : 0;
    }
};

TEST_F(ChapterGroupsContentTest, EveryLevelWeShipIsAMissionAtALocationOfAChapterMap) {
    std::set<std::string> offered;
    for (Chapter chapter : kStory) {
        SCOPED_TRACE(engine::EnumName(chapter));
        engine::LogCapture log;
        engine::SceneObject* made = MakeGroupOf(chapter);
        ASSERT_TRUE(made);
        auto check = [&](const std::string& resource, bool located) {
            SCOPED_TRACE(resource);
            engine::SceneObject* level = engine::TemplateLoader::Load(resource);
            EXPECT_TRUE(level && level->GetComponent<LevelControl>());
            EXPECT_TRUE(located);
            EXPECT_TRUE(offered.insert(resource).second) << "a level stands on one map only";
        };
        for (MapActivityLevel* mission : made->GetComponentsInChildren<MapActivityLevel>(true))
            check(mission->levelResource, mission->mapLocation.get() != nullptr);
        for (MapActivitySideMission* mission : made->GetComponentsInChildren<MapActivitySideMission>(true))
            check(mission->levelResource, mission->mapLocation.get() != nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    }
    // A level nobody can reach from a map is one we forgot to place.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Assets::ContentRoot() / "Prefabs" / "LevelData")) {
        const std::string resource = "Prefabs/LevelData/" + entry.path().stem().string();
        if (entry.path().extension() == ".json") {
            EXPECT_TRUE(offered.count(resource)) << resource << " is on no chapter map";
        }
    }
}

// Each chapter is a story of its own: at least five missions won on the shortest road to its end, a branch
// between missions, the replay list on its hub, and its completion opening the next chapter, the last one
// playing the credits before the title.
TEST_F(ChapterGroupsContentTest, EachChapterIsALineOfMissionsWithABranchLeadingToTheNextChapter) {
    for (Chapter chapter : kStory) {
        SCOPED_TRACE(engine::EnumName(chapter));
        engine::SceneObject* made = Make(chapter);
        ASSERT_TRUE(made);
        const std::vector<MapActivity*> reached = Reachable(made);
        EXPECT_GE(FewestMissionsToTheEnd(made), 5);

        bool branch = false, replay = false;
        for (ShopType shop : made->GetComponent<MapChapterGroup>()->ensureTheseShopsAreOpen)
            replay |= shop == ShopType::Replay;
        std::vector<MapActivityChapterComplete*> ends;
        for (MapActivity* a : reached) {
            if (dynamic_cast<MapActivityBranch*>(a)) {
                int missions = 0;
                for (MapActivity* child : Children(a))
                    missions += dynamic_cast<MapActivityLevel*>(child) != nullptr;
                branch |= missions >= 2;
            }
            if (auto* unlock = dynamic_cast<MapActivityUnlockMapButton*>(a))
                for (ShopType shop : unlock->shopButtons) replay |= shop == ShopType::Replay;
            if (auto* end = dynamic_cast<MapActivityChapterComplete*>(a)) ends.push_back(end);
        }
        EXPECT_TRUE(branch) << "no branch offers a choice of two missions";
        EXPECT_TRUE(replay) << "the hub offers no replay of won missions";
        ASSERT_FALSE(ends.empty());
        for (MapActivityChapterComplete* end : ends) {
            if (chapter == Chapter::Chapter4) {
                EXPECT_EQ(end->nextChapter, Chapter::UNDEFINED) << "the story ends in the credits";
                EXPECT_EQ(end->sceneToLoadAfterCredits, "Start");
            } else {
                EXPECT_EQ(static_cast<int>(end->nextChapter), static_cast<int>(chapter) + 1);
            }
        }
    }
}

// Rose and Wolf set out, Doc joins in chapter 2 and Seven in chapter 3; whoever joins has powers put on sale
// in the chapter they join, and no chapter forgets someone an earlier one knew.
TEST_F(ChapterGroupsContentTest, ThePartyGrowsChapterByChapterWithEachNewcomersPowersOnSale) {
    const std::vector<std::vector<PlayerType>> joins = {
        {PlayerType::Rose, PlayerType::Wolf}, {PlayerType::Doc}, {PlayerType::Seven}, {}};
    std::set<PlayerType> known;
    for (size_t i = 0; i < 4; ++i) {
        const Chapter chapter = kStory[i];
        SCOPED_TRACE(engine::EnumName(chapter));
        engine::SceneObject* made = Make(chapter);
        ASSERT_TRUE(made);
        known.insert(joins[i].begin(), joins[i].end());
        const auto& party = made->GetComponent<MapChapterGroup>()->ensureTheseCharactersAreKnown;
        EXPECT_EQ(std::set<PlayerType>(party.begin(), party.end()), known);
        std::set<PlayerType> onSale;
        for (MapActivity* a : Reachable(made))
            if (auto* powers = dynamic_cast<MapActivityNewPowersAvailable*>(a))
                for (const auto& unlock : powers->newPowers)
                    onSale.insert(unlock.player.begin(), unlock.player.end());
        for (PlayerType newcomer : joins[i])
            EXPECT_TRUE(onSale.count(newcomer))
                << engine::EnumName(newcomer) << " joins with no powers on sale";
    }
}

// Chapter by chapter the enemies a player meets grow stronger on average; the table is the failure message.
TEST_F(ChapterGroupsContentTest, TheEnemiesGrowStrongerFromChapterToChapter) {
    std::ostringstream table;
    double previous = 0;
    bool rising = true;
    for (Chapter chapter : kStory) {
        engine::SceneObject* made = Make(chapter);
        ASSERT_TRUE(made);
        const std::vector<MapActivityLevel*> missions = made->GetComponentsInChildren<MapActivityLevel>(true);
        ASSERT_FALSE(missions.empty());
        int sum = 0;
        table << engine::EnumName(chapter) << ":";
        for (MapActivityLevel* mission : missions) {
            const int figure = Difficulty(mission->levelResource);
            sum += figure;
            table << " " << MapActivityLevel::LevelNameOf(mission->levelResource) << " " << figure;
        }
        const double mean = static_cast<double>(sum) / static_cast<double>(missions.size());
        table << "; mean " << std::fixed << std::setprecision(1) << mean << "\n";
        rising &= mean >= previous;
        previous = mean;
    }
    EXPECT_TRUE(rising) << "a chapter's enemies are weaker than the chapter's before:\n" << table.str();
    EXPECT_GT(previous, 0) << table.str();
}

// The demo and AR builds open small maps of their own that replay a few of the story's levels.
TEST_F(ChapterGroupsContentTest, TheDemoAndArMapsOfferAFewOfTheStorysLevels) {
    std::set<std::string> story;
    for (Chapter chapter : kStory)
        for (MapActivityLevel* mission : Make(chapter)->GetComponentsInChildren<MapActivityLevel>(true))
            story.insert(mission->levelResource);
    for (Chapter chapter :
         {Chapter::DemoEp3Preview, Chapter::DemoEp4Preview, Chapter::AR, Chapter::iOSRetailDemo}) {
        SCOPED_TRACE(engine::EnumName(chapter));
        engine::LogCapture log;
        engine::SceneObject* made = MakeGroupOf(chapter);
        ASSERT_TRUE(made);
        const std::vector<MapActivityLevel*> missions = made->GetComponentsInChildren<MapActivityLevel>(true);
        EXPECT_GE(missions.size(), 2u);
        EXPECT_LE(missions.size(), 4u);
        for (MapActivityLevel* mission : missions)
            EXPECT_TRUE(story.count(mission->levelResource)) << mission->levelResource;
        EXPECT_EQ(Reachable(made).size(), missions.size()) << "one mission after the other from the first";
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
