// Scripted board characters for level tests and benchmarks: a turn that ends after a set number of frames,
// an arrival that takes a set number of frames, and a shared journal of what happened in which order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Routine.h"

namespace testing_support {

// What the scripted characters and test activities did, in order ("turn:Name", "spawn:Name", ...).
struct TurnJournal {
    static std::vector<std::string>& entries();
    static void Clear() { entries().clear(); }
    static void Add(std::string entry);
    // Only the entries that start with the prefix, with the prefix removed.
    static std::vector<std::string> With(const std::string& prefix);
};

// The turn behaviour shared by the scripted player and enemy.
struct TurnScript {
    // Frames from the start of a turn to its end phase.
    int turnFrames = 1;
    // Frames an arrival takes once SpawnInit was called.
    int spawnFrames = 0;
    // Called at the start of every turn that is not an arrival; may kill, add or delay characters.
    std::function<void(game::CharacterStateControl* self)> onTurn;
    int turnsTaken = 0;
};

engine::Routine RunScriptedTurn(engine::Ref<game::CharacterStateControl> self);
engine::Routine RunScriptedArrival(engine::Ref<game::CharacterStateControl> self, int frames);

template <typename Base>
class Scripted : public Base {
public:
    TurnScript script;

    void TakeTurn(std::function<void()> turnCompletedCallback) override {
        if (this->takeTurnStarted) return;
        this->currTurnCompletedCallback = std::move(turnCompletedCallback);
        this->takeTurnStarted = true;
        this->takeTurnFinished = false;
        this->StartRoutine(RunScriptedTurn(engine::Ref<game::CharacterStateControl>(this)), "ScriptedTurn");
    }

    void SpawnInit() override {
        this->state = game::CharacterStateControl::State::Spawn;
        TurnJournal::Add("spawn:" + this->gameObject()->name);
        this->StartRoutine(
            RunScriptedArrival(engine::Ref<game::CharacterStateControl>(this), script.spawnFrames),
            "ScriptedArrival");
    }
};

class ScriptedPlayer : public Scripted<game::PlayerStateControl> {};
class ScriptedEnemy : public Scripted<game::EnemyStateControl> {};

// Registers (once) a character template named `name` with the given agility and returns its path.
std::string RegisterScriptedPlayer(const std::string& name, int agility,
                                   game::PlayerType type = game::PlayerType::Rose);
std::string RegisterScriptedEnemy(const std::string& name, int agility);

// The script of a placed scripted character, or none for other characters.
TurnScript* ScriptOf(game::CharacterStateControl* character);

}  // namespace testing_support
