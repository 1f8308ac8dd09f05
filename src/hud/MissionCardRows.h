// MissionCardRows: what the start and victory cards share: the dividers for a level with or without
// optional objectives, and each row's title, indicator kind and saved state.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "hud/HudLevel.h"
#include "hud/UIGameBeginsObjective.h"

namespace game {

class MissionObjective;
class UITransitionElement;

namespace mission_card_rows {

void LayOutDividers(std::size_t objectiveCount, UITransitionElement* noOptional,
                    UITransitionElement* lineWith, UITransitionElement* lineNo);
// Row 0 shows the primary objective (ticks only outside Story when it pays no tokens), the others the
// optional ones; rows past the list stay off.
void SetRows(const std::vector<engine::Ref<UIGameBeginsObjective>>& rows,
             const std::vector<MissionObjective*>& ordered, const HudLevelFacts& facts);
UIGameBeginsObjective::IndicatorType PrimaryIndicator(const MissionObjective& primary,
                                                      MissionType missionType);
bool PrimarySavedComplete(const HudLevelFacts& facts);

}  // namespace mission_card_rows
}  // namespace game
