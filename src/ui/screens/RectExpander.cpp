// RectExpander: the enclosing box of the rectangles below, and moving the own rectangle onto it.
#include "ui/screens/RectExpander.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RectExpander::Awake() {
    rects.clear();
    for (engine::RectTransform* r : GetComponentsInChildren<engine::RectTransform>()) rects.emplace_back(r);
}

void RectExpander::UpdateRect() {
    auto* own = gameObject()->GetComponent<engine::RectTransform>();
    if (!own) return;
    engine::Canvas::ForceUpdateCanvases();
    // Taken again once the canvas has laid the rectangle out: in a scene the canvas places it only after
    // its creation hook, where its position is still the canvas origin.
    sourceCentre = transform().position();
    float minX = sourceCentre.x - minSize.x / 2, maxX = sourceCentre.x + minSize.x / 2;
    float minY = sourceCentre.y - minSize.y / 2, maxY = sourceCentre.y + minSize.y / 2;
    std::vector<engine::RectTransform*> others;
    for (const auto& ref : rects) {
        engine::RectTransform* r = ref.get();
        if (!r || r == own) continue;
        others.push_back(r);
        engine::Vec3 c[4];
        r->GetWorldCorners(c);
        for (const engine::Vec3& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // World units per own unit, so the world box becomes a size in the rectangle's own units.
    engine::Vec3 ownCorners[4];
    own->GetWorldCorners(ownCorners);
    const engine::Rect local = own->rect();
    const float sx = local.width > 0 ? (ownCorners[2].x - ownCorners[0].x) / local.width : 1.0f;
    const float sy = local.height > 0 ? (ownCorners[2].y - ownCorners[0].y) / local.height : 1.0f;
    engine::Transform* holder = transform().parent();
    for (engine::RectTransform* r : others) r->transform().SetParent(holder, true);
    own->SetAnchorMin({0.5f, 0.5f});
    own->SetAnchorMax({0.5f, 0.5f});
    own->SetSizeDelta({(maxX - minX) / (sx != 0 ? sx : 1.0f), (maxY - minY) / (sy != 0 ? sy : 1.0f)});
    own->SyncHierarchy();
    // Placed by its pivot: the box's centre, shifted by the pivot's offset from the rectangle's middle.
    const engine::Vec3 centre{(minX + maxX) / 2, (minY + maxY) / 2, transform().position().z};
    const engine::Vec3 pivotOffset{(own->pivot().x - 0.5f) * (maxX - minX),
                                   (own->pivot().y - 0.5f) * (maxY - minY), 0};
    transform().SetPosition(centre + pivotOffset);
    for (engine::RectTransform* r : others) r->transform().SetParent(&transform(), true);
}

VQZ_COMPONENT(RectExpander, engine::Component) {
    VQZ_FIELDS(r, minSize);
}

}  // namespace game
