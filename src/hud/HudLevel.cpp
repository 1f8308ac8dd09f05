// HudLevel: the running level's, through the level session that its controller derives from.
#include "hud/HudLevel.h"

#include "characters/LevelSession.h"
#include "engine/core/Ref.h"

namespace game {

HudLevel* HudLevel::Current() {
    LevelSession* session = LevelSession::instance();
    // The sideways cast walks the controller's whole class tree, and the HUD asks many times a frame; the
    // answer holds while that session lives (a Ref to a destroyed one reads as none, even at its address).
    thread_local engine::Ref<LevelSession> castSession;
    thread_local HudLevel* castLevel = nullptr;
    if (!session) return nullptr;
    if (castSession.get() != session) {
        castLevel = dynamic_cast<HudLevel*>(session);
        castSession = session;
    }
    return castLevel;
}

}  // namespace game
