// The campaign's screens in a real window under a private Xvfb, from a fresh save: the title, the map of
// every story chapter group the game ships, the first level each of those maps offers, and the credits;
// and the looks that story sequences brought to their levels (the escape pods, the colony's bridge with its
// motor on, the train roof's hatch). Each shot must hold drawn content (not one flat colour); the title's name and the credits' words must
// show. The shots are kept under the test's folder ("campaign-shots/", or VQZ_DUMP_SHOTS when set) to be
// looked at after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/Enumerations.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityLevel.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "level/MasterControl.h"
#include "board/triggers/TriggerStandard.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;

namespace {

constexpr int kFps = 64;

// What a shot holds: the share of its most common colour and how many colours it shows (both on a coarse
// grid of 4 bits a channel, so that a gradient or text edges count as drawing, noise in a flat fill not).
struct Content {
    double dominantShare = 1;
    size_t colours = 0;
};

Content Measure(const Texture& t) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < t.height(); y += 2)
        for (int x = 0; x < t.width(); x += 2) {
            Color32 c = t.GetPixel32(x, y);
            ++counts[(uint32_t(c.r >> 4) << 8) | (uint32_t(c.g >> 4) << 4) | uint32_t(c.b >> 4)];
        }
    int total = 0, top = 0;
    for (const auto& [colour, n] : counts) {
        total += n;
        top = std::max(top, n);
    }
    return {total ? double(top) / total : 1.0, counts.size()};
}

class CampaignShotsWindowTest : public testing_support::GameTextsWindowTest {
protected:
    std::shared_ptr<Texture> Keep(const std::string& name) {
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return shot;
        std::filesystem::path dir = std::getenv("VQZ_DUMP_SHOTS")
                                        ? std::filesystem::path(std::getenv("VQZ_DUMP_SHOTS"))
                                        : std::filesystem::current_path() / "campaign-shots";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        shot->WritePNG((dir / (name + ".png")).string());
        return shot;
    }
    // A screen that is drawn: no colour covers nearly all of it (a map's bare ground may cover most), and it
    // shows more than a handful of colours.
    static void ExpectDrawn(const Texture& shot, const std::string& name) {
        Content c = Measure(shot);
        EXPECT_LT(c.dominantShare, 0.97) << name << ": one colour covers the screen";
        EXPECT_GT(c.colours, 12u) << name << ": hardly anything is drawn";
    }
    // Keeps a shot every quarter second until `shown` holds of it, for at most `frames`; the last shot.
    std::shared_ptr<Texture> KeepOnce(World& world, const std::string& name, int frames,
                                      const std::function<bool(const Texture&)>& shown) {
        std::shared_ptr<Texture> shot;
        for (int frame = 0; frame < frames; frame += 16) {
            world.Run(16);
            shot = Keep(name);
            if (shot && shown(*shot)) break;
        }
        return shot;
    }
    // The first level mission of a chapter group, in the order its template lists them.
    static std::string FirstLevelOf(const std::string& groupPath) {
        SceneObject* tpl = TemplateLoader::Load(groupPath);
        if (!tpl) return {};
        for (game::MapActivityLevel* level : tpl->GetComponentsInChildren<game::MapActivityLevel>(true))
            if (!level->levelResource.empty() && TemplateLoader::Exists(level->levelResource))
                return level->levelResource;
        return {};
    }
};

// The title's name is gold at the top; the credits' words are light on a dark page.
bool Gold(Color32 c) {
    return c.r > 200 && c.g > 150 && c.b < 120;
}
bool CreditsText(Color32 c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

TEST_F(CampaignShotsWindowTest, TheTitleEachChaptersMapAndFirstLevelAndTheCreditsAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    const auto step = [&] { world.Run(1); };

    // The title, as a player meets it after the splash.
    ASSERT_TRUE(world.LoadScene("Start"));
    const Rect nameBand{340, 560, 600, 120};
    auto title = KeepOnce(world, "title", kFps * 8,
                          [&](const Texture& t) { return CountPixels(t, nameBand, Gold) > 400; });
    ASSERT_TRUE(title);
    ExpectDrawn(*title, "title");
    EXPECT_GT(CountPixels(*title, nameBand, Gold), 400) << "the game's name in gold";

    // Each story chapter the game ships: its map, then the first level it offers.
    int chapters = 0;
    for (game::Chapter chapter : {game::Chapter::Chapter1, game::Chapter::Chapter2, game::Chapter::Chapter3,
                                  game::Chapter::Chapter4}) {
        const std::string group = game::MapMasterControl::ChapterResourceName(chapter);
        if (!TemplateLoader::Exists(group)) continue;
        ++chapters;
        const std::string name = "chapter" + std::to_string(static_cast<int>(chapter));
        SCOPED_TRACE(name);
        game::SessionSettings* settings = game::SessionSettings::instance();
        ASSERT_TRUE(settings);
        game::SaveControl::instance()->SetHasShownMapIntroPages(chapter, true, false);
        settings->currentChapter = chapter;
        ASSERT_TRUE(world.LoadScene("Map"));
        ASSERT_TRUE(RunUntil(
            world,
            [&] {
                auto* map = game::MapMasterControl::instance();
                return map && map->chapterSequence && map->currChapter == chapter;
            },
            kFps * 5))
            << "the map never showed " << group;
        world.Run(kFps * 2);  // the locations grow in and the chapter's opening conversation comes up
        auto map = Keep(name + "-map");
        ASSERT_TRUE(map);
        ExpectDrawn(*map, name + " map");

        const std::string level = FirstLevelOf(group);
        ASSERT_FALSE(level.empty()) << group << " offers no level";
        ASSERT_TRUE(testing_support::StartLevel(level, step)) << level << " did not start";
        world.Run(kFps);
        auto played = Keep(name + "-" + game::MapActivityLevel::LevelNameOf(level));
        ASSERT_TRUE(played);
        ExpectDrawn(*played, level);
    }
    EXPECT_GE(chapters, 2) << "the story's chapter groups";

    // The credits roll by themselves; their first page comes up a few seconds in.
    ASSERT_TRUE(world.LoadScene("CutScene-Credits"));
    const Rect page{0, 0, 1280, 720};
    auto credits = KeepOnce(world, "credits", kFps * 10,
                            [&](const Texture& t) { return CountPixels(t, page, CreditsText) > 500; });
    ASSERT_TRUE(credits);
    EXPECT_GT(CountPixels(*credits, page, CreditsText), 500) << "the credits' words";
    EXPECT_GT(Measure(*credits).colours, 3u);
}

// Each look stands out by a colour of its own: the pods' red hatch lamps, the bridge's cyan deck lights
// (shown once its motor runs), the roof hatch's yellow.
TEST_F(CampaignShotsWindowTest, TheStoryLooksOfThePodsTheColonyBridgeAndTheTrainRoofAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    // The pods and the train open with a word before their start card: it is read on the way in.
    testing_support::LevelZeroDriver reader([&] { world.Run(1); });
    const auto step = [&] {
        if (!reader.ReadConversation()) world.Run(1);
    };
    struct Look {
        const char* level;
        bool (*own)(Color32);
        bool motorOn;
    };
    const Look looks[] = {
        {"Pods01", [](Color32 c) { return c.r > 200 && c.g < 70 && c.b < 70; }, false},
        {"Colony01", [](Color32 c) { return c.r < 140 && c.g > 170 && c.b > 220; }, true},
        {"Train01", [](Color32 c) { return c.r > 190 && c.g > 160 && c.b < 110; }, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.level);
        const std::string level = std::string("Prefabs/LevelData/") + look.level;
        ASSERT_TRUE(testing_support::StartLevel(level, step)) << level << " did not start";
        if (look.motorOn) {
            game::TriggerStandard* motor = game::MasterControl::instance()->LevelRenderCustomTrigger();
            ASSERT_TRUE(motor);
            motor->Activate();
        }
        world.Run(kFps);
        auto shot = Keep(std::string("look-") + look.level);
        ASSERT_TRUE(shot);
        ExpectDrawn(*shot, look.level);
        // Along the far wall at the top (rows count from the bottom), clear of the portraits and the tiles.
        EXPECT_GT(CountPixels(*shot, Rect{390, 570, 620, 150}, look.own), 150) << "the look's own colour shows";
    }
}

}  // namespace
