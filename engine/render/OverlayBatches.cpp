// The registry of overlay draw sources.
#include "engine/render/OverlayBatches.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {
// Keeps a process-wide list of draw sources sorted by order, gathers their batches on request, and
// trims batches down to what will show. Adding, removing, clearing and collecting share the one
// list behind Sources(), which takes no lock. DropHidden does not touch that list: it first
// gathers opaque rectangles, then walks the triangles in drawing order and cuts from each plain
// rectangle whatever a later one paints over.
struct Entry {
    OverlayBatches::SourceId id;
    int order;
    OverlayBatches::Source source;
};
std::vector<Entry>& Sources() {
    static std::vector<Entry> s;
    return s;
}

// A screen-aligned rectangle drawn as a batch's triangles t and t + 1.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// Gives the rectangle that triangles t and t + 1 cover exactly, or nothing. Its index checks also
// serve OneColour, which reads the same six vertices unchecked and so must come after it.
std::optional<Box> BoxOf(const OverlayBatch& b, size_t t) {
    if (t * 3 + 6 > b.indices.size()) return std::nullopt;
    std::array<Vec2, 6> p;
    for (size_t k = 0; k < 6; ++k) {
        const uint32_t i = b.indices[t * 3 + k];
        if (i >= b.vertices.size()) return std::nullopt;
        p[k] = b.vertices[i].position;
    }
    Box box{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Vec2& q : p)
        box = {std::min(box.x0, q.x), std::min(box.y0, q.y), std::max(box.x1, q.x), std::max(box.y1, q.y)};
    // Rejects zero width or height; the negated form makes a NaN in the box fail too.
    if (!(box.x0 < box.x1 && box.y0 < box.y1)) return std::nullopt;
    // Every corner is a corner of the box, and each triangle leaves out one corner, opposite the other's:
    // the two then share a diagonal and cover the box once.
    auto corner = [&](const Vec2& q) {
        if ((q.x != box.x0 && q.x != box.x1) || (q.y != box.y0 && q.y != box.y1)) return -1;
        return int(q.x == box.x1) | int(q.y == box.y1) << 1;
    };
    int missing[2];
    for (int tri = 0; tri < 2; ++tri) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const int c = corner(p[size_t(tri * 3 + k)]);
            if (c < 0 || (seen & 1 << c)) return std::nullopt;
            seen |= 1 << c;
        }
        missing[tri] = 0;
        while (seen & 1 << missing[tri]) ++missing[tri];
    }
    // Bit 0 of a corner is the right side, bit 1 the top, so opposite corners differ in both.
    // Corners 0, 1, 3 and 3, 2, 0 miss 2 and 1, and 2 ^ 1 = 3.
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
    return box;
}

// The colour of triangles t and t + 1 when all six vertices share it.
std::optional<Color32> OneColour(const OverlayBatch& b, size_t t) {
    const Color32 c = b.vertices[b.indices[t * 3]].color;
    for (size_t k = 1; k < 6; ++k) {
        const Color32 o = b.vertices[b.indices[t * 3 + k]].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return std::nullopt;
    }
    return c;
}

// What of `from` lies outside `cut`, as up to four boxes: the bands below and above it, then left and right.
void Subtract(const Box& from, const Box& cut, std::vector<Box>& out) {
    if (!from.Overlaps(cut)) {
        out.push_back(from);
        return;
    }
    // Cutting (4,4)-(6,6) from (0,0)-(10,10) leaves bands at y 0-4 and 6-10 and two side pieces
    // between them: 40 + 40 + 8 + 8 = 100 - 4. The pieces must not overlap, or a translucent
    // colour would blend twice.
    const float y0 = std::max(from.y0, cut.y0), y1 = std::min(from.y1, cut.y1);
    if (from.y0 < y0) out.push_back({from.x0, from.y0, from.x1, y0});
    if (y1 < from.y1) out.push_back({from.x0, y1, from.x1, from.y1});
    if (from.x0 < cut.x0) out.push_back({from.x0, y0, cut.x0, y1});
    if (cut.x1 < from.x1) out.push_back({cut.x1, y0, from.x1, y1});
}
}  // namespace

bool OverlayBatches::SamplesWhite(const Texture* t) {
    if (!t) return true;
    if (t != Texture::White().get()) return false;
    for (const Color32& c : t->pixels())
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    return true;
}

void OverlayBatches::DropHidden(std::vector<OverlayBatch>& batches) {
    // The opaque plain rectangles, by where they are drawn (batch, triangle).
    struct Cover {
        size_t batch, tri;
        Box box;
    };
    std::vector<Cover> covers;
    std::vector<char> plain(batches.size());
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        const OverlayBatch& b = batches[bi];
        plain[bi] = SamplesWhite(b.texture.get());
        // A clipped batch may leave part of its rectangle unpainted and an additive one lets what
        // is beneath show through, so neither hides anything.
        if (!plain[bi] || b.clip || b.additive) continue;
        for (size_t t = 0; t + 1 < b.indices.size() / 3; ++t) {
            auto box = BoxOf(b, t);
            if (!box) continue;
            auto colour = OneColour(b, t);
            if (colour && colour->a == 255) covers.push_back({bi, t, *box});
            // With the loop's own step this passes the whole pair; a failed BoxOf passes one
            // triangle, so a rectangle may start at an odd one.
            ++t;
        }
    }
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        OverlayBatch& b = batches[bi];
        const size_t tris = b.indices.size() / 3;
        std::vector<OverlayVertex> vertices;
        std::vector<uint32_t> indices;
        bool changed = false;
        auto keep = [&](size_t t) {
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t i = b.indices[t * 3 + k];
                if (i >= b.vertices.size()) return;
                indices.push_back(uint32_t(vertices.size()));
                vertices.push_back(b.vertices[i]);
            }
        };
        for (size_t t = 0; t < tris; ++t) {
            // Alpha 0 at every corner blends to what is there, additive or not.
            bool clear = true;
            for (size_t k = 0; k < 3 && clear; ++k) {
                const uint32_t i = b.indices[t * 3 + k];
                clear = i < b.vertices.size() && b.vertices[i].color.a == 0;
            }
            if (clear) {
                changed = true;
                continue;
            }
            // Only plain batches are cut: the pieces all reuse one vertex's uv, which makes no
            // difference on white.
            std::optional<Box> box = plain[bi] && t + 1 < tris ? BoxOf(b, t) : std::nullopt;
            std::optional<Color32> colour = box ? OneColour(b, t) : std::nullopt;
            if (!colour) {
                keep(t);
                continue;
            }
            // One colour everywhere, so any part of it is drawn with the same pixels as the whole.
            std::vector<Box> parts{*box}, next;
            for (const Cover& c : covers) {
                // Only rectangles drawn wholly later count, which leaves out this one and any that
                // shares triangle t + 1. A cover that is trimmed in its turn still counts, because
                // whatever trimmed it paints that area later.
                if (c.batch < bi || (c.batch == bi && c.tri <= t + 1)) continue;
                next.clear();
                for (const Box& part : parts) Subtract(part, c.box, next);
                parts.swap(next);
                if (parts.empty()) break;
            }
            // Still the whole rectangle, so its own triangles stay and changed is not set. With no
            // parts left, the other branch drops both triangles.
            if (parts.size() == 1 && parts[0].Inside(*box) && box->Inside(parts[0])) {
                keep(t);
                keep(t + 1);
            } else {
                changed = true;
                OverlayVertex v = b.vertices[b.indices[t * 3]];
                for (const Box& part : parts) {
                    const uint32_t base = uint32_t(vertices.size());
                    for (Vec2 p : {Vec2{part.x0, part.y0}, Vec2{part.x1, part.y0}, Vec2{part.x1, part.y1},
                                   Vec2{part.x0, part.y1}}) {
                        v.position = p;
                        vertices.push_back(v);
                    }
                    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
                }
            }
            ++t;
        }
        if (changed) {
            b.vertices = std::move(vertices);
            b.indices = std::move(indices);
        }
    }
}

OverlayBatches::SourceId OverlayBatches::AddSource(int order, Source source) {
    // Runs on after removals and ClearSources, so an old id never matches a newer source.
    static SourceId next = 1;
    auto& s = Sources();
    Entry e{next++, order, std::move(source)};
    // upper_bound puts a new entry behind those of equal order: 5 added to 0, 5, 9 goes third,
    // before the 9.
    auto it = std::upper_bound(s.begin(), s.end(), order, [](int o, const Entry& x) { return o < x.order; });
    s.insert(it, std::move(e));
    return s.empty() ? 0 : next - 1;
}

void OverlayBatches::RemoveSource(SourceId id) {
    auto& s = Sources();
    s.erase(std::remove_if(s.begin(), s.end(), [id](const Entry& e) { return e.id == id; }), s.end());
}

void OverlayBatches::ClearSources() {
    Sources().clear();
}

std::vector<OverlayBatch> OverlayBatches::Collect(int w, int h) {
    std::vector<OverlayBatch> out;
    // A source may add or remove sources while it runs; work on a copy.
    auto snapshot = Sources();
    // A source removed during this loop is still called, and one added waits for the next Collect.
    // Calling an empty function would throw, hence the test.
    for (auto& e : snapshot)
        if (e.source) e.source(out, w, h);
    return out;
}

}  // namespace engine
