// The base of the map's shop-screen fixtures, headless: a fresh save with the four characters' defaults (Rose
// and Wolf known, as on the chapter-1 map), the map gamepad and the character switcher, with the helpers
// every such fixture uses to make screens from their templates and read what they show.
#pragma once

#include <string>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace map_screens_test {

class MapScreensFixture : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        pad = engine::SceneObject::Create("Pad")->AddComponent<game::GamepadInputManagerMap>();
        save().SetupDefaultCharacterStatsIfNecessary();
        // As on the chapter-1 map: Rose and Wolf are known, Doc and Seven not yet.
        save().SetPlayerIsKnownToUser(game::PlayerType::Wolf, true, false);
        switcher = Make<game::UITransitionCharacterSwitcher>("Prefabs/UI/CharacterSwitcher");
    }

    template <typename T>
    T* Make(const char* path) {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path));
        T* component = made ? made->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_TRUE(component) << path;
        return component;
    }

    game::SaveControl& save() { return *game::SaveControl::instance(); }
    const engine::AnalyticsEvent* Event(const std::string& name) {
        return engine::Analytics::Recording() ? engine::Analytics::Recording()->Find(name) : nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : std::string("<no label>");
    }
    // The switcher turns to a character as its arrows do.
    void PickCharacter(game::PlayerType player) {
        switcher->currentPlayerType = player;
        switcher->UpdateCharacterDetails(false, false);
    }

    engine::LogCapture log;
    game::GamepadInputManagerMap* pad = nullptr;
    game::UITransitionCharacterSwitcher* switcher = nullptr;
};

}  // namespace map_screens_test
