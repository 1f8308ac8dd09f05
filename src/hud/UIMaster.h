// UIMaster: the level scene's UI root; switches the UI camera and the run-time-only UI objects on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Camera;
}

namespace game {

class TriggerStandard;

class UIMaster : public engine::Component, public engine::SceneSingleton<UIMaster> {
public:
    // The camera that draws the HUD, when it has one of its own; its root's local z is the HUD's plane.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::SceneObject> rootTransform;
    // Objects kept off in the scene file so that they do not clutter editing, switched on at run time.
    std::vector<engine::Ref<engine::SceneObject>> activateOnInit;
    // The full-screen justice symbol a justice power shows as it starts; it plays out and goes by itself.
    engine::Ref<TriggerStandard> justiceSymbolOverlay;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Init();
    void ShowJusticeSymbol();
    // The HUD camera's world point for a viewport point, in the HUD's plane; the viewport z is ignored.
    engine::Vec3 ViewportToUICameraWorldPosition(engine::Vec3 viewport) const;
    bool initialised() const { return isInitialised; }

private:
    bool isInitialised = false;
};

}  // namespace game
