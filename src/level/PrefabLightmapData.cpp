// PrefabLightmapData: appending a scenery's lightmaps to the world's list.
#include "level/PrefabLightmapData.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

// Runs once per component: it copies the world's lightmap list, adds this scenery's textures at
// the end, points the renderers and ground pieces at them and then stores the longer list. With no
// renderer records it returns before setting isInitialized, so a later call can still do the work.
void PrefabLightmapData::Init() {
    if (isInitialized || m_RendererInfo.empty()) return;
    isInitialized = true;
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // Stored indices count from this scenery's own first map. If the world already holds 4 maps, a
    // record with index 1 ends up at 5.
    const int first = static_cast<int>(settings.lightmaps.size());
    std::vector<engine::LightmapData> lightmaps = settings.lightmaps;
    for (const auto& texture : m_Lightmaps) lightmaps.push_back(engine::LightmapData{texture, nullptr});
    auto point = [first](const std::vector<LightmapRendererInfo>& records) {
        for (const LightmapRendererInfo& info : records) {
            engine::Renderer* renderer = info.renderer.get();
            if (!renderer) continue;
            renderer->lightmapIndex = first + info.lightmapIndex;
            renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    };
    point(m_RendererInfo);
    point(m_TerrainInfo);
    settings.lightmaps = std::move(lightmaps);
    settings.lightmapsMode = engine::LightmapsMode::NonDirectional;
}

VQZ_COMPONENT(PrefabLightmapData, engine::Component) {
    VQZ_FIELDS(r, m_RendererInfo, m_Lightmaps, m_TerrainInfo, isInitialized);
}

}  // namespace game
