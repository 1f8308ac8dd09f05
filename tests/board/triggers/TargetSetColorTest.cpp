// The colour target: the trigger's colour reaches the chosen material's property and no other, a bad index
// or a missing renderer is harmless, and its trigger waits for a deactivation that then completes.
#include "board/triggers/TargetSetColor.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Builds an effect by hand, a trigger on the root with colour targets on two children, and drives
// it through SetColor, Activate and Deactivate. The root stays inactive until the property name
// and material index are set, so the hierarchy comes alive fully configured. Results are read back
// from the renderer's instance materials and the trigger's own state.
class TargetSetColorTest : public testing_support::WorldFixture {};

TEST_F(TargetSetColorTest, TheTriggersColourReachesOneMaterialProperty) {
    engine::SceneObject* fx = engine::SceneObject::Create("FX");
    fx->SetActive(false);
    auto* trigger = fx->AddComponent<TriggerStandard>();
    engine::SceneObject* body = engine::SceneObject::Create("Body", fx);
    auto* mesh = body->AddComponent<engine::MeshRenderer>();
    mesh->materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
    auto* target = body->AddComponent<TargetSetColor>();
    target->colorPropertyName = "_TintColor";
    target->materialIndex = 1;
    engine::SceneObject* stray = engine::SceneObject::Create("Stray", fx);
    stray->AddComponent<TargetSetColor>();  // no renderer: ignored
    fx->SetActive(true);

    const engine::Color red{1, 0, 0, 1};
    trigger->SetColor(red);
    std::vector<engine::Material*> materials = mesh->instanceMaterials();
    EXPECT_EQ(materials[1]->GetColor("_TintColor"), red);
    // Slot 0 began as an empty material, so the property would exist there only if something had
    // written it.
    EXPECT_FALSE(materials[0]->HasColor("_TintColor"));

    // Two materials make 0 and 1 the valid indices; -1 and 2 fall just outside each end. White
    // differs from the stored red, so a stray write to slot 1 would show.
    for (int index : {-1, 2}) {
        target->materialIndex = index;
        trigger->SetColor(engine::Color::white());
    }
    EXPECT_EQ(mesh->instanceMaterials()[1]->GetColor("_TintColor"), red) << "a bad index changes nothing";

    int completed = 0;
    trigger->completeEvents.Add([&] { ++completed; });
    trigger->Activate();
    Step(5);
    EXPECT_TRUE(trigger->isActivated) << "the colour target never completes by itself";
    EXPECT_EQ(completed, 0);
    // Deactivation is what ends the wait, and three frames are enough for the trigger to notice
    // it.
    trigger->Deactivate();
    Step(3);
    EXPECT_FALSE(trigger->isActivated);
}

}  // namespace
