// HealthBarDisplay: two unlit quads, the fill left-aligned on a dark back, turned square to the camera.
#include "avatars/HealthBarDisplay.h"

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "hud/UIHealthBar.h"
#include "hud/ViewFacing.h"

namespace game {

namespace {
constexpr engine::Color kBack{0.08f, 0.08f, 0.1f, 1.0f};
constexpr engine::Color kHealthy{0.3f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kOvercharged{0.35f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color kPipReady{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kPipPending{1.0f, 0.35f, 0.2f, 1.0f};
constexpr float kPipSize = 0.09f;
constexpr engine::Color kGemMark{0.85f, 0.3f, 0.95f, 1.0f};
constexpr engine::Color kCoinMark{1.0f, 0.8f, 0.25f, 1.0f};


// Each call makes its own material, so recolouring one quad in LateUpdate leaves the other parts
// alone. A higher queue draws later: back 3000, fill and loot marks 3001, pips 3002.
engine::SceneObject* Quad(const char* name, engine::SceneObject* parent, engine::Color color, int queue) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    material->SetColor(color);
    material->renderQueue = queue;
    o->AddComponent<engine::MeshRenderer>()->materials = {material};
    return o;
}
}  // namespace

// Every part becomes a child of this object and is placed in its local space. The closing
// LateUpdate call sets visibility, colours and fill at once, so a hidden bar does not show its
// freshly made quads first.
void HealthBarDisplay::Build(UIHealthBar* healthBar) {
    bar = healthBar;
    back = Quad("Back", gameObject(), kBack, 3000);
    // The extra 0.04 leaves a rim of 0.02 on each side: the default 0.6 by 0.07 bar gets a back of
    // 0.64 by 0.11.
    back->transform().SetLocalScale({width + 0.04f, height + 0.04f, 1.0f});
    fill = Quad("Fill", gameObject(), kHealthy, 3001);
    fillRenderer = fill->GetComponent<engine::MeshRenderer>();
    // The small z offset keeps the fill out of the back's plane, where the two would flicker
    // against each other.
    fill->transform().SetLocalPosition({0, 0, -0.005f});
    pips.clear();
    for (int i = 0; i < UIHealthBar::kPipCount; ++i) {
        engine::SceneObject* pip = Quad("Pip", gameObject(), kPipReady, 3002);
        pip->transform().SetLocalScale({kPipSize, kPipSize, 1.0f});
        // The row starts flush with the bar's left edge and steps by 1.4 pip sizes. With the
        // default size the first pip is centred at x -0.255, the next at -0.129, all at y -0.12.
        pip->transform().SetLocalPosition({-width * 0.5f + kPipSize * 0.5f + i * kPipSize * 1.4f,
                                           -(height + kPipSize) * 0.5f - 0.04f, -0.005f});
        pips.push_back(pip);
    }
    const float mark = height + 0.04f;
    gemMark = Quad("GobbledGemMark", gameObject(), kGemMark, 3001);
    gemMark->transform().SetLocalScale({mark, mark, 1.0f});
    // With the defaults a mark is 0.11 wide, so the gem is centred at x 0.41 and the coin at
    // 0.542, leaving a gap of 0.022 between them.
    gemMark->transform().SetLocalPosition({width * 0.5f + mark, 0, -0.005f});
    coinMark = Quad("GobbledCoinMark", gameObject(), kCoinMark, 3001);
    coinMark->transform().SetLocalScale({mark, mark, 1.0f});
    coinMark->transform().SetLocalPosition({width * 0.5f + mark * 2.2f, 0, -0.005f});
    LateUpdate();
}

// Polls the bar each frame. Only the child quads are switched off, not this object, so the polling
// goes on and can show them again.
void HealthBarDisplay::LateUpdate() {
    bool visible = bar && bar->isShown() && !bar->isDisabled();
    for (engine::SceneObject* part : {back.get(), fill.get()})
        if (part && part->activeSelf() != visible) part->SetActive(visible);
    for (size_t i = 0; i < pips.size(); ++i) {
        engine::SceneObject* pip = pips[i].get();
        if (!pip) continue;
        // A pip for which the bar has no entry counts as Off, so a shorter list hides the
        // remaining squares instead of reading past its end.
        UIHealthBar::ActionImage image =
            bar && i < bar->pips().size() ? bar->pips()[i] : UIHealthBar::ActionImage::Off;
        bool on = visible && image != UIHealthBar::ActionImage::Off;
        if (pip->activeSelf() != on) pip->SetActive(on);
        if (!on) continue;
        if (auto* r = pip->GetComponent<engine::MeshRenderer>();
            r && !r->materials.empty() && r->materials[0])
            r->materials[0]->SetColor(image == UIHealthBar::ActionImage::Pending ? kPipPending : kPipReady);
    }
    // Testing visible first also guards the calls, because visible is false when bar is null.
    const bool gem = visible && bar->showsGobbledGem(), coin = visible && bar->showsGobbledJusticeCoin();
    if (gemMark && gemMark->activeSelf() != gem) gemMark->SetActive(gem);
    if (coinMark && coinMark->activeSelf() != coin) coinMark->SetActive(coin);
    if (!visible || !fill) return;
    if (!viewCamera) viewCamera = ViewCamera();
    if (engine::Camera* cam = viewCamera.get()) facing.Face(transform(), cam->transform());
    float share = bar->fill();
    fill->transform().SetLocalScale({width * share, height, 1.0f});
    // A quad scales about its centre, so the fill is moved left by half of the missing width. At
    // share 0.25 and width 0.6 it is 0.15 wide and centred at -0.225, reaching from -0.3 to -0.15.
    fill->transform().SetLocalPosition({-width * (1.0f - share) * 0.5f, 0.0f, -0.005f});
    if (fillRenderer && !fillRenderer->materials.empty() && fillRenderer->materials[0])
        fillRenderer->materials[0]->SetColor(bar->isLarge() ? kOvercharged : kHealthy);
}

VQZ_COMPONENT(HealthBarDisplay, engine::Component) {
    VQZ_FIELDS(r, bar, back, fill, gemMark, coinMark, width, height);
}

}  // namespace game
