// TargetSetColor: writes the trigger's colour into one material of its object's renderer.
#include "board/triggers/TargetSetColor.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game {

// Recolours one material of the renderer on its own object: Awake finds that renderer, and each
// later SetColor writes into the material at materialIndex, doing nothing when no renderer was
// found.
void TargetSetColor::Awake() {
    m_Renderer = GetComponent<engine::Renderer>();
}

void TargetSetColor::SetColor(engine::Color color) {
    engine::Renderer* renderer = m_Renderer.get();
    if (!renderer) return;
    std::vector<engine::Material*> own = renderer->instanceMaterials();
    // An index outside the list is ignored: with two materials, 0 and 1 are written, while -1 and
    // 2 change nothing.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size())) return;
    own[static_cast<size_t>(materialIndex)]->SetColor(colorPropertyName, color);
}

}  // namespace game

using game::TargetSetColor;

VQZ_COMPONENT(TargetSetColor, game::Target) {
    VQZ_FIELDS(r, colorPropertyName, materialIndex);
}
