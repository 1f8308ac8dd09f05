// GemInfo: the saved form of a gem, and GemSpawn: one entry of a level's pool of shards still to be found.
#pragma once

#include <optional>
#include <string_view>

#include "board/GemColour.h"
#include "engine/content/Enum.h"
#include "engine/content/JsonHelpers.h"
#include "engine/content/Reflection.h"

namespace game {

VQZ_ENUM(GemMode, Inactive = 0, Offensive = 1, Defensive = 2)
VQZ_ENUM(GemSize, Unknown = 0, Chip = 1, Shard = 2, Crystal = 3)

struct GemInfo {
    int maxDurability = 0;
    int currDurability = 0;
    GemMode gemMode = GemMode::Inactive;
    GemColour gemColour = GemColour::Unknown;
    GemSize gemSize = GemSize::Unknown;

    // All five members equal.
    bool Compare(const GemInfo& other) const {
        return maxDurability == other.maxDurability && currDurability == other.currDurability &&
               gemMode == other.gemMode && gemColour == other.gemColour && gemSize == other.gemSize;
    }
    engine::JsonHelpers::Value ToJson() const;
    static std::optional<GemInfo> FromJson(const engine::JsonHelpers::Value& json, std::string_view context);
};

struct GemSpawn {
    GemColour colour = GemColour::Unknown;
    int amount = 0;  // shards of that colour still to be found

    engine::JsonHelpers::Value ToJson() const;
    static std::optional<GemSpawn> FromJson(const engine::JsonHelpers::Value& json, std::string_view context);
    bool operator==(const GemSpawn&) const = default;
};

}  // namespace game

VQZ_STRUCT(game::GemInfo, maxDurability, currDurability, gemMode, gemColour, gemSize)
VQZ_STRUCT(game::GemSpawn, colour, amount)
