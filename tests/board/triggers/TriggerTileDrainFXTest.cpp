// TriggerTileDrainFX: one school's particles, or every school's, and a drain that completes whichever is
// shown.
#include "board/triggers/TriggerTileDrainFX.h"

#include <gtest/gtest.h>

#include "board/triggers/Target.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

using game::SpecialType;

namespace {

// Like a particle target: an activation on a hidden object is ignored, so it stays incomplete.
class PlaysWhenShownTarget : public game::Target {
public:
    void Activate() override {
        // A hidden target left among those the trigger waits for would never complete, and the
        // drain would stay activated. That is what gives the completion checks below their force.
        if (gameObject()->activeInHierarchy()) isComplete = true;
    }
};

class TriggerTileDrainFXTest : public testing_support::WorldFixture {
protected:
    // Puts the particle system and its target on the same child, so hiding that child also makes
    // its target ignore activations.
    engine::Ref<engine::ParticleSystem> System(engine::SceneObject* root, const char* name) {
        engine::SceneObject* child = engine::SceneObject::Create(name, root);
        auto* system = child->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        child->AddComponent<PlaysWhenShownTarget>();
        return system;
    }
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Drain");
        // Kept inactive until all five systems are assigned, so the effect comes alive with its
        // fields filled.
        root->SetActive(false);
        fx = root->AddComponent<game::TriggerTileDrainFX>();
        fx->healthFX = System(root, "Health");
        fx->meleeFX = System(root, "Melee");
        fx->rangedFX = System(root, "Ranged");
        fx->mindFX = System(root, "Mind");
        fx->allFX = System(root, "All");
        root->SetActive(true);
    }
    // Reads the child's own flag, which does not depend on whether the root is active.
    bool Shown(const engine::Ref<engine::ParticleSystem>& s) { return s->gameObject()->activeSelf(); }
    game::TriggerTileDrainFX* fx = nullptr;
};

}  // namespace

VQZ_COMPONENT(PlaysWhenShownTarget, game::Target) {}

// One effect is reused for every row, so each pass also checks that the school shown by the pass
// before has been hidden again. The Will type is the one that shows mindFX; the other three with
// particles match their field's name.
TEST_F(TriggerTileDrainFXTest, EachSchoolShowsItsOwnParticlesAndJusticeShowsNone) {
    struct Case {
        SpecialType type;
        bool health, melee, ranged, mind;
    } cases[] = {
        {SpecialType::Health, true, false, false, false},   {SpecialType::Melee, false, true, false, false},
        {SpecialType::Ranged, false, false, true, false},   {SpecialType::Will, false, false, false, true},
        {SpecialType::Justice, false, false, false, false},
    };
    for (const Case& c : cases) {
        fx->Activate(c.type);
        EXPECT_FALSE(Shown(fx->allFX)) << engine::EnumName(c.type);
        EXPECT_EQ(Shown(fx->healthFX), c.health) << engine::EnumName(c.type);
        EXPECT_EQ(Shown(fx->meleeFX), c.melee) << engine::EnumName(c.type);
        EXPECT_EQ(Shown(fx->rangedFX), c.ranged) << engine::EnumName(c.type);
        EXPECT_EQ(Shown(fx->mindFX), c.mind) << engine::EnumName(c.type);
        // Waiting for the end also leaves the effect idle before the next row activates it. With
        // Justice nothing is shown, yet the activation still has to end.
        EXPECT_TRUE(StepUntil([&] { return !fx->isActivated; }, 8))
            << "the drain completes with only its own school shown: " << engine::EnumName(c.type);
    }
    // Without a type, the shared system replaces the four single ones instead of joining them.
    fx->Activate();
    EXPECT_TRUE(Shown(fx->allFX));
    EXPECT_FALSE(Shown(fx->healthFX) || Shown(fx->meleeFX) || Shown(fx->rangedFX) || Shown(fx->mindFX));
    // Five children carry a target, so a count of 1 shows that the hidden four were dropped from
    // the list. Were they kept, the wait below would run out its 8 frames.
    ASSERT_EQ(fx->targets.size(), 1u) << "only the shown system is driven";
    EXPECT_TRUE(StepUntil([&] { return !fx->isActivated; }, 8));
}
