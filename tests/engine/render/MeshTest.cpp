// Meshes: primitive winding and normals, run-time meshes with sub-meshes, data meshes and bad input.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/WorldFixture.h"

using namespace engine;

// Checks mesh geometry by arithmetic on vertex and index lists, with nothing drawn. Built-in
// shapes are tested for winding and size, and a hand-built mesh for how its sub-mesh lists join
// and reset. Faulty index lists and unknown names must leave something usable and a log entry.
// Primitive and Named hand out shared meshes, so the last test checks that editing through a
// filter leaves the shared one alone.
class MeshTest : public testing_support::WorldFixture {};

// Every triangle must face the way its vertex normals point, clockwise seen from the front; a wrong
// winding shows as missing faces once back faces are culled.
TEST_F(MeshTest, PrimitivesFaceOutwards) {
    for (auto type : {PrimitiveType::Cube, PrimitiveType::Quad, PrimitiveType::Plane, PrimitiveType::Sphere,
                      PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        auto m = Mesh::CreatePrimitive(type);
        ASSERT_GT(m->vertexCount(), 0) << m->name;
        ASSERT_EQ(m->normals().size(), m->vertices().size()) << m->name;
        auto t = m->triangles();
        ASSERT_EQ(t.size() % 3, 0u);
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            Vec3 a = m->vertices()[size_t(t[i])], b = m->vertices()[size_t(t[i + 1])],
                 c = m->vertices()[size_t(t[i + 2])];
            // With clockwise corners this cross product points out of the front. For (0,0,0),
            // (0,1,0), (1,0,0) the edges are (0,1,0) and (1,0,0), giving (0,0,-1), towards a
            // viewer on the -z side.
            Vec3 face = Vec3::Cross(b - a, c - a);
            // A triangle without area has a zero cross product, so the test below would count it
            // as wrong.
            if (face.sqrMagnitude() < 1e-12f) continue;  // degenerate pole triangles
            // The sum is left unnormalised because only the sign of the dot product matters.
            Vec3 n =
                m->normals()[size_t(t[i])] + m->normals()[size_t(t[i + 1])] + m->normals()[size_t(t[i + 2])];
            if (Vec3::Dot(face, n) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << m->name;
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube)->bounds().size(), (Vec3{1, 1, 1}));
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Capsule)->bounds().size(), (Vec3{1, 2, 1}));
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Plane)->vertexCount(), 121);
    // The quad faces -z, towards a default camera behind it.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals()[0], (Vec3{0, 0, -1}));
}

TEST_F(MeshTest, RunTimeMeshWithSubMeshes) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    m.SetSubMeshCount(3);
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}, 0));
    // An empty list is valid and adds nothing to the joined list, which runs in sub-mesh order.
    EXPECT_TRUE(m.SetTriangles({}, 1));
    EXPECT_TRUE(m.SetTriangles({2, 1, 3}, 2));
    m.SetUVs(0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    m.SetColors(std::vector<Color>(4, Color::red()));
    m.RecalculateBounds();
    // Normals come from the triangles, so these must be set first; both triangles here face -z.
    m.RecalculateNormals();
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(m.bounds().max(), (Vec3{1, 1, 0}));
    EXPECT_EQ(m.normals()[0], (Vec3{0, 0, -1}));
    // Taken before Clear, which must raise the version so that a holder of the old number can tell
    // the contents changed.
    uint64_t before = m.version();
    m.Clear();
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.vertexCount(), 0);
    // A cleared mesh goes back to one sub-mesh, not to none.
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST_F(MeshTest, BadTrianglesAreRefusedAndKeepTheOldList) {
    LogCapture log;
    Mesh m;
    m.name = "Test";
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    // Three refusals follow: index 5 with only three vertices, two indices that make no whole
    // triangle, and sub-mesh 4 on a mesh that has one. Each logs one error.
    EXPECT_FALSE(m.SetTriangles({0, 1, 5}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 4));
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(MeshTest, UnknownMeshNameIsLoggedOnceAndShowsACube) {
    LogCapture log;
    auto a = Mesh::Named("Meshes/DoesNotExist");
    auto b = Mesh::Named("Meshes/DoesNotExist");
    EXPECT_EQ(a, Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(b, a);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("Meshes/DoesNotExist.json"));
}

TEST_F(MeshTest, FilterCopiesASharedMeshBeforeChangingIt) {
    SceneObject* o = SceneObject::Create("M");
    auto* f = o->AddComponent<MeshFilter>();
    f->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    Mesh* own = f->mesh();
    // Emptying the copy would empty the shared cube too if both were one mesh; the cube must still
    // have its 24 vertices, four for each of six faces.
    own->SetVertices({});
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube)->vertexCount(), 24);
    EXPECT_EQ(f->mesh(), own);  // the same own copy from then on
}
