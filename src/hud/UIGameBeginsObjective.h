// UIGameBeginsObjective: one objective row of the mission cards: its title and an indicator that shows
// whether it pays talent tokens (token) or not (tick), and whether it counts as complete.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;

namespace game_begins_objective_detail {
VQZ_ENUM(IndicatorType, Token = 0, Tick = 1)
}

class UIGameBeginsObjective : public UITransitionTween {
public:
    using IndicatorType = game_begins_objective_detail::IndicatorType;

    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Image> tokenComplete;
    engine::Ref<engine::Image> tokenIncomplete;
    // The two indicator pairs, drawn as tints of the indicator images.
    engine::Color spriteTokenComplete{0.98f, 0.8f, 0.3f, 1};
    engine::Color spriteTokenIncomplete{0.45f, 0.4f, 0.3f, 1};
    engine::Color spriteTickComplete{0.35f, 0.9f, 0.45f, 1};
    engine::Color spriteTickIncomplete{0.35f, 0.4f, 0.38f, 1};
    engine::Ref<TriggerStandard> triggerComplete;
    engine::Ref<TriggerStandard> triggerFailed;

    // Title and indicator pair, without an effect.
    void Setup(const std::string& objectiveTitle, bool isComplete, IndicatorType type = IndicatorType::Token);
    // Shows the complete or the incomplete indicator and, when asked, fires the matching effect.
    void ShowStatus(bool isComplete, bool activateFX = true);

    IndicatorType indicatorType() const { return type; }
    bool showsComplete() const { return complete; }
    std::string title() const;
    // How often each effect fired (the effects are template matters and may be absent).
    int completeEffects() const { return completeFired; }
    int failedEffects() const { return failedFired; }

private:
    void ShowIndicator(bool isComplete);

    IndicatorType type = IndicatorType::Token;
    bool complete = false;
    int completeFired = 0;
    int failedFired = 0;
};

}  // namespace game
