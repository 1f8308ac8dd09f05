// PhysicsAudio: only a knock faster than 2 units per second sounds.
#include "scene/AudioComponents.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundGroups.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "support/WorldFixture.h"

namespace {

// Feeds the two audio components by hand and reads the outcome from outside. Collisions are built
// in the test and passed straight to the handler, so no physics runs, and playback is read by
// group name after a step; the flattening helper is judged by the blend value left on each source.
class AudioComponentsTest : public testing_support::WorldFixture {};

TEST_F(AudioComponentsTest, AKnockSoundsOnlyAboveTwoUnitsPerSecond) {
    engine::SoundGroups g;
    ASSERT_TRUE(engine::SoundGroups::Parse(
        R"({"groups": [{"name": "Knock", "clips": ["Sounds/Ambience/Hum"], "loop": true}]})",
        "Audio/Test.json", g));
    engine::AudioSystem::Of(world()).SetDefinitions(g);
    auto* knock = engine::SceneObject::Create("Crate")->AddComponent<game::PhysicsAudio>();
    knock->audioGroupName = "Knock";
    // 2.0 sits exactly on the limit, so the comparison must be strict. The quiet speeds come first
    // because the group loops: once the hard knock has started it, a check for silence would fail.
    for (float speed : {0.5f, 2.0f}) {
        engine::Collision c;
        c.relativeVelocity = {0, -speed, 0};
        knock->OnCollisionEnter(c);
        Step();
        EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Knock")) << speed;
    }
    engine::Collision hard;
    // The length counts, not one axis: 1.5 on two axes gives about 2.12, just over 2.
    hard.relativeVelocity = {1.5f, -1.5f, 0};
    knock->OnCollisionEnter(hard);
    Step();
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Knock"));
}

TEST_F(AudioComponentsTest, TheHelperFlattensTheActiveSourcesBelowIt) {
    engine::SceneObject* root = engine::SceneObject::Create("Prop");
    auto* own = root->AddComponent<engine::AudioSource>();
    auto* child = engine::SceneObject::Create("Hum", root)->AddComponent<engine::AudioSource>();
    engine::SceneObject* off = engine::SceneObject::Create("Off", root);
    auto* hidden = off->AddComponent<engine::AudioSource>();
    off->SetActive(false);
    root->AddComponent<game::Sound3DHelper>()->MakeAllChildren2D();
    EXPECT_EQ(own->spatialBlend, 0.0f);
    EXPECT_EQ(child->spatialBlend, 0.0f);
    EXPECT_EQ(hidden->spatialBlend, 1.0f) << "an inactive source is left as it is";
}

}  // namespace
