// TurnLoop: the session of a level scene, known as the level definition's turn loop.
#include "level/TurnLoop.h"

#include "engine/content/Reflection.h"
#include "hud/CharacterHudListeners.h"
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
    if (character) CharacterHudListeners::ListenTo(*character);
    if (LevelControl* level = currLevelControl.get()) level->CharacterInstantiated(character);
}

VQZ_COMPONENT(TurnLoop, game::LevelSession) {}

}  // namespace game
