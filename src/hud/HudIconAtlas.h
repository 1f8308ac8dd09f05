// HudIconAtlas: the battle HUD's power button pictures packed into one texture when a battle's HUD first
// opens. The status effect icons stay single: a battle shows a few of its two dozen, and packing them all
// cost more memory than their binds.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

class CharacterStateControl;

// The power icons of the heroes among `characters`; none when there was nothing left to pack (a second
// battle with the same icons reuses the first). A power's revoked look stays single: it shows only while
// a level holds the power back, and in the atlas it would be held by the driver all battle.
std::shared_ptr<engine::Texture> AtlasHudIcons(const std::vector<CharacterStateControl*>& characters);

}  // namespace game
