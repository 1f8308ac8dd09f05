// FlashFXControl: which renderers the tint reaches (the lit geometry and the objects moved into it, never
// unlisted characters, objects kept out or markers), how it comes in over its time and goes again, the
// lock of a locking fade, the layer records, and both variants' ways of showing it.
#include "scene/FlashFXControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "scene/FlashFXControlHI.h"
#include "scene/FlashFXControlMobile.h"
#include "support/NullCharacterView.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Drives the screen tint through fades, flashes and resets and checks, step by step, what a player
// would see. The fixture loads the layer table, builds small scenes of renderers on named layers
// and, for the desktop variant, a camera with a mask camera below it. Tests list special objects,
// start a fade or flash, advance frames with Step and then compare colours, layers, cameras or
// pass values. Because the tint never writes to the desktop scene's materials, colours are worked
// out from IsTinted and TintedColour. The step counts take about 64 frames to a second.
int Layer(const char* name) {
    return engine::Layers::NameToLayer(name);
}

class FlashFXControlTest : public testing_support::WorldFixture {
protected:
    // The layer table is loaded after the base set-up and before a test body runs, since Layer()
    // looks up names such as LightMapped, FlashFXLit and Character whenever an object is built.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Layers::LoadFile(engine::Assets::ContentRoot() / "Physics" / "Layers.json");
    }
    // A null parent puts the object at the top of the scene. The layer counts as much as the
    // colour here: it decides whether a LightmappedGeo tint reaches the renderer without being
    // listed.
    engine::MeshRenderer* Body(engine::SceneObject* parent, const char* name, engine::Color colour,
                               const char* layer = "Default") {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->layer = Layer(layer);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->material()->SetColor(colour);
        return r;
    }
    // The character view component and the Character layer together make this an avatar. It has no
    // renderer of its own, so tests hang a Body below it, and listing the avatar must then reach
    // that child.
    engine::SceneObject* Avatar(const char* name) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->layer = Layer("Character");
        o->AddComponent<testing_support::NullCharacterView>();
        return o;
    }
    // The desktop controller on a camera, with its mask camera.
    FlashFXControlHI* MakeHI() {
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        engine::SceneObject* maskObject = engine::SceneObject::Create("Mask", cameraObject);
        // Kept in the fixture so that a test can look at the mask camera's texture, layers and
        // enabled state after the controller has driven it.
        mask = maskObject->AddComponent<engine::Camera>();
        auto* hi = cameraObject->AddComponent<FlashFXControlHI>();
        hi->fxCamera = mask;
        // Starts switched off, as it is between tints; a fade has to switch it on by itself.
        hi->SetEnabled(false);
        // Registers the controller by hand, so that FlashFXControl::instance() returns this one.
        FlashFXControl::SetStaticReference(hi);
        return hi;
    }
    static engine::Color ColourOf(engine::MeshRenderer* r) { return r->material()->color(); }
    // What the player sees of a renderer's colour while the tint runs.
    static engine::Color Shown(const FlashFXControl* tint, engine::MeshRenderer* r) {
        // The material keeps its own colour during a tint, so the visible colour has to be
        // computed: tinted renderers go through TintedColour, others show their material colour
        // unchanged.
        return tint->IsTinted(r) ? tint->TintedColour(ColourOf(r)) : ColourOf(r);
    }
    // Red, green and blue may differ by rounding, but alpha must match exactly: a tint may change
    // the hue of an opaque object, never its opacity.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               a.a == b.a;
    }
    engine::Camera* mask = nullptr;
};

TEST_F(FlashFXControlTest, TheSceneryAndListedObjectsBlendInAndComeBackExactly) {
    FlashFXControlHI* tint = MakeHI();
    EXPECT_EQ(FlashFXControl::instance(), tint);
    // The alpha of a Blend colour is its strength, so gold covers 40 percent and opaqueGold covers
    // the object completely.
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, gold{1, 0.8f, 0.2f, 0.4f}, opaqueGold{1, 0.8f, 0.2f, 1};
    // The floor is listed nowhere; being on the LightMapped layer is enough for the tint to reach
    // it.
    engine::MeshRenderer* floor = Body(nullptr, "Floor", grey, "LightMapped");
    engine::SceneObject* bystander = Avatar("Bystander");
    engine::MeshRenderer* bystanderBody = Body(bystander, "Body", grey, "Character");
    engine::SceneObject* target = Avatar("Target");
    engine::MeshRenderer* targetBody = Body(target, "Body", grey, "Character");
    engine::SceneObject* kept = engine::SceneObject::Create("Kept");
    // On the same layer as the floor, so only the exclusion below can keep the tint off it.
    kept->layer = Layer("LightMapped");
    engine::MeshRenderer* keptBody = Body(kept, "Body", grey, "LightMapped");
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    marker->AddComponent<TriggerStandard>();
    engine::MeshRenderer* markerBody = Body(marker, "Ring", gold);

    // The lists are set before the fade starts. True moves the object and its children into the
    // tinted set, false keeps them out of it.
    tint->SetupSpecialCaseOcclusion({bystander}, true);
    tint->SetupSpecialCaseOcclusion({kept}, false);
    tint->FadeToColor(gold, 0.5f, FlashFXControl::ColorBehaviour::Blend,
                      FlashFXControl::RenderBehaviour::LightmappedGeo);
    // 16 steps are a quarter of a second, which is half of the 0.5 second fade.
    Step(16);
    EXPECT_NEAR(tint->tintAmount(), 0.5f, 0.02f) << "half of its half second";
    // 40 steps in all make 0.625 seconds, past the end of the fade, so the amount must stop at
    // exactly 1 and not run on to 1.25.
    Step(24);
    EXPECT_FLOAT_EQ(tint->tintAmount(), 1.0f);
    // The target is the opaque gold, so that alpha stays 1, and gold's alpha 0.4 is the weight.
    // Red goes from 0.5 to 0.5 + 0.4 * 0.5 = 0.7, blue from 0.5 to 0.5 - 0.4 * 0.3 = 0.38.
    engine::Color full = engine::Color::Lerp(grey, opaqueGold, gold.a);
    for (engine::MeshRenderer* r : {floor, bystanderBody}) {
        EXPECT_NEAR(Shown(tint, r).r, full.r, 1e-5f) << r->gameObject()->name;
        EXPECT_NEAR(Shown(tint, r).b, full.b, 1e-5f);
        EXPECT_TRUE(tint->IsTinted(r));
    }
    EXPECT_EQ(Shown(tint, targetBody), grey) << "an unlisted character stands out";
    EXPECT_EQ(Shown(tint, keptBody), grey) << "excluded";
    EXPECT_EQ(Shown(tint, markerBody), gold) << "markers stay bright";
    for (engine::MeshRenderer* r : {floor, bystanderBody, targetBody, keptBody})
        EXPECT_EQ(ColourOf(r), grey) << "the tint is drawn over the picture; no material changes";

    // Ten steps are about 0.16 seconds, enough for the 0.1 second fade-out to end and for the
    // clean-up that follows it.
    tint->ResetColor(0.1f);
    Step(10);
    for (engine::MeshRenderer* r : {floor, bystanderBody, targetBody, keptBody})
        EXPECT_EQ(Shown(tint, r), grey);
    // The end of the reset also drops the occlusion records, which is why the next fade has to
    // list its objects again.
    EXPECT_EQ(tint->tintedCount(), 0);
    EXPECT_FLOAT_EQ(tint->tintAmount(), 0.0f);
    EXPECT_FALSE(tint->enabled()) << "the image effect costs nothing once the tint is gone";
    EXPECT_EQ(bystander->layer, Layer("Character"));
    EXPECT_EQ(kept->layer, Layer("LightMapped"));

    // Over everything: the scenery and the characters alike, at once for no time.
    tint->SetupSpecialCaseOcclusion({target}, true);
    // No Step follows before the checks: a fade of no time must be complete when the call returns.
    tint->FadeToColor(opaqueGold, 0.0f, FlashFXControl::ColorBehaviour::Blend,
                      FlashFXControl::RenderBehaviour::OverlayAll);
    EXPECT_TRUE(Near(Shown(tint, targetBody), opaqueGold)) << "an opaque blend goes all the way";
    EXPECT_TRUE(Near(Shown(tint, floor), opaqueGold));
    tint->ResetColor(0.0f);
    EXPECT_EQ(Shown(tint, targetBody), grey);
}

TEST_F(FlashFXControlTest, ALockingFadeIgnoresFlashesUntilTheReset) {
    FlashFXControlHI* tint = MakeHI();
    Gradient red;
    // The flash runs from opaque red to fully clear red, so its strength fades out along the
    // gradient.
    red.colorKeys = {{{1, 0, 0, 1}, 0}, {{1, 0, 0, 0}, 1}};
    // The last argument takes the lock. Colour and behaviour both differ from the flash's, so
    // either one would show that the flash got through.
    tint->FadeToColor(engine::Color::white(), 2.0f, FlashFXControl::ColorBehaviour::Add,
                      FlashFXControl::RenderBehaviour::OverlayAll, true);
    // 200 steps are over three seconds, longer than the two second fade. The lock must outlast the
    // fade and hold until a reset.
    Step(200);
    tint->Activate(red, 0.5f, FlashFXControl::ColorBehaviour::Blend,
                   FlashFXControl::RenderBehaviour::OverlayAll);
    Step();
    EXPECT_EQ(tint->currentColor(), engine::Color::white()) << "the flash was ignored";
    EXPECT_EQ(tint->colorBehaviour(), FlashFXControl::ColorBehaviour::Add);
    EXPECT_TRUE(tint->lockedByCustomFX);

    tint->ResetColor(0.2f);
    // Checked before any step: the lock goes when ResetColor is called, not when its 0.2 second
    // fade-out has ended.
    EXPECT_FALSE(tint->lockedByCustomFX);
    // Lets the fade-out finish (about 0.31 seconds), so that what is shown afterwards comes from
    // the new flash alone.
    Step(20);
    tint->Activate(red, 0.5f, FlashFXControl::ColorBehaviour::Blend,
                   FlashFXControl::RenderBehaviour::OverlayAll);
    Step();
    EXPECT_TRUE(tint->effectShown());
    EXPECT_EQ(tint->colorBehaviour(), FlashFXControl::ColorBehaviour::Blend);
    // With the step above this makes about 0.64 seconds, past the flash's half second; no reset is
    // called.
    Step(40);
    EXPECT_FALSE(tint->effectShown()) << "a flash switches itself off";
}

TEST_F(FlashFXControlTest, NoTimeFinishesAtOnceEvenWhilePaused) {
    FlashFXControlHI* tint = MakeHI();
    // With a time scale of zero no game time passes, so a fade that waited for time would never
    // end, and dividing no elapsed time by no duration would give NaN.
    engine::Time::SetTimeScale(0.0f);
    tint->FadeToColor(engine::Color{0, 0, 1, 1}, 0.0f, FlashFXControl::ColorBehaviour::Multiply,
                      FlashFXControl::RenderBehaviour::OverlayAll);
    Step(3);
    EXPECT_EQ(tint->tintAmount(), 1.0f);
    // White multiplied by blue is blue itself, so a finished Multiply tint must give exactly the
    // fade colour.
    engine::Color shown = tint->TintedColour(engine::Color::white());
    EXPECT_FALSE(std::isnan(shown.r));
    EXPECT_TRUE(Near(shown, engine::Color{0, 0, 1, 1}));
    // The way out has the same edge case: a reset of no time must also end while time stands
    // still.
    tint->ResetColor(0.0f);
    Step(2);
    EXPECT_FALSE(tint->effectShown());
    // The time scale is static state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FlashFXControlTest, OccludersAreRecordedOnceAndGetTheirOwnLayerBack) {
    FlashFXControlHI* tint = MakeHI();
    engine::SceneObject* prop = engine::SceneObject::Create("Prop");
    // Prop and child start on different layers, so restoring a single common layer would fail the
    // last two checks.
    prop->layer = Layer("Pickup");
    engine::SceneObject* child = engine::SceneObject::Create("Child", prop);
    child->layer = Layer("Character");
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", prop);
    hidden->layer = Layer("Character");
    hidden->SetActive(false);

    tint->SetupSpecialCaseOcclusion({prop}, true);
    EXPECT_EQ(prop->layer, Layer("FlashFXLit"));
    EXPECT_EQ(child->layer, Layer("FlashFXLit"));
    EXPECT_EQ(hidden->layer, Layer("Character")) << "inactive objects are left alone";
    // The second call names the same object with the opposite flag; the first record wins, and
    // neither the count nor the layer may change.
    tint->SetupSpecialCaseOcclusion({prop}, false);
    // The two are prop and child; the inactive one was not recorded.
    EXPECT_EQ(tint->tintedCount(), 2) << "each object once";
    EXPECT_EQ(prop->layer, Layer("FlashFXLit")) << "a recorded object is not moved again";
    // Had the second call recorded the objects again, FlashFXLit would have been noted as their
    // own layer and they would be stuck on it here.
    tint->ResetSpecialCaseOcclusion();
    EXPECT_EQ(prop->layer, Layer("Pickup"));
    EXPECT_EQ(child->layer, Layer("Character"));
}

TEST_F(FlashFXControlTest, TheImageEffectDrawsThroughTheMaskCamerasTexture) {
    engine::RenderSystem::Of(world());
    FlashFXControlHI* tint = MakeHI();
    tint->FadeToColor(engine::Color{1, 0, 0, 1}, 0.25f, FlashFXControl::ColorBehaviour::Add,
                      FlashFXControl::RenderBehaviour::LightmappedGeo);
    // 20 steps are about 0.31 seconds, past the 0.25 second fade, so the pass must carry the full
    // colour.
    Step(20);
    ASSERT_EQ(tint->lastPasses().size(), 1u);
    const engine::ImagePassRecord& pass = tint->lastPasses()[0];
    EXPECT_EQ(pass.program, "Tint");
    // The behaviour reaches the shader as weights: Add sets _Add to 1 and leaves _Blend at 0.
    EXPECT_EQ(pass.values.GetFloat("_Add"), 1.0f);
    EXPECT_EQ(pass.values.GetFloat("_Blend"), 0.0f);
    // LightmappedGeo limits the tint to what the mask camera drew, hence a mask weight of 1.
    EXPECT_EQ(pass.values.GetFloat("_MaskBlend"), 1.0f);
    EXPECT_EQ(pass.values.GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(mask->targetTexture);
    EXPECT_EQ(pass.values.GetTexture("_OverlayTex"), mask->targetTexture);
    EXPECT_TRUE(mask->enabled() && mask->drawsMask);
    EXPECT_EQ(mask->maskLayers, FlashFXControl::litGeometryMask());

    tint->ResetColor(0.1f);
    Step(10);
    // Taken after the fade-out has ended; if a pass still ran, this frame number would move on
    // during the next three steps.
    const int64_t last = tint->lastRenderedFrame();
    Step(3);
    EXPECT_EQ(tint->lastRenderedFrame(), last) << "no pass runs while the tint is off";
    EXPECT_FALSE(mask->enabled());
}

TEST_F(FlashFXControlTest, TheMobileQuadFadesOnFromWhereItWasAndGivesTheCameraBack) {
    engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
    auto* main = mainObject->AddComponent<engine::Camera>();
    main->clearFlags = engine::CameraClearFlags::Skybox;
    // The fade takes layers out of this mask, so the original value is kept to compare with after
    // the reset.
    const uint32_t everything = main->cullingMask;
    auto* fx = engine::SceneObject::Create("FX Camera")->AddComponent<engine::Camera>();
    auto* quad = engine::SceneObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* holder = engine::SceneObject::Create("Mobile");
    // Kept inactive while the cameras, quad and material are assigned, so that the component finds
    // them when activation starts it.
    holder->SetActive(false);
    auto* mobile = holder->AddComponent<FlashFXControlMobile>();
    mobile->mainCamera = main;
    mobile->fxCamera = fx;
    mobile->quadRenderer = quad;
    mobile->materialBlend = std::make_shared<engine::Material>(engine::ShaderKind::Transparent);
    holder->SetActive(true);
    EXPECT_FALSE(quad->enabled());
    EXPECT_FALSE(fx->enabled());

    const engine::Color blue{0, 0, 1, 1};
    mobile->FadeToColor(blue, 1.0f, FlashFXControl::ColorBehaviour::Blend,
                        FlashFXControl::RenderBehaviour::LightmappedGeo);
    // 31 of 64 steps give 0.484, inside the 0.02 allowed around one half.
    Step(31);  // half way
    EXPECT_TRUE(quad->enabled() && fx->enabled());
    // While the tint shows, the FX camera takes over the main camera's skybox clear and the main
    // camera clears only depth, so it does not wipe what the FX camera drew. The LightMapped layer
    // leaves the main camera's mask as well.
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(fx->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_FALSE(main->cullingMask & (1u << Layer("LightMapped")));
    EXPECT_EQ(quad->gameObject()->layer, Layer("FlashFX"));
    const engine::Color reached = quad->material()->GetColor("_TintColor");
    EXPECT_NEAR(reached.b, 0.5f, 0.02f);

    // Restarts the same fade half way through. The colour must go on from the value reached, and
    // the main camera's saved state must survive: its flags now read Depth, and saving them again
    // would lose the skybox.
    mobile->FadeToColor(blue, 1.0f, FlashFXControl::ColorBehaviour::Blend,
                        FlashFXControl::RenderBehaviour::LightmappedGeo);
    EXPECT_NEAR(quad->material()->GetColor("_TintColor").b, reached.b, 0.02f) << "no jump back to the start";

    mobile->ResetColor(0.1f);
    Step(10);
    EXPECT_FALSE(quad->enabled() || fx->enabled());
    EXPECT_EQ(main->cullingMask, everything);
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::Skybox)
        << "the main camera's own clear flags, not the depth-only clear of the first show";
}

}  // namespace
