// Every template and scene under data/ loads without errors, and references inside them resolve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Returns the .json files below the folder as paths relative to root, without extension:
// root/Prefabs/UI/PowerShop.json becomes "Prefabs/UI/PowerShop". The error code keeps a missing
// folder from throwing; the list is then empty.
std::vector<std::string> ResourcesUnder(const std::filesystem::path& root, const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / folder, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        auto rel = std::filesystem::relative(e.path(), root).replace_extension("");
        out.push_back(rel.generic_string());
    }
    // Directory order is unspecified, so sorting keeps runs and their traces in the same order.
    std::sort(out.begin(), out.end());
    return out;
}

class ContentTest : public testing_support::WorldFixture {};

TEST_F(ContentTest, EveryTemplateLoadsWithoutErrors) {
    for (const auto& path : ResourcesUnder(Assets::ContentRoot(), "Prefabs")) {
        SCOPED_TRACE(path);
        // A fresh capture for each template ties its messages to the traced path.
        LogCapture log;
        SceneObject* root = TemplateLoader::Load(path);
        EXPECT_NE(root, nullptr);
        for (const auto& m : log.Messages())
            EXPECT_NE(m.level, LogLevel::Error) << m.text;
    }
}

TEST_F(ContentTest, EverySceneLoadsWithoutErrors) {
    for (const auto& path : ResourcesUnder(Assets::ContentRoot(), "Scenes")) {
        SCOPED_TRACE(path);
        // LoadScene takes the name below the folder: "Scenes/Harbor/Docks" is loaded as
        // "Harbor/Docks".
        std::string name = path.substr(std::string("Scenes/").size());
        LogCapture log;
        EXPECT_TRUE(world().LoadScene(name));
        // Stepping while the capture is still alive also catches errors logged after loading.
        Step(2);
        for (const auto& m : log.Messages())
            EXPECT_NE(m.level, LogLevel::Error) << m.text;
    }
}

}  // namespace
