// TurnLoop: the session of a level scene, known as the level definition's turn loop.
#include "level/TurnLoop.h"

#include "engine/content/Reflection.h"
#include "level/LevelControl.h"

namespace game {

void TurnLoop::OnEnable() {
    LevelSession::OnEnable();
    engine::SceneSingleton<TurnLoop>::RegisterInstance(this);
}

void TurnLoop::OnDisable() {
    engine::SceneSingleton<TurnLoop>::ClearInstance(this);
    LevelSession::OnDisable();
}

void TurnLoop::CharacterInstantiated(CharacterStateControl* character) {
    if (LevelControl* level = currLevelControl.get()) level->CharacterInstantiated(character);
}

// ---------------------------------------------------------------------------------------------------
// Pickups, collectibles and powers.

void TurnLoop::PickedUpItem(PickupType pickupType) {
    if (LevelControl* level = currLevelControl.get()) level->PickedUpItem(pickupType);
}

bool TurnLoop::ShowMidTurnConversation(const std::string& conversationFile, float delay) {
    LevelControl* level = currLevelControl.get();
    if (!level) return false;
    level->ShowMidTurnConversation(conversationFile, delay);
    return true;
}

LevelSpecificPowersForPlayer* TurnLoop::GetLevelSpecificPowersForPlayer(PlayerType player) {
    LevelControl* level = currLevelControl.get();
    return level ? level->GetLevelSpecificPowersForPlayer(player) : nullptr;
}

std::string TurnLoop::LevelJusticePowerPath() {
    LevelControl* level = currLevelControl.get();
    return level ? level->specialPowerResourcePath : "";
}

VQZ_COMPONENT(TurnLoop, game::LevelSession) {}

}  // namespace game
