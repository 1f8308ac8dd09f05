// Camera mappings between world, viewport and screen, rays, and the main camera.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/WorldFixture.h"

using namespace engine;

class CameraTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        WorldFixture::TearDown();
        Screen::ResetToDefaults();
    }
    Camera* MakeCamera(const char* name, Vec3 pos) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetLocalPosition(pos);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    Screen::SetResolution(1280, 720, false);
    struct Case {
        bool ortho;
        Rect rect;
        Vec3 euler;
    };
    for (const Case& c : {Case{false, {0, 0, 1, 1}, {0, 0, 0}}, Case{true, {0, 0, 1, 1}, {30, 40, 0}},
                          Case{false, {0.25f, 0.5f, 0.5f, 0.5f}, {10, -20, 5}}}) {
        Camera* cam = MakeCamera("Cam", {1, 2, -10});
        cam->orthographic = c.ortho;
        cam->rect = c.rect;
        cam->transform().SetLocalRotation(Quat::Euler(c.euler));
        Vec3 world =
            cam->transform().position() + cam->transform().forward() * 8 + cam->transform().right() * 1.5f;
        Vec3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 8, 1e-3);
        Vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vec3::Distance(back, world), 0, 1e-3) << "ortho " << c.ortho;
        // The ray through the point passes through it.
        Ray r = cam->ScreenPointToRay(screen);
        Vec3 toPoint = world - r.origin;
        EXPECT_NEAR(Vec3::Cross(toPoint.normalized(), r.direction).magnitude(), 0, 1e-3);
        Destroy(cam->gameObject());
    }
}

// The view and projection matrices are kept between calls: each answer must still be the one its pose and
// lens give, bit for bit, however many cameras are asked in turn and whatever changed in between (a move,
// a turn, a signed zero, the field of view, the screen's shape, a projection set by hand).
TEST_F(CameraTest, ViewAndProjectionFollowEveryChangeOfPoseAndLens) {
    Screen::SetResolution(1280, 720, false);
    std::vector<Camera*> cams;
    for (int i = 0; i < 6; ++i) cams.push_back(MakeCamera("Cam", {float(i), 2, -10}));
    auto fresh = [](Camera* c) {
        return Matrix4x4::TRS(c->transform().position(), c->transform().rotation(), {1, 1, 1}).inverse();
    };
    auto same = [](const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a.m, &b.m, sizeof(a.m)) == 0; };
    const std::function<void(Camera*)> changes[] = {
        [](Camera*) {},
        [](Camera* c) { c->transform().SetLocalPosition(c->transform().localPosition() + Vec3{0.5f, 0, 0}); },
        [](Camera* c) { c->transform().SetLocalRotation(Quat::Euler(10, 20, 30)); },
        [](Camera* c) { c->transform().SetLocalPosition({0.0f, 2, -10}); },
        [](Camera* c) { c->transform().SetLocalPosition({-0.0f, 2, -10}); },
        [](Camera* c) { c->fieldOfView = 35; },
        [](Camera*) { Screen::SetResolution(800, 800, false); },
        [](Camera* c) { c->farClipPlane = 40; },
    };
    for (size_t k = 0; k < std::size(changes); ++k) {
        SCOPED_TRACE("change " + std::to_string(k));
        for (Camera* c : cams) {
            changes[k](c);
            const float n = std::max(c->nearClipPlane, 1e-4f), f = std::max(c->farClipPlane, n + 1e-3f);
            const Matrix4x4 lens{glm::perspectiveLH_NO(glm::radians(c->fieldOfView), c->aspect(), n, f)};
            EXPECT_TRUE(same(c->worldToCameraMatrix(), fresh(c)));
            EXPECT_TRUE(same(c->projectionMatrix(), lens));
        }
    }
    cams[0]->SetProjectionMatrix(Matrix4x4{glm::mat4(2.0f)});
    EXPECT_TRUE(same(cams[0]->projectionMatrix(), Matrix4x4{glm::mat4(2.0f)}));
}

TEST_F(CameraTest, CentreOfViewportIsStraightAhead) {
    Screen::SetResolution(800, 600, false);
    Camera* cam = MakeCamera("Cam", {0, 0, -10});
    cam->rect = {0.5f, 0, 0.5f, 1};
    Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 600, 1e-3);  // middle of the right half
    EXPECT_NEAR(s.y, 300, 1e-3);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
    // Up and right on screen are +y and +x in the world for an unrotated camera.
    EXPECT_GT(cam->WorldToScreenPoint({1, 1, 0}).x, s.x);
    EXPECT_GT(cam->WorldToScreenPoint({1, 1, 0}).y, s.y);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndOrderFollowsDepth) {
    Camera* a = MakeCamera("A", {});
    Camera* b = MakeCamera("B", {});
    a->depth = 5;
    b->depth = -1;
    EXPECT_EQ(Camera::main(), nullptr);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
