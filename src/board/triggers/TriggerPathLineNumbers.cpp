// TriggerPathLineNumbers: number text and overcharge switch over the standard trigger.
#include "board/triggers/TriggerPathLineNumbers.h"

#include <string>

#include "board/triggers/PathElementFX.h"
#include "board/triggers/Target.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"

namespace game {

// Adds a number and an overcharge display to the standard trigger. Awake collects the overcharge
// pieces and, unless a colour fader was assigned, takes the Target on the text's object. Activate
// writes the number and colour first and then decides whether the base activation runs. The
// overcharge calls record their state and pass it to the pieces, and Deactivate ends the
// overcharge before the base deactivation.
void TriggerPathLineNumbers::Awake() {
    TriggerStandard::Awake();
    pathElementFX.clear();
    for (PathElementFX* piece : gameObject()->GetComponentsInChildren<PathElementFX>(false))
        pathElementFX.emplace_back(piece);
    if (engine::TextMesh* text = bonusText.get(); text && !bonusTextColorFader)
        bonusTextColorFader = text->gameObject()->GetComponent<Target>();
}

void TriggerPathLineNumbers::Activate(int newValue, bool overChargeText, bool forceActivate) {
    m_value = newValue;
    if (engine::TextMesh* text = bonusText.get()) {
        text->text = "+" + std::to_string(newValue);
        text->color = overChargeText ? overchargeTextColor : normalTextColor;
    }
    if (Target* fader = bonusTextColorFader.get())
        fader->SetColor(overChargeText ? overchargeTextColor : normalTextColor);
    // While the trigger is active and not forced, just the text and colour change: going from 3 to
    // 5 shows "+5" without restarting the targets.
    if (!isActivated || forceActivate) TriggerStandard::Activate();
}

void TriggerPathLineNumbers::Deactivate() {
    DeactivateOvercharge();
    TriggerStandard::Deactivate();
}

void TriggerPathLineNumbers::ActivateOvercharge(engine::Color lineColor) {
    m_overchargeLineColor = lineColor;
    // State and colour are stored apart from the pieces, so the getters report them even when the
    // list is empty.
    m_overchargeActive = true;
    for (const auto& piece : pathElementFX)
        if (piece) piece->ActivateOvercharge(lineColor);
}

void TriggerPathLineNumbers::DeactivateOvercharge() {
    m_overchargeActive = false;
    for (const auto& piece : pathElementFX)
        if (piece) piece->DeactivateOvercharge();
}

}  // namespace game

using game::TriggerPathLineNumbers;

VQZ_COMPONENT(TriggerPathLineNumbers, game::TriggerStandard) {
    VQZ_FIELDS(r, bonusText, bonusTextColorFader, overchargeTextColor, normalTextColor);
}
