// What the overlay leaves out before drawing: the final picture must be the same, with fewer pixels blended.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/render/OverlayBatches.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct Rectangle {
    float x0, y0, x1, y1;
    Color32 colour;
};

void AddRectangle(OverlayBatch& b, const Rectangle& r) {
    const uint32_t base = uint32_t(b.vertices.size());
    for (Vec2 p : {Vec2{r.x0, r.y0}, Vec2{r.x0, r.y1}, Vec2{r.x1, r.y1}, Vec2{r.x1, r.y0}})
        b.vertices.push_back({p, {}, r.colour});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) b.indices.push_back(base + i);
}

OverlayBatch Batch(std::vector<Rectangle> rects, std::shared_ptr<Texture> texture = nullptr) {
    OverlayBatch b;
    b.texture = std::move(texture);
    for (const Rectangle& r : rects) AddRectangle(b, r);
    return b;
}

// The picture the batches leave on a small screen, painted by pixel centres with the overlay's blending (a
// batch's triangles are its rectangles, two by two), and how many pixels were painted.
struct Picture {
    std::array<std::array<float, 3>, 40 * 40> pixels{};
    int painted = 0;
};
Picture Paint(const std::vector<OverlayBatch>& batches) {
    Picture out;
    for (const OverlayBatch& b : batches)
        for (size_t t = 0; t + 5 < b.indices.size(); t += 6) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (size_t k = 0; k < 6; ++k) {
                const Vec2 p = b.vertices[b.indices[t + k]].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            const Color32 c = b.vertices[b.indices[t]].color;
            const float a = float(c.a) / 255;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                    if (cx < x0 || cx >= x1 || cy < y0 || cy >= y1) continue;
                    if (b.clip && (cx < b.clipRect.x || cx >= b.clipRect.x + b.clipRect.width)) continue;
                    ++out.painted;
                    auto& px = out.pixels[size_t(y * 40 + x)];
                    const float src[3] = {float(c.r), float(c.g), float(c.b)};
                    for (int i = 0; i < 3; ++i) px[size_t(i)] = b.additive ? px[size_t(i)] + src[i] * a
                                                                        : src[i] * a + px[size_t(i)] * (1 - a);
                }
        }
    return out;
}

const Color32 kFrame{250, 204, 76, 230}, kFill{89, 133, 199, 255}, kSeeThrough{18, 20, 31, 217};

// A framed panel as the interface draws it: four copies of the panel offset by three pixels, the panel on top.
std::vector<Rectangle> FramedPanel(Color32 fill) {
    return {{13, 13, 33, 33, kFrame}, {13, 7, 33, 27, kFrame}, {7, 13, 27, 33, kFrame}, {7, 7, 27, 27, kFrame},
            {10, 10, 30, 30, fill}};
}

// The frame copies and the opaque panel, to put into batches of their own.
std::pair<std::vector<Rectangle>, Rectangle> FramesAndPanel() {
    std::vector<Rectangle> frames = FramedPanel(kFill);
    const Rectangle panel = frames.back();
    frames.pop_back();
    return {frames, panel};
}

}  // namespace

TEST(OverlayBatchesTest, FramesUnderAnOpaquePanelAreCutToWhatShowsAndThePictureStaysTheSame) {
    const auto framed = std::vector<OverlayBatch>{Batch(FramedPanel(kFill))};
    auto cut = framed;
    OverlayBatches::DropHidden(cut);
    const Picture before = Paint(framed), after = Paint(cut);
    EXPECT_EQ(after.pixels, before.pixels);
    // Each copy keeps only its rim beyond the panel: the 17 × 17 pixels under it are not blended.
    EXPECT_EQ(before.painted, 5 * 400);
    EXPECT_EQ(after.painted, 400 + 4 * (400 - 17 * 17));

    // The panel in a batch of its own (text between them) covers as well.
    const auto [frames, fill] = FramesAndPanel();
    auto split = std::vector<OverlayBatch>{Batch(frames), Batch({{1, 1, 3, 3, kFrame}}), Batch({fill})};
    const Picture splitBefore = Paint(split);
    OverlayBatches::DropHidden(split);
    EXPECT_EQ(Paint(split).pixels, splitBefore.pixels);
    EXPECT_EQ(Paint(split).painted, after.painted + 4);
}

TEST(OverlayBatchesTest, NothingIsCutWhereThePanelDoesNotPaintOverEveryPixel) {
    struct Case {
        const char* what;
        std::function<std::vector<OverlayBatch>()> batches;
    };
    const auto sprite = std::make_shared<Texture>(2, 2);  // not the white texture: its pixels vary
    const Case cases[] = {
        {"a see-through panel", [] { return std::vector<OverlayBatch>{Batch(FramedPanel(kSeeThrough))}; }},
        {"a clipped panel",
         [] {
             const auto [frames, fill] = FramesAndPanel();
             OverlayBatch panel = Batch({fill});
             panel.clip = true;
             panel.clipRect = {0, 0, 20, 40};
             return std::vector<OverlayBatch>{Batch(frames), panel};
         }},
        {"an additive panel",
         [] {
             const auto [frames, fill] = FramesAndPanel();
             OverlayBatch panel = Batch({fill});
             panel.additive = true;
             return std::vector<OverlayBatch>{Batch(frames), panel};
         }},
        {"a textured frame",
         [&] {
             const auto [frames, fill] = FramesAndPanel();
             return std::vector<OverlayBatch>{Batch(frames, sprite), Batch({fill})};
         }},
        {"a panel drawn before its frame",
         [] {
             const auto [frames, fill] = FramesAndPanel();
             return std::vector<OverlayBatch>{Batch({fill}), Batch(frames)};
         }},
    };
    for (const Case& c : cases) {
        const auto original = c.batches();
        auto out = original;
        OverlayBatches::DropHidden(out);
        ASSERT_EQ(out.size(), original.size()) << c.what;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].indices, original[i].indices) << c.what;
            EXPECT_EQ(out[i].vertices.size(), original[i].vertices.size()) << c.what;
        }
    }
}

TEST(OverlayBatchesTest, TrianglesOfAlphaZeroAreLeftOutAndTheRestKeepTheirOrder) {
    OverlayBatch b = Batch({{0, 0, 10, 10, {255, 0, 0, 0}}, {5, 5, 15, 15, kFrame}});
    b.additive = true;  // adding at alpha 0 adds nothing either
    std::vector<OverlayBatch> batches{b};
    OverlayBatches::DropHidden(batches);
    ASSERT_EQ(batches[0].indices.size(), 6u);
    for (uint32_t i : batches[0].indices) EXPECT_EQ(batches[0].vertices[i].color.a, kFrame.a);
    EXPECT_EQ(Paint(batches).pixels, Paint({b}).pixels);
}
