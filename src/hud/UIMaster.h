// UIMaster: the level scene's UI root; switches the UI camera and the run-time-only UI objects on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UIMaster : public engine::Component, public engine::SceneSingleton<UIMaster> {
public:
    // Objects kept off in the scene file so that they do not clutter editing, switched on at run time.
    std::vector<engine::Ref<engine::SceneObject>> activateOnInit;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Init();
    bool initialised() const { return isInitialised; }

private:
    bool isInitialised = false;
};

}  // namespace game
