// The whole campaign played headless by the auto-player from an empty save on the first scene: CPU time per
// level and per player turn, and the peak memory of the run. BM_CampaignHeadless plays every level of every
// chapter group on Easy, each once (so the figures cover every level whatever the maps offer first);
// BM_CampaignRoad follows the maps from the title to the credits, buying in the shops what a level asks for
// with what the campaign has paid, and prints each level's ledger. Each writes the run's summary (turns, kills,
// credits and time per level, and the levels it could not win) as JSON to the file named by
// VQZ_CAMPAIGN_SUMMARY, else "campaign-summary.json" in the working folder, and prints the levels whose CPU
// per turn is highest. Peak memory is the process's: run one benchmark per process (--benchmark_filter).
// A tool, not a test: it runs minutes, not seconds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/CampaignAutoPlayer.h"
#include "FreshProfile.h"
#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CampaignAutoPlayer;

CampaignAutoPlayer::Run PlayCampaign(bool everyLevel) {
    const fs::path folder = bench_support::StartWithAFreshProfile("campaign");
    engine::Random::Seed(1234);
    // VQZ_CAMPAIGN_LOG=1: the game's warnings and notes too, not only its errors.
    if (std::getenv("VQZ_CAMPAIGN_LOG")) engine::Log::SetPrintLevel(engine::LogLevel::Info);
    CampaignAutoPlayer::Run run;
    {
        engine::World world;
        engine::EnsureMediaSystems(world);
        CampaignAutoPlayer player(world);
        // VQZ_CAMPAIGN_ONLY: level names, comma-separated, to play alone (every level otherwise).
        if (const char* only = std::getenv("VQZ_CAMPAIGN_ONLY")) {
            std::string names = only;
            for (size_t at = 0; at <= names.size();) {
                size_t comma = std::min(names.find(',', at), names.size());
                if (comma > at) player.only.insert(names.substr(at, comma - at));
                at = comma + 1;
            }
        }
        // VQZ_CAMPAIGN_LEVEL_SECONDS: the game time a level may take before it is given up (420 s otherwise).
        if (const char* seconds = std::getenv("VQZ_CAMPAIGN_LEVEL_SECONDS"))
            player.levelFrames = std::max(1, std::atoi(seconds)) * CampaignAutoPlayer::kFps;
        // VQZ_CAMPAIGN_JOURNAL=1: each level's moves printed after its line, to look into a lost one.
        player.keepJournal = std::getenv("VQZ_CAMPAIGN_JOURNAL") != nullptr;
        // VQZ_CAMPAIGN_FAST_FORWARD=1: the options' enemy fast-forward on and held through every enemy turn.
        player.fastForward = std::getenv("VQZ_CAMPAIGN_FAST_FORWARD") != nullptr;
        player.onLevel = [](const CampaignAutoPlayer::LevelRecord& l) {
            std::fprintf(stderr, "played %s %s: %s, %d turns, %d kills, %.1f s cpu (%.1f s path search) %s\n",
                         l.chapter.c_str(), l.level.c_str(), l.won ? "won" : "lost", l.turns, l.kills, l.cpuSeconds,
                         l.driverCpuSeconds, l.problem.c_str());
            std::fprintf(stderr, "  %s\n", CampaignAutoPlayer::LedgerLine(l).c_str());
            if (std::getenv("VQZ_CAMPAIGN_JOURNAL")) {
                std::fprintf(stderr, "  frames:");
                for (size_t k = 0; k < l.framesBy.size(); ++k)
                    if (l.framesBy[k])
                        std::fprintf(stderr, " %s %d;", CampaignAutoPlayer::kFrameKindNames[k], l.framesBy[k]);
                std::fprintf(stderr, "\n");
            }
            for (const std::string& line : l.journal) std::fprintf(stderr, "  %s\n", line.c_str());
        };
        run = everyLevel ? player.PlayEveryLevel() : player.Play();
    }
    game::ZQPlayerPrefs::Unload();
    engine::StoredSettings::SetStore(nullptr);
    engine::Files::SetAppDataFolder({});
    fs::remove_all(folder);
    return run;
}

double CpuMsPerTurn(const CampaignAutoPlayer::LevelRecord& l) {
    return l.turns > 0 ? l.cpuSeconds * 1000.0 / l.turns : l.cpuSeconds * 1000.0;
}
double CpuMsPerCharacterTurn(const CampaignAutoPlayer::LevelRecord& l) {
    return l.characterTurns > 0 ? l.cpuSeconds * 1000.0 / l.characterTurns : l.cpuSeconds * 1000.0;
}

void Report(benchmark::State& state, const CampaignAutoPlayer::Run& run) {
    const char* file = std::getenv("VQZ_CAMPAIGN_SUMMARY");
    std::ofstream(file ? file : "campaign-summary.json") << CampaignAutoPlayer::SummaryJson(run);

    std::vector<CampaignAutoPlayer::LevelRecord> levels = run.levels;
    std::sort(levels.begin(), levels.end(),
              [](const auto& a, const auto& b) { return CpuMsPerTurn(a) > CpuMsPerTurn(b); });
    int won = 0;
    double cpu = 0;
    for (const auto& l : run.levels) {
        won += l.won;
        cpu += l.cpuSeconds;
    }
    std::fprintf(stderr, "levels %zu, won %d, credits %s, stopped at: %s\n", run.levels.size(), won,
                 run.reachedCredits ? "reached" : "not reached", run.stoppedAt.c_str());
    std::fprintf(stderr,
                 "| Chapter | Level | Result | Player turns | All turns | Kills | Credits | Wall s | CPU s | "
                 "CPU ms / player turn | CPU ms / turn | Problem |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& l = levels[i];
        std::fprintf(stderr, "| %s | %s | %s | %d | %d | %d | %d | %.1f | %.2f | %.0f | %.0f | %s |\n",
                     l.chapter.c_str(), l.level.c_str(), l.won ? "won" : "LOST", l.turns, l.characterTurns,
                     l.kills, l.credits, l.wallSeconds, l.cpuSeconds, CpuMsPerTurn(l), CpuMsPerCharacterTurn(l),
                     l.problem.c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["levels"] = double(run.levels.size());
    state.counters["won"] = won;
    state.counters["credits"] = run.reachedCredits ? 1 : 0;
    state.counters["cpu_s"] = cpu;
    state.counters["worst_ms_per_turn"] = levels.empty() ? 0 : CpuMsPerTurn(levels.front());
    double worstAll = 0;
    for (const auto& l : run.levels) worstAll = std::max(worstAll, CpuMsPerCharacterTurn(l));
    state.counters["worst_ms_per_character_turn"] = worstAll;
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
    if (!run.stoppedAt.empty()) state.SetLabel("stopped at " + run.stoppedAt);
}

void BM_CampaignHeadless(benchmark::State& state) {
    CampaignAutoPlayer::Run run;
    for (auto _ : state) run = PlayCampaign(true);
    Report(state, run);
}
BENCHMARK(BM_CampaignHeadless)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_CampaignRoad(benchmark::State& state) {
    CampaignAutoPlayer::Run run;
    for (auto _ : state) run = PlayCampaign(false);
    Report(state, run);
}
BENCHMARK(BM_CampaignRoad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
