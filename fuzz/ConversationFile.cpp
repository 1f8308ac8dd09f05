// Fuzz target for conversation files: any text gives lines or a logged refusal, and a file reported as well
// formed is an array with one line per element.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "dialogue/DialogueLine.h"
#include "engine/content/JsonHelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    std::string_view text = fuzz_support::Text(data, size);
    bool wellFormed = false;
    std::vector<game::DialogueLine> lines =
        game::DialogueFiles::ParseComic(text, "Dialogues/Fuzz", &wellFormed);
    if (wellFormed) {
        auto doc = engine::JsonHelpers::Parse(text, "fuzz");
        if (!doc || !doc->is_array() || doc->size() != lines.size()) std::abort();
    }
    for (const game::DialogueLine& line : lines) {
        game::DialogueFiles::ReplaceMacros(line.Dialogue);
        game::DialogueFiles::HidesPortrait(line.CharacterPortrait, line.CharacterEmotion);
    }
    game::DialogueFiles::ParseLegacy(text, "Dialogues/Fuzz");
    return 0;
}
