// The first level, headless and in a window. BM_Level0EnemyTurns: 100 enemy turns of Level0 started from
// the scene "Map", the players driven by pointer input (they only move, and are too sturdy to fall, so the
// level lasts); one iteration is the 100 turns, the counters give the time per frame and per enemy turn
// (BM_Level0TenEnemyTurns: the first ten, once, for counting instructions).
// BM_Level0WindowFrame: one frame of the level at its first player's turn, in a window under a private Xvfb;
// BM_Level0WindowFramePanelOpen the same with the power panel or the character card open.
// BM_WindowStartToFirstFrame: the game started in a window with a fresh save and quit after its first drawn
// frame, as a process of its own. BM_Level0WindowPeakMemory: the game in a window taken into Level0 by
// pointer clicks and on through its first player's turn; the counter is the game process's own peak
// resident memory (BM_IntroWindowPeakMemory: the same of 1,200 frames from a fresh start, which stop at the
// intro's first page). BM_WindowFloorPeakMemory: the same reading of a program of our own that only opens
// the window and draws (bench/floor/WindowFloor.cpp), the platform's share.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/XPointer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/ExpandedPlayerInfo.h"
#include "hud/UITransitionPower.h"
#include "level/MasterControl.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/StartCardTimer.h"
#include "support/SpawnWithOutput.h"
#include "window/XServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing_support::LevelZeroDriver;

// The content the game reads: VQZ_BENCH_DATA=folder measures the same program with other content (the
// content of an older commit, say), else the source tree's.
const char* BenchDataDir() {
    const char* given = std::getenv("VQZ_BENCH_DATA");
    return given && *given ? given : VQZ_SOURCE_DATA_DIR;
}

// Starts the game in a window on the display, at 1280 x 720 with the benchmarks' seed, with its output
// (both streams) written to `output`; the process, or -1 when it could not be started.
pid_t SpawnGame(const fs::path& exe, const std::string& display, const std::vector<std::string>& extra,
                const std::string& output) {
    std::vector<std::string> args = {exe.string(), "--data", BenchDataDir(), "--resolution", "1280x720",
                                     "--seed",     "1234"};
    args.insert(args.end(), extra.begin(), extra.end());
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The runs read the game's notes ("waits for the player's move") from its output, which the game
    // prints only at the info level.
    setenv("VQZ_LOG_LEVEL", "info", 1);
    return testing_support::SpawnWithOutput(std::move(args), output);
}

// A fresh save and the level running up to its first turn.
struct LevelZeroWorld {
    fs::path folder;
    std::unique_ptr<engine::World> world;
    game::MasterControl* master = nullptr;
    // Where the intro's OK, the map's mission and Begin on its briefing took their clicks.
    engine::Vec2 okAt, missionAt, beginAt;

    explicit LevelZeroWorld(std::unique_ptr<engine::Backend> backend) {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        folder = fs::temp_directory_path() / ("vqz-level0-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Assets::SetContentRoot(BenchDataDir());
        engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Files::SetAppDataFolder(folder);
        engine::StoredSettings::SetStore(nullptr);
        game::ZQPlayerPrefs::Unload();
        game::SaveControl::SelectedPlayerProfile.clear();
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>(std::move(backend));
        engine::EnsureMediaSystems(*world);
        world->LoadScene("Map");
        // Live help's boxes wait for a tap the driver never gives; this measures the enemies' turns.
        if (game::SaveControl* save = game::SaveControl::instance()) save->SetLiveHelpEnabled(false, false);
        testing_support::BootIntroDriver intro([this] { world->Step(); });
        intro.ClickThrough();
        okAt = intro.okClickedAt;
        missionAt = intro.missionClickedAt;
        beginAt = intro.beginClickedAt;
        for (int i = 0; i < 64 * 60; ++i) {
            // The first level's start card waits for a click now; here it closes by itself.
            testing_support::LetTheStartCardCloseItself();
            world->Step();
            master = game::MasterControl::instance();
            if (master && master->turnLoopRunning()) break;
        }
    }
    ~LevelZeroWorld() {
        world.reset();
        game::ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Files::SetAppDataFolder({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// `turns` enemy turns per iteration.
void EnemyTurns(benchmark::State& state, const int turns) {
    double frames = 0, enemyFrames = 0, seconds = 0, enemySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<LevelZeroWorld>(nullptr);
        if (!level->master || !level->master->turnLoopRunning()) {
            state.SkipWithError("the level's turn loop never started");
            return;
        }
        for (const auto& c : level->master->characterTurnList)
            if (auto* p = dynamic_cast<game::PlayerStateControl*>(c.get()))
                p->maxHealth = p->currHealth = 1000000;
        int enemyTurns = 0;
        level->master->turnCompletedEvents.Add([&](game::CharacterStateControl* c) {
            if (dynamic_cast<game::EnemyStateControl*>(c)) ++enemyTurns;
        });
        engine::World* world = level->world.get();
        auto step = [&] {
            bool enemy = dynamic_cast<game::EnemyStateControl*>(level->master->currCharacter()) != nullptr;
            auto t0 = Clock::now();
            world->Step();
            double s = std::chrono::duration<double>(Clock::now() - t0).count();
            seconds += s;
            frames += 1;
            if (enemy) {
                enemySeconds += s;
                enemyFrames += 1;
            }
        };
        LevelZeroDriver driver(step);
        driver.attack = false;
        state.ResumeTiming();
        for (int guard = 0; enemyTurns < turns && guard < 64 * 3600 && !level->master->levelEnded();
             ++guard) {
            // Conversations (first gem, a hero's death) are read as a player would.
            if (driver.ReadConversation()) continue;
            game::PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            // A player boxed in by other colours has no path; it ends its turn as the button would.
            if (player && !driver.Act(player)) player->EndTurnClicked();
            step();
        }
        state.PauseTiming();
        if (enemyTurns < turns) state.SkipWithError("the level stopped before its enemy turns");
        level.reset();
        state.ResumeTiming();
    }
    double n = double(state.iterations());
    state.counters["frames"] = frames / n;
    state.counters["enemy_frames"] = enemyFrames / n;
    state.counters["us_per_frame"] = frames > 0 ? seconds / frames * 1e6 : 0;
    state.counters["us_per_enemy_frame"] = enemyFrames > 0 ? enemySeconds / enemyFrames * 1e6 : 0;
    state.counters["ms_per_enemy_turn"] = enemySeconds / (n * turns) * 1e3;
}
void BM_Level0EnemyTurns(benchmark::State& state) {
    EnemyTurns(state, 100);
}
BENCHMARK(BM_Level0EnemyTurns)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The first ten of those turns once: short enough to count its instructions under callgrind
// (--toggle-collect='engine::World::Step*'), which a loaded machine's wall clock cannot tell apart.
void BM_Level0TenEnemyTurns(benchmark::State& state) {
    EnemyTurns(state, 10);
}
BENCHMARK(BM_Level0TenEnemyTurns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A 1280 x 720 window on the private X screen that draws as fast as it can; null, with the benchmark
// skipped and the reason given, without one.
std::unique_ptr<engine::SdlBackend> OpenUnthrottledWindow(benchmark::State& state) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        state.SkipWithError(("no X server: " + x.reason).c_str());
        return nullptr;
    }
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Screen::SetVSyncCount(0);
    engine::Screen::SetTargetFrameRate(0);
    engine::SdlBackendOptions o;
    o.width = 1280;
    o.height = 720;
    o.audio = false;
    // A picture to compare needs the same frames on both sides: fixed steps, as the window tests take.
    if (std::getenv("VQZ_LEVEL0_SHOT")) o.fixedFrameSeconds = 1.0 / 64;
    std::string why;
    auto backend = engine::SdlBackend::Create(o, &why);
    if (!backend) state.SkipWithError(why.c_str());
    return backend;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The timed frames, with what they cost the whole process (llvmpipe's drawing threads included) beside the
// game thread's own CPU time, which the benchmark's CPU column shows: on a loaded machine the wall time
// mostly measures the wait for CPUs, these two do not.
void StepFrames(benchmark::State& state, engine::World& world) {
    const double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) world.Step();
    const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpu0) / frames * 1e3;
}

void BM_Level0WindowFrame(benchmark::State& state) {
    auto backend = OpenUnthrottledWindow(state);
    if (!backend) return;
    LevelZeroWorld level(std::move(backend));
    for (int i = 0; i < 64 * 30 && !LevelZeroDriver::WaitingPlayer(); ++i) level.world->Step();
    // VQZ_LEVEL0_SHOT=file.png captures the first timed frame's picture, to compare two builds pixel by
    // pixel.
    if (const char* shot = std::getenv("VQZ_LEVEL0_SHOT"))
        engine::RenderSystem::Of(*level.world).RequestCapture(shot);
    StepFrames(state, *level.world);
}
BENCHMARK(BM_Level0WindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The same frame at a display quality level below the default (the argument): the costly scenery features
// (the key light's shadow map, the anti-aliasing pass) are left out, which shows what they cost.
void BM_Level0WindowFrameAtQuality(benchmark::State& state) {
    auto backend = OpenUnthrottledWindow(state);
    if (!backend) return;
    LevelZeroWorld level(std::move(backend));
    for (int i = 0; i < 64 * 30 && !LevelZeroDriver::WaitingPlayer(); ++i) level.world->Step();
    const int before = engine::QualitySettings::GetQualityLevel();
    engine::QualitySettings::SetQualityLevel(int(state.range(0)));
    StepFrames(state, *level.world);
    engine::QualitySettings::SetQualityLevel(before);
}
BENCHMARK(BM_Level0WindowFrameAtQuality)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The same frame with a HUD panel open over the level: 0 the power panel of the first player's first power,
// 1 the pulled-down character card.
void BM_Level0WindowFramePanelOpen(benchmark::State& state) {
    auto backend = OpenUnthrottledWindow(state);
    if (!backend) return;
    LevelZeroWorld level(std::move(backend));
    for (int i = 0; i < 64 * 30 && !LevelZeroDriver::WaitingPlayer(); ++i) level.world->Step();
    game::PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
    if (!player) {
        state.SkipWithError("no player waited for input");
        return;
    }
    if (state.range(0) == 0) {
        game::SpecialPower* power = nullptr;
        for (const auto& p : player->specialPowers())
            if (!power) power = p.get();
        auto* panel = game::UITransitionPower::instance();
        if (!panel || !power) {
            state.SkipWithError("no power panel or power");
            return;
        }
        panel->Activate(power);
    } else {
        auto* card = game::ExpandedPlayerInfo::instance();
        if (!card) {
            state.SkipWithError("no character card");
            return;
        }
        card->ExpandButtonClicked(player);
    }
    for (int i = 0; i < 64; ++i) level.world->Step();
    StepFrames(state, *level.world);
}
BENCHMARK(BM_Level0WindowFramePanelOpen)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3)
    ->UseRealTime();

fs::path VqzExecutable() {
    fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& p : {self / "vqz", self.parent_path() / "vqz"})
        if (fs::exists(p)) return p;
    return {};
}

// The peak resident memory of a running process's own memory (VmHWM), in KiB; 0 once it is gone.
long PeakKiBOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Runs vqz in a window on the private X server with a fresh save folder; false when it could not run.
// `peakKiB` is the game's own peak resident memory, read while it runs: the child's `ru_maxrss` also counts
// this benchmark process as it was when the child was spawned (it shares its memory until the exec), so it
// grows with whatever benchmark ran before.
bool RunVqz(const std::vector<std::string>& flags, rusage& usage, std::string& why, long* peakKiB = nullptr) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        why = "no X server: " + x.reason;
        return false;
    }
    fs::path exe = VqzExecutable();
    if (exe.empty()) {
        why = "vqz was not built next to the benchmarks";
        return false;
    }
    fs::path saves = fs::temp_directory_path() / ("vqz-window-bench-" + std::to_string(::getpid()));
    fs::remove_all(saves);
    std::vector<std::string> args = {"--save-dir", saves.string()};
    args.insert(args.end(), flags.begin(), flags.end());
    const pid_t pid = SpawnGame(exe, x.display, args, "/dev/null");
    if (pid < 0) {
        why = "vqz could not be started";
        return false;
    }
    int status = 0;
    if (peakKiB) {
        *peakKiB = 0;
        while (wait4(pid, &status, WNOHANG, &usage) == 0) {
            *peakKiB = std::max(*peakKiB, PeakKiBOf(pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } else {
        wait4(pid, &status, 0, &usage);
    }
    std::error_code ec;
    fs::remove_all(saves, ec);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = "vqz did not exit cleanly";
        return false;
    }
    return true;
}

// Process start to the first drawn frame (and the quit after it) of the game in a window.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        rusage usage{};
        std::string why;
        if (!RunVqz({"--frames", "1"}, usage, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        // Every thread of the game's process, llvmpipe's compiles included: the load changes it less.
        cpu += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    state.counters["process_cpu_ms"] =
        cpu / double(std::max<benchmark::IterationCount>(state.iterations(), 1)) * 1e3;
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Where a player's pointer takes a fresh game into Level0 at 1280 x 720, found by a headless run of the same
// start, and that run's save (the tutorial levels before the yard count as won there, so the map offers
// Level0 where the run found it; live help is off).
struct IntoLevelZero {
    engine::Vec2 clicks[3];  // the intro's OK, the map's mission, Begin on its briefing
};
std::optional<IntoLevelZero> PlanIntoLevelZero(const fs::path& saveCopy) {
    engine::Screen::SetResolution(1280, 720, false);
    std::optional<IntoLevelZero> plan;
    {
        LevelZeroWorld level(nullptr);
        if (level.master && level.master->turnLoopRunning() && game::SaveControl::instance()) {
            game::SaveControl::instance()->Save();
            game::ZQPlayerPrefs::WaitForWrites();
            std::error_code ec;
            fs::remove_all(saveCopy, ec);
            fs::create_directories(saveCopy, ec);
            fs::copy(level.folder, saveCopy, fs::copy_options::recursive, ec);
            if (!ec) plan = IntoLevelZero{{level.okAt, level.missionAt, level.beginAt}};
        }
    }
    engine::Screen::ResetToDefaults();
    return plan;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game in a window, from the map into Level0 by pointer clicks through the X server, on to its first
// player's turn and `secondsThere` more, then asked to quit as a window manager would. The game's own peak
// resident memory (VmHWM, read while it runs) in KiB, or 0 with `why`.
long PeakIntoLevelZero(double secondsThere, std::string& why) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        why = "no X server: " + x.reason;
        return 0;
    }
    testing_support::XPointer pointer(x.display);
    if (!pointer.ok()) {
        why = "no pointer input: " + pointer.reason;
        return 0;
    }
    fs::path exe = VqzExecutable();
    if (exe.empty()) {
        why = "vqz was not built next to the benchmarks";
        return 0;
    }
    fs::path folder = fs::temp_directory_path() / ("vqz-window-peak-" + std::to_string(::getpid()));
    std::optional<IntoLevelZero> plan = PlanIntoLevelZero(folder / "save");
    if (!plan) {
        why = "the headless run never reached Level0's turns";
        return 0;
    }
    fs::path log = folder / "vqz.log";
    const pid_t pid =
        SpawnGame(exe, x.display, {"--save-dir", (folder / "save").string(), "--scene", "Map"}, log.string());
    if (pid < 0) {
        why = "vqz could not be started";
        return 0;
    }
    // The clicks go in turn to the three places until the level's mission card has closed (it takes its
    // click on OK's place); a loaded machine takes its time, so the log says when a player waits.
    // VQZ_PEAK_SMAPS=file keeps the process's memory map at the largest resident size seen, to tell
    // where the memory goes by mapping.
    const char* smapsOut = std::getenv("VQZ_PEAK_SMAPS");
    long peak = 0, largestSeen = 0;
    auto sleep = [&](int ms) {
        for (int t = 0; t < ms; t += 5) {
            const long hwm = PeakKiBOf(pid);
            if (smapsOut && hwm > largestSeen) {
                largestSeen = hwm;
                std::ofstream(smapsOut) << ReadAll("/proc/" + std::to_string(pid) + "/smaps");
            }
            peak = std::max(peak, hwm);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    auto click = [&](engine::Vec2 at) {
        pointer.MoveTo(int(at.x), 720 - 1 - int(at.y));  // X rows from the top, ours from the bottom
        sleep(50);
        pointer.Press(true);
        sleep(50);
        pointer.Press(false);
    };
    bool waiting = false;
    for (int waited = 0, next = 0; waited < 1800 && !waiting; ++waited) {
        const std::string text = ReadAll(log);
        waiting = text.find("waits for the player's move") != std::string::npos;
        if (!waiting && waited % 6 == 5 && text.find("the mission card closed") == std::string::npos)
            click(plan->clicks[next++ % 3]);
        sleep(100);
    }
    if (waiting) sleep(int(secondsThere * 1000));
    kill(pid, waiting ? SIGTERM : SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) sleep(20);
    std::error_code ec;
    if (!waiting)
        why = "no player ever waited for input in the window";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        why = "vqz did not exit cleanly";
    if (why.empty()) fs::remove_all(folder, ec);
    return why.empty() ? peak : 0;
}

// A fresh game in a window taken from the map into Level0 by the pointer, and five seconds of its first
// player's turn (the level's figures idle, the HUD up), at 1280 x 720.
void BM_Level0WindowPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        std::string why;
        long peakKiB = PeakIntoLevelZero(5, why);
        if (peakKiB == 0) {
            state.SkipWithError(why.c_str());
            return;
        }
        peak = std::max(peak, double(peakKiB) / 1024.0);
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_Level0WindowPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The measure of the rounds before the twelfth: 1,200 frames from a fresh start, which reach the intro's
// first page (it waits for a click) and never Level0. Kept to compare with their figures.
void BM_IntroWindowPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        rusage usage{};
        std::string why;
        long peakKiB = 0;
        if (!RunVqz({"--frames", "1200"}, usage, why, &peakKiB)) {
            state.SkipWithError(why.c_str());
            return;
        }
        peak = std::max(peak, double(peakKiB) / 1024.0);
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_IntroWindowPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();


// The platform's floor: a program of our own that opens the same window (1280 x 720, the backend's GL
// attributes), builds one shader program and draws a few frames, nothing of the game's. /0 links SDL and
// the GL dispatch alone; /1 also starts the game's other SDL libraries (fonts, sounds, images). Its peak
// beside BM_Level0WindowPeakMemory's is what the driver, X and the system hold before the game holds
// anything. VQZ_PEAK_SMAPS=file keeps its memory map as file.floor or file.floor-libs.
void BM_WindowFloorPeakMemory(benchmark::State& state) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        state.SkipWithError(("no X server: " + x.reason).c_str());
        return;
    }
    const std::string name = state.range(0) ? "vqz-window-floor-libs" : "vqz-window-floor";
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / name;
    if (!fs::exists(exe)) {
        state.SkipWithError((name + " was not built next to the benchmark").c_str());
        return;
    }
    const fs::path out = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".txt");
    double peak = 0;
    for (auto _ : state) {
        std::vector<std::string> args = {exe.string(), "--frames", "30"};
        if (const char* smaps = std::getenv("VQZ_PEAK_SMAPS"))
            args.insert(args.end(),
                        {"--smaps", std::string(smaps) + (state.range(0) ? ".floor-libs" : ".floor")});
        setenv("DISPLAY", x.display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const pid_t pid = testing_support::SpawnWithOutput(std::move(args), out.string());
        int status = 0;
        long seen = 0;
        while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) {
            seen = std::max(seen, PeakKiBOf(pid));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The program's own reading at its end is the true peak; the polls may miss its last pages.
        const std::string text = ReadAll(out);
        const size_t at = text.find("peak_kib ");
        if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
            state.SkipWithError((name + " did not draw its frames: " + text).c_str());
            return;
        }
        peak = std::max(peak, double(std::max(seen, std::atol(text.c_str() + at + 9))) / 1024.0);
    }
    std::error_code ec;
    fs::remove(out, ec);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_WindowFloorPeakMemory)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
