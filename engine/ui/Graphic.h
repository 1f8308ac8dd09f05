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
template <typename T>
class TypeBuilderFor;

class Graphic : public Component {
public:
    // The inputs of the mesh are read and written through these: a setter that changes a value asks for a
    // rebuild, so a graphic whose values and surroundings stayed the same gathers nothing at a canvas update.
    const Color& color() const { return colour; }
    void SetColor(Color c);
    // False: pointers pass through this graphic (it is never hit).
    bool raycastTarget() const { return hitTarget; }
    void SetRaycastTarget(bool on) { hitTarget = on; }
    // Optional material: its "_MainTex" offset and scale move the texture coordinates; its "_Color" tints.
    const std::shared_ptr<Material>& material() const { return ownMaterial; }
    void SetMaterial(std::shared_ptr<Material> m);

    // The registration of the values for templates, which write them directly (only into the components
    // they are building, which start dirty).
    static void DefineFields(TypeBuilderFor<Graphic>& r);

    void Awake() override;
    void OnEnable() override { SetVerticesDirty(); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The texture the mesh samples; plain white when the graphic has none.
    virtual std::shared_ptr<Texture> mainTexture() const;
    // The texture of a vertex's texture slot; slot 0 is mainTexture.
    virtual std::shared_ptr<Texture> textureForSlot(int slot) const { return mainTexture(); }

    // Asks for a rebuild before the next draw. Graphics whose inputs are known (see CollectMeshInputs) also
    // notice a changed rectangle or canvas; the others are built at every canvas update.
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
    Color32 VertexColor() const { return Color32::From(colour); }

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
    // A value the sizes reported to the layout are worked out from changed: marks the tree (as a rectangle
    // write does), so the canvas pass lays it out again.
    void SizeInputChanged();
    // True when every value the class's mesh is built from (beside the rectangle and the canvas's scale) is
    // behind a setter that asks for a rebuild; such a graphic is checked by the few values outside it only.
    // Each class answers for itself, as CollectMeshInputs does.
    virtual bool InputsBehindSetters() const;
    // True when something outside the graphic's own values and rectangle that its mesh reads moved since the
    // last build (the canvas's scale, a text's font atlas); only asked of graphics whose inputs are behind
    // setters.
    virtual bool OutsideInputsChanged() const { return false; }

private:
    // The inputs, the graphic's and its mesh effects'; false when any of them cannot say.
    bool CollectAllMeshInputs(MeshInputs& in);
    // True when nothing the last build read can have changed: no rebuild asked for, the same rectangle, no
    // component added to the object or removed since, and nothing outside (OutsideInputsChanged).
    bool NothingChangedSinceBuild() const;
    void NoteQuickInputs();

    Color colour = Color::white();
    bool hitTarget = true;
    std::shared_ptr<Material> ownMaterial;

    std::vector<UIVertex> triangles;
    VertexHelper helper;
    MeshInputs builtFrom;
    bool builtFromKnown = false;
    bool verticesDirty = true;
    // What the quick check compares, taken after each build of a graphic whose inputs are behind setters.
    bool quickKnown = false;
    bool effectsBehindSetters = false;
    RectTransform* builtRectTransform = nullptr;
    Rect builtRect{};
    Vec2 builtPivot{};
    uint64_t builtTree = 0;
    Color rendererTint = Color::white();
    int drawDepth = -1;
};

}  // namespace engine
