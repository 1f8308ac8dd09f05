// DetonateTileResponse: the answer of the detonation's colour choice, read by the power and given by the
// HUD's colour buttons.
#pragma once

#include "engine/content/Enum.h"

namespace game {

namespace detonate_select_detail {
VQZ_ENUM(DetonateTileResponse, PENDING = 0, MELEE = 1, RANGED = 2, HEALTH = 3, WILL = 4, ZERIDID = 5,
         CANCELLED = 6)
}

}  // namespace game
