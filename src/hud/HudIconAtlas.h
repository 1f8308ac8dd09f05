// HudIconAtlas: the battle HUD's small pictures (the heroes' power buttons and the status effect icons of
// the turn list and status panel) packed into one texture when a battle's HUD first opens.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

class CharacterStateControl;

// The power icons (and their revoked looks) of the heroes among `characters`, with every status effect
// icon; none when there was nothing left to pack (a second battle with the same icons reuses the first).
std::shared_ptr<engine::Texture> AtlasHudIcons(const std::vector<CharacterStateControl*>& characters);

}  // namespace game
