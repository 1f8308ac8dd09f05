// Mesh rebuild of UI graphics and their hit test.
#include "engine/ui/Graphic.h"

#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

VQZ_COMPONENT(Graphic, Component) {
    Graphic::DefineFields(r);
}

void Graphic::DefineFields(TypeBuilderFor<Graphic>& r) {
    r.Field("color", &Graphic::colour);
    r.Field("raycastTarget", &Graphic::hitTarget);
    r.Field("material", &Graphic::ownMaterial);
}

void Graphic::SetColor(Color c) {
    if (AssignIfChanged(colour, c)) SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (AssignIfChanged(ownMaterial, std::move(m))) SetVerticesDirty();
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    if (ownMaterial)
        if (auto t = ownMaterial->mainTexture()) return t;
    return Texture::White();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c = VertexColor();
    UIVertex quad[4] = {
        UIVertex::Make({r.xMin(), r.yMin()}, c, {0, 0}), UIVertex::Make({r.xMin(), r.yMax()}, c, {0, 1}),
        UIVertex::Make({r.xMax(), r.yMax()}, c, {1, 1}), UIVertex::Make({r.xMax(), r.yMin()}, c, {1, 0})};
    vh.AddUIVertexQuad(quad);
}

void Graphic::AddRectAndColour(MeshInputs& in) const {
    RectTransform* rt = rectTransform();
    in.Add(rt != nullptr);
    if (rt) in.Add(rt->rect());
    in.Add(VertexColor());
}

bool Graphic::CollectMeshInputs(MeshInputs& in) {
    if (typeid(*this) != typeid(Graphic)) return false;
    AddRectAndColour(in);
    return true;
}

void Graphic::SizeInputChanged() {
    transform().MarkWritten();
}

bool Graphic::InputsBehindSetters() const {
    return typeid(*this) == typeid(Graphic);
}

bool Graphic::CollectAllMeshInputs(MeshInputs& in) {
    in.Clear();
    effectsBehindSetters = true;
    if (!CollectMeshInputs(in)) return false;
    for (const auto& c : gameObject()->Components()) {
        if (!c->IsAlive()) continue;
        if (auto* effect = ComponentCast<BaseMeshEffect>(c.get())) {
            in.Add(static_cast<const void*>(effect));
            if (!effect->InputsBehindSetters()) effectsBehindSetters = false;
            if (!effect->CollectMeshInputs(in)) return false;
        }
    }
    return true;
}

bool Graphic::NothingChangedSinceBuild() const {
    // The object's own version moves when a component is added to it or removed (its rectangle, an effect);
    // an effect switched on or off asks for a rebuild itself, and the template reader writes only the
    // components it is building, which start dirty.
    if (!quickKnown || verticesDirty || builtTree != gameObject()->treeVersion()) return false;
    if (builtRectTransform) {
        const Rect r = builtRectTransform->rect();
        if (!SameBits(r, builtRect) || !SameBits(builtRectTransform->pivot(), builtPivot)) return false;
    }
    return !OutsideInputsChanged();
}

void Graphic::NoteQuickInputs() {
    quickKnown = builtFromKnown && effectsBehindSetters && InputsBehindSetters();
    if (!quickKnown) return;
    builtTree = gameObject()->treeVersion();
    builtRectTransform = rectTransform();
    builtRect = builtRectTransform ? builtRectTransform->rect() : Rect{};
    builtPivot = builtRectTransform ? builtRectTransform->pivot() : Vec2{};
}

void Graphic::Rebuild() {
    // Every value the last build read is behind a setter or among the few compared here: nothing to gather.
    if (NothingChangedSinceBuild()) return;
    static MeshInputs now;
    const bool known = CollectAllMeshInputs(now);
    if (known && builtFromKnown && !verticesDirty && now == builtFrom) {
        NoteQuickInputs();
        return;
    }
    helper.Clear();
    OnPopulateMesh(helper);
    // Every effect is offered the mesh; each one checks by itself whether it is active.
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) effect->ModifyMesh(helper);
    helper.GetUIVertexStream(triangles);
    verticesDirty = false;
    // Taken again after the build, which may have changed what is read (a text's glyphs in its atlas).
    builtFromKnown = known && CollectAllMeshInputs(builtFrom);
    NoteQuickInputs();
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return false;
    Vec2 local;
    return c->ScreenPointToLocal(*rt, screenPoint, local) && rt->ContainsLocalPoint(local);
}

}  // namespace engine
