// Merged meshes of still opaque items: who joins, what the merged mesh holds, and when it is built again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatches.h"
#include "support/WorldFixture.h"

using namespace engine;

class StaticBatchesTest : public testing_support::WorldFixture {
protected:
    std::shared_ptr<Mesh> cube = Mesh::Primitive(PrimitiveType::Cube);
    std::shared_ptr<Material> slab = std::make_shared<Material>(ShaderKind::Lit);
    std::shared_ptr<Material> glass = std::make_shared<Material>(ShaderKind::Transparent);
    int64_t frame = 0;

    DrawItem Item(const Material& material, Vec3 at, const Mesh* mesh = nullptr) {
        SceneObject* o = SceneObject::Create("Piece");
        DrawItem it;
        it.mesh = mesh ? mesh : cube.get();
        it.material = &material;
        it.queue = material.queue();
        it.renderer = o->AddComponent<MeshRenderer>();
        it.model = Matrix4x4::TRS(at, Quat::Euler(0, 30, 0), {0.9f, 0.1f, 0.9f});
        return it;
    }
    // One frame's fold of a copy of `items`.
    std::vector<DrawItem> Fold(StaticBatches& b, const std::vector<DrawItem>& items) {
        std::vector<DrawItem> out = items;
        b.Fold(out, ++frame);
        return out;
    }
};

TEST_F(StaticBatchesTest, StillItemsOfOneMaterialBecomeOneWorldSpaceMeshBuiltOnce) {
    // Front to back: the slabs with a gem of another material standing on the second, then the glass.
    std::shared_ptr<Material> gem = std::make_shared<Material>(ShaderKind::Lit);
    std::vector<DrawItem> items = {Item(*slab, {0, 0, 0}), Item(*gem, {1, 0.5f, 0}), Item(*slab, {1, 0, 0}),
                                   Item(*slab, {3, 0, 0}), Item(*glass, {2, 0, 0})};
    for (size_t i = 0; i < items.size(); ++i) items[i].distance = float(i + 1);
    StaticBatches batches;
    for (int f = 0; f < StaticBatches::kStillFrames; ++f)
        EXPECT_EQ(Fold(batches, items).size(), items.size()) << "nothing joins before it has stood still";
    std::vector<DrawItem> out = Fold(batches, items);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(batches.lastStats().rebuilt, 1);
    // The merged slabs take the farthest slab's place: the gem before them claims its pixels first.
    EXPECT_EQ(out[0].material, gem.get());
    EXPECT_EQ(out[2].material, glass.get()) << "blended items are drawn as they are, in their place";
    const DrawItem& merged = out[1];
    EXPECT_EQ(merged.material, slab.get());
    EXPECT_EQ(merged.distance, 4);
    EXPECT_EQ(merged.model.m, Matrix4x4{}.m);
    // The members' vertices and normals as the shader would have placed them, in the members' order.
    const Mesh& m = *merged.mesh;
    ASSERT_EQ(m.vertexCount(), 3 * cube->vertexCount());
    ASSERT_EQ(m.GetTriangles(0).size(), 3 * cube->GetTriangles(0).size());
    const DrawItem& third = items[3];  // the third slab
    const int base = 2 * cube->vertexCount();
    const glm::mat3 nm = glm::mat3(glm::transpose(glm::inverse(third.model.m)));
    for (int i = 0; i < cube->vertexCount(); ++i) {
        const Vec3 p = third.model.MultiplyPoint(cube->vertices()[size_t(i)]);
        EXPECT_EQ(m.vertices()[size_t(base + i)], p);
        const Vec3 n = cube->normals()[size_t(i)];
        const glm::vec3 w = nm * glm::vec3(n.x, n.y, n.z);
        EXPECT_EQ(m.normals()[size_t(base + i)], (Vec3{w.x, w.y, w.z}));
    }
    EXPECT_EQ(m.GetTriangles(0)[2 * cube->GetTriangles(0).size()], base + cube->GetTriangles(0)[0]);
    // Nothing changed: the same merged mesh, not built again.
    const uint64_t version = m.version();
    for (int f = 0; f < 3; ++f) {
        out = Fold(batches, items);
        EXPECT_EQ(batches.lastStats().rebuilt, 0);
        EXPECT_EQ(out[1].mesh, &m);
    }
    EXPECT_EQ(m.version(), version);
}

TEST_F(StaticBatchesTest, WhatMovesOrChangesLeavesAndRejoinsOnceStill) {
    auto own = std::make_shared<Mesh>(*cube);
    std::vector<DrawItem> items = {Item(*slab, {0, 0, 0}), Item(*slab, {1, 0, 0}),
                                   Item(*slab, {2, 0, 0}, own.get())};
    StaticBatches batches;
    for (int f = 0; f <= StaticBatches::kStillFrames; ++f) Fold(batches, items);
    ASSERT_EQ(Fold(batches, items).size(), 1u);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"moved",
         [&] {
             items[1].model = Matrix4x4::TRS({1, 0.5f, 0}, Quat{}, Vec3::one());
         }},
        {"its mesh changed in place",
         [&] { own->SetColors(std::vector<Color>(size_t(own->vertexCount()), Color::red())); }},
        {"gone", [&] { items.pop_back(); }},
    };
    for (const Case& c : cases) {
        c.change();
        const size_t count = items.size();
        std::vector<DrawItem> out = Fold(batches, items);
        // A changed item is drawn alone until it has stood still again; the rest is merged anew.
        if (c.what != std::string("gone")) {
            EXPECT_EQ(out.size(), 2u) << c.what;
            EXPECT_EQ(batches.lastStats().rebuilt, 1) << c.what;
        } else {
            EXPECT_EQ(out.size(), 1u) << c.what;
            EXPECT_EQ(batches.lastStats().rebuilt, 1) << c.what;
            EXPECT_EQ(out[0].mesh->vertexCount(), int(count) * cube->vertexCount()) << c.what;
        }
        for (int f = 0; f < StaticBatches::kStillFrames; ++f) out = Fold(batches, items);
        EXPECT_EQ(out.size(), 1u) << c.what << ": still again, it joins";
        EXPECT_EQ(out[0].mesh->vertexCount(), int(count) * cube->vertexCount()) << c.what;
    }
}

TEST_F(StaticBatchesTest, ItemsOfOnePartOnlyAreMergedAndTheirPartStaysInStep) {
    // Slabs of one material in two parts (the lights that reach them), and a gem between them.
    std::shared_ptr<Material> gem = std::make_shared<Material>(ShaderKind::Lit);
    std::vector<DrawItem> items = {Item(*slab, {0, 0, 0}), Item(*slab, {1, 0, 0}), Item(*gem, {1, 0.5f, 0}),
                                   Item(*slab, {2, 0, 0}), Item(*slab, {3, 0, 0}), Item(*slab, {4, 0, 0})};
    const std::vector<uint32_t> parts = {1, 2, 7, 1, 2, 2};
    StaticBatches batches;
    std::vector<DrawItem> out;
    std::vector<uint32_t> outParts;
    for (int f = 0; f <= StaticBatches::kStillFrames; ++f) {
        out = items;
        outParts = parts;
        batches.Fold(out, ++frame, 0, &outParts);
    }
    // Each part's slabs are one item where its farthest slab stood: part 1's at the fourth, part 2's at
    // the sixth; the gem stays between them.
    ASSERT_EQ(out.size(), 3u);
    ASSERT_EQ(outParts, (std::vector<uint32_t>{7, 1, 2}));
    EXPECT_EQ(out[0].material, gem.get());
    EXPECT_EQ(out[1].mesh->vertexCount(), 2 * cube->vertexCount());
    EXPECT_EQ(out[2].mesh->vertexCount(), 3 * cube->vertexCount());
    EXPECT_EQ(out[1].mesh->vertices()[0], items[0].model.MultiplyPoint(cube->vertices()[0]));
    EXPECT_EQ(out[2].mesh->vertices()[0], items[1].model.MultiplyPoint(cube->vertices()[0]));
    // Parts that are not one per item are not used: the slabs merge as without them.
    out = items;
    std::vector<uint32_t> shortParts = {1};
    batches.Fold(out, ++frame, 0, &shortParts);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(StaticBatchesTest, AMeshMadeWhereAFreedOneWasIsNeverTakenForIt) {
    // Two meshes never share a version, so a merged mesh built from a freed one is not reused for another
    // that the allocator put at the same address.
    auto a = std::make_shared<Mesh>();
    a->SetVertices({{0, 0, 0}});
    auto b = std::make_shared<Mesh>();
    b->SetVertices({{1, 1, 1}});
    EXPECT_NE(a->version(), b->version());
}
