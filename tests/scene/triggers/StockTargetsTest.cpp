// Stock targets: when each kind completes and whether it holds its trigger (the swap and camera-jitter
// kinds finish their deactivation, so pooled copies come back), the delayed object switch, the colour
// loop's wrap, the delayed screen flash, and the camera rig's long shakes on enemy turns only.
#include "scene/triggers/StockTargets.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scene/CameraAnimControl.h"
#include "scene/FlashFXControlHI.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Puts each kind of target under a standard trigger and checks the contract between them: the
// target reports when it is done, and the trigger raises its completion events and either stays
// activated or lets go. A shared helper builds the pair and counts completions in the fixture, and
// a table-like test runs many kinds through the same activation and deactivation. The remaining
// tests look at behaviour over time, mostly by calling the target directly, and the last one
// drives the camera rig through the session's turn events. Steps are 1/64 of a second.
class StockTargetsTest : public testing_support::WorldFixture {
protected:
    // A trigger with one target of kind T on a child, made while the trigger's object is inactive so the
    // target's creation hook sees the configured fields.
    template <typename T>
    TriggerStandard* Rig(T*& target, const std::function<void(T&)>& configure = {}) {
        engine::SceneObject* fx = engine::SceneObject::Create("FX");
        fx->SetActive(false);
        auto* trigger = fx->AddComponent<TriggerStandard>();
        engine::SceneObject* child = engine::SceneObject::Create("Target", fx);
        // The child gets a renderer and a light whatever the target's kind, so one helper serves
        // the kinds that work on either of them.
        child->AddComponent<engine::MeshRenderer>();
        child->AddComponent<engine::Light>();
        target = child->AddComponent<T>();
        if (configure) configure(*target);
        fx->SetActive(true);
        trigger->completeEvents.Add([this] { ++completions; });
        return trigger;
    }
    // Shared by all rigs built in one test, so it has to be set to zero before each phase that is
    // counted.
    int completions = 0;
};

// What a trigger with one target should show after each phase. For example {true, false, true} is
// a kind that completes at once and lets its trigger go, and {false, false, true} one that runs
// until it is deactivated.
struct Outcome {
    bool activationCompletes;  // completeEvents after the activation
    bool held;                 // still activated after that
    bool deactivationCompletes;
};

TEST_F(StockTargetsTest, EachKindCompletesAndHoldsAsItShould) {
    auto check = [&](const char* kind, TriggerStandard* trigger, Outcome expected) {
        SCOPED_TRACE(kind);
        completions = 0;
        trigger->Activate();
        Step(10);
        EXPECT_EQ(completions > 0, expected.activationCompletes);
        // A trigger whose activation has not completed is still activated, whatever held says. So
        // {false, false, true} expects it activated, {true, false, true} expects it released, and
        // {true, true, true} expects it activated although it has completed.
        EXPECT_EQ(trigger->isActivated, expected.held || !expected.activationCompletes);
        completions = 0;
        trigger->Deactivate();
        Step(10);
        // Since the counter was cleared, the deactivation must raise a completion of its own. That
        // holds even for kinds whose trigger had already let go after the activation.
        EXPECT_EQ(!trigger->isActivated && completions > 0, expected.deactivationCompletes)
            << "a deactivation that never ends keeps a pooled trigger busy for ever";
    };
    TargetSwapMaterials* swap = nullptr;
    TriggerStandard* t = Rig<TargetSwapMaterials>(swap, [](TargetSwapMaterials& s) {
        s.swapMaterials = {std::make_shared<engine::Material>(engine::ShaderKind::Additive)};
    });
    // Copied before the activation, so the later comparison is with the materials the renderer had
    // before the swap.
    auto original = swap->GetComponent<engine::MeshRenderer>()->materials;
    check("TargetSwapMaterials", t, {false, false, true});
    EXPECT_EQ(swap->GetComponent<engine::MeshRenderer>()->materials, original) << "its own materials back";

    TargetJitterCamera* jitter = nullptr;
    check("TargetJitterCamera", Rig<TargetJitterCamera>(jitter), {false, false, true});
    TargetJitterObject* shaker = nullptr;
    check("TargetJitterObject", Rig<TargetJitterObject>(shaker), {false, false, true});
    TargetSetPositionY* lift = nullptr;
    check("TargetSetPositionY",
          Rig<TargetSetPositionY>(lift, [](TargetSetPositionY& y) { y.yWorldPosition = 2; }),
          {true, false, true});
    EXPECT_FLOAT_EQ(lift->transform().position().y, 2.0f);
    TargetCameraShake* shake = nullptr;
    check("TargetCameraShake", Rig<TargetCameraShake>(shake), {true, false, true});
    TargetPlaySFX* sound = nullptr;
    check("TargetPlaySFX", Rig<TargetPlaySFX>(sound), {true, false, true});
    TargetFlashFX* flash = nullptr;
    check("TargetFlashFX", Rig<TargetFlashFX>(flash), {true, false, true});
    TargetDisableLight* light = nullptr;
    TriggerStandard* lamp = Rig<TargetDisableLight>(light);
    EXPECT_FALSE(light->GetComponent<engine::Light>()->enabled()) << "off when created";
    check("TargetDisableLight", lamp, {true, true, true});
    EXPECT_FALSE(light->GetComponent<engine::Light>()->enabled()) << "off again after the deactivation";
    TargetLoopColor* loop = nullptr;
    check("TargetLoopColor", Rig<TargetLoopColor>(loop), {false, true, true});
}

TEST_F(StockTargetsTest, ADelayedSwitchAppliesTheActivationStateLast) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
    TargetObjectActive* target = nullptr;
    TriggerStandard* trigger = Rig<TargetObjectActive>(target, [&](TargetObjectActive& a) {
        // Two seconds are 128 steps. The deactivation comes after 32 of them, and the last check
        // after 140, so the activation asked for first has had its effect by then.
        a.delay = 2.0f;
        a.gameObjects = {lamp};
    });
    Step();
    EXPECT_FALSE(lamp->activeSelf()) << "hidden from the start";
    trigger->Activate();
    Step(32);
    EXPECT_FALSE(lamp->activeSelf());
    trigger->Deactivate();
    Step(8);
    EXPECT_FALSE(lamp->activeSelf()) << "the deactivation state first";
    Step(100);
    EXPECT_TRUE(lamp->activeSelf()) << "the pending activation still applies, two seconds after it was asked";
}

TEST_F(StockTargetsTest, TheColourLoopReachesItsEndAndStartsAgain) {
    TargetLoopColor* loop = nullptr;
    Rig<TargetLoopColor>(loop, [](TargetLoopColor& l) {
        // The returned trigger is not needed, because this test calls the target itself. The loop
        // lasts half a second, or 32 steps.
        l.time = 0.5f;
        l.colorProperty = TargetLoopColor::ColorProperty::ReplaceOriginal;
        // Black to white, so the red channel is simply the position in the loop: 1.0 at the end
        // and close to 0 just after it wraps.
        l.gradient.colorKeys = {{{0, 0, 0, 1}, 0}, {{1, 1, 1, 1}, 1}};
    });
    auto* renderer = loop->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(renderer->enabled()) << "tied to the toggle";
    Step();
    loop->Activate();
    EXPECT_TRUE(renderer->enabled());
    Step(31);  // 32 steps of 1/64 s in all: the end of the half second
    EXPECT_FLOAT_EQ(renderer->material()->GetColor("_TintColor").r, 1.0f);
    Step();
    EXPECT_LT(renderer->material()->GetColor("_TintColor").r, 0.1f) << "round again from the start";
    loop->Deactivate();
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color::white()) << "its own colour back";
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(StockTargetsTest, ANegativeDelayFlashesAFrameLaterAndADeactivationCancelsIt) {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* hi = cameraObject->AddComponent<FlashFXControlHI>();
    hi->SetEnabled(false);
    // The target is given no reference to the control; it finds it through this static one, which
    // must be set before the flash is activated.
    FlashFXControl::SetStaticReference(hi);
    TargetFlashFX* flash = nullptr;
    Rig<TargetFlashFX>(flash, [](TargetFlashFX& f) {
        // A negative delay does not flash inside the activation call. The effect is still hidden
        // right after it and appears with the next step.
        f.delay = -1.0f;
        f.time = 0.5f;
        f.colorGradient.colorKeys = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 0}, 1}};
    });
    flash->Activate();
    EXPECT_FALSE(hi->effectShown());
    EXPECT_FALSE(flash->isComplete);
    Step();
    EXPECT_TRUE(hi->effectShown()) << "through the delayed path";
    EXPECT_TRUE(flash->isComplete);
    // The flash lasts 32 steps, so 40 let it run out. Otherwise the last check could see the first
    // flash and not tell whether the second one was cancelled.
    Step(40);

    flash->delay = 1.0f;
    flash->Activate();
    flash->Deactivate();
    // 80 steps go past the one-second delay at 64, so a flash still pending would have shown by
    // now.
    Step(80);
    EXPECT_FALSE(hi->effectShown()) << "the pending flash never happens";
}

TEST_F(StockTargetsTest, LongShakesStartOnlyDuringEnemyTurnsAndEndWithThem) {
    auto* session = engine::SceneObject::Create("Level")->AddComponent<LevelSession>();
    engine::SceneObject* rig = engine::SceneObject::Create("Camera Rig");
    rig->SetActive(false);
    engine::SceneObject::Create("Shake", rig);
    auto* animator = rig->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("Animations/CameraRig"));
    auto* camera = rig->AddComponent<CameraAnimControl>();
    rig->SetActive(true);
    auto* player = engine::SceneObject::Create("Rose")->AddComponent<PlayerStateControl>();
    auto* enemy = engine::SceneObject::Create("Wolf")->AddComponent<EnemyStateControl>();
    Step();
    camera->PlayLongShakesDuringEnemyTurns(true);
    const float wait = camera->secondsToNextLongShake();
    EXPECT_TRUE(wait == 4.0f || wait == 5.0f || wait == 6.0f) << wait;

    session->turnStartedEvents.Invoke(player);
    // Seven seconds are longer than the longest possible wait of six, so a countdown that also ran
    // on a player's turn would have started a shake.
    Step(64 * 7);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kShakeLongGentle))
        << "never on a player's turn";
    session->turnCompletedEvents.Invoke(player);

    session->turnStartedEvents.Invoke(enemy);
    // Read only after the enemy's turn has started, because the wait that counts is the one drawn
    // for this turn and may differ from the earlier one.
    const float drawn = camera->secondsToNextLongShake();
    // Stops 4 steps before the shake is due, and the 8 steps after that end 4 past it. For a wait
    // of 4 seconds these are steps 252 and 260.
    Step(static_cast<int>(drawn * 64) - 4);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kShakeLongGentle));
    Step(8);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kShakeLongGentle))
        << "after the drawn wait of the enemy's turn";

    session->turnCompletedEvents.Invoke(enemy);
    Step(3);
    // Either answer is right here: the blend back to rest may still be running or may already have
    // ended. The longer run below then requires the rest state itself.
    EXPECT_TRUE(animator->IsInTransition(0) ||
                animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kIdle))
        << "a shake in progress fades back to rest when the enemy's turn ends";
    Step(200);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kIdle));
    camera->PlayLongShakesDuringEnemyTurns(false);
}

}  // namespace
