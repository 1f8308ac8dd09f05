// Tests of the destructible object avatar: the light and heavy damage bands by the health left, the
// destroyed effect released before the object goes, and the gem crate's materials per platform.
#include "avatars/DestructibleBarrier.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace {

using namespace game;

class DestructibleBarrierAvatarTest : public testing_support::WorldFixture {
protected:
    // Builds the logic on a parent object and the avatar on a child, then links them both ways.
    // Health is set after Init, so the avatar has to read it when it is damaged, not when it is
    // set up.
    template <typename Avatar>
    Avatar* Make(int health, int maximum) {
        engine::SceneObject* object = engine::SceneObject::Create("Crate");
        logic = object->AddComponent<DestructibleBarrierStateControl>();
        auto* avatar = engine::SceneObject::Create("CrateModel", object)->AddComponent<Avatar>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->maxHealth = maximum;
        logic->currHealth = health;
        return avatar;
    }
    static TriggerStandard* Fx(const char* name, engine::SceneObject* parent) {
        return engine::SceneObject::Create(name, parent)->AddComponent<TriggerStandard>();
    }
    // Set by Make and replaced by each further call.
    DestructibleBarrierStateControl* logic = nullptr;
};

// One row of the table: the health out of 10, whether both effects are assigned, and which of them
// should be on.
struct BandCase {
    const char* name;
    int health;
    bool bothSet;
    bool light;
    bool heavy;
};
class BandTest : public DestructibleBarrierAvatarTest, public testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, TheBandFollowsTheHealthLeftOnlyWhenBothEffectsAreSet) {
    const BandCase& c = GetParam();
    DestructibleBarrier* avatar = Make<DestructibleBarrier>(c.health, 10);
    avatar->damageFXLight = Fx("Light", avatar->gameObject());
    if (c.bothSet) avatar->damageFXHeavy = Fx("Heavy", avatar->gameObject());
    // The effects are checked right after the start, with no frame stepped, so the band is chosen
    // in the routine's first stretch.
    avatar->StartRoutine(avatar->Damaged({}, false));
    EXPECT_EQ(avatar->damageFXLight->isActivated, c.light);
    // The heavy effect is unset in the one-effect case, so it must not be looked into there.
    if (c.bothSet) EXPECT_EQ(avatar->damageFXHeavy->isActivated, c.heavy);
}
// With a maximum of 10, health 8 lights nothing, 6 the light effect and 3 the heavy one, so
// exactly three tenths already counts as heavy. The bands exclude each other: the light effect is
// off in the heavy case. The row names become test names, hence no spaces.
INSTANTIATE_TEST_SUITE_P(Health, BandTest,
                         testing::Values(BandCase{"Whole", 8, true, false, false},
                                         BandCase{"AtSixTenths", 6, true, true, false},
                                         BandCase{"ExactlyThreeTenths", 3, true, false, true},
                                         BandCase{"OnlyOneEffectSet", 3, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestructibleBarrierAvatarTest, TheDestroyedEffectIsReleasedBeforeTheObjectGoes) {
    DestructibleBarrier* avatar = Make<DestructibleBarrier>(0, 10);
    // Made as a child of the avatar, so it would vanish with the avatar's object unless it is
    // detached first.
    TriggerStandard* boom = Fx("Boom", avatar->gameObject());
    avatar->destroyedFX = boom;
    avatar->Killed({}, SpecialDeathType::None);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
    EXPECT_EQ(boom->transform().parent(), nullptr);
    EXPECT_TRUE(boom->isActivated);
    // Active in the hierarchy, not just by its own flag: this needs the effect to be free of the
    // parent that was switched off.
    EXPECT_TRUE(boom->gameObject()->activeInHierarchy());
}

TEST_F(DestructibleBarrierAvatarTest, TheCrateTakesTheMaterialsOfItsColourForThePlatform) {
    GemCrate* crate = Make<GemCrate>(5, 5);
    auto* box = engine::SceneObject::Create("Box", crate->gameObject())->AddComponent<engine::MeshRenderer>();
    crate->boxRenderer = box;
    auto pcYellow = std::make_shared<engine::Material>();
    auto mobileYellow = std::make_shared<engine::Material>();
    crate->pcMaterials = {{GemColour::Yellow, {pcYellow}}};
    crate->mobileMaterials = {{GemColour::Yellow, {mobileYellow}}};
    // The material is chosen at this call, from the platform flags as they stand, which is why the
    // colour is set again after the flags change.
    crate->SetColour(GemColour::Yellow);
    EXPECT_EQ(box->sharedMaterial(), pcYellow);
    // The override is an object in scope and covers the rest of the test, including the green
    // case.
    engine::PlatformFlagsOverride phone(true, true);
    crate->SetColour(GemColour::Yellow);
    EXPECT_EQ(box->sharedMaterial(), mobileYellow);
    // Neither list has an entry for green, so the material from the last call stays.
    crate->SetColour(GemColour::Green);
    EXPECT_EQ(box->sharedMaterial(), mobileYellow) << "a colour without materials keeps the look";
}

}  // namespace
