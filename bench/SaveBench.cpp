// Benchmarks of save packing: a save of 5,000 keys packed into its three texts, read back, and scrambled as
// the desktop store does with each text value; reading a save of 100,000 keys of the same shape, to show how
// the cost grows.
#include <benchmark/benchmark.h>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "save/SavePacking.h"
#include "save/ZQPlayerPrefs.h"

namespace {

// One save split by value type, since each dictionary is packed into a text of its own. It also
// carries the 100,000-key save and, left empty, receives what is read back.
struct Save5000 {
    game::OrderedDictionary<std::string> strings;
    game::OrderedDictionary<int> ints;
    game::OrderedDictionary<bool> bools;
};

// 3,000 texts (a fifth of them JSON lists), 1,500 integers and 500 flags per 5,000 keys, with keys shaped
// like the game's.
Save5000 MakeSaveOf(int keys) {
    // Whole division: 100,000 keys give n = 20, so 60,000 texts, 30,000 integers and 10,000 flags.
    // A remainder is dropped, and fewer than 5,000 keys give an empty save.
    const int n = keys / 5000;
    Save5000 s;
    for (int i = 0; i < 3000 * n; ++i) {
        std::string key = "Docks_ActivityCompleted_Activity" + std::to_string(i);
        std::string value = i % 5 == 0 ? R"(["Level1","Level2","Level3","Level4"])"
                                       : "Prefabs/LevelData/Level" + std::to_string(i);
        s.strings.Set(key, value);
    }
    // Values start at -5000 and turn positive at i = 136 (136 * 37 - 5000 = 32), so both signs and
    // several digit counts get packed.
    for (int i = 0; i < 1500 * n; ++i) s.ints.Set("TokensEarned_Player" + std::to_string(i), i * 37 - 5000);
    for (int i = 0; i < 500 * n; ++i)
        s.bools.Set("COMPLETEDMISSION_Level" + std::to_string(i) + "_Bonus", i % 3 == 0);
    return s;
}

const Save5000& MakeSave() {
    // Built on the first call and shared by the pack, read and scramble benchmarks, so they all
    // measure the same data.
    static const Save5000 save = MakeSaveOf(5000);
    return save;
}

void BM_PackSave5000(benchmark::State& state) {
    const Save5000& save = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string a = game::SavePacking::Pack(save.strings);
        std::string b = game::SavePacking::Pack(save.ints);
        std::string c = game::SavePacking::Pack(save.bools);
        // The save never changes, so the size from the last pass holds for every pass and can be
        // multiplied by the iteration count below.
        bytes = a.size() + b.size() + c.size();
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
        benchmark::DoNotOptimize(c.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PackSave5000)->Unit(benchmark::kMicrosecond);

void ReadSave(benchmark::State& state, const Save5000& save) {
    // Packed once ahead of the loop, so that only reading is timed.
    std::string a = game::SavePacking::Pack(save.strings);
    std::string b = game::SavePacking::Pack(save.ints);
    std::string c = game::SavePacking::Pack(save.bools);
    for (auto _ : state) {
        // A new, empty save each pass, so no read finds keys left by the one before. Making and
        // freeing its dictionaries counts in the measured time.
        Save5000 read;
        game::SavePacking::Read(a, read.strings, "bench");
        game::SavePacking::Read(b, read.ints, "bench");
        game::SavePacking::Read(c, read.bools, "bench");
        benchmark::DoNotOptimize(read.strings.size());
    }
    // With bytes reported, the two save sizes compare directly: equal bytes per second would mean
    // that the cost grows in line with the size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (a.size() + b.size() + c.size())));
}
void BM_ReadSave5000(benchmark::State& state) {
    ReadSave(state, MakeSave());
}
BENCHMARK(BM_ReadSave5000)->Unit(benchmark::kMicrosecond);
void BM_ReadSave100000(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the 100,000 keys are built only once.
    static const Save5000 save = MakeSaveOf(100000);
    ReadSave(state, save);
}
BENCHMARK(BM_ReadSave100000)->Unit(benchmark::kMillisecond);

void BM_ScrambleMasterString5000(benchmark::State& state) {
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    // Only the texts are scrambled here, the largest of the three dictionaries by key count.
    std::string packed = game::SavePacking::Pack(MakeSave().strings);
    for (auto _ : state) {
        std::string scrambled = game::ZQPlayerPrefs::EncryptDecryptString(packed);
        benchmark::DoNotOptimize(scrambled.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.size()));
}
BENCHMARK(BM_ScrambleMasterString5000)->Unit(benchmark::kMicrosecond);

}  // namespace
