// The IK and look-at passes of 12 hero avatars in one frame: each waits for its turn, planting its feet
// and following with its eyes one of six enemies that walk. BM_IKHooks12 is the IK controls' own work of a
// frame (the IK pass that sets the goals and looks for a hostile to follow, and the late lean hook);
// BM_AnimationStep12 is the whole animation step of the 12 avatars, states, pose and the solve included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "avatars/IKControl.h"
#include "avatars/Player.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace game;

namespace {

struct IKWorld {
    std::unique_ptr<engine::World> world;
    std::vector<IKControl*> controls;
    std::vector<engine::Animator*> animators;

    IKWorld() {
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::World>();
        auto* session = engine::SceneObject::Create("Session")->AddComponent<LevelSession>();
        for (int i = 0; i < 12; ++i) {
            auto* hero =
                engine::Instantiate(engine::TemplateLoader::Load("Prefabs/PlayerControl/RosePlayerControl"))
                    ->GetComponent<PlayerStateControl>();
            hero->CreateCharacter();
            hero->currHealth = 10;
            hero->state = CharacterStateControl::State::WaitingForTurn;
            hero->characterModelRef->transform().SetPosition({float(i % 4) * 1.5f, 0, float(i / 4) * 1.5f});
            session->characterTurnList.emplace_back(hero);
            auto* avatar = static_cast<Player*>(hero->characterModelRef.get());
            avatar->ikControl->goalStrength = 1.0f;
            controls.push_back(avatar->ikControl.get());
            animators.push_back(avatar->animator.get());
        }
        for (int i = 0; i < 6; ++i) {
            auto* foe =
                engine::SceneObject::Create("Foe" + std::to_string(i))->AddComponent<EnemyStateControl>();
            foe->currHealth = 10;
            engine::SceneObject* model = engine::SceneObject::Create("FoeModel", foe->gameObject());
            foe->characterModelRef = model->AddComponent<Enemy>();
            model->transform().SetPosition({float(i) * 1.5f - 2.0f, 0, 8});
            // The last one walks: every hero looks through the list to it.
            foe->state = i == 5 ? CharacterStateControl::State::Movement
                                : CharacterStateControl::State::WaitingForTurn;
            session->characterTurnList.emplace_back(foe);
        }
        world->Step();
        world->Step();
    }
};

void BM_IKHooks12(benchmark::State& state) {
    IKWorld w;
    for (auto _ : state) {
        for (IKControl* ik : w.controls) {
            ik->OnAnimatorIK(0);
            ik->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_IKHooks12)->Unit(benchmark::kMicrosecond);

void BM_AnimationStep12(benchmark::State& state) {
    IKWorld w;
    for (auto _ : state) {
        for (engine::Animator* a : w.animators) a->Step(1.0f / 64.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_AnimationStep12)->Unit(benchmark::kMicrosecond);

}  // namespace
