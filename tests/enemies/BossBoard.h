// Test fixture for the bosses: the enemy board with a session that records the activities queued for the
// end of the turn and the kills reported, taking the killed out of the turn list as the turn loop does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "EnemyBoard.h"
#include "scripting/LevelActivity.h"

namespace enemy_tests {

class RecordingSession : public TurnLoop {
public:
    std::vector<LevelActivity*> queued;
    std::vector<CharacterStateControl*> killed;
    // Template paths that replace the game's for a kind.
    std::map<CharacterType, std::string> resourceOverride;

    std::string EnemyResourceString(CharacterType type) const override {
        auto it = resourceOverride.find(type);
        return it != resourceOverride.end() ? it->second : TurnLoop::EnemyResourceString(type);
    }

    void RegisterTurnCompleteActivity(LevelActivity* activity) override { queued.push_back(activity); }
    void CharacterKilled(CharacterStateControl* character, bool informLevelControl) override {
        killed.push_back(character);
        // Set-up may have listed the character twice (placed by the fixture, then joined by its Init).
        std::erase_if(characterTurnList, [character](const auto& c) { return c.get() == character; });
        charactersKilled.emplace_back(character);
    }
    int KillsOf(const CharacterStateControl* c) const {
        int n = 0;
        for (auto* k : killed) n += k == c ? 1 : 0;
        return n;
    }
};

class BossBoard : public EnemyBoard {
protected:
    // Draws the board and swaps its turn loop for the recording one.
    void DrawRecorded(const std::vector<std::string>& picture) {
        Draw(picture);
        std::vector<engine::Ref<CharacterStateControl>> list = loop->characterTurnList;
        loop->gameObject()->SetActive(false);
        session = engine::SceneObject::Create("Session")->AddComponent<RecordingSession>();
        session->characterTurnList = list;
        loop = session;
    }

    void Run(CharacterStateControl* c, engine::Routine routine, int seconds = 30) {
        engine::RoutineHandle r = c->StartRoutine(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !r.IsRunning(); }, 64 * seconds));
    }
    // One hit of `amount` from nowhere in particular, waited for.
    void Hit(CharacterStateControl* c, int amount, engine::Component* source = nullptr) {
        DamageOptions options;
        options.ignoreDifficultyAdjustment = true;
        Run(c, c->ReceiveDamage(source, engine::Vec3{}, amount, options));
    }
    // The start of the character's turn: actions refilled, the start phase run.
    void StartTurn(CharacterStateControl* c) {
        c->numActionsRemainThisTurn = c->numActionsAllowedPerTurn;
        c->turnEnded = false;
        c->endTurnRequested = false;
        Run(c, c->StartPhaseCoroutine());
    }

    // The boss's own set-up on its tile, with a plain figure for its avatar (Init makes a fresh one).
    template <typename Boss>
    Boss* SetUpBoss(Boss* boss, int col, int row) {
        if (boss->characterModelResourcePath.empty()) boss->characterModelResourcePath = kFigure;
        boss->Init(Tile(col, row));
        return boss;
    }
    static constexpr const char* kFigure = "Prefabs/Avatars/TestDummyAvatar";

    RecordingSession* session = nullptr;
};

}  // namespace enemy_tests
