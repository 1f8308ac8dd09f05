// UILockToWorldTransform: a widget follows its target's view point only: a move in depth alone does not
// move it, a sideways move does; fixed in place or with its target destroyed it stays where it was; every
// change of what the view point depends on (the camera's pose or lens, a parent of either) is seen.
#include "hud/UILockToWorldTransform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace {

// Places one widget over a target seen by a camera that hangs under a rig, and counts how often
// the widget is placed anew. Each test changes the scene, steps the world so the widget can
// notice, then compares moves() and the widget's position. The first step in SetUp performs the
// first placement, so the tests start from a count of 1. moves() counts placements, not distance:
// a change of the camera alone raises it although the widget lands on the same world position.
class UILockToWorldTransformTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        rig = engine::SceneObject::Create("Rig");
        eye = engine::SceneObject::Create("Main Camera", rig);
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        target = engine::SceneObject::Create("Target");
        target->transform().SetPosition({0, 0, 5});
        widget = engine::SceneObject::Create("Widget")->AddComponent<game::UILockToWorldTransform>();
        widget->Init(target, {0, 1, 0});
        Step();
    }
    engine::SceneObject* rig = nullptr;
    engine::SceneObject* eye = nullptr;
    engine::SceneObject* target = nullptr;
    game::UILockToWorldTransform* widget = nullptr;
};

TEST_F(UILockToWorldTransformTest, OnlyAChangeOfTheViewPointMovesTheWidget) {
    EXPECT_EQ(widget->moves(), 1);
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{0, 1, 5}));
    // The target lies on the camera's axis, so going from depth 5 to 9 leaves it in the centre of
    // the view. The point compared is the target's own, without the offset: one unit higher, the
    // slope would fall from 1/5 to 1/9 and the widget would have moved.
    target->transform().SetPosition({0, 0, 9});
    Step();
    EXPECT_EQ(widget->moves(), 1) << "straight away from the camera: the same view point";
    // Once the view point changes, the widget takes the whole target position, including the depth
    // it had ignored until now: {2, 0, 9} plus the offset gives {2, 1, 9}.
    target->transform().SetPosition({2, 0, 9});
    Step();
    EXPECT_EQ(widget->moves(), 2);
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{2, 1, 9}));

    widget->FixInPlace();
    target->transform().SetPosition({-2, 0, 9});
    Step();
    EXPECT_EQ(widget->transform().position(), (engine::Vec3{2, 1, 9})) << "fixed in place";
    // Without a second argument the offset is zero, not the earlier {0, 1, 0}, so the height drops
    // from 1 to 0.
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

TEST_F(UILockToWorldTransformTest, EveryChangeOfTheViewMovesTheWidget) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    target->transform().SetParent(holder);
    // Off the axis on purpose: a target in the centre of the view would stay there when the lens
    // changes.
    target->transform().SetPosition({1, 0, 5});
    // Lets the widget catch up with the new target position, so that this move is not counted
    // against the first change.
    Step();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, each starting from the state the one before it left, so their order
    // matters.
    const Change changes[] = {
        {"the camera moves sideways", [&] { eye->transform().SetLocalPosition({0.5f, 0, 0}); }},
        {"the camera turns", [&] { eye->transform().SetLocalRotation(engine::Quat::Euler({0, 5, 0})); }},
        {"the camera's rig moves", [&] { rig->transform().SetPosition({0, 0.5f, 0}); }},
        {"the lens widens", [&] { eye->GetComponent<engine::Camera>()->fieldOfView = 75; }},
        {"the viewport narrows", [&] { eye->GetComponent<engine::Camera>()->rect = {0, 0, 0.5f, 1}; }},
        {"the target's holder moves", [&] { holder->transform().SetPosition({0, -1, 0}); }},
        {"a projection of its own",
         [&] {
             auto* camera = eye->GetComponent<engine::Camera>();
             camera->fieldOfView = 50;
             // Fixes the projection at 50 degrees. The field then goes back to 75, the value it
             // had before, so only the matrix reveals the change.
             camera->SetProjectionMatrix(camera->projectionMatrix());
             camera->fieldOfView = 75;  // read by no custom projection
         }},
        {"another projection of its own",
         [&] {
             auto* camera = eye->GetComponent<engine::Camera>();
             // Without the reset, projectionMatrix() would return the custom matrix and not one
             // built from 30 degrees. The field again ends at 75, so the two custom matrices are
             // the only difference.
             camera->ResetProjectionMatrix();
             camera->fieldOfView = 30;
             const engine::Matrix4x4 narrower = camera->projectionMatrix();
             camera->fieldOfView = 75;
             camera->SetProjectionMatrix(narrower);
         }},
        {"another main camera",
         [&] {
             engine::Destroy(eye);
             eye = engine::SceneObject::Create("Other Camera");
             eye->tag = "MainCamera";
             eye->AddComponent<engine::Camera>()->fieldOfView = 40;
         }},
    };
    for (const Change& change : changes) {
        const int before = widget->moves();
        change.apply();
        Step(2);  // a destroyed camera is replaced in the frame after
        // Exactly one placement over two frames: the change must be seen, and the frame without a
        // change must not place the widget again.
        EXPECT_EQ(widget->moves(), before + 1) << change.what;
        EXPECT_EQ(widget->transform().position(), target->transform().position() + engine::Vec3(0, 1, 0))
            << change.what;
    }
}

}  // namespace
