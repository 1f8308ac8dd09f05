// The gamepad's attack picker opened on a 40 x 40 board: every tile visited for the target markers, the
// marked enemies sorted nearest first, the banner and the indicator's first move started, then closed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LevelOverlay.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPool.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/EnvironmentControl.h"
#include "ui/input/UIGamePadCharacterPicker.h"

using game::FieldElement;
using game::GameField;

namespace {

constexpr int kSize = 40;

// One world with a 40 x 40 floor board, a player in the middle and 60 enemies spread over it, 20 of them
// marked as targets, and the picker with its indicator on a screen canvas.
struct PickerWorld {
    std::filesystem::path overlay;
    std::unique_ptr<engine::World> world;
    game::UIGamePadCharacterPicker* picker = nullptr;
    game::FieldElementObject* playerAvatar = nullptr;

    template <typename Logic, typename Avatar>
    Logic* PlaceOn(FieldElement* tile, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Logic* logic = object->AddComponent<Logic>();
        auto* avatar = engine::SceneObject::Create(name + "Model", object)->AddComponent<Avatar>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->currHealth = logic->maxHealth = 10;
        logic->characterFieldElement = tile;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(avatar), true, false));
        return logic;
    }

    PickerWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        overlay = bench_support::MakeLevelOverlay("picker", "Picker40", bench_support::FloorLevelText(kSize));
        engine::Random::Seed(1234);
        world = std::make_unique<engine::World>();
        auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->tag = "MainCamera";
        camera->transform().SetPosition({20, 40, -10});
        camera->transform().SetRotation(engine::Quat::Euler(70, 0, 0));
        GameField* board = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Board/GameField"))
                               ->GetComponent<GameField>();
        board->Init();
        board->LoadLevelFile("Levels/Picker40");

        engine::TemplateBuilder env("Environment");
        auto* pool = env.AddChild(env.root(), "Markers")->AddComponent<game::TriggerPool>();
        pool->triggerResourcePath = "Prefabs/Markers/TargetIndicator";
        env.root()->AddComponent<game::EnvironmentControl>()->targetIndicatorPool = pool;
        engine::Instantiate(env.Build());

        auto* player = PlaceOn<game::PlayerStateControl, game::Player>(board->GetElement(20, 20), "Hero");
        playerAvatar = player->characterModelRef.get();
        for (int i = 0; i < 60; ++i) {
            FieldElement* tile = board->GetElement((i * 7) % kSize, (i * 13 + 3) % kSize);
            if (tile->GetObject()) continue;
            PlaceOn<game::EnemyStateControl, game::Enemy>(tile, "Raider" + std::to_string(i));
            if (i % 3 == 0) tile->ShowTargetIndicator();
        }

        engine::TemplateBuilder picking("Picker");
        picking.root()->AddComponent<engine::RectTransform>();
        picking.root()->AddComponent<engine::Canvas>();
        auto* rect = picking.AddChild(picking.root(), "Indicator")->AddComponent<engine::RectTransform>();
        picking.root()->AddComponent<game::UIGamePadCharacterPicker>()->currentTargetIndicator = rect;
        picker = engine::Instantiate(picking.Build())->GetComponent<game::UIGamePadCharacterPicker>();
        world->Step();
    }

    ~PickerWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(overlay, ec);
    }
};

void BM_OpenAttackPicker40(benchmark::State& state) {
    static PickerWorld w;
    int opened = 0;
    for (auto _ : state) {
        w.picker->ActivateForAttack(w.playerAvatar, nullptr);
        benchmark::DoNotOptimize(w.picker->targets().data());
        w.picker->DeactivateUI();
        // The screen's show and hide routines and the indicator's moves end with the frames they wait for.
        if (++opened % 64 == 0) {
            state.PauseTiming();
            w.world->Step();
            state.ResumeTiming();
        }
    }
    state.counters["targets"] = static_cast<double>(w.picker->targets().size());
}
BENCHMARK(BM_OpenAttackPicker40)->Unit(benchmark::kMicrosecond);

}  // namespace
