// The chapter maps as shipped: each chapter group loads without a complaint, every level mission on it
// names a level template and stands at a location, and between them the maps offer every level we ship.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapChapterGroup.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/LevelControl.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

class ChapterGroupsContentTest : public testing_support::GameWorldFixture {};

TEST_F(ChapterGroupsContentTest, EveryLevelWeShipIsAMissionAtALocationOfAChapterMap) {
    std::set<std::string> offered;
    for (Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2}) {
        SCOPED_TRACE(engine::EnumName(chapter));
        engine::LogCapture log;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(MapMasterControl::ChapterResourceName(chapter));
        ASSERT_TRUE(tpl);
        ASSERT_TRUE(tpl->GetComponent<MapChapterGroup>());
        EXPECT_EQ(tpl->GetComponent<MapChapterGroup>()->chapter, chapter);
        // Made under a switched-off parent: the references resolve, the map's own set-up does not run.
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        engine::SceneObject* made = engine::Instantiate(tpl, holder);
        for (MapActivityLevel* mission : made->GetComponentsInChildren<MapActivityLevel>(true)) {
            SCOPED_TRACE(mission->levelResource);
            engine::SceneObject* level = engine::TemplateLoader::Load(mission->levelResource);
            EXPECT_TRUE(level && level->GetComponent<LevelControl>());
            EXPECT_TRUE(mission->mapLocation);
            offered.insert(mission->levelResource);
        }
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

}  // namespace
