// CameraFlash: white at once, gone after 0.75 s with its callback; a new flash starts over; a deactivation
// hides it at once without the callback.
#include "scene/CameraFlash.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

namespace {

class CameraFlashTest : public testing_support::WorldFixture {};

TEST_F(CameraFlashTest, FadesFromWhiteInThreeQuartersOfASecond) {
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("CameraFlash"));
    ASSERT_TRUE(made);
    auto* flash = made->GetComponent<game::CameraFlash>();
    ASSERT_TRUE(flash);
    EXPECT_FALSE(flash->isShowing()) << "hidden until a shot is taken";
    int done = 0;
    flash->Activate([&] { ++done; });
    EXPECT_TRUE(flash->isShowing());
    EXPECT_GT(flash->colour().a, 0.95f);
    Step(24);
    EXPECT_NEAR(flash->colour().a, 0.5f, 0.03f) << "half way at 0.375 s";
    flash->Activate([&] { done += 10; });
    EXPECT_GT(flash->colour().a, 0.95f) << "a new flash starts over";
    Step(49);
    EXPECT_FALSE(flash->isShowing());
    EXPECT_EQ(done, 10) << "only the running flash's callback";

    flash->Activate([&] { ++done; });
    flash->Deactivate();
    EXPECT_FALSE(flash->isShowing());
    Step(60);
    EXPECT_EQ(done, 10);
}

}  // namespace
