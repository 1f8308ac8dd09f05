// Screens opening and closing: 20 screens of 25 timed elements each (fades, scales and slides on images)
// are opened, wait until open, closed, wait until closed, over and over, headless. One iteration is one
// frame; BM_ScreensOpenAndClose/0 holds the screens' images on no canvas (the screens' own work: routines,
// element progress, colours and transforms), /1 puts each screen on a canvas of its own and updates the
// canvases each frame as a drawn frame does (layout and the rebuilt meshes of 500 images).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionFade.h"
#include "ui/screens/UITransitionScale.h"
#include "ui/screens/UITransitionTween.h"

namespace {

constexpr int kScreens = 20;
constexpr int kElements = 25;

game::UITransition* MakeScreen(int index, bool onCanvas) {
    engine::SceneObject* root = engine::SceneObject::Create("Screen" + std::to_string(index));
    root->SetActive(false);
    if (onCanvas) {
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
    }
    for (int k = 0; k < kElements; ++k) {
        engine::SceneObject* part = engine::SceneObject::Create("Part" + std::to_string(k), root);
        auto* rect = part->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({float(k * 12), float(index * 8)});
        rect->SetSizeDelta({40, 20});
        part->AddComponent<engine::Image>();
        game::UITransitionElementTimed* element = nullptr;
        switch (k % 3) {
            case 0:
                element = part->AddComponent<game::UITransitionFade>();
                break;
            case 1: {
                auto* scale = part->AddComponent<game::UITransitionScale>();
                scale->activateScale = {0.5f, 0.5f, 1};
                scale->deactivateScale = {0.5f, 0.5f, 1};
                element = scale;
                break;
            }
            default: {
                auto* tween = part->AddComponent<game::UITransitionTween>();
                tween->offOffset = {0, -60};
                element = tween;
                break;
            }
        }
        // Staggered like a delayed sequence, a quarter to half a second each.
        element->activateTime = element->deactivateTime = 0.25f + 0.01f * float(k);
        element->activateDelay = element->deactivateDelay = 0.005f * float(k);
        element->easeOn = game::EaseHelper::EaseType::easeOutCirc;
    }
    auto* screen = root->AddComponent<game::UITransition>();
    root->SetActive(true);
    return screen;
}

void BM_ScreensOpenAndClose(benchmark::State& state) {
    const bool onCanvas = state.range(0) != 0;
    auto world = std::make_unique<engine::World>();
    std::vector<game::UITransition*> screens;
    for (int i = 0; i < kScreens; ++i) screens.push_back(MakeScreen(i, onCanvas));
    world->Step();
    bool opening = true;
    int64_t frames = 0, cycles = 0;
    for (game::UITransition* s : screens) s->Activate();
    for (auto _ : state) {
        world->Step();
        if (onCanvas) engine::Canvas::ForceUpdateCanvases();
        ++frames;
        const auto settled = opening ? game::UITransition::State::On : game::UITransition::State::Off;
        bool all = true;
        for (game::UITransition* s : screens) all = all && s->currentState() == settled;
        if (all) {
            opening = !opening;
            cycles += opening ? 1 : 0;
            for (game::UITransition* s : screens) opening ? s->Activate() : s->Deactivate();
        }
    }
    state.counters["frames_per_cycle"] =
        cycles > 0 ? benchmark::Counter(double(frames) / double(cycles)) : benchmark::Counter(0);
    state.SetLabel(onCanvas ? "on canvases" : "no canvas");
}
BENCHMARK(BM_ScreensOpenAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
