// MapState: its saved JSON form.
#include "save/MapState.h"
#include "save/SaveJson.h"

#include "engine/core/Log.h"

namespace game {

// Packs the map state into a JSON object with one member per list and reads it back. Both
// directions spell the member names out, so a renamed member must change in both. Reading always
// yields a state: a value that is no object is logged and gives empty lists.
SaveJson::Value MapState::ToJson() const {
    SaveJson::Value out = SaveJson::Value::object();
    out["activeMapLocations"] = SaveJson::ToValue(activeMapLocations);
    SaveJson::Value icons = SaveJson::Value::array();
    for (int icon : activeMapLocationsIconType) icons.push_back(icon);
    out["activeMapLocationsIconType"] = std::move(icons);
    out["activeMapLocationsMissionName"] = SaveJson::ToValue(activeMapLocationsMissionName);
    return out;
}

MapState MapState::FromJson(const SaveJson::Value& value, std::string_view context) {
    MapState state;
    if (!value.is_object()) {
        engine::Log::Warning("{}: expected a map state record, found {}", SaveJson::KeyContext(context),
                             engine::JsonHelpers::TypeName(value));
        return state;
    }
    // Stands in for a missing member, so the list readers see a JSON null. It is static because
    // the lambda returns a reference, which must outlive the call.
    static const SaveJson::Value none;
    auto member = [&](const char* name) -> const SaveJson::Value& {
        auto it = value.find(name);
        return it == value.end() ? none : *it;
    };
    state.activeMapLocations = SaveJson::StringListFrom(member("activeMapLocations"), context);
    state.activeMapLocationsIconType = SaveJson::IntListFrom(member("activeMapLocationsIconType"), context);
    state.activeMapLocationsMissionName =
        SaveJson::StringListFrom(member("activeMapLocationsMissionName"), context);
    return state;
}

}  // namespace game
