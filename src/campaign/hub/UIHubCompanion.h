// UIHubCompanion: a map control that lives beside the hub bar (the comms opener) and shows only while the
// hub does, so it never stands over the intro pages, a shop or a briefing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UIHubCompanion : public engine::Component {
public:
    void Update() override;
    // Whether the control shows now: the map's hub is on or opening.
    static bool HubUp();
};

}  // namespace game
