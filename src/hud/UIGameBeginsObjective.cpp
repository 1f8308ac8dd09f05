// UIGameBeginsObjective: filling the row and revealing its state.
#include "hud/UIGameBeginsObjective.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Fills one objective row and switches it between its two indicator images as completion changes.
// Setup tints the pair for the chosen indicator kind and shows the state quietly; ShowStatus
// changes the state later and can fire the matching effect. Both go through ShowIndicator, which
// keeps the stored flag and the two images in agreement.
void UIGameBeginsObjective::Setup(const std::string& objectiveTitle, bool isComplete,
                                  IndicatorType indicator) {
    if (engine::Text* t = objectiveText.get()) t->SetText(objectiveTitle);
    type = indicator;
    const bool tick = indicator == IndicatorType::Tick;
    if (engine::Image* on = tokenComplete.get()) {
        on->SetColor(tick ? spriteTickComplete : spriteTokenComplete);
        on->SetVerticesDirty();
    }
    if (engine::Image* off = tokenIncomplete.get()) {
        off->SetColor(tick ? spriteTickIncomplete : spriteTokenIncomplete);
        off->SetVerticesDirty();
    }
    ShowIndicator(isComplete);
}

void UIGameBeginsObjective::ShowStatus(bool isComplete, bool activateFX) {
    ShowIndicator(isComplete);
    if (!activateFX) return;
    if (isComplete) {
        // Counted even when no trigger is assigned, so the number tells how often the effect was
        // due rather than how often one played.
        ++completeFired;
        if (TriggerStandard* fx = triggerComplete.get()) fx->Activate();
    } else {
        ++failedFired;
        if (TriggerStandard* fx = triggerFailed.get()) fx->Activate();
    }
}

// The images get opposite values, so the complete and incomplete marks never show together.
void UIGameBeginsObjective::ShowIndicator(bool isComplete) {
    complete = isComplete;
    if (engine::Image* on = tokenComplete.get()) on->SetEnabled(isComplete);
    if (engine::Image* off = tokenIncomplete.get()) off->SetEnabled(!isComplete);
}

std::string UIGameBeginsObjective::title() const {
    const engine::Text* t = objectiveText.get();
    return t ? t->text() : std::string();
}

VQZ_COMPONENT(UIGameBeginsObjective, UITransitionTween) {
    VQZ_FIELDS(r, objectiveText, tokenComplete, tokenIncomplete, spriteTokenComplete, spriteTokenIncomplete,
               spriteTickComplete, spriteTickIncomplete, triggerComplete, triggerFailed);
}

}  // namespace game
