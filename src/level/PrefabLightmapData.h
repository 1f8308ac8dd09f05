// PrefabLightmapData: a scenery's own baked lightmaps, so that a scenery loaded while the game runs shows
// them: its textures join the world's lightmap list and its renderers point at them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

struct LightmapRendererInfo {
    engine::Ref<engine::Renderer> renderer;
    int32_t lightmapIndex = 0;
    engine::Vec4 lightmapOffsetScale{1, 1, 0, 0};
};

class PrefabLightmapData : public engine::Component {
public:
    std::vector<LightmapRendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<engine::Texture>> m_Lightmaps;
    // The ground pieces, baked like the renderers.
    std::vector<LightmapRendererInfo> m_TerrainInfo;
    bool isInitialized = false;

    void Awake() override { Init(); }
    // Appends the lightmaps to the world's list once; later calls change nothing.
    void Init();

    const std::vector<LightmapRendererInfo>& GetRenderInfo() const { return m_RendererInfo; }
    const std::vector<std::shared_ptr<engine::Texture>>& GetLightmaps() const { return m_Lightmaps; }
    const std::vector<LightmapRendererInfo>& GetTerrainInfo() const { return m_TerrainInfo; }
};

}  // namespace game

VQZ_STRUCT(game::LightmapRendererInfo, renderer, lightmapIndex, lightmapOffsetScale)
