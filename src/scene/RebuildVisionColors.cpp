// RebuildVisionColors: the key release and the walk over the turn list.
#include "scene/RebuildVisionColors.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/input/Input.h"

namespace game {

// Polls for the release of testKey, then has each character in the session's turn list rebuild its
// range colours. Without a running session it does nothing, and empty entries or characters
// without vision are skipped.
void RebuildVisionColors::Update() {
    if (!engine::Input::GetKeyUp(testKey)) return;
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    for (const auto& character : session->characterTurnList)
        if (character && character->characterVision) character->characterVision->DebugRebuildColors();
}

VQZ_COMPONENT(RebuildVisionColors, engine::Component) {
    VQZ_FIELDS(r, testKey);
}

}  // namespace game
