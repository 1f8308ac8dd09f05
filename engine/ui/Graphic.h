// Graphic: the base of every drawn UI element. On each rebuild it fills a vertex stream in its rectangle's
// local space, hands it to the mesh effects on its object, and keeps the result for drawing and hit tests.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color color = Color::white();
    // False: pointers pass through this graphic (it is never hit).
    bool raycastTarget = true;
    // Optional material: its "_MainTex" offset and scale move the texture coordinates; its "_Color" tints.
    std::shared_ptr<Material> material;

    void Awake() override;
    void OnEnable() override { SetVerticesDirty(); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The texture the mesh samples; plain white when the graphic has none.
    virtual std::shared_ptr<Texture> mainTexture() const;
    // The texture of a vertex's texture slot; slot 0 is mainTexture.
    virtual std::shared_ptr<Texture> textureForSlot(int slot) const { return mainTexture(); }

    // Asks for a rebuild before the next draw. Graphics whose inputs are known (see CollectMeshInputs) also
    // notice fields written directly; the others are built at every canvas update anyway.
    void SetVerticesDirty() { verticesDirty = true; }
    void SetAllDirty() { verticesDirty = true; }
    bool verticesAreDirty() const { return verticesDirty; }

    // Fills the mesh anew and runs the mesh effects on it, unless nothing it is built from changed since the
    // last build and no rebuild was asked for.
    void Rebuild();
    // The drawn triangles (three vertices each), local to the rectangle, after the mesh effects.
    const std::vector<UIVertex>& mesh() const { return triangles; }

    // True when the screen point counts as a hit on this graphic (its rectangle holds the point). Masks and
    // canvas groups are tested by the raycaster.
    virtual bool Raycast(Vec2 screenPoint) const;

    // A tint and alpha applied when drawing, beside the colour (selection states and toggles use it, so the
    // graphic's own colour and enabled flag stay with their owners).
    void SetRendererColor(Color c) { rendererTint = c; }
    Color rendererColor() const { return rendererTint; }
    void SetRendererAlpha(float a) { rendererTint.a = a; }

    // The colour a vertex of this graphic is drawn with before the canvas-group alpha.
    Color32 VertexColor() const { return Color32::From(color); }

    // Draw order within the last canvas update; -1 when the graphic was not drawn.
    int depth() const { return drawDepth; }
    void SetDepth(int d) { drawDepth = d; }

protected:
    // The default mesh: one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Adds every value OnPopulateMesh reads to `in`, so equal inputs keep the last mesh. False when the
    // class cannot say: each class answers for itself only (a subclass that does not answer is built at every
    // canvas update), so one that builds its mesh differently is never kept by mistake.
    virtual bool CollectMeshInputs(MeshInputs& in);
    // The rectangle (none without a RectTransform) and the vertex colour.
    void AddRectAndColour(MeshInputs& in) const;

private:
    // The inputs, the graphic's and its mesh effects'; false when any of them cannot say.
    bool CollectAllMeshInputs(MeshInputs& in);

    std::vector<UIVertex> triangles;
    VertexHelper helper;
    MeshInputs builtFrom;
    bool builtFromKnown = false;
    bool verticesDirty = true;
    Color rendererTint = Color::white();
    int drawDepth = -1;
};

}  // namespace engine
