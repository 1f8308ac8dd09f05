// Frames per second of a scene of 2,000 lit meshes and 50 particle systems: drawn in a window under a
// private Xvfb (OpenGL), and built headless (draw lists and particles only, no drawing).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "window/XServer.h"

using namespace engine;

namespace {

// Steps one fixed scene as fast as it will go, with a window backend or with none. BuildScene
// fills whichever world is current, so Frames creates the World first, then builds, warms up and
// times the steps. The cubes share one mesh and eight materials, 250 cubes to a material, and
// positions, angles and seeds come from the loop index, so both benchmarks get the same scene.
void BuildScene() {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 30, -45});
    cam->transform().SetLocalRotation(Quat::Euler(35, 0, 0));
    cam->AddComponent<Camera>()->farClipPlane = 200;
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform().SetLocalRotation(Quat::Euler(50, -30, 0));
    sun->AddComponent<Light>();
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<Material>(ShaderKind::Lit);
        // The integer division i / 4 splits the palette into two green levels. For i = 5 the
        // colour is red 0.4, green 0.4, blue 0.3.
        m->SetColor(Color(0.3f + 0.1f * float(i % 4), 0.2f + 0.2f * float(i / 4), 0.8f - 0.1f * float(i), 1));
        palette.push_back(m);
    }
    for (int i = 0; i < 2000; ++i) {
        SceneObject* o = SceneObject::Create("Cube");
        // Fifty columns by forty rows: x runs from -40 to 38.4 and z from -20 to 42.4. The
        // division i / 50 must stay an integer one to give whole rows.
        o->transform().SetLocalPosition({float(i % 50) * 1.6f - 40, 0, float(i / 50) * 1.6f - 20});
        o->transform().SetLocalRotation(Quat::Euler(0, float(i * 7 % 90), 0));
        o->AddComponent<MeshFilter>()->sharedMesh = cube;
        o->AddComponent<MeshRenderer>()->materials = {palette[size_t(i) % palette.size()]};
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = SceneObject::Create("Sparks");
        o->transform().SetLocalPosition({float(i % 10) * 8 - 36, 2, float(i / 10) * 12 - 18});
        // Held inactive while the fields are set, so the system first becomes active with its
        // final rate, ranges and seed.
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        p->rateOverTime = 40;
        p->startLifetime = {1.5f, 2.5f};
        p->startSpeed = {1, 2};
        p->startSize = {0.3f, 0.5f};
        p->randomSeed = uint32_t(i + 1);
        o->SetActive(true);
    }
}

// Takes ownership of the backend and hands it to the world; a null backend means a headless run.
void Frames(benchmark::State& state, std::unique_ptr<Backend> backend) {
    World world(std::move(backend));
    BuildScene();
    for (int i = 0; i < 120; ++i) world.Step();  // particles reach their steady count
    for (auto _ : state) world.Step();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WindowFrame(benchmark::State& state) {
    auto& x = testing_support::XServer::Get();
    if (!x.ok()) {
        state.SkipWithError(("no X server: " + x.reason).c_str());
        return;
    }
    // Set before the backend is created, since SDL reads the display from the environment when it
    // opens its video driver.
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Screen::SetVSyncCount(0);
    Screen::SetTargetFrameRate(0);
    SdlBackendOptions o;
    o.width = int(state.range(0));
    o.height = int(state.range(1));
    o.audio = false;
    std::string why;
    auto backend = SdlBackend::Create(o, &why);
    if (!backend) {
        state.SkipWithError(why.c_str());
        return;
    }
    Frames(state, std::move(backend));
}
// Wall time is used because waiting on the display server does not show up as CPU time of this
// process.
BENCHMARK(BM_WindowFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_HeadlessFrame(benchmark::State& state) {
    // Screen settings are static and outlive a world, so the zeros set by BM_WindowFrame would
    // otherwise carry over into this run.
    Screen::ResetToDefaults();
    Frames(state, nullptr);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace
