// The battle HUD's icon atlas, built from the single pictures the power and effect templates name.
#include "hud/HudIconAtlas.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "powers/SpecialPower.h"

namespace game {

namespace {
// Where the effect templates' icons live: any effect may land on anyone in a battle, so all of them go in.
constexpr const char* kHudStatusIconFolder = "Sprites/Icons/Status";

void AddHudIcon(std::vector<std::shared_ptr<engine::Sprite>>& out, const std::string& path) {
    if (path.empty()) return;
    if (auto sprite = engine::Assets::Get<engine::Sprite>(path)) out.push_back(std::move(sprite));
}
}  // namespace

std::shared_ptr<engine::Texture> AtlasHudIcons(const std::vector<CharacterStateControl*>& characters) {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    for (CharacterStateControl* c : characters) {
        if (!dynamic_cast<PlayerStateControl*>(c)) continue;
        for (const auto& ref : c->specialPowers())
            if (SpecialPower* power = ref.get()) {
                AddHudIcon(icons, power->uiIcon);
                AddHudIcon(icons, power->uiIconRevoked);
            }
    }
    std::error_code ec;
    const std::filesystem::path folder = engine::Assets::ContentRoot() / kHudStatusIconFolder;
    std::vector<std::string> statusIcons;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png")
            statusIcons.push_back(std::string(kHudStatusIconFolder) + "/" + entry.path().stem().string());
    // Directory order differs between file systems; the atlas's layout should not.
    std::sort(statusIcons.begin(), statusIcons.end());
    for (const std::string& path : statusIcons) AddHudIcon(icons, path);
    return engine::SpriteAtlas::Pack(icons, "BattleHud");
}

}  // namespace game
