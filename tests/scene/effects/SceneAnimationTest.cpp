// Scene animation: the flipbook's cells at ten a second, the rope's curve through its points, the bob's
// height and the flicker's colour.
#include "scene/effects/SceneAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Samples time-driven visuals at chosen moments and compares them with values worked out by hand.
// The flipbook is read from the material's texture offset and scale, the rope from the line's
// points, and the bob and flicker from one shared object whose two components run side by side.
class SceneAnimationTest : public testing_support::WorldFixture {};

TEST_F(SceneAnimationTest, ATwoByTwoSheetCyclesItsCellsAtTenFramesASecond) {
    engine::SceneObject* o = engine::SceneObject::Create("Sign");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    // No size is set, so the test relies on the component's own two by two default; a cell then
    // covers half the texture each way.
    o->AddComponent<AnimatedSpriteSheet>();
    Step();
    EXPECT_EQ(renderer->material()->GetTextureScale("_MainTex"), (engine::Vec2{0.5f, 0.5f}));
    // The first step already moves on to the second cell, so the list begins at (0.5, 0) and
    // reaches (0, 0) fourth.
    const engine::Vec2 expected[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
    for (const engine::Vec2& cell : expected) {
        EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), cell);
        // A tenth of a second is 6.4 steps: after six the cell still holds, and the seventh
        // changes it. The wait starts anew at each change, so the rhythm stays at seven steps.
        Step(6);
        EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), cell)
            << "held for its tenth of a second";
        Step(1);
    }
}

TEST_F(SceneAnimationTest, TheRopeRunsThroughItsPointsFromEndToEnd) {
    engine::SceneObject* rope = engine::SceneObject::Create("Rope");
    rope->SetActive(false);
    std::vector<engine::Ref<engine::SceneObject>> points;
    for (engine::Vec3 p : {engine::Vec3{0, 2, 0}, engine::Vec3{1, 1, 0}, engine::Vec3{2, 2, 0}}) {
        engine::SceneObject* knot = engine::SceneObject::Create("Knot");
        knot->transform().SetPosition(p);
        points.emplace_back(knot);
    }
    auto* line = rope->AddComponent<engine::LineRenderer>();
    auto* r = rope->AddComponent<RopeRenderer>();
    r->ropeTransforms = points;
    // Four segments need five points, at 0, 1/4, 1/2, 3/4 and 1 along the curve. Index 2 is
    // therefore the middle knot, and index 1 lies on the way down to it.
    r->numberOfSegements = 4;
    rope->SetActive(true);
    Step();
    ASSERT_EQ(line->positionCount(), 5);
    EXPECT_EQ(line->GetPosition(0), (engine::Vec3{0, 2, 0}));
    EXPECT_EQ(line->GetPosition(2), (engine::Vec3{1, 1, 0})) << "through the middle knot";
    EXPECT_EQ(line->GetPosition(4), (engine::Vec3{2, 2, 0}));
    EXPECT_LT(line->GetPosition(1).y, 2.0f);
}

TEST_F(SceneAnimationTest, TheBobFollowsItsCurveAndTheFlickerItsGradient) {
    engine::SceneObject* prop = engine::SceneObject::Create("Buoy");
    prop->SetActive(false);
    // The bob adds its curve to this starting height: 1 + 0.5 = 1.5 at one second.
    prop->transform().SetPosition({0, 1, 0});
    auto* bob = prop->AddComponent<BobUpAndDown>();
    bob->bobAnimation.keys = {{0, 0}, {1, 0.5f}, {2, 0}};
    auto* light = prop->AddComponent<engine::Light>();
    light->color = {0.5f, 0.5f, 0.5f, 1};
    auto* flicker = prop->AddComponent<FlickerLight>();
    flicker->behaviour = FlickerLight::Behaviour::Multiply;
    // One second is half of this, where the gradient is 0.5 grey, and 0.5 * 0.5 = 0.25. The factor
    // applies to the light's original colour; multiplying the current one at each step would soon
    // turn it black.
    flicker->lightFlickerTime = 2.0f;
    flicker->lightFlicker.colorKeys = {{{0, 0, 0, 1}, 0}, {{1, 1, 1, 1}, 1}};
    prop->SetActive(true);
    Step(64);
    EXPECT_NEAR(prop->transform().position().y, 1.5f, 0.02f) << "the curve's top after a second";
    EXPECT_NEAR(light->color.r, 0.25f, 0.02f) << "the light's own colour times the gradient half way";
}

}  // namespace
