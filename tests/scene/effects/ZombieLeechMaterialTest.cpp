// The leech's flash layer: a fade up reaches the material's own colour over its time (a zero time at once,
// never a division by zero), and a flash shorter than its fade up turns down before it is fully shown.
#include "scene/effects/ZombieLeechMaterial.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class ZombieLeechMaterialTest : public testing_support::WorldFixture {
protected:
    ZombieLeechMaterial* Make() {
        engine::SceneObject* o = engine::SceneObject::Create("Sac");
        o->SetActive(false);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->SetMaterial(std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
        r->material()->SetColor(engine::Color{0.2f, 0.9f, 0.3f, 1});
        auto* m = o->AddComponent<ZombieLeechMaterial>();
        o->SetActive(true);
        return m;
    }
};

TEST_F(ZombieLeechMaterialTest, AFadeUpReachesTheColourOverItsTimeAndAZeroTimeAtOnce) {
    ZombieLeechMaterial* m = Make();
    EXPECT_FLOAT_EQ(m->material->GetColor("_Color").a, 0.0f) << "starts hidden";
    m->FadeUp(0.5f);
    Step(16);
    EXPECT_GT(m->visibility(), 0.4f);
    EXPECT_LT(m->visibility(), 0.6f);
    Step(20);
    EXPECT_FLOAT_EQ(m->visibility(), 1.0f);
    EXPECT_FLOAT_EQ(m->material->GetColor("_Color").g, 0.9f);
    m->FadeDown(0);
    EXPECT_FLOAT_EQ(m->visibility(), 0.0f);
}

TEST_F(ZombieLeechMaterialTest, AFlashShorterThanItsFadeUpTurnsDownBeforeItIsFullyShown) {
    ZombieLeechMaterial* m = Make();
    m->Flash(0.1f, 0.5f, 0.2f);
    float peak = 0;
    for (int i = 0; i < 64; ++i) {
        Step();
        peak = std::max(peak, m->visibility());
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.5f) << "the fade down took over from the fade up";
    EXPECT_FLOAT_EQ(m->visibility(), 0.0f);
}

}  // namespace
