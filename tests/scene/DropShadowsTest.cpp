// Tests of the drop shadows: none on the desktop render path, a shadow copy with the shadow material in
// every slot on the mobile path, meshes tagged "Ignore" or without a renderer skipped below a
// DropShadowChildren, and a new mesh reaching every copy.
#include "scene/DropShadows.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Sets up small mesh objects, activates them and looks for the shadow child each should or should
// not have received. The copy is made when the object becomes active, so the platform flags and
// the shadow material have to be set before that, and the tests therefore add their components to
// inactive objects.
class DropShadowsTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // The flags are static and outlast the world, so a mobile setting would otherwise leak
        // into the next test.
        engine::PlatformFlags::Set(false, false);
        WorldFixture::TearDown();
    }
    // An inactive mesh object with two material slots.
    static SceneObject* MeshObject(const char* name, SceneObject* parent = nullptr, bool renderer = true) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>();
        // Without a renderer the object has a mesh but nothing that draws it. Two slots are used
        // so that a copy filling only the first would be noticed.
        if (renderer)
            o->AddComponent<engine::MeshRenderer>()->materials = {std::make_shared<engine::Material>(),
                                                                  std::make_shared<engine::Material>()};
        return o;
    }
    // Gives null when there is no shadow, which the tests read as the answer.
    static SceneObject* ShadowOf(SceneObject* o) { return o->FindChild(DropShadow::kShadowName); }
    std::shared_ptr<engine::Material> shadow = std::make_shared<engine::Material>();
};

TEST_F(DropShadowsTest, ADropShadowIsMadeOnlyOnTheMobileRenderPath) {
    for (bool mobile : {false, true}) {
        engine::PlatformFlags::Set(mobile, mobile);
        SceneObject* o = MeshObject("Crate");
        o->SetActive(false);
        // The copy hangs below the scaled object and inherits its 3, so its own scale must stay 1;
        // copying the 3 would make the shadow 9 times the size.
        o->transform().SetLocalScale(engine::Vec3{3, 3, 3});
        o->AddComponent<DropShadow>()->shadowMaterial = shadow;
        o->SetActive(true);
        SceneObject* copy = ShadowOf(o);
        EXPECT_EQ(copy != nullptr, mobile);
        if (!copy) continue;
        EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(copy->GetComponent<engine::MeshFilter>()->sharedMesh,
                  o->GetComponent<engine::MeshFilter>()->sharedMesh);
        const auto& slots = copy->GetComponent<engine::MeshRenderer>()->materials;
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_EQ(slots[0], shadow);
        EXPECT_EQ(slots[1], shadow);

        auto newMesh = std::make_shared<engine::Mesh>();
        o->GetComponent<DropShadow>()->UpdateMesh(newMesh);
        EXPECT_EQ(copy->GetComponent<engine::MeshFilter>()->sharedMesh, newMesh);
    }
}

TEST_F(DropShadowsTest, ChildrenShadowsSkipIgnoredMeshesAndMeshesWithoutARenderer) {
    SceneObject* root = SceneObject::Create("Props");
    root->SetActive(false);
    SceneObject* barrel = MeshObject("Barrel", root);
    SceneObject* ignored = MeshObject("Ignored", root);
    ignored->tag = "Ignore";
    SceneObject* bare = MeshObject("Bare", root, false);
    root->AddComponent<DropShadowChildren>()->shadowMaterial = shadow;
    root->SetActive(true);
    ASSERT_TRUE(ShadowOf(barrel));
    // The copy is itself a mesh with a renderer below the root, so a search that also picked up
    // new copies would shadow it again.
    EXPECT_FALSE(ShadowOf(ShadowOf(barrel))) << "no shadow of a shadow";
    EXPECT_FALSE(ShadowOf(ignored));
    EXPECT_FALSE(ShadowOf(bare));
}

}  // namespace
