// TriggerPathLineNumbers: the marker trigger of the dragged path: nodes, links and the numbered markers that
// show "+" and a tile's attack bonus, with a switch into the overcharge display.
#pragma once

#include <vector>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

class PathElementFX;
class Target;

class TriggerPathLineNumbers : public TriggerStandard {
public:
    engine::Ref<engine::TextMesh> bonusText;
    // The colour fade on the text's object (found when created): it keeps the colour given as its base and
    // applies it while the number is shown.
    engine::Ref<Target> bonusTextColorFader;
    engine::Color overchargeTextColor{1.0f, 0.55f, 0.1f, 1.0f};
    engine::Color normalTextColor = engine::Color::white();
    // Every overcharge piece on the marker's object and its active descendants, found when created.
    std::vector<engine::Ref<PathElementFX>> pathElementFX;

    int value() const { return m_value; }
    bool overchargeActive() const { return m_overchargeActive; }
    engine::Color overchargeLineColor() const { return m_overchargeLineColor; }

    void Awake() override;
    using TriggerStandard::Activate;
    // Shows "+value"; the trigger's own activation restarts only when it is idle or when forced.
    void Activate(int newValue, bool overChargeText, bool forceActivate);
    using TriggerStandard::Deactivate;
    void Deactivate() override;
    void ActivateOvercharge(engine::Color lineColor);
    void DeactivateOvercharge();

private:
    int m_value = 0;
    bool m_overchargeActive = false;
    engine::Color m_overchargeLineColor = engine::Color::white();
};

}  // namespace game
