// LevelActivityMutatingEnemies: enemies of chosen kinds count down their own turns and then burst into the
// next kind of a cycle on their tile. It acts only through its turn-begin and kill hooks.
#pragma once

#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class TriggerStandard;

class LevelActivityMutatingEnemies : public LevelActivity {
public:
    static constexpr float kAnnounceSeconds = 1.0f;
    static constexpr float kAfterMutationSeconds = 1.75f;
    // A target at or below this share of its health passes the wound on to what it becomes.
    static constexpr float kWoundedShare = 0.75f;

    std::vector<CharacterType> mutationTargets;
    std::vector<CharacterType> mutations;
    int mutationInMin = 2;
    // Excluded.
    int mutationInMax = 4;
    engine::Ref<TriggerStandard> mutationFX;
    int mutationTypeIndex = 0;

    void Init() override;
    engine::Routine StartActivity() override;
    engine::Routine CharacterTurnBeginsRoutine(CharacterStateControl* character) override;
    void CharacterKilled(CharacterStateControl* character) override;
    engine::Routine MutationRoutine(engine::Ref<CharacterStateControl> target);
    static engine::Routine ShakeCharacter(float shakeStrength, float shakeTime,
                                          engine::Ref<CharacterStateControl> character);
    // The turns left of a character with a running countdown, or -1.
    int PendingCount(const CharacterStateControl* character) const;

private:
    std::vector<std::pair<engine::Ref<CharacterStateControl>, int>> pendingMutations;
};

}  // namespace game
