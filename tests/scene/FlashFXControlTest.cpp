// FlashFXControl: which renderers the tint reaches (the scenery and the listed objects, never unlisted
// characters, excluded objects or markers), how it blends in over its time, and that resetting gives every
// renderer its own colour back exactly.
#include "scene/FlashFXControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/NullCharacterView.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class FlashFXControlTest : public testing_support::WorldFixture {
protected:
    engine::MeshRenderer* Body(engine::SceneObject* parent, const char* name, engine::Color colour) {
        auto* r = engine::SceneObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
        r->material()->SetColor(colour);
        return r;
    }
    engine::SceneObject* Avatar(const char* name) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->AddComponent<testing_support::NullCharacterView>();
        return o;
    }
    static engine::Color ColourOf(engine::MeshRenderer* r) { return r->material()->color(); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               a.a == b.a;
    }
};

TEST_F(FlashFXControlTest, TheSceneryAndListedObjectsBlendInAndComeBackExactly) {
    auto* tint = engine::SceneObject::Create("Tint")->AddComponent<FlashFXControl>();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, gold{1, 0.8f, 0.2f, 1};
    engine::MeshRenderer* floor = Body(nullptr, "Floor", grey);
    engine::SceneObject* bystander = Avatar("Bystander");
    engine::MeshRenderer* bystanderBody = Body(bystander, "Body", grey);
    engine::SceneObject* target = Avatar("Target");
    engine::MeshRenderer* targetBody = Body(target, "Body", grey);
    engine::SceneObject* kept = engine::SceneObject::Create("Kept");
    engine::MeshRenderer* keptBody = Body(kept, "Body", grey);
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    marker->AddComponent<TriggerStandard>();
    engine::MeshRenderer* markerBody = Body(marker, "Ring", gold);

    tint->SetupSpecialCaseOcclusion({bystander}, true);
    tint->SetupSpecialCaseOcclusion({kept}, false);
    tint->FadeToColor(gold, 0.5f, FlashFXControl::ColorBehaviour::Blend,
                      FlashFXControl::RenderBehaviour::LightmappedGeo);
    Step(16);
    EXPECT_NEAR(tint->tintAmount(), 0.5f, 0.02f) << "half of its half second";
    Step(24);
    EXPECT_FLOAT_EQ(tint->tintAmount(), 1.0f);
    engine::Color full = engine::Color::Lerp(grey, gold, tint->blendStrength);
    for (engine::MeshRenderer* r : {floor, bystanderBody}) {
        EXPECT_NEAR(ColourOf(r).r, full.r, 1e-5f) << r->gameObject()->name;
        EXPECT_NEAR(ColourOf(r).b, full.b, 1e-5f);
        EXPECT_TRUE(tint->IsTinted(r));
    }
    EXPECT_EQ(ColourOf(targetBody), grey) << "an unlisted character stands out";
    EXPECT_EQ(ColourOf(keptBody), grey) << "excluded";
    EXPECT_EQ(ColourOf(markerBody), gold) << "markers stay bright";

    tint->ResetColor(0.1f);
    Step(10);
    for (engine::MeshRenderer* r : {floor, bystanderBody, targetBody, keptBody}) EXPECT_EQ(ColourOf(r), grey);
    EXPECT_EQ(tint->tintedCount(), 0);
    EXPECT_FLOAT_EQ(tint->tintAmount(), 0.0f);

    // Listed objects only: the scenery stays as it is.
    tint->SetupSpecialCaseOcclusion({target}, true);
    tint->FadeToColor(gold, 0.0f, FlashFXControl::ColorBehaviour::Replace,
                      FlashFXControl::RenderBehaviour::ListedObjectsOnly);
    EXPECT_TRUE(Near(ColourOf(targetBody), gold)) << "replace goes all the way, at once for no time";
    EXPECT_EQ(ColourOf(floor), grey);
    tint->ResetColor(0.0f);
    EXPECT_EQ(ColourOf(targetBody), grey);
}

}  // namespace
