// The map scene's root controller; here the current chapter's mission sequence that names the map area.
#pragma once

#include "campaign/MapMissionSequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class MapMasterControl : public engine::Component, public engine::SceneSingleton<MapMasterControl> {
public:
    engine::Ref<MapMissionSequence> chapterSequence;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
