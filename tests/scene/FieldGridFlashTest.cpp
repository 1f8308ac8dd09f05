// FieldGridFlash: the grid shows along its gradient for the flash's time and hides again; a flash of no
// time lasts a single frame.
#include "scene/FieldGridFlash.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace {

class FieldGridFlashTest : public testing_support::WorldFixture {};

TEST_F(FieldGridFlashTest, ShowsAlongItsGradientThenHides) {
    engine::SceneObject* grid = engine::SceneObject::Create("Grid");
    grid->SetActive(false);
    auto* renderer = grid->AddComponent<engine::MeshRenderer>();
    auto* flash = grid->AddComponent<game::FieldGridFlash>();
    flash->flashIntensity.colorKeys = {{{1, 1, 1, 0}, 0}, {{1, 1, 1, 1}, 0.5f}, {{1, 1, 1, 0}, 1}};
    grid->SetActive(true);
    EXPECT_FALSE(renderer->enabled());
    Step();
    flash->Activate(1.0f);
    Step(31);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(renderer->material()->GetColor("_TintColor").a, 1.0f, 0.05f) << "the middle of the gradient";
    Step(34);
    EXPECT_FALSE(renderer->enabled());

    flash->Activate(0.0f);
    EXPECT_TRUE(renderer->enabled());
    Step();
    EXPECT_FALSE(renderer->enabled()) << "a single frame";
}

}  // namespace
