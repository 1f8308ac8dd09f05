// TriggerPathLineNumbers and the path element effects: "+value" without a re-activation unless forced, the
// overcharge pieces pulsing by the shared timer, the added colour ending on black and the glow shown only
// while overcharged.
#include "board/triggers/TriggerPathLineNumbers.h"

#include <gtest/gtest.h>

#include "board/triggers/PathElementFX.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/RecordingTarget.h"
#include "support/WorldFixture.h"

using engine::Color;
using testing_support::RecordingTarget;

namespace {

class TriggerPathLineNumbersTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        game::PathElementFX::SetGlobalFXTimer(0.0f);
        engine::SceneObject* root = engine::SceneObject::Create("PathNumber");
        root->SetActive(false);
        engine::SceneObject* label = engine::SceneObject::Create("Text", root);
        text = label->AddComponent<engine::TextMesh>();
        target = label->AddComponent<RecordingTarget>();
        target->completes = false;  // a path marker stays until the path drops it
        engine::SceneObject* disc = engine::SceneObject::Create("Disc", root);
        discRenderer = disc->AddComponent<engine::MeshRenderer>();
        added = disc->AddComponent<game::PathElementFXColor>();
        added->addColor1 = {1, 0, 0, 1};  // whatever the template says, the pulse ends on black
        engine::SceneObject* halo = engine::SceneObject::Create("Glow", root);
        glowRenderer = halo->AddComponent<engine::MeshRenderer>();
        glowRenderer->material()->SetColor("_TintColor", {0.2f, 0.4f, 1.0f, 1.0f});
        glow = halo->AddComponent<game::PathElementFXGlow>();
        number = root->AddComponent<game::TriggerPathLineNumbers>();
        number->bonusText = text;
        root->SetActive(true);
    }
    Color AddColor() { return discRenderer->material()->GetColor("_AddColor"); }

    engine::TextMesh* text = nullptr;
    RecordingTarget* target = nullptr;
    engine::MeshRenderer* discRenderer = nullptr;
    engine::MeshRenderer* glowRenderer = nullptr;
    game::PathElementFXColor* added = nullptr;
    game::PathElementFXGlow* glow = nullptr;
    game::TriggerPathLineNumbers* number = nullptr;
};

}  // namespace

TEST_F(TriggerPathLineNumbersTest, ANewValueOnAnActiveMarkerOnlyChangesTheTextUnlessForced) {
    ASSERT_EQ(number->pathElementFX.size(), 2u);
    number->Activate(3, false, true);
    Step(2);
    ASSERT_EQ(target->activations, 1);
    number->Activate(7, false, false);
    Step(2);
    EXPECT_EQ(text->text, "+7");
    EXPECT_EQ(text->color, number->normalTextColor);
    EXPECT_EQ(target->activations, 1) << "not re-activated";
    number->Activate(7, true, true);
    Step(2);
    EXPECT_EQ(text->color, number->overchargeTextColor);
    EXPECT_EQ(target->activations, 2) << "forced: a full re-activation";
}

TEST_F(TriggerPathLineNumbersTest, OverchargePiecesPulseInStepAndEndBlackAndHidden) {
    EXPECT_FALSE(glowRenderer->enabled()) << "the glow is invisible until overcharged";
    EXPECT_EQ(added->addColor1, Color(0, 0, 0, 1));
    number->Activate(2, false, true);
    number->ActivateOvercharge({1, 1, 0, 1});
    EXPECT_TRUE(glowRenderer->enabled());
    // The pulse follows the path display's shared timer.
    game::PathElementFX::SetGlobalFXTimer(0.5f);
    Step();
    EXPECT_EQ(AddColor(), Color::Lerp(added->addColor0, added->addColor1, 0.5f));
    const Color tint = glowRenderer->material()->GetColor("_TintColor");
    EXPECT_NEAR(tint.a, 0.3f, 1e-5f) << "halfway from alpha 0.5 to 0.1";
    EXPECT_NEAR(tint.b, 1.0f, 1e-5f);
    // A repeated overcharge only takes the new colour.
    number->ActivateOvercharge({0, 1, 0, 1});
    EXPECT_EQ(added->lineColor, Color(0, 1, 0, 1));

    // Dropping the marker switches the overcharge off first.
    number->Deactivate();
    EXPECT_FALSE(number->overchargeActive());
    EXPECT_FALSE(added->overchargeActive);
    EXPECT_EQ(AddColor(), Color(0, 0, 0, 1));
    EXPECT_FALSE(glowRenderer->enabled());
    game::PathElementFX::SetGlobalFXTimer(0.9f);
    Step(2);
    EXPECT_EQ(AddColor(), Color(0, 0, 0, 1)) << "the pulse has stopped";
}
