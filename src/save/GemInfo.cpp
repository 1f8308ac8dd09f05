// GemInfo and GemSpawn: their saved JSON forms (enumerations as numbers).
#include "save/GemInfo.h"

#include "engine/core/Log.h"

namespace game {

// Turns gems and shard pool entries into JSON objects and back, field by field under matching
// keys. Enumerations are written as their numbers, so changing a number in the header changes what
// existing saves mean.
engine::JsonHelpers::Value GemInfo::ToJson() const {
    engine::JsonHelpers::Value j = engine::JsonHelpers::Value::object();
    j["maxDurability"] = maxDurability;
    j["currDurability"] = currDurability;
    j["gemMode"] = static_cast<int>(gemMode);
    j["gemColour"] = static_cast<int>(gemColour);
    j["gemSize"] = static_cast<int>(gemSize);
    return j;
}

// Gives nullopt only when the value is not an object. Otherwise reading starts from a default gem,
// with maxDurability 5 and the rest 0, Inactive or Unknown, and each Read is handed one member to
// fill.
std::optional<GemInfo> GemInfo::FromJson(const engine::JsonHelpers::Value& json, std::string_view context) {
    if (!json.is_object()) {
        engine::Log::Warning("{}: a gem record is not an object", context);
        return std::nullopt;
    }
    GemInfo gem;
    engine::JsonHelpers::Read(json, "maxDurability", gem.maxDurability, context);
    engine::JsonHelpers::Read(json, "currDurability", gem.currDurability, context);
    engine::JsonHelpers::Read(json, "gemMode", gem.gemMode, context);
    engine::JsonHelpers::Read(json, "gemColour", gem.gemColour, context);
    engine::JsonHelpers::Read(json, "gemSize", gem.gemSize, context);
    return gem;
}

engine::JsonHelpers::Value GemSpawn::ToJson() const {
    engine::JsonHelpers::Value j = engine::JsonHelpers::Value::object();
    j["colour"] = static_cast<int>(colour);
    j["amount"] = amount;
    return j;
}

// Follows the gem's pattern: a non-object is logged under the caller's context and dropped, while
// an object starts from Unknown and 0.
std::optional<GemSpawn> GemSpawn::FromJson(const engine::JsonHelpers::Value& json, std::string_view context) {
    if (!json.is_object()) {
        engine::Log::Warning("{}: a shard pool entry is not an object", context);
        return std::nullopt;
    }
    GemSpawn spawn;
    engine::JsonHelpers::Read(json, "colour", spawn.colour, context);
    engine::JsonHelpers::Read(json, "amount", spawn.amount, context);
    return spawn;
}

}  // namespace game
