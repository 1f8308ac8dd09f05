// UITransitionCash: the map's money counter. A new value counts up or down from the number the label shows
// over lerpInterval seconds of game time; the hub bar counts its credits with it.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UITransitionCash : public UITransition, public engine::SceneSingleton<UITransitionCash> {
public:
    engine::Ref<engine::Text> cashLabel;
    float lerpTimer = 0.0f;
    float lerpInterval = 0.5f;
    int lerpFrom = 0, lerpTo = 0;
    bool isLerping = false;

    static UITransitionCash* instance() { return engine::SceneSingleton<UITransitionCash>::instance(); }
    // The whole number a counter label shows (surrounding blanks allowed); false for anything else.
    static bool ReadShownNumber(std::string_view text, int& out);
    // The value the counter shows at a share of its count: truncated toward zero.
    static int CountedValue(int from, int to, float t);

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;
    void SetNewValue(int value, bool immediate);
};

}  // namespace game
