// UIGemShardPreviewController: the row of shard-colour icons telling which gem shards a mission can still
// award; UIGemShardPreview marks one icon of the row with its colour.
#pragma once

#include <map>
#include <vector>

#include "board/GemColour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "save/GemInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIGemShardPreview : public engine::Component {
public:
    GemColour col = GemColour::Unknown;
};

class UIGemShardPreviewController : public engine::Component {
public:
    // Every icon among the children, active or not, by colour; a later icon of a colour replaces an earlier.
    std::map<GemColour, engine::Ref<engine::SceneObject>> shardIcons;

    void Awake() override { Init(); }
    void Init();
    // Hides the whole row.
    void Clear();
    // Shows the icon of every colour with an amount above zero; false (and the row hidden) when there is
    // none.
    bool ShowShards(const std::vector<GemSpawn>* availableShards);
    bool ShowShards(const std::vector<GemSpawn>& availableShards) { return ShowShards(&availableShards); }
};

}  // namespace game
