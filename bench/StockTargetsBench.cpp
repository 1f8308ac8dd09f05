// Stock targets at scale: 200 triggers, each driving one of every stock target kind (objects, light,
// materials, height, jitter, colour and scale loops, camera shake and jitter, screen flash, grid flash and
// sounds) and of the effect kinds that play out by themselves (particles, a trail, a growing line),
// activated and deactivated in turn and stepped frame by frame, headless. One iteration is one
// frame of the whole lot. A second benchmark cuts off a looping effect of 1,000 particles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "scene/CameraAnimControl.h"
#include "scene/FlashFXControlHI.h"
#include "scene/triggers/EffectTargets.h"
#include "scene/triggers/StockTargets.h"

namespace {

constexpr int kTriggers = 200;

struct TargetsWorld {
    std::unique_ptr<engine::World> world;
    std::vector<game::TriggerStandard*> triggers;

    TargetsWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        engine::Random::Seed(7);
        world = std::make_unique<engine::World>();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<game::CameraAnimControl>();
        auto* tint = camera->AddComponent<game::FlashFXControlHI>();
        tint->SetEnabled(false);
        game::FlashFXControl::SetStaticReference(tint);
        auto swap = std::make_shared<engine::Material>(engine::ShaderKind::Additive);
        game::Gradient ramp;
        ramp.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
        for (int i = 0; i < kTriggers; ++i) {
            engine::SceneObject* fx = engine::SceneObject::Create("FX");
            fx->SetActive(false);
            auto* trigger = fx->AddComponent<game::TriggerStandard>();
            auto child = [&](const char* name) {
                engine::SceneObject* o = engine::SceneObject::Create(name, fx);
                o->AddComponent<engine::MeshRenderer>();
                return o;
            };
            child("Objects")->AddComponent<game::TargetObjectActive>()->gameObjects = {child("Switched")};
            engine::SceneObject* lamp = child("Lamp");
            lamp->AddComponent<engine::Light>();
            lamp->AddComponent<game::TargetDisableLight>();
            child("Swap")->AddComponent<game::TargetSwapMaterials>()->swapMaterials = {swap};
            child("Height")->AddComponent<game::TargetSetPositionY>()->yWorldPosition = 1;
            child("Jitter")->AddComponent<game::TargetJitterObject>()->jitterMax = {0.1f, 0.1f, 0.1f};
            auto* loop = child("Loop")->AddComponent<game::TargetLoopColor>();
            loop->gradient = ramp;
            auto* scale = child("Scale")->AddComponent<game::TargetLoopScale>();
            scale->scaleMultiplier.keys = {{0, 1}, {0.5f, 1.2f}, {1, 1}};
            child("Shake")->AddComponent<game::TargetCameraShake>();
            child("CameraJitter")->AddComponent<game::TargetJitterCamera>();
            auto* flash = child("Flash")->AddComponent<game::TargetFlashFX>();
            flash->colorGradient = ramp;
            flash->time = 0.25f;
            child("Grid")->AddComponent<game::TargetFlashFieldGrid>();
            child("Sound")->AddComponent<game::TargetPlaySFX>();
            engine::SceneObject* sparks = engine::SceneObject::Create("Sparks", fx);
            auto* system = sparks->AddComponent<engine::ParticleSystem>();
            system->playOnAwake = false;
            system->rateOverTime = 20;
            system->startLifetime = {0.5f, 0.5f};
            sparks->AddComponent<game::TargetPlayParticles>();
            engine::SceneObject* streak = engine::SceneObject::Create("Streak", fx);
            engine::SceneObject::Create("Trail", streak)->AddComponent<engine::TrailRenderer>();
            streak->AddComponent<game::TargetTrailRenderer>()->timeFadesOff = 0.25f;
            engine::SceneObject* line = engine::SceneObject::Create("Line", fx);
            for (int p = 0; p < 3; ++p)
                engine::SceneObject::Create("Point", line)->transform().SetLocalPosition({p * 1.0f, 0, 0});
            line->AddComponent<game::TargetLineTransforms>();
            fx->SetActive(true);
            triggers.push_back(trigger);
        }
        world->Run(1);
        for (game::TriggerStandard* t : triggers) t->Activate();
        world->Run(2);
    }
};

void BM_TwoHundredTriggersOverEveryKind(benchmark::State& state) {
    TargetsWorld w;
    int frame = 0;
    for (auto _ : state) {
        // Every second a tenth of the triggers turn over, so activations, deactivations and loops all run.
        if (frame % 64 == 0)
            for (int i = (frame / 64) % 10; i < kTriggers; i += 10) {
                game::TriggerStandard* t = w.triggers[static_cast<size_t>(i)];
                if (t->isActivated)
                    t->Deactivate();
                else
                    t->Activate();
            }
        w.world->Run(1);
        ++frame;
    }
    state.counters["triggers"] = kTriggers;
}

// The cut-off of a looping effect: a trigger holding a particle target whose system keeps 1,000 particles
// alive is deactivated, and each frame until the last particle has died is one iteration (fill, cut-off
// and watch are all inside the measured frames).
void BM_ParticleCutOffOverAThousand(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    auto world = std::make_unique<engine::World>();
    engine::SceneObject* fx = engine::SceneObject::Create("Sparks");
    fx->SetActive(false);
    auto* trigger = fx->AddComponent<game::TriggerStandard>();
    auto* system = fx->AddComponent<engine::ParticleSystem>();
    system->maxParticles = 1000;
    system->rateOverTime = 1000;
    system->startLifetime = {1.5f, 2.0f};
    fx->AddComponent<game::TargetPlayParticles>();
    fx->SetActive(true);
    int frame = 0, cutOffs = 0, most = 0;
    for (auto _ : state) {
        // Two seconds of filling, then the cut-off and the wait for the last particle, over and over.
        const int phase = frame % (64 * 4);
        if (phase == 0) trigger->Activate();
        if (phase == 64 * 2) {
            trigger->Deactivate();
            ++cutOffs;
        }
        world->Run(1);
        most = std::max(most, system->particleCount());
        ++frame;
    }
    state.counters["most_particles"] = most;
    state.counters["cut_offs"] = cutOffs;
}

}  // namespace

BENCHMARK(BM_ParticleCutOffOverAThousand)->Iterations(64 * 4 * 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHundredTriggersOverEveryKind)->Iterations(640)->Unit(benchmark::kMillisecond);
