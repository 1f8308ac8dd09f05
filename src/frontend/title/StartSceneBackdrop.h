// StartSceneBackdrop: marks a title backdrop template with the chapter it belongs to; UITitleScreen: switches
// listed objects on when the title scene starts.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class StartSceneBackdrop : public engine::Component {
public:
    Chapter chapter = Chapter::Chapter1;
};

class UITitleScreen : public engine::Component, public engine::SceneSingleton<UITitleScreen> {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Ref<engine::Camera> uiCamera;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
