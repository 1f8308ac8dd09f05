// ViewFacing: a quad keeps the camera's world rotation through every change of either side's pose (the
// camera's rig, the camera, the quad's holder, a write of the quad's own rotation), and a left-out write is
// always one that would have changed nothing.
#include "hud/ViewFacing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

namespace {

using ViewFacingTest = testing_support::WorldFixture;

bool SameBits(engine::Quat a, engine::Quat b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(ViewFacingTest, TheQuadKeepsTheCamerasRotationExactlyAsAWriteWouldMakeIt) {
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    engine::Transform& eye = engine::SceneObject::Create("Eye", rig)->transform();
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    engine::Transform& quad = engine::SceneObject::Create("Quad", holder)->transform();
    eye.SetLocalRotation(engine::Quat::Euler(20, 10, 0));
    holder->transform().SetLocalRotation(engine::Quat::Euler(0, 33, 0));
    game::ViewFacing facing;

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"first sight", [] {}},
        {"nothing changed", [] {}},
        {"the rig turns", [&] { rig->transform().SetLocalRotation(engine::Quat::Euler(0, 50, 0)); }},
        {"the camera turns", [&] { eye.SetLocalRotation(engine::Quat::Euler(35, 10, 5)); }},
        {"the camera only moves", [&] { eye.SetLocalPosition({3, 1, 0}); }},
        {"the holder turns", [&] { holder->transform().SetLocalRotation(engine::Quat::Euler(10, -70, 0)); }},
        {"the quad is turned by someone else", [&] { quad.SetLocalRotation(engine::Quat::Euler(0, 0, 90)); }},
        {"the quad moves to another holder", [&] { quad.SetParent(rig); }},
    };
    for (const Change& change : changes) {
        change.apply();
        facing.Face(quad, eye);
        const engine::Quat kept = quad.localRotation();
        quad.SetRotation(eye.rotation());
        EXPECT_TRUE(SameBits(quad.localRotation(), kept)) << change.what;
    }
}

}  // namespace
