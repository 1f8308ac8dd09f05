// Mesh generation of images: simple, nine-sliced, tiled, and linear or radial fills.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns a sprite and the fill settings into quads or a triangle fan. Setters store a value and ask
// for a rebuild when it changed; OnPopulateMesh then picks the generator for the image type. A
// sprite, its texture or the canvas can also change without a setter being called, so
// CollectMeshInputs keeps a snapshot of them that OutsideInputsChanged compares later.
// PixelsPerUnit links sprite pixels to canvas units for the preferred size, borders and tiles.
VQZ_COMPONENT(Image, Graphic) {
    Image::DefineFields(r);
}

// Registers the members themselves, so values written this way skip the setters and their
// clamping. That is why the generators check ranges again, as GenerateFilled does with the amount.
void Image::DefineFields(TypeBuilderFor<Image>& r) {
    r.Field("sprite", &Image::shown);
    r.Field("type", &Image::imageType);
    r.Field("preserveAspect", &Image::keepAspect);
    r.Field("fillCenter", &Image::centre);
    r.Field("fillMethod", &Image::method);
    r.Field("fillAmount", &Image::filled);
    r.Field("fillClockwise", &Image::clockwise);
    r.Field("fillOrigin", &Image::fillStart);
    r.Field("pixelsPerUnitMultiplier", &Image::ppuMultiplier);
}

// The preferred size comes from the sprite, so the layout must hear of the change as well as the
// mesh. Setters such as SetType leave that size alone and ask for a rebuild only.
void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (!AssignIfChanged(shown, std::move(s))) return;
    SetVerticesDirty();
    SizeInputChanged();
}
void Image::SetType(ImageType value) {
    if (AssignIfChanged(imageType, value)) SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    if (AssignIfChanged(keepAspect, on)) SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    if (AssignIfChanged(centre, on)) SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod value) {
    if (AssignIfChanged(method, value)) SetVerticesDirty();
}
void Image::SetFillAmount(float value) {
    // Clamps before comparing, so passing 1.5 to a full image causes no rebuild.
    if (AssignIfChanged(filled, Mathf::Clamp01(value))) SetVerticesDirty();
}
void Image::SetFillClockwise(bool on) {
    if (AssignIfChanged(clockwise, on)) SetVerticesDirty();
}
void Image::SetFillOrigin(int value) {
    if (AssignIfChanged(fillStart, value)) SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    if (!AssignIfChanged(ppuMultiplier, value)) return;
    SetVerticesDirty();
    SizeInputChanged();
}

namespace {
Vec4 FullUv() {
    return {0, 0, 1, 1};
}

Vec2 LerpRect(Rect r, float u, float v) {
    return {r.x + r.width * u, r.y + r.height * v};
}
// x and y hold the lower corner of the texture rectangle, z and w the upper one.
Vec2 LerpUv(Vec4 uv, float u, float v) {
    return {uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v};
}

void AddQuad(VertexHelper& vh, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color32 c) {
    // The corners go round the outline, not across it, so that the four points form a proper quad.
    UIVertex q[4] = {
        UIVertex::Make({p0.x, p0.y}, c, {uv0.x, uv0.y}), UIVertex::Make({p0.x, p1.y}, c, {uv0.x, uv1.y}),
        UIVertex::Make({p1.x, p1.y}, c, {uv1.x, uv1.y}), UIVertex::Make({p1.x, p0.y}, c, {uv1.x, uv0.y})};
    vh.AddUIVertexQuad(q);
}

// The point where a ray from c at `degrees` leaves the unit square.
Vec2 SquareExit(Vec2 c, float degrees) {
    // Takes the nearest side the ray is heading for: from (0.5, 0.5) at 45 degrees it reaches (1,
    // 1). The 1e-6 limits matter at right angles, where the cosine comes out as a tiny number
    // instead of 0: from (0, 0) at 90 degrees, a slightly negative dx would otherwise give a
    // distance of 0 and collapse the point onto the centre.
    float a = degrees * Mathf::Deg2Rad, dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0;
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}
}  // namespace

std::shared_ptr<Texture> Image::mainTexture() const {
    if (shown && shown->texture) return shown->texture;
    return Graphic::mainTexture();
}

// Gives sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 yields 2, so
// 64 pixels cover 32 units. Without a sprite or canvas 100 stands in, and a multiplier of zero or
// less counts as 1.
float Image::PixelsPerUnit() const {
    float spritePpu = shown ? shown->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    float multiplier = ppuMultiplier > 0 ? ppuMultiplier : 1.0f;
    return spritePpu / reference * multiplier;
}

Vec2 Image::preferredSize() const {
    if (!shown) return {};
    float ppu = PixelsPerUnit();
    return {shown->rect.width / ppu, shown->rect.height / ppu};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !shown) return;
    Vec2 s = preferredSize();
    // Brings the anchors together first, so that the size delta is the full size and not an
    // addition to a stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s);
    SetVerticesDirty();
}

// Shrinks the rectangle to the sprite's proportions and shares out the spare room by the pivot. A
// square sprite in 200 by 100 is drawn 100 wide, moved right by 50 when the pivot is 0.5. The
// caller must have made sure that there is a RectTransform.
Rect Image::DrawingRect() const {
    Rect r = rectTransform()->rect();
    if (!keepAspect || !shown || shown->rect.width <= 0 || shown->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteRatio = shown->rect.width / shown->rect.height;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * rectTransform()->pivot().y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * rectTransform()->pivot().x, r.y, w, r.height};
}

bool Image::CollectMeshInputs(MeshInputs& in) {
    // A subclass may build its mesh from other values, so the answer holds for exactly this class.
    if (typeid(*this) != typeid(Image)) return false;
    AddRectAndColour(in);
    RectTransform* rt = rectTransform();
    // DrawingRect places the picture by the pivot, so moving the pivot can change the mesh while
    // the rectangle keeps its size.
    if (rt) in.Add(rt->pivot());
    in.Add(imageType);
    in.Add(keepAspect);
    in.Add(centre);
    in.Add(method);
    in.Add(filled);
    in.Add(clockwise);
    in.Add(fillStart);
    // The address alone would miss a sprite edited in place, so the values read from it are added
    // as well.
    in.Add(static_cast<const void*>(shown.get()));
    if (shown) {
        in.Add(shown->rect);
        in.Add(shown->border);
        in.Add(shown->uvRect());
        in.Add(static_cast<const void*>(shown->texture.get()));
        if (shown->texture) {
            in.Add(shown->texture->width());
            in.Add(shown->texture->height());
        }
        // Only slices and tiles are sized by the pixels per unit (which asks for the canvas).
        if (imageType == ImageType::Sliced || imageType == ImageType::Tiled) in.Add(PixelsPerUnit());
    }
    // Taken together with the inputs of this build, as the state OutsideInputsChanged measures
    // against.
    builtSprite = SeenNow();
    return true;
}

bool Image::InputsBehindSetters() const {
    return typeid(*this) == typeid(Image);
}

// Holds what the mesh reads from objects that other code can change. Without a sprite it stays at
// its defaults, and a value the mesh starts reading from the sprite belongs here and in
// CollectMeshInputs.
Image::SpriteSeen Image::SeenNow() const {
    SpriteSeen s;
    if (!shown) return s;
    s.sprite = shown.get();
    s.texture = shown->texture.get();
    if (shown->texture) {
        s.width = shown->texture->width();
        s.height = shown->texture->height();
    }
    s.rect = shown->rect;
    s.border = shown->border;
    s.pixelsPerUnit = shown->pixelsPerUnit;
    // Only slices and tiles are sized by it (which asks for the canvas).
    if (imageType == ImageType::Sliced || imageType == ImageType::Tiled) s.scaledPixelsPerUnit = PixelsPerUnit();
    return s;
}

bool Image::OutsideInputsChanged() const {
    const SpriteSeen now = SeenNow();
    return !SameBits(now, builtSprite);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Comes before the early return, so an image without a RectTransform ends up with an empty
    // mesh and not its previous one.
    vh.Clear();
    if (!rectTransform()) return;
    Vec4 uv = shown ? shown->uvRect() : FullUv();
    switch (imageType) {
        case ImageType::Simple:
            GenerateSimple(vh, DrawingRect(), uv);
            break;
        case ImageType::Sliced:
            // Without borders there is nothing to slice, and one quad covers the full rectangle;
            // preserveAspect has no effect on sliced and tiled images.
            if (hasBorder())
                GenerateSliced(vh, rectTransform()->rect(), uv);
            else
                GenerateSimple(vh, rectTransform()->rect(), uv);
            break;
        case ImageType::Tiled:
            GenerateTiled(vh, rectTransform()->rect(), uv);
            break;
        case ImageType::Filled:
            GenerateFilled(vh, DrawingRect(), uv);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, Rect r, Vec4 uv) const {
    AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.z, uv.w}, VertexColor());
}

// Builds a grid of up to nine quads from four cuts per axis. The sprite and its texture are read
// without a check, so both must exist; OnPopulateMesh calls this after hasBorder().
void Image::GenerateSliced(VertexHelper& vh, Rect r, Vec4 uv) const {
    const Texture& tex = *shown->texture;
    const Vec4 b = shown->border;  // left, bottom, right, top in sprite pixels
    const float ppu = PixelsPerUnit();
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders wider than the rectangle shrink together so the corners meet instead of overlapping.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float tw = float(std::max(tex.width(), 1)), th = float(std::max(tex.height(), 1));
    // Uses the border in pixels, before any shrinking, so squeezed corners still show their whole
    // part of the picture: 16 pixels of a 64-pixel texture are 0.25.
    const float us[4] = {uv.x, uv.x + b.x / tw, uv.z - b.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + b.y / th, uv.w - b.w / th, uv.w};
    Color32 c = VertexColor();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!centre && x == 1 && y == 1) continue;
            // A side without a border, or a middle squeezed out by the borders, has no area and
            // adds no quad.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
}

void Image::GenerateTiled(VertexHelper& vh, Rect r, Vec4 uv) const {
    Vec2 tile = preferredSize();
    // Tiles this small would make the loops below advance hardly at all.
    if (!shown || tile.x <= 0.01f || tile.y <= 0.01f) {
        GenerateSimple(vh, r, uv);
        return;
    }
    // Far too many tiles would flood the mesh; past this count the tiles grow instead.
    const float maxTiles = 4096;
    float count = std::ceil(r.width / tile.x) * std::ceil(r.height / tile.y);
    if (count > maxTiles) {
        // The square root spreads the growth over both axes: 128 by 128 tiles are 4 times the
        // limit, so tiles double in size and 64 by 64 remain.
        float k = std::sqrt(count / maxTiles);
        tile = tile * k;
    }
    Color32 c = VertexColor();
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tile.y) {
        float y1 = std::min(y + tile.y, r.yMax());
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tile.x) {
            float x1 = std::min(x + tile.x, r.xMax());
            // A tile cut off by the right or top edge shows the matching part of the picture
            // instead of squeezing it: 16 units left of a 32-unit tile use half the texture width.
            Vec2 uv1 = LerpUv(uv, (x1 - x) / tile.x, (y1 - y) / tile.y);
            AddQuad(vh, {x, y}, {x1, y1}, {uv.x, uv.y}, uv1, c);
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh, Rect r, Vec4 uv) const {
    const float amount = Mathf::Clamp01(filled);
    if (amount <= 0) return;
    Color32 c = VertexColor();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (method == FillMethod::Horizontal) {
            // Origin 1 fills from the right, other values from the left: an amount of 0.25 covers
            // 0.75 to 1 or 0 to 0.25.
            if (fillStart == 1)
                u0 = 1 - amount;
            else
                u1 = amount;
        } else {
            if (fillStart == 1)
                v0 = 1 - amount;
            else
                v1 = amount;
        }
        // Position and texture use the same fractions, so the fill uncovers the picture without
        // stretching it.
        AddQuad(vh, LerpRect(r, u0, v0), LerpRect(r, u1, v1), LerpUv(uv, u0, v0), LerpUv(uv, u1, v1), c);
        return;
    }
    if (amount >= 1) {
        GenerateSimple(vh, r, uv);
        return;
    }
    // A fan around the centre of the sweep, through every square corner the sweep passes.
    Vec2 centre{0.5f, 0.5f};
    float start = 0, sweep = 0;
    // Angles are in degrees, counterclockwise from the right, and measured in the unit square;
    // LerpRect stretches the result to the real rectangle.
    const float dir = clockwise ? -1.0f : 1.0f;
    // The second modulo brings negative origins into range: -1 becomes 3.
    const int origin = ((fillStart % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float diagonal[4] = {45, -45, -135, 135};
        centre = corners[origin];
        // Starts at one side of the corner: origin 0 clockwise begins at 45 + 45 = 90, straight
        // up, and turns towards 0.
        start = diagonal[origin] - dir * 45;
        sweep = 90 * amount;
    } else if (method == FillMethod::Radial180) {
        const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float inward[4] = {90, 0, -90, 180};
        centre = edges[origin];
        // Starts along the edge: origin 0 clockwise runs from 180 over the top to 0, so half an
        // amount ends straight up.
        start = inward[origin] - dir * 90;
        sweep = 180 * amount;
    } else {
        const float outward[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = outward[origin];
        sweep = 360 * amount;
    }
    std::vector<float> steps{0};
    const Vec2 squareCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vec2 corner : squareCorners) {
        Vec2 d = corner - centre;
        // For Radial90 the centre is itself a corner, which has no direction from there.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The angle from the start to the corner, in the direction of the sweep. With Radial360,
        // origin 0, clockwise and amount 0.5, the start is -90 and the sweep 180; the left corners
        // lie at 45 and 135 and are kept, the right ones at 225 and 315 are not.
        float phi = std::fmod((angle - start) * dir, 360.0f);
        if (phi < 0) phi += 360.0f;
        // Corners at either end of the sweep are left out, as those points are in the list
        // already. Dropping one in between would cut it off with a straight edge.
        if (phi > 1e-3f && phi < sweep - 1e-3f) steps.push_back(phi);
    }
    steps.push_back(sweep);
    // Corners were found in a fixed order, but the fan must follow the sweep.
    std::sort(steps.begin(), steps.end());
    int centreIndex = vh.currentVertCount();
    vh.AddVert(UIVertex::Make(LerpRect(r, centre.x, centre.y), c, LerpUv(uv, centre.x, centre.y)));
    for (size_t i = 0; i < steps.size(); ++i) {
        Vec2 p = SquareExit(centre, start + dir * steps[i]);
        vh.AddVert(UIVertex::Make(LerpRect(r, p.x, p.y), c, LerpUv(uv, p.x, p.y)));
        // Outline point i sits at centreIndex + 1 + i, so this joins the centre, the previous
        // point and the one just added; steps 0, 45, 135 and 180 make three triangles.
        if (i > 0) vh.AddTriangle(centreIndex, centreIndex + int(i), centreIndex + int(i) + 1);
    }
}

}  // namespace engine
