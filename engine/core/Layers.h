// Named layers (0 to 31) and layer masks, shared by rendering culling and physics queries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Mask of the named layers; unknown names are logged and ignored.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Reads {"layers": {"Default": 0, ...}} (data/Physics/Layers.json); keeps the built-in names otherwise.
    static void LoadFile(const std::filesystem::path& file);
    // Applies the names of a layer file's text; `context` names it in messages. False when it is refused.
    static bool Parse(std::string_view text, std::string_view context);
    static void ResetToDefaults();
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace engine
