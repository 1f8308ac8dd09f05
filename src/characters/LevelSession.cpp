// LevelSession: the turn list as the level's set-up fills it, and the scene facts the rules ask.
#include "characters/LevelSession.h"

#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "scripting/LevelActivity.h"

namespace game {

// Makes the enabled session the scene's known instance and keeps the lists that describe the
// level. Set-up code appends characters and activities, and the queries read those lists afresh on
// each call. Only the table-top answer is cached.
void LevelSession::OnEnable() {
    engine::SceneSingleton<LevelSession>::RegisterInstance(this);
}

void LevelSession::OnDisable() {
    engine::SceneSingleton<LevelSession>::ClearInstance(this);
}

// A null is ignored, but a character added twice is listed twice.
void LevelSession::AddCharacterToTurnList(CharacterStateControl* character) {
    if (!character) return;
    characterTurnList.emplace_back(character);
}

void LevelSession::RegisterRoundCompleteActivity(LevelActivity* activity) {
    roundCompleteActivities.emplace_back(activity);
}

// Kept in a list of its own, so emptying roundCompleteActivities leaves these in place.
void LevelSession::RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity) {
    roundCompleteActivities_neverClear.emplace_back(activity);
}

bool LevelSession::inARMode() {
    if (!checkedWhetherInARMode) {
        // The first call settles the answer for this session; having no current world at that
        // moment counts as false.
        checkedWhetherInARMode = true;
        engine::World* world = engine::World::CurrentOrNull();
        cachedInARMode = world && world->ActiveScene().name() == "Puzzle_AR";
    }
    return cachedInARMode;
}

static bool HoldsPlayer(const std::vector<engine::Ref<CharacterStateControl>>& list) {
    // Empty references are skipped, and types derived from the player class count as players.
    for (const auto& c : list)
        if (c && dynamic_cast<PlayerStateControl*>(c.get())) return true;
    return false;
}

bool LevelSession::TurnListHoldsPlayer() const {
    return HoldsPlayer(characterTurnList);
}

bool LevelSession::KilledListHoldsPlayer() const {
    return HoldsPlayer(charactersKilled);
}

std::vector<CharacterStateControl*> LevelSession::GetActiveHostileCharacters(
    CharacterStateControl* hostileToThisCharacter, bool includeAllDestructibles) const {
    std::vector<CharacterStateControl*> hostiles;
    for (const auto& entry : characterTurnList) {
        CharacterStateControl* character = entry.get();
        if (!character) continue;
        // Comes before the alive test, so destroyed barriers are included; `continue` keeps a
        // hostile one from being added twice. Without the flag, barriers face the ordinary test
        // below.
        if (includeAllDestructibles && dynamic_cast<DestructibleBarrierStateControl*>(character)) {
            hostiles.push_back(character);
            continue;
        }
        // Hostility is asked of the given character, not of the candidate. With a null character
        // only the destructibles can be returned.
        if (character != hostileToThisCharacter && character->IsAlive() && hostileToThisCharacter &&
            hostileToThisCharacter->IsHostile(character))
            hostiles.push_back(character);
    }
    return hostiles;
}

VQZ_COMPONENT(LevelSession, engine::Component) {
    VQZ_FIELDS(r, sceneRootObject);
}

}  // namespace game
