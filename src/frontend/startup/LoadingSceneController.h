// LoadingSceneController: the small scene between two scenes: it releases what the old scene left behind,
// loads the target in the background behind a spinning icon (shown only when the load takes a while) and
// lets it replace the loading scene.
#pragma once

#include <string>
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class LoadingSceneController : public engine::Component {
public:
    static constexpr float kUnloadWaitSeconds = 7.0f;
    static constexpr float kIconDelaySeconds = 2.0f;

    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::SceneObject> loadingText;
    engine::Ref<engine::SceneObject> iconStatic;
    bool spinLogo = false;

    void Awake() override;
    bool iconVisible() const { return shown; }
    // The scene being loaded (empty before the load started).
    const std::string& loadingScene() const { return target; }

    // Spins the icon, shown after two seconds, while spinLogo holds.
    engine::Routine SpinIcon();

private:
    engine::Routine LoadLevel();
    void SetIconVisible(bool visible);

    engine::RoutineHandle spin;
    bool shown = true;
    std::string target;
};

}  // namespace game
