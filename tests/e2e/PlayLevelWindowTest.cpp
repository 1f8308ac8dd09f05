// vqz in a real window under a private Xvfb: the pointer, moved and pressed through the X server, clicks
// through the intro and drags a path from the active character, and the screenshot shows the board, the
// collectibles, the characters and the path's markers where a headless run of the same start puts them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "board/GameField.h"
#include "characters/PlayerPathControlNodes.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/XPointer.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Random.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/Collectible.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/SpawnWithOutput.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"
#include "window/XServer.h"


using namespace game;
using engine::Color32;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280, kHeight = 720;  // the private X screen's size, so window and screen coincide
constexpr uint32_t kSeed = 4321;

fs::path VqzExecutable() {
    if (const char* e = std::getenv("VQZ_EXE")) return e;
    fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& p : {self / "vqz", self.parent_path() / "vqz"})
        if (fs::exists(p)) return p;
    return {};
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A character's body on the screen: the rectangle its renderers cover and the colours of their materials.
struct Figure {
    std::string name;
    Vec2 tile;  // the middle of its tile
};

// What the headless run of the same start knows: where things are on the screen once the first player
// waits for input, and the path the pointer will drag.
struct Plan {
    Vec2 introOk;              // the intro message's OK button; the pages take a click anywhere
    Vec2 mission, begin;       // Level0's icon on the map, and Begin on its briefing
    std::vector<Vec2> path;    // screen points of the path's tiles, the character's own first
    engine::Color linkColour;  // the first link's colour: the first step's collectible
    Vec2 numberAt;             // where the first step's number is drawn
    std::vector<Figure> figures;
    float tileWidth = 0;             // on the screen, at the board's middle         // every character's body
    std::vector<Vec2> collectibles;  // tiles holding a collectible, off the path
    Vec2 wall;                       // the top of a wall block
};

bool Background(Color32 c) {
    return std::abs(c.r - 26) < 8 && std::abs(c.g - 28) < 8 && std::abs(c.b - 36) < 8;
}
bool Colourful(Color32 c) {
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi - lo > 45;
}
bool Near(Color32 c, engine::Color want, int tolerance) {
    return std::abs(c.r - int(want.r * 255)) <= tolerance && std::abs(c.g - int(want.g * 255)) <= tolerance &&
           std::abs(c.b - int(want.b * 255)) <= tolerance;
}
template <typename Pred>
int CountAround(const engine::Texture& t, Vec2 at, int radius, Pred match) {
    int n = 0;
    for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y)
        for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x)
            if (x >= 0 && y >= 0 && x < t.width() && y < t.height() && match(t.GetPixel32(x, y))) ++n;
    return n;
}

class PlayLevelWindowTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        auto& x = testing_support::XServer::Get();
        if (!x.ok())
            GTEST_SKIP() << "No X server could be started: " << x.reason
                         << ". The window play test is SKIPPED, not passed.";
        pointer = std::make_unique<testing_support::XPointer>(x.display);
        if (!pointer->ok())
            GTEST_SKIP() << "No pointer input for the X server: " << pointer->reason
                         << ". The window play test is SKIPPED, not passed.";
        display = x.display;
        engine::Screen::SetResolution(kWidth, kHeight, false);
        WorldFixture::SetUp();
        engine::Random::Seed(kSeed);
        testing_support::UseFreshSave(saveFolder() / "headless");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        testing_support::ForgetSave();
        if (worldPtr) WorldFixture::TearDown();
        engine::Screen::ResetToDefaults();
    }

    Plan MakePlan() {
        Plan plan;
        EXPECT_TRUE(world().LoadScene("Map"));
        testing_support::BootIntroDriver intro([this] { Step(); });
        EXPECT_TRUE(intro.ClickThrough());
        plan.introOk = intro.okClickedAt;
        plan.mission = intro.missionClickedAt;
        plan.begin = intro.beginClickedAt;
        using Driver = testing_support::LevelZeroDriver;
        bool ready = StepUntil(
            [] {
                testing_support::LetTheStartCardCloseItself();
                return Driver::WaitingPlayer() != nullptr;
            },
            64 * 60);
        EXPECT_TRUE(ready) << "no player ever waited for input";
        if (!ready) return plan;
        PlayerStateControl* player = Driver::WaitingPlayer();
        std::vector<FieldElement*> path = Driver::PathTowards(player, Driver::NearestHostile(player), 3);
        EXPECT_GE(path.size(), 2u);
        if (path.size() < 2) return plan;
        for (FieldElement* tile : path) plan.path.push_back(Driver::ScreenPointOf(tile));
        PlayerPathControlNodes* nodes = PlayerPathControlNodes::instance();
        plan.linkColour = nodes->GetColor(path[1]->GetCollectible());
        engine::Vec3 number = engine::Camera::main()->WorldToScreenPoint(path[1]->transform().position() +
                                                                         engine::Vec3{0, 0.45f, 0});
        plan.numberAt = {number.x, number.y};
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (c && c.get() != player && c->characterFieldElement)
                plan.figures.push_back(
                    {c->gameObject()->name, Driver::ScreenPointOf(c->characterFieldElement.get())});
        GameField* board = GameField::instance();
        for (int col = 0; col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row) {
                FieldElement* tile = board->GetElement(col, row);
                if (tile && tile->GetCollectible() && std::find(path.begin(), path.end(), tile) == path.end())
                    plan.collectibles.push_back(Driver::ScreenPointOf(tile));
            }
        plan.tileWidth = std::abs(Driver::ScreenPointOf(board->GetElement(6, 4)).x -
                                  Driver::ScreenPointOf(board->GetElement(5, 4)).x);
        engine::Vec3 wallTop = board->GetElement(0, 0)->transform().position() + engine::Vec3{0, 1, 0};
        engine::Vec3 wall = engine::Camera::main()->WorldToScreenPoint(wallTop);
        plan.wall = {wall.x, wall.y};
        return plan;
    }

    // X screens count rows from the top, our screen points from the bottom.
    void PointerTo(Vec2 p) { pointer->MoveTo(int(p.x), kHeight - 1 - int(p.y)); }

    std::unique_ptr<testing_support::XPointer> pointer;
    std::string display;
};

TEST_F(PlayLevelWindowTest, ADraggedPathIsDrawnOverTheBoardWithItsCollectiblesAndCharacters) {
    fs::path exe = VqzExecutable();
    ASSERT_FALSE(exe.empty()) << "vqz was not built next to the tests";
    Plan plan = MakePlan();
    ASSERT_GE(plan.path.size(), 2u);
    // The game starts from the planning run's save: the tutorial levels before the yard count as won there
    // (TutorialPlaythroughTest plays them), so the map offers Level0 where the plan found it.
    ASSERT_TRUE(game::SaveControl::instance());
    game::SaveControl::instance()->Save();
    fs::copy(saveFolder() / "headless", saveFolder() / "window", fs::copy_options::recursive);

    fs::path shot = saveFolder() / "play.png", log = saveFolder() / "vqz.log";
    std::vector<std::string> args = {exe.string(),
                                     "--seed",
                                     std::to_string(kSeed),
                                     "--data",
                                     std::string(VQZ_SOURCE_DATA_DIR),
                                     "--save-dir",
                                     (saveFolder() / "window").string(),
                                     "--resolution",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                     "--scene",
                                     "Map",
                                     "--frames",
                                     "36000",
                                     "--screenshot",
                                     shot.string()};
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game's progress lines read below are information, printed only when the setting asks.
    setenv("VQZ_LOG_LEVEL", "info", 1);
    // Under the sanitizers the GL and X libraries keep allocations until exit; the game's own leaks are
    // checked by the headless tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const pid_t pid = testing_support::SpawnWithOutput(args, log.string());
    ASSERT_NE(pid, -1) << "could not start " << exe;

    // The pages of the intro take a click anywhere and the message box a click on OK: clicks on OK's place
    // get through both. Then the map's mission and the briefing's Begin, in turn with OK's place (where the
    // level's mission card takes its click too), until the card has closed; the game logs when the first
    // player waits for a move. A loaded machine may take far longer than the headless run to get there, so
    // the drag waits for that line rather than for a guessed time.
    bool waiting = false;
    const Vec2 clicks[] = {plan.introOk, plan.mission, plan.begin};
    for (int waited = 0, next = 0; waited < 1800 && !waiting; ++waited) {
        const std::string text = ReadAll(log);
        waiting = text.find("waits for the player's move") != std::string::npos;
        if (waiting) break;
        if (waited % 6 == 5 && text.find("the mission card closed") == std::string::npos) {
            PointerTo(clicks[next++ % 3]);
            Sleep(50);
            pointer->Press(true);
            Sleep(50);
            pointer->Press(false);
        }
        Sleep(100);
    }
    if (!waiting) kill(pid, SIGKILL);
    ASSERT_TRUE(waiting) << ReadAll(log);
    Sleep(500);

    PointerTo(plan.path[0]);
    Sleep(300);
    pointer->Press(true);
    Sleep(300);
    for (size_t i = 1; i < plan.path.size(); ++i) {
        for (int k = 1; k <= 4; ++k) {
            Vec2 a = plan.path[i - 1], b = plan.path[i];
            PointerTo(a + (b - a) * (float(k) / 4));
            Sleep(80);
        }
        Sleep(400);
    }
    Sleep(500);
    // The button is still held: the path stays drawn while the window closes and writes its last frame.
    kill(pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 300 && waitpid(pid, &status, WNOHANG) == 0; ++waited) Sleep(100);
    pointer->Press(false);
    ASSERT_TRUE(WIFEXITED(status)) << ReadAll(log);
    ASSERT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);

    // VQZ_KEEP_SCREENSHOT=file keeps the screenshot for a look after the run.
    if (const char* keep = getenv("VQZ_KEEP_SCREENSHOT"))
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
    auto img = engine::Texture::LoadFile(shot);
    ASSERT_TRUE(img) << "no screenshot at " << shot;
    ASSERT_EQ(img->width(), kWidth);
    EXPECT_TRUE(Background(img->GetPixel32(4, 4))) << "the camera's background in the corner";
    // Board: the wall blocks are lit in their stone colour.
    Color32 wall = img->GetPixel32(int(plan.wall.x), int(plan.wall.y));
    EXPECT_TRUE(wall.r > 70 && wall.r > wall.b)
        << "wall top " << int(wall.r) << "," << int(wall.g) << "," << int(wall.b);
    // Collectibles: the coloured pieces on the tiles.
    int colourful = 0;
    for (Vec2 at : plan.collectibles) colourful += CountAround(*img, at, 6, Colourful) > 20 ? 1 : 0;
    EXPECT_GT(colourful, int(plan.collectibles.size()) * 2 / 3) << "of " << plan.collectibles.size();
    // Characters: a figure stands on each waiting character's tile. Its tile holds no collectible, so
    // without a figure the tile's middle shows one flat colour, the same as a little to the side; with one,
    // the body covers the middle in other colours.
    for (const Figure& f : plan.figures) {
        Color32 ground = img->GetPixel32(int(f.tile.x + plan.tileWidth * 0.33f), int(f.tile.y));
        auto differs = [&](Color32 c) {
            return std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 60;
        };
        EXPECT_GT(CountAround(*img, f.tile + Vec2{0, 6}, 5, differs), 30) << f.name;
    }
    // The path: the link across the first step in the first step's colour, the node on it, its number.
    Vec2 mid = (plan.path[0] + plan.path[1]) * 0.5f;
    EXPECT_GT(CountAround(*img, mid, 4, [&](Color32 c) { return Near(c, plan.linkColour, 30); }), 10)
        << "link between the first two tiles";
    EXPECT_GT(CountAround(*img, plan.path[1], 8, [&](Color32 c) { return Near(c, plan.linkColour, 30); }), 20)
        << "node on the first step";
    EXPECT_GT(
        CountAround(*img, plan.numberAt, 14, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
        8)
        << "the first step's number";
}

}  // namespace
