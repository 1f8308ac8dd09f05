// TriggerPathLineNumbers: number text and overcharge switch over the standard trigger.
#include "board/triggers/TriggerPathLineNumbers.h"

#include <string>

#include "engine/content/Reflection.h"
#include "engine/render/TextMesh.h"

namespace game {

void TriggerPathLineNumbers::Awake() {
    TriggerStandard::Awake();
}

void TriggerPathLineNumbers::Activate(int newValue, bool overChargeText, bool forceActivate) {
    m_value = newValue;
    if (engine::TextMesh* text = bonusText.get()) {
        text->text = "+" + std::to_string(newValue);
        text->color = overChargeText ? overchargeTextColor : normalTextColor;
    }
    if (!isActivated || forceActivate) TriggerStandard::Activate();
}

void TriggerPathLineNumbers::Deactivate() {
    DeactivateOvercharge();
    TriggerStandard::Deactivate();
}

void TriggerPathLineNumbers::ActivateOvercharge(engine::Color lineColor) {
    m_overchargeLineColor = lineColor;
    m_overchargeActive = true;
}

void TriggerPathLineNumbers::DeactivateOvercharge() {
    m_overchargeActive = false;
}

}  // namespace game

using game::TriggerPathLineNumbers;

VQZ_COMPONENT(TriggerPathLineNumbers, game::TriggerStandard) {
    VQZ_FIELDS(r, bonusText, overchargeTextColor, normalTextColor);
}
