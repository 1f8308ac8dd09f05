// UIGemShardPreviewController: shows the icons of the shard colours a mission can still award.
#include "campaign/hub/UIGemShardPreviewController.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Lights the icons of the shard colours a mission still offers. ShowShards rebuilds the colour map
// through Init, gathers the colours with an amount left, then hides the row or switches on just
// the matching icons.
void UIGemShardPreviewController::Init() {
    shardIcons.clear();
    for (UIGemShardPreview* icon : GetComponentsInChildren<UIGemShardPreview>(true))
        shardIcons[icon->col] = icon->gameObject();
}

void UIGemShardPreviewController::Clear() {
    gameObject()->SetActive(false);
}

bool UIGemShardPreviewController::ShowShards(const std::vector<GemSpawn>* availableShards) {
    Init();
    std::vector<GemColour> colours;
    if (availableShards)
        for (const GemSpawn& spawn : *availableShards)
            if (spawn.amount > 0) colours.push_back(spawn.colour);
    if (colours.empty()) {
        Clear();
        return false;
    }
    gameObject()->SetActive(true);
    // All icons go off first, so colours from the previous mission do not remain lit.
    for (auto& [colour, icon] : shardIcons)
        if (icon) icon->SetActive(false);
    for (GemColour colour : colours) {
        // A colour without an icon is skipped, yet the method still returns true. Repeated colours
        // just activate the same icon again.
        auto it = shardIcons.find(colour);
        if (it != shardIcons.end() && it->second) it->second->SetActive(true);
    }
    return true;
}

VQZ_COMPONENT(UIGemShardPreview, engine::Component) {
    VQZ_FIELDS(r, col);
}

VQZ_COMPONENT(UIGemShardPreviewController, engine::Component) {}

}  // namespace game
