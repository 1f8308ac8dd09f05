// UIMissionObjectiveLabel: which lines of the row show for an objective.
#include "hud/UIMissionObjectiveLabel.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripting/MissionObjective.h"

namespace game {

// Binds the row to an objective, shows the two challenge lines for a non-primary one only and
// empties their text in either case. The coin, gem and XP sprites are switched off for every
// objective, and absent widgets are skipped.
engine::Routine UIMissionObjectiveLabel::SetContent(engine::Ref<MissionObjective> obj) {
    mission = obj;
    // An empty reference counts as no challenge, so both lines are hidden.
    const bool challenge = obj && !obj->isPrimaryObjective;
    for (engine::Text* line : {challengeTitle.get(), challengeDescription.get()}) {
        if (!line) continue;
        line->gameObject()->SetActive(challenge);
        line->SetText("");
    }
    for (engine::Image* sprite : {coinsSprite.get(), gemsSprite.get(), xpSprite.get()})
        if (sprite) sprite->gameObject()->SetActive(false);
    // Nothing here waits; this statement is what makes the body a coroutine.
    co_return;
}

VQZ_COMPONENT(UIMissionObjectiveLabel, engine::Component) {
    VQZ_FIELDS(r, challengeTitle, challengeDescription, rewardAmount, powerTitle, coinsSprite, xpSprite,
               gemsSprite, powerSprite, powerRewardGO, coinsTrigger, gemsTrigger, xpTrigger, powerTrigger,
               rewardRoot, challengeYPos, primaryYPos);
}

}  // namespace game
