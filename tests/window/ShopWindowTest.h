// The base of the window tests of the hub's shop screens: a screen is made from its template, and each
// scene has the camera, the event system and the pad map that the screens look for, over a save with the
// default characters.
#pragma once

#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/EventSystem.h"
#include "save/SaveControl.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "window/GameTextsWindowTest.h"

namespace testing_support {

class ShopWindowTest : public GameTextsWindowTest {
protected:
    // The screen's component of type T in a copy of the template at `path`; null if either is missing.
    template <typename T>
    static T* Make(const char* path) {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path));
        return made ? made->GetComponentInChildren<T>(true) : nullptr;
    }

    // What every shop screen needs around it in `world`; the save, with its characters set up.
    static game::SaveControl* AddShopScene(engine::World& world) {
        engine::EnsureMediaSystems(world);
        AddMainCamera();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::SceneObject::Create("Pad")->AddComponent<game::GamepadInputManagerMap>();
        game::SaveControl* save = game::SaveControl::instance();
        save->SetupDefaultCharacterStatsIfNecessary();
        return save;
    }
};

}  // namespace testing_support
