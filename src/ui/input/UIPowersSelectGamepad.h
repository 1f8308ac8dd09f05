// UIPowersSelectGamepad: the power carousel: a highlight over one of the HUD's power buttons that the stick
// (or the arrow keys) moves left and right, wrapping at both ends; "Submit" presses the highlighted button
// as a tap would, "Cancel" closes. While it is open the current player's path starts afresh and waits.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
class SceneObject;
}

namespace game {

class UIButtonSimpleAnim;

class UIPowersSelectGamepad : public UITransition, public engine::SceneSingleton<UIPowersSelectGamepad> {
public:
    static constexpr float STEP_INTERVAL = 0.2f;

    // The power buttons in carousel order, one per power slot.
    std::vector<engine::Ref<UIButtonSimpleAnim>> powerButtons;
    // The highlight placed on the current button.
    engine::Ref<engine::SceneObject> animRoot;
    // The line that names the keys or the pad's buttons, whichever the player holds.
    engine::Ref<engine::Text> prompt;

    static UIPowersSelectGamepad* instance() {
        return engine::SceneSingleton<UIPowersSelectGamepad>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // After every Update: the battle manager has read the frame's buttons before the carousel acts on them.
    void LateUpdate() override;

    void Activate() override;
    void Deactivate() override;
    void Previous();
    void Next();
    void ClickPower();
    void RefreshPosition();

    int currentIndex() const { return index; }
    float inputTimeout() const { return timeout; }

private:
    void Step(int delta, const char* line);
    void RestartPlayerPath(bool inProgress);

    int index = 0;
    float timeout = 0.0f;
    int64_t openedAtFrame = -1;  // the Tab that opened it moves nothing
};

}  // namespace game
