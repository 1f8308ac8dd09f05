// Mesh of a raw image: one quad with the chosen texture coordinates.
#include "engine/ui/RawImage.h"

#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Stretches the uvRect part of a texture over the whole rectangle as a single quad, falling back
// to the base class's texture when none is set.
VQZ_COMPONENT(RawImage, Graphic) {
    VQZ_FIELDS(r, texture, uvRect);
}

std::shared_ptr<Texture> RawImage::mainTexture() const {
    return texture ? texture : Graphic::mainTexture();
}

bool RawImage::CollectMeshInputs(MeshInputs& in) {
    // A derived class may build its mesh from other values, so the inputs listed here are vouched
    // for only when the object is exactly a RawImage.
    if (typeid(*this) != typeid(RawImage)) return false;
    AddRectAndColour(in);
    in.Add(uvRect);
    return true;
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c = VertexColor();
    const Rect& u = uvRect;
    // Corners run lower-left, upper-left, upper-right, lower-right, with positions and texture
    // coordinates in the same order.
    UIVertex q[4] = {UIVertex::Make({r.xMin(), r.yMin()}, c, {u.xMin(), u.yMin()}),
                     UIVertex::Make({r.xMin(), r.yMax()}, c, {u.xMin(), u.yMax()}),
                     UIVertex::Make({r.xMax(), r.yMax()}, c, {u.xMax(), u.yMax()}),
                     UIVertex::Make({r.xMax(), r.yMin()}, c, {u.xMax(), u.yMin()})};
    vh.AddUIVertexQuad(q);
}

}  // namespace engine
