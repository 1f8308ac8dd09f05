// Registration of the map scene's root controller, and the names it gives map activities in the save.
#include "campaign/MapMasterControl.h"

#include "campaign/MapActivity.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "save/MapActivityNames.h"

namespace game {

VQZ_COMPONENT(MapMasterControl, engine::Component) {
    VQZ_FIELDS(r, chapterSequence);
}

namespace {

std::optional<MapActivityName> NameOnTheMap(const MapActivity* activity) {
    MapMasterControl* map = MapMasterControl::instance();
    MapMissionSequence* sequence = map != nullptr ? map->chapterSequence.get() : nullptr;
    if (sequence == nullptr) return std::nullopt;
    return MapActivityName{sequence->mapAreaName, activity->gameObject()->name};
}

[[maybe_unused]] const bool installed = (MapActivityNames::Install(&NameOnTheMap), true);

}  // namespace

}  // namespace game
