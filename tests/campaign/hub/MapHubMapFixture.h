// MapHubMapFixture: the hub's screens over a small map built in code (a map master, its chapter group and
// sequence, and locations at given positions), with chapter 1's info overlay.
#pragma once

#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapHubFixture.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "level/SessionSettings.h"

namespace map_hub_test {

class MapHubMapFixture : public MapHubFixture {
protected:
    void SetUp() override {
        MapHubFixture::SetUp();
        // The map uses its own group, not a chapter's.
        game::SessionSettings::instance()->currentChapter = game::Chapter::UNDEFINED;
        map = engine::SceneObject::Create("Map");
        map->SetActive(false);
        master = map->AddComponent<game::MapMasterControl>();
        group = engine::SceneObject::Create("Chapter", map)->AddComponent<game::MapChapterGroup>();
        sequence = engine::SceneObject::Create("Sequence", group->gameObject())
                       ->AddComponent<game::MapMissionSequence>();
        sequence->mapAreaName = "HubTest";
    }
    game::MapLocation* AddLocation(const std::string& name, engine::Vec3 position) {
        engine::SceneObject* object = engine::SceneObject::Create(name, group->gameObject());
        object->transform().SetPosition(position);
        return object->AddComponent<game::MapLocation>();
    }
    // Switches the map on; the sequence finds its locations on the next frame.
    void Open() {
        map->SetActive(true);
        Step(2);
        log.Clear();
    }

    engine::SceneObject* map = nullptr;
    game::MapMasterControl* master = nullptr;
    game::MapChapterGroup* group = nullptr;
    game::MapMissionSequence* sequence = nullptr;
};

}  // namespace map_hub_test
