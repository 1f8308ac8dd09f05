// The battle HUD's icon atlas, built from the single pictures the power and effect templates name.
#include "hud/HudIconAtlas.h"

#include <string>

#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "powers/SpecialPower.h"

namespace game {

namespace {
// Collects the icon sprites of the player characters' powers into one list and hands it to the
// atlas packer. Empty paths and sprites that cannot be fetched are left out, so the list may be
// shorter than the number of powers, or even empty.
void AddHudIcon(std::vector<std::shared_ptr<engine::Sprite>>& out, const std::string& path) {
    if (path.empty()) return;
    if (auto sprite = engine::Assets::Get<engine::Sprite>(path)) out.push_back(std::move(sprite));
}
}  // namespace

std::shared_ptr<engine::Texture> AtlasHudIcons(const std::vector<CharacterStateControl*>& characters) {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (CharacterStateControl* c : characters) {
        // The cast also fails for a null entry, so c is not null below.
        if (!dynamic_cast<PlayerStateControl*>(c)) continue;
        // Empty power slots are skipped. An icon shared by two powers is added twice, as nothing
        // here removes duplicates.
        for (const auto& ref : c->specialPowers())
            if (SpecialPower* power = ref.get()) AddHudIcon(icons, power->uiIcon);
    }
    return engine::SpriteAtlas::Pack(icons, "BattleHud");
}

}  // namespace game
