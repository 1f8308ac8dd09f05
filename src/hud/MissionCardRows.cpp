// MissionCardRows: laying out the objective rows of the mission cards.
#include "hud/MissionCardRows.h"

#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjective.h"
#include "ui/screens/UITransitionElement.h"

namespace game::mission_card_rows {

namespace {
// Decides which dividers and objective rows a mission card uses and fills the rows. An unused
// element is both switched off and marked to be skipped on activation, and the two settings are
// changed together, so an element can return when the card is laid out for another level.
// Objectives are matched to rows by position, with the primary one expected first.
void Use(UITransitionElement* element, bool used) {
    if (!element) return;
    element->skipActivate = !used;
    element->gameObject()->SetActive(used);
}
}  // namespace

void LayOutDividers(std::size_t objectiveCount, UITransitionElement* noOptional,
                    UITransitionElement* lineWith, UITransitionElement* lineNo) {
    // Only a count of exactly one is the single layout; a count of zero gets the same dividers as
    // two or more.
    const bool single = objectiveCount == 1;
    if (single && noOptional) Use(noOptional, true);
    if (!single && noOptional) Use(noOptional, false);
    Use(lineNo, single);
    Use(lineWith, !single);
}

// A Story level's primary objective shows a token even if it pays none. Elsewhere a reward of 0
// gives a tick and a reward of 2 gives a token.
UIGameBeginsObjective::IndicatorType PrimaryIndicator(const MissionObjective& primary,
                                                      MissionType missionType) {
    return missionType != MissionType::Story && primary.rewardTokens <= 0
               ? UIGameBeginsObjective::IndicatorType::Tick
               : UIGameBeginsObjective::IndicatorType::Token;
}

// Without a save or a level name the objective counts as not completed.
bool PrimarySavedComplete(const HudLevelFacts& facts) {
    SaveControl* save = SaveControl::instance();
    return save && !facts.saveName.empty() && save->GetLevelComplete(facts.saveName);
}

void SetRows(const std::vector<engine::Ref<UIGameBeginsObjective>>& rows,
             const std::vector<MissionObjective*>& ordered, const HudLevelFacts& facts) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UIGameBeginsObjective* row = rows[i].get();
        if (!row) continue;
        // With two objectives and four rows, rows 2 and 3 get null and are switched off;
        // objectives beyond the last row are not shown.
        MissionObjective* objective = i < ordered.size() ? ordered[i] : nullptr;
        row->skipActivate = !objective;
        row->gameObject()->SetActive(objective != nullptr);
        if (!objective) continue;
        // The primary objective's saved state is that of the whole level, while the others look up
        // their own under the level's name.
        if (i == 0) {
            row->Setup(objective->GetUIMissionName(), PrimarySavedComplete(facts),
                       PrimaryIndicator(*objective, facts.missionType));
        } else {
            row->Setup(objective->GetUIMissionName(), objective->GetMissionSavedComplete(facts.saveName),
                       objective->rewardTokens <= 0 ? UIGameBeginsObjective::IndicatorType::Tick
                                                    : UIGameBeginsObjective::IndicatorType::Token);
        }
    }
}

}  // namespace game::mission_card_rows
