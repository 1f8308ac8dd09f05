// HUD bars: one headless frame of 40 characters' health bars (with a player's action pips) and floating
// info texts while the battle camera moves, so every bar turns to the camera and every text follows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"
#include "hud/UIInfo.h"

namespace {

constexpr int kCharacters = 40;

struct BarsWorld {
    std::unique_ptr<engine::World> world;
    engine::Camera* camera = nullptr;
    std::vector<game::Enemy*> avatars;

    BarsWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::World>();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        // As in a level: the widgets hang under the HUD's widget parent and follow their anchors.
        engine::SceneObject::Create("Info")->AddComponent<game::UIInfo>();
        for (int i = 0; i < kCharacters; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Character" + std::to_string(i));
            game::CharacterStateControl* logic = i < 4 ? static_cast<game::CharacterStateControl*>(
                                                             object->AddComponent<game::PlayerStateControl>())
                                                       : object->AddComponent<game::EnemyStateControl>();
            logic->currHealth = 20 + i;
            logic->maxHealth = 60;
            logic->isSpawned = true;
            logic->numActionsRemainThisTurn = 2;
            object->transform().SetPosition({float(i % 8), 0.0f, float(i / 8)});
            auto* view = engine::SceneObject::Create("View", object)->AddComponent<game::Enemy>();
            view->uiHealthBarPosition = engine::SceneObject::Create("BarAnchor", view->gameObject());
            view->uiHealthBarPosition->transform().SetLocalPosition({0, 1.6f, 0});
            logic->characterModelRef = view;
            view->Init(logic);
            view->HealthBarActivate();
            if (view->uiHealthBar) view->uiHealthBar->ShowActionIndicators(logic);
            if (view->uiCharacterInfoText) view->uiCharacterInfoText->Activate("+" + std::to_string(i));
            avatars.push_back(view);
        }
        world->Step();
    }
};

BarsWorld& Shared() {
    static BarsWorld w;
    return w;
}

void BM_HudBarsUnderAMovingCamera(benchmark::State& state) {
    BarsWorld& w = Shared();
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 64;
        engine::Transform& eye = w.camera->transform();
        eye.SetPosition({3.5f + 4.0f * std::sin(t), 8.0f, -6.0f + std::cos(t)});
        eye.SetRotation(engine::Quat::Euler(50.0f, 10.0f * std::sin(t), 0.0f));
        w.world->Step();
    }
    int shown = 0;
    for (game::Enemy* view : w.avatars) shown += view->uiHealthBar && view->uiHealthBar->isShown();
    state.counters["bars"] = shown;
}
BENCHMARK(BM_HudBarsUnderAMovingCamera)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
