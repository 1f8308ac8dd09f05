// Further scene animation: cycling starts on the clamped index, a material without the faded property is
// left alone, the explosion's channel factors always sum to one, a sprite flipbook loops and one without
// sprites never starts, jitter stays on its segment and a lazy part keeps its world turn.
#include "scene/effects/SceneMotion.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Steps small animated components and checks the rules that must hold whatever the random or
// elapsed values are. Exact frames are compared where the timing is fixed. Where chance plays a
// part, the tests check a property instead, such as one object shown at a time or an offset lying
// on a line. Components that read their settings on activation are set up on inactive objects.
class SceneMotionTest : public testing_support::WorldFixture {};

TEST_F(SceneMotionTest, CyclingStartsOnTheClampedIndexAndMovesOnEachInterval) {
    engine::SceneObject* o = engine::SceneObject::Create("Signs");
    o->SetActive(false);
    std::vector<engine::SceneObject*> signs;
    auto* cycle = o->AddComponent<CycleObjects>();
    for (const char* name : {"A", "B", "C"}) {
        signs.push_back(engine::SceneObject::Create(name, o));
        cycle->gameObjects.emplace_back(signs.back());
    }
    // Past the end on purpose: with three objects, 5 is clamped to 2 and the third is shown at
    // once.
    cycle->index = 5;
    cycle->timeBetween = 1.0f;
    o->SetActive(true);
    EXPECT_EQ(cycle->index, 2);
    EXPECT_TRUE(signs[2]->activeSelf());
    EXPECT_FALSE(signs[0]->activeSelf() || signs[1]->activeSelf());
    Step(64 * 2 + 2);  // the random first wait, then at least one advance
    int shown = 0;
    for (auto* s : signs) shown += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one at a time";
    // From 2 the index wraps to 0 and then goes to 1, so one or two advances both leave it off the
    // start.
    EXPECT_NE(cycle->index, 2);
}

TEST_F(SceneMotionTest, AMaterialWithoutThePropertyIsNeverTouched) {
    engine::SceneObject* o = engine::SceneObject::Create("Glow");
    o->SetActive(false);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    // The test keeps its own pointer to the material, so it can see both an unwanted property and
    // the later fade on the very object the renderer uses.
    auto material = std::make_shared<engine::Material>();
    r->materials = {material};
    auto* fade = o->AddComponent<FadingMaterial>();
    fade->materialProperty = "_GlowColor";
    fade->instanceMaterial = true;
    fade->fadeGradient.colorKeys = {{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}};
    o->SetActive(true);
    Step(10);
    // The component switches itself off when the property is absent, and must not create it by
    // writing a colour.
    EXPECT_FALSE(fade->enabled());
    EXPECT_FALSE(material->HasColor("_GlowColor"));

    // With the property it fades, and going inactive gives the colour back.
    material->SetColor("_GlowColor", {0.5f, 0.5f, 0.5f, 1});
    // A second object is needed because the first fade is already disabled and would not pick up
    // the property added since.
    engine::SceneObject* p = engine::SceneObject::Create("Glow2");
    p->SetActive(false);
    p->AddComponent<engine::MeshRenderer>()->materials = {material};
    auto* fade2 = p->AddComponent<FadingMaterial>();
    fade2->materialProperty = "_GlowColor";
    fade2->instanceMaterial = true;
    fade2->fadeGradient = fade->fadeGradient;
    p->SetActive(true);
    Step(16);
    // Between red and blue the green stays 0, so no moment of the gradient can equal the grey with
    // its 0.5 by chance.
    EXPECT_NE(material->GetColor("_GlowColor"), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The material outlives the effect and may be shared, so going inactive has to put the
    // original colour back.
    p->SetActive(false);
    EXPECT_EQ(material->GetColor("_GlowColor"), engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SceneMotionTest, TheExplosionsChannelFactorsAlwaysSumToOne) {
    engine::SceneObject* o = engine::SceneObject::Create("Blast");
    auto* r = o->AddComponent<engine::MeshRenderer>();
    auto* blast = o->AddComponent<ExplosionAnimation>();
    // The samples cover 120 steps, about 1.9 seconds or more than two and a half loops, so the sum
    // is also checked across the wrap from the end of a loop to its start.
    blast->loopduration = 0.7f;
    for (int i = 0; i < 40; ++i) {
        Step(3);
        const engine::Color f = r->material()->GetColor("_ChannelFactor");
        EXPECT_NEAR(f.r + f.g + f.b, 1.0f, 1e-5f) << "at " << engine::Time::time();
        EXPECT_EQ(f.a, 0.0f);
    }
}

TEST_F(SceneMotionTest, AFlipbookLoopsItsSpritesAndOneWithoutSpritesNeverStarts) {
    auto texture = engine::Texture::White();
    engine::SceneObject* o = engine::SceneObject::Create("Flame");
    o->SetActive(false);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    auto* flipbook = o->AddComponent<SpriteSequence>();
    for (int i = 0; i < 3; ++i) flipbook->sequence.push_back(engine::Sprite::Create(texture));
    flipbook->timeBetweenFrames = 0.25f;
    flipbook->startFrame = 9;  // clamped to the count: the first shown is the first sprite
    o->SetActive(true);
    // A frame lasts 16 steps, so 17 bring the first change, from sprite 0 to 1. The next 32 go
    // through 2 and back to 0.
    Step(17);
    EXPECT_EQ(flipbook->currentFrame(), 1);
    EXPECT_EQ(sprite->sprite, flipbook->sequence[1]);
    Step(16 * 2);
    EXPECT_EQ(flipbook->currentFrame(), 0) << "round again";

    engine::SceneObject* empty = engine::SceneObject::Create("Empty");
    empty->AddComponent<engine::SpriteRenderer>();
    // The empty sequence must neither advance nor fail; after 40 steps the frame is still 0.
    auto* none = empty->AddComponent<SpriteSequence>();
    Step(40);
    EXPECT_EQ(none->currentFrame(), 0);
}

TEST_F(SceneMotionTest, JitterStaysOnItsSegmentAndALazyPartKeepsItsWorldTurn) {
    engine::SceneObject* parent = engine::SceneObject::Create("Arm");
    engine::SceneObject* o = engine::SceneObject::Create("Bulb", parent);
    o->transform().SetLocalPosition({1, 0, 0});
    auto* jitter = o->AddComponent<JitterObject>();
    jitter->jitterMin = {0, 0, 0};
    // One random fraction has to serve all three axes: half way gives (0, 0.1, 0.2), so z is twice
    // y. Separate fractions for y and z would leave the segment.
    jitter->jitterMax = {0, 0.2f, 0.4f};
    o->AddComponent<LazyRag>();
    for (int i = 0; i < 10; ++i) {
        // The parent turns up to 90 degrees, where a child turning with it would have up.y = 0
        // instead of 1.
        parent->transform().SetRotation(engine::Quat::Euler(0, 0, 10.0f * i));
        Step();
        // Measured in local space from the place set at the start, so the parent's turn does not
        // enter into it and offsets adding up over the steps would leave the range.
        const engine::Vec3 offset = o->transform().localPosition() - engine::Vec3(1, 0, 0);
        EXPECT_NEAR(offset.x, 0.0f, 1e-5f);
        EXPECT_NEAR(offset.z, offset.y * 2.0f, 1e-5f) << "on the segment from the least to the most";
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LE(offset.y, 0.2f + 1e-5f);
        const engine::Vec3 up = o->transform().up();
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "not turned with its parent";
    }
}

}  // namespace
