// Conversations: BM_ParseConversation200 reads a conversation file of 200 comic lines (every member set)
// into its lines; BM_ConversationFrame is one frame of a conversation playing on the conversation screen
// from its template, headless, with the canvases updated as a drawn frame does: the first-gem conversation,
// advanced by a Submit every 60 frames and started again when it ends, so panels fill, portraits change and
// bubbles are rewritten along the way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "dialogue/DialogueController2.h"
#include "dialogue/DialogueLine.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"

namespace {

std::string Conversation(int lines, double duration) {
    const char* panels[] = {"LeftBattle", "RightBattle", "Caption"};
    const char* people[] = {"RoseFullBody", "WolfFullBody", ""};
    std::string text = "[";
    for (int i = 0; i < lines; ++i) {
        if (i) text += ",\n";
        text +=
            R"({"PanelStyle": ")" + std::string(panels[i % 3]) + R"(", "CharacterPortrait": ")" +
            people[i % 3] + R"(", "CharacterEmotion": "Default", "CharacterName": "Speaker )" +
            std::to_string(i) + R"(", "Dialogue": "Line )" + std::to_string(i) +
            R"( of the conversation, long enough to wrap in its bubble. #TAPCLICK to go on.", "DurationSeconds": )" +
            std::to_string(duration) +
            R"(, "ZoomPreset": "Default", "Masked": true, "Background": "Yard", "Animation": "", "ClearAll": false,
                   "Foreground": false, "BubbleStyle": "Default", "Music": "", "MovieBackground": ""})";
    }
    return text + "]";
}

void BM_ParseConversation200(benchmark::State& state) {
    const std::string text = Conversation(200, 3.0);
    for (auto _ : state) {
        auto lines = game::DialogueFiles::ParseComic(text, "bench");
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseConversation200)->Unit(benchmark::kMicrosecond);

void BM_ConversationFrame(benchmark::State& state) {
    // The conversation records itself in the save: a folder of the benchmark's own, never the player's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vqz-dialogue-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Files::SetAppDataFolder(folder);
    engine::StoredSettings::SetStore(nullptr);
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    engine::World world;
    engine::SceneObject* screen =
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UIObjects/UIDialogue"));
    auto* player = screen->GetComponent<game::DialogueController2>();
    int frame = 0;
    for (auto _ : state) {
        if (!player->dialoguePlaying) player->LoadDialogue("Comic/Ch1/0.00.A", nullptr);
        if (++frame % 60 == 0) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        world.Step();
        engine::Canvas::ForceUpdateCanvases();
    }
    engine::StoredSettings::SetStore(nullptr);
    engine::Files::SetAppDataFolder({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ConversationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
