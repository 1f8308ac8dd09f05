// UIMapTarget: the highlight marker put on a map location, with the location's name.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace game {

class TriggerStandard;

class UIMapTarget : public engine::Component, public engine::SceneSingleton<UIMapTarget> {
public:
    engine::Ref<TriggerStandard> triggerStandard;
    engine::Ref<engine::Text> nameText;

    static UIMapTarget* instance() { return engine::SceneSingleton<UIMapTarget>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Moves the marker, writes the name, makes `callback` the trigger's only completion callback (none
    // clears them) and fires the trigger after `delay` game seconds.
    void Activate(engine::Vec3 position, const std::string& locationName, std::function<void()> callback,
                  float delay);
};

}  // namespace game
