// The status effects a character can carry. Declared at namespace scope so the tile effectors can name it
// before the status-effect holder exists; the holder exposes it as
// PersistentStateControl::PersistentEffectType.
#pragma once

#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(PersistentEffectType, Stun = 0, Sleep = 1, Terror = 2, Blind = 3, Bleed = 4, Poison = 5, Fire = 6,
         Cursed = 7, Virus = 8, TimeBomb = 9, Weaken = 10, Shaken = 11, Strengthened = 12, Focus = 13,
         Explode = 14, Regen = 15, AutoCrit = 16, Invulnerable = 17, Reflect = 18, Gobbled_Justice = 19,
         Gobbled_Gem = 20, Action_Drained = 21, Undefined = 22, ZerididPoison = 23)

}  // namespace game
