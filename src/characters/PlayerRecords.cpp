// PlayerRecords: loading player templates and saving a live character's statistics.
#include "characters/PlayerRecords.h"

#include "board/PlayerResourcePath.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "save/CharacterKeys.h"

namespace game {

PlayerStateControl* LoadPlayerTemplate(PlayerType player) {
    // A type without a resource path gives null before the loader is called, so callers must test
    // the result.
    auto path = PlayerResourcePath(player);
    return path ? engine::TemplateLoader::Load<PlayerStateControl>(*path) : nullptr;
}

void SavePlayerStats(SaveControl& save, PlayerStateControl* player, bool doSave) {
    // Characters on template statistics stop here, so their figures do not overwrite the stored
    // record of the same type.
    if (!player || player->usePrefabStatsOnly) return;
    if (auto info = player->GetCharacterInfo()) CharacterKeys::SavePlayerStats(save, *info, doSave);
}

}  // namespace game
