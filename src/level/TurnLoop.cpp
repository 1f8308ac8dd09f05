// TurnLoop: the turn list as the level's set-up fills it, and the scene facts the level definition asks.
#include "level/TurnLoop.h"

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "level/LevelControl.h"
#include "scripting/LevelActivity.h"

namespace game {

void TurnLoop::OnEnable() {
    RegisterInstance(this);
}

void TurnLoop::OnDisable() {
    ClearInstance(this);
}

void TurnLoop::AddCharacterToTurnList(CharacterStateControl* character) {
    if (!character) return;
    characterTurnList.emplace_back(character);
}

void TurnLoop::RegisterRoundCompleteActivity(LevelActivity* activity) {
    roundCompleteActivities.emplace_back(activity);
}

void TurnLoop::RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity) {
    roundCompleteActivities_neverClear.emplace_back(activity);
}

bool TurnLoop::inARMode() {
    if (!checkedWhetherInARMode) {
        checkedWhetherInARMode = true;
        engine::World* world = engine::World::CurrentOrNull();
        cachedInARMode = world && world->ActiveScene().name() == "Puzzle_AR";
    }
    return cachedInARMode;
}

static bool HoldsPlayer(const std::vector<engine::Ref<CharacterStateControl>>& list) {
    for (const auto& c : list)
        if (c && dynamic_cast<PlayerStateControl*>(c.get())) return true;
    return false;
}

bool TurnLoop::TurnListHoldsPlayer() const {
    return HoldsPlayer(characterTurnList);
}

bool TurnLoop::KilledListHoldsPlayer() const {
    return HoldsPlayer(charactersKilled);
}

VQZ_COMPONENT(TurnLoop, engine::Component) {
    VQZ_FIELDS(r, sceneRootObject);
}

}  // namespace game
