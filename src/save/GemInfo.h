// GemInfo: the saved form of a gem, and GemSpawn: one entry of a level's pool of shards still to be found.
#pragma once

#include <optional>
#include <string_view>

#include "board/GemColour.h"
#include "board/GemQuantity.h"
#include "engine/content/Enum.h"
#include "engine/content/JsonHelpers.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"

namespace game {

VQZ_ENUM(GemMode, Inactive = 0, Offensive = 1, Defensive = 2)
VQZ_ENUM(GemSize, Unknown = 0, Chip = 1, Shard = 2, Crystal = 3)
VQZ_ENUM(GemRarity, Unknown = 0, Common = 1, Uncommon = 2, Rare = 3, VeryRare = 4, Purchase = 5, Unique = 6)

struct GemInfo {
    int maxDurability = 5;
    int currDurability = 0;
    GemMode gemMode = GemMode::Inactive;
    GemColour gemColour = GemColour::Unknown;
    GemSize gemSize = GemSize::Unknown;

    void SetGemInfo(GemColour colour, GemSize size, GemMode mode, int maxDur, int currDur) {
        gemColour = colour;
        gemSize = size;
        gemMode = mode;
        maxDurability = maxDur;
        currDurability = currDur;
    }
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
    bool IsEmpty() const { return amount == 0; }
};

// The look of a gem pickup for one colour: its ambient particles and the material's "_Color".
struct GemCol {
    GemColour gemColour = GemColour::Unknown;
    engine::Color particleColor = engine::Color::white();
    engine::Color col = engine::Color::white();
};

}  // namespace game

VQZ_STRUCT(game::GemCol, gemColour, particleColor, col)
VQZ_STRUCT(game::GemInfo, maxDurability, currDurability, gemMode, gemColour, gemSize)
VQZ_STRUCT(game::GemSpawn, colour, amount)
