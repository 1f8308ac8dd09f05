// TriggerPathLineNumbers: the marker trigger of the dragged path: nodes, links and the numbered markers that
// show "+" and a tile's attack bonus, with a switch into the overcharge display.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

class TriggerPathLineNumbers : public TriggerStandard {
public:
    engine::Ref<engine::TextMesh> bonusText;
    engine::Color overchargeTextColor{1.0f, 0.55f, 0.1f, 1.0f};
    engine::Color normalTextColor = engine::Color::white();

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
