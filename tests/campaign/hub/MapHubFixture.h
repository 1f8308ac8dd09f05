// MapHubFixture: the map hub's screens from their template (hub bar, switcher, replay list, overlay screen,
// location panel, icon picker), the map gamepad and a fresh save; the map itself is left to each test.
#pragma once

#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/GameWorldFixture.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace map_hub_test {

class MapHubFixture : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        pad = engine::SceneObject::Create("Pad")->AddComponent<game::GamepadInputManagerMap>();
        hubRoot = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapHub"));
        ASSERT_TRUE(hubRoot);
        hub = hubRoot->GetComponentInChildren<game::UITransitionMapNavigation>(true);
        switcher = hubRoot->GetComponentInChildren<game::UITransitionCharacterSwitcher>(true);
        replays = hubRoot->GetComponentInChildren<game::UIReplayMissions>(true);
        picker = hubRoot->GetComponentInChildren<game::UITransitionMapIconPickerGamepad>(true);
        ASSERT_TRUE(hub && switcher && replays && picker);
        Step();
    }

    // Sound starts of a clip at or above a pitch (the sound groups share clips and differ in pitch).
    int Played(const std::string& clip, float minPitch) {
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        int count = 0;
        for (const auto& record : device.records())
            if (record.kind == engine::RecordingAudioDevice::Record::Kind::Start &&
                record.clip.find(clip) != std::string::npos && record.pitch >= minPitch)
                ++count;
        return count;
    }

    engine::LogCapture log;
    game::GamepadInputManagerMap* pad = nullptr;
    engine::SceneObject* hubRoot = nullptr;
    game::UITransitionMapNavigation* hub = nullptr;
    game::UITransitionCharacterSwitcher* switcher = nullptr;
    game::UIReplayMissions* replays = nullptr;
    game::UITransitionMapIconPickerGamepad* picker = nullptr;
};

}  // namespace map_hub_test
