// TriggerTileDrainFX: the effect of a power-drain attack, activated like any trigger.
#pragma once

#include "board/triggers/TriggerStandard.h"

namespace game {

class TriggerTileDrainFX : public TriggerStandard {};

}  // namespace game
