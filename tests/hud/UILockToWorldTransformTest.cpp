// UILockToWorldTransform: a widget follows its target's view point only: a move in depth alone does not
// move it, a sideways move does; fixed in place or with its target destroyed it stays where it was.
#include "hud/UILockToWorldTransform.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace {

class UILockToWorldTransformTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        target = engine::SceneObject::Create("Target");
        target->transform().SetPosition({0, 0, 5});
        widget = engine::SceneObject::Create("Widget")->AddComponent<game::UILockToWorldTransform>();
        widget->Init(target, {0, 1, 0});
        Step();
    }
    engine::SceneObject* target = nullptr;
    game::UILockToWorldTransform* widget = nullptr;
};

TEST_F(UILockToWorldTransformTest, OnlyAChangeOfTheViewPointMovesTheWidget) {
    EXPECT_EQ(widget->moves(), 1);
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{0, 1, 5}));
    target->transform().SetPosition({0, 0, 9});
    Step();
    EXPECT_EQ(widget->moves(), 1) << "straight away from the camera: the same view point";
    target->transform().SetPosition({2, 0, 9});
    Step();
    EXPECT_EQ(widget->moves(), 2);
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{2, 1, 9}));

    widget->FixInPlace();
    target->transform().SetPosition({-2, 0, 9});
    Step();
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{2, 1, 9})) << "fixed in place";
    widget->Init(target);
    Step();
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{-2, 0, 9}))
        << "Init follows again, its own offset";

    engine::Destroy(target);
    Step(2);
    EXPECT_EQ(widget->followed(), nullptr);
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{-2, 0, 9}))
        << "a destroyed target stops the widget";
}

}  // namespace
