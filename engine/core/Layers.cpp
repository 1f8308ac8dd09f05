// Layer names and masks.
#include "engine/core/Layers.h"

#include "engine/content/JsonHelpers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Keeps one program-wide table of 32 layer names, where the index is the layer number and an empty
// string marks an unnamed layer. The built-in names are filled in on first use, and each lookup or
// change makes sure of that first. A layer file is read as text and passed to Parse, which
// overwrites single entries on top of whatever the table holds.
std::array<std::string, 32> names;
bool initialised = false;

void EnsureDefaults() {
    if (initialised) return;
    initialised = true;
    // Wipes the whole table, so a reset also drops names set by code or by a file.
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}
}  // namespace

void Layers::ResetToDefaults() {
    initialised = false;
    EnsureDefaults();
}

int Layers::NameToLayer(std::string_view name) {
    EnsureDefaults();
    // The lowest index wins when two layers share a name. Unnamed slots are skipped, so an empty
    // name gives -1.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    EnsureDefaults();
    return layer >= 0 && layer < 32 ? names[layer] : std::string();
}

void Layers::SetName(int layer, std::string name) {
    EnsureDefaults();
    if (layer >= 0 && layer < 32) names[layer] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list) {
    uint32_t mask = 0;
    for (auto n : list) {
        int l = NameToLayer(n);
        if (l < 0) {
            Log::Warning("Layer mask names an unknown layer '{}'", n);
            continue;
        }
        // "Default" and "UI" give bits 0 and 5, so the mask is 1 + 32 = 33. The unsigned 1 lets
        // layer 31 use the top bit.
        mask |= 1u << l;
    }
    return mask;
}

void Layers::LoadFile(const std::filesystem::path& file) {
    EnsureDefaults();
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened is passed over silently and the names stay as they are.
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Parse(text, file.string());
}

bool Layers::Parse(std::string_view text, std::string_view context) {
    EnsureDefaults();
    auto json = JsonHelpers::Parse(text, context);
    // The order matters: looking up a key in JSON that is not an object throws.
    if (!json || !json->is_object() || !json->contains("layers") || !(*json)["layers"].is_object()) {
        Log::Error("{}: expected {{\"layers\": {{\"Name\": number, ...}}}}", context);
        return false;
    }
    for (auto it = (*json)["layers"].begin(); it != (*json)["layers"].end(); ++it) {
        int layer = -1;
        // The range is tested on 64 bits before narrowing, so 4294967297 is refused instead of
        // turning into layer 1.
        if (!it.value().is_number_integer() || it.value().get<std::int64_t>() < 0 ||
            it.value().get<std::int64_t>() > 31 || it.key().empty()) {
            Log::Error("{}: layer '{}' needs a number from 0 to 31", context, it.key());
            // One bad entry is skipped while the others still apply, and the result stays true.
            continue;
        }
        layer = static_cast<int>(it.value().get<std::int64_t>());
        names[layer] = it.key();
    }
    return true;
}

}  // namespace engine
