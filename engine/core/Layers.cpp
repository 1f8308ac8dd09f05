// Layer names and masks.
#include "engine/core/Layers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32> names;
bool initialised = false;

void EnsureDefaults() {
    if (initialised) return;
    initialised = true;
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
        mask |= 1u << l;
    }
    return mask;
}

void Layers::LoadFile(const std::filesystem::path& file) {
    EnsureDefaults();
    std::ifstream in(file);
    if (!in) return;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.contains("layers") || !json["layers"].is_object()) {
        Log::Error("{}: expected {{\"layers\": {{\"Name\": number, ...}}}}", file.string());
        return;
    }
    for (auto it = json["layers"].begin(); it != json["layers"].end(); ++it) {
        if (!it.value().is_number_integer() || it.value().get<int>() < 0 || it.value().get<int>() > 31) {
            Log::Error("{}: layer '{}' needs a number from 0 to 31", file.string(), it.key());
            continue;
        }
        names[it.value().get<int>()] = it.key();
    }
}

}  // namespace engine
