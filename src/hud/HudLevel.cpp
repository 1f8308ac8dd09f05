// HudLevel: the running level's, through the level session that its controller derives from.
#include "hud/HudLevel.h"

#include "characters/LevelSession.h"

namespace game {

HudLevel* HudLevel::Current() {
    return dynamic_cast<HudLevel*>(LevelSession::instance());
}

}  // namespace game
