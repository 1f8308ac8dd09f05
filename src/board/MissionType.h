// MissionType: story or justice mission. Declared at namespace scope so the cached level data can name it;
// the level definition exposes it as LevelControl::MissionType.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(MissionType, Story = 0, Justice = 1)

}  // namespace game
