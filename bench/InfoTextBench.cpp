// Info texts: one headless frame of 40 characters' floating info texts, each fed ten messages a frame (a
// mix of health changes that merge into the one showing and effect names that queue), so the queue, the
// merging and the showing all run every frame; the same frame without messages for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "hud/UICharacterInfoText.h"

namespace {

constexpr int kCharacters = 40;
constexpr int kMessagesPerFrame = 10;

struct TextsWorld {
    std::unique_ptr<engine::World> world;
    std::vector<game::UICharacterInfoText*> texts;

    TextsWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::World>();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        for (int i = 0; i < kCharacters; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Character" + std::to_string(i));
            game::CharacterStateControl* logic = i < 4 ? static_cast<game::CharacterStateControl*>(
                                                             object->AddComponent<game::PlayerStateControl>())
                                                       : object->AddComponent<game::EnemyStateControl>();
            logic->currHealth = 30;
            logic->maxHealth = 60;
            logic->isSpawned = true;
            object->transform().SetPosition({float(i % 8), 0.0f, float(i / 8)});
            auto* view = engine::SceneObject::Create("View", object)->AddComponent<game::Enemy>();
            view->uiHealthBarPosition = engine::SceneObject::Create("BarAnchor", view->gameObject());
            logic->characterModelRef = view;
            view->Init(logic);
            if (view->uiCharacterInfoText) texts.push_back(view->uiCharacterInfoText.get());
        }
        world->Step();
    }
};

TextsWorld& Shared() {
    static TextsWorld w;
    return w;
}

void BM_FortyInfoTextsTenMessagesAFrame(benchmark::State& state) {
    TextsWorld& w = Shared();
    const std::string messages[kMessagesPerFrame] = {"+5 HP!", "+3 HP!",   "-4 HP!", "Stunned", "+2 HP!",
                                                     "-1 HP!", "Poisoned", "+1 HP!", "-2 HP!",  "Critical!"};
    int frame = 0;
    for (auto _ : state) {
        for (game::UICharacterInfoText* text : w.texts) {
            // A level never feeds a text this fast for long: every 64 frames the queues start afresh, so
            // the iterations stay alike and memory stays flat.
            if (frame % 64 == 0) text->Init(text->characterStateControl.get());
            for (int m = 0; m < state.range(0); ++m) text->Activate(messages[m]);
        }
        w.world->Step();
        ++frame;
    }
    state.counters["texts"] = static_cast<double>(w.texts.size());
}
// 10: ten messages for each text every frame; 0: the same frame without messages, for the scene's own share.
BENCHMARK(BM_FortyInfoTextsTenMessagesAFrame)->Arg(kMessagesPerFrame)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
