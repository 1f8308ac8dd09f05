// Level machinery triggers: the reactor charges once and then only flashes, the bridge's scroll starts a
// second after the retraction and stops six seconds after the stop (a stop in the first second leaves it
// alone), and each life-support light comes on once for the support destroyed at it.
#include "scene/triggers/LevelMachineryTriggers.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/NullCharacterView.h"
#include "support/RecordingTarget.h"
#include "support/WorldFixture.h"

using namespace game;
using testing_support::RecordingTarget;

namespace {

// Drives three level triggers with real time steps and reads the effect on what they control:
// recording targets and particles for the reactor, a scroll rate for the bridge, and four lamps
// for the life supports. At 64 steps a second, each delay is checked shortly before and shortly
// after it runs out. The life-support trigger gets no position from its caller; it works from the
// session's list of killed characters, so the session and that list must be filled before it is
// activated.
class LevelMachineryTriggersTest : public testing_support::WorldFixture {};

TEST_F(LevelMachineryTriggersTest, TheReactorChargesOnceAndThenOnlyFlashes) {
    engine::SceneObject* o = engine::SceneObject::Create("Reactor");
    o->SetActive(false);
    auto* target = engine::SceneObject::Create("Core", o)->AddComponent<RecordingTarget>();
    auto* sparks = engine::SceneObject::Create("Sparks", o)->AddComponent<engine::ParticleSystem>();
    // Playing on awake is turned off so that sparks seen playing later can only have been started
    // by the reactor.
    sparks->playOnAwake = false;
    auto* reactor = o->AddComponent<TriggerReactor>();
    reactor->sparkParticles = {engine::Ref<engine::ParticleSystem>(sparks)};
    int flashes = 0;
    auto* charge = engine::SceneObject::Create("Charge")->AddComponent<TriggerStandard>();
    charge->activateEvents.Add([&] { ++flashes; });
    reactor->chargeFX = charge;
    o->SetActive(true);
    // The first pass charges the reactor, which reaches the core's target and the sparks. The two
    // later passes go only to the charge effect, which gives one activation of the core and two
    // flashes.
    for (int i = 0; i < 3; ++i) {
        reactor->Activate();
        Step(3);
    }
    EXPECT_EQ(target->activations, 1);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(flashes, 2) << "the second and third activations only flash";
    EXPECT_EQ(reactor->activeState, TriggerReactor::ActiveState::Charged);
}

TEST_F(LevelMachineryTriggersTest, TheBridgeScrollsASecondAfterRetractingAndStopsSixAfterTheStop) {
    auto* bridge = engine::SceneObject::Create("Bridge")->AddComponent<TriggerRetractingBridge>();
    engine::SceneObject* deck = engine::SceneObject::Create("Deck");
    deck->AddComponent<engine::MeshRenderer>();
    auto* scroll = deck->AddComponent<ScrollingUVs>();
    bridge->scrollingUVs = {engine::Ref<ScrollingUVs>(scroll)};
    // An arbitrary starting rate that is neither the retraction's -0.3 nor the stopped 0, so a
    // scroll left alone can be told from one that was set.
    scroll->uvAnimationRate.y = 0.05f;

    bridge->Activate();
    // The change is due at step 64: 60 steps are just short of it and 66 just past.
    Step(60);
    EXPECT_EQ(scroll->uvAnimationRate.y, 0.05f);
    Step(6);
    EXPECT_EQ(scroll->uvAnimationRate.y, -0.3f) << "a second after the retraction began";
    bridge->Deactivate();
    // Five seconds are 320 steps, before the stop is due at 384; the 70 after them make 390.
    Step(64 * 5);
    EXPECT_EQ(scroll->uvAnimationRate.y, -0.3f);
    Step(70);
    EXPECT_EQ(scroll->uvAnimationRate.y, 0.0f) << "six seconds after the stop";

    scroll->uvAnimationRate.y = 0.05f;
    bridge->Activate();
    Step(30);
    bridge->Deactivate();  // within the first second: the retraction never sets the scroll
    // 158 steps have now run since the activation, well past the second at which the scroll would
    // have started, so the pending start was dropped. The stop's own six seconds still run and end
    // within the 448 steps counted from the deactivation.
    Step(64 * 2);
    EXPECT_EQ(scroll->uvAnimationRate.y, 0.05f);
    Step(64 * 5);
    EXPECT_EQ(scroll->uvAnimationRate.y, 0.0f);
}

TEST_F(LevelMachineryTriggersTest, EachLightComesOnOnceForTheSupportDestroyedAtIt) {
    auto* session = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
    engine::SceneObject* o = engine::SceneObject::Create("LifeSupport");
    o->SetActive(false);
    auto* machinery = o->AddComponent<TriggerDestroyedLifeSupport>();
    RecordingTarget* lamps[4];
    // The trigger keeps its lights in four separate fields, so their addresses are gathered here
    // to let one loop fill them. A slot's index matches the lamp's index.
    engine::Ref<TriggerStandard>* slots[] = {&machinery->lifeSupportTrigger0, &machinery->lifeSupportTrigger1,
                                             &machinery->lifeSupportTrigger2,
                                             &machinery->lifeSupportTrigger3};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* light = engine::SceneObject::Create("Light");
        // The lamps stand at x 0, 2, 4 and 6, far enough apart that only one can be close to the
        // support.
        light->transform().SetPosition({i * 2.0f, 0, 0});
        lamps[i] = light->AddComponent<RecordingTarget>();
        lamps[i]->completes = false;
        lamps[i]->held = true;
        *slots[i] = light->AddComponent<TriggerStandard>();
    }
    o->SetActive(true);
    Step();

    engine::SceneObject* supportObject = engine::SceneObject::Create("Support");
    auto* support = supportObject->AddComponent<DestructibleLifeSupportControl>();
    engine::SceneObject* model = engine::SceneObject::Create("SupportModel");
    // The model, not the support object, carries the position. It lies about 0.36 from lamp 1 and
    // at least 1.7 from the others, a little off the lamp so that an exact match of positions is
    // not assumed.
    model->transform().SetPosition({2.3f, 0, 0.2f});
    support->characterModelRef = model->AddComponent<testing_support::NullCharacterView>();
    session->charactersKilled.emplace_back(support);

    // Activated twice with the same support in the killed list: the second call must not light its
    // lamp again or pick another one.
    machinery->Activate();
    machinery->Activate();
    Step(3);
    EXPECT_EQ(lamps[1]->activations, 1) << "the light at the destroyed support, once";
    EXPECT_EQ(lamps[0]->activations + lamps[2]->activations + lamps[3]->activations, 0);
}

}  // namespace
