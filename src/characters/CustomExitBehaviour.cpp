// CustomExitBehaviour: the base takes the character off the board at once, as a quiet exit.
#include "characters/CustomExitBehaviour.h"

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

engine::Routine CustomExitBehaviour::CharacterExits(CharacterStateControl* character) {
    if (!character) co_return;
    if (FieldElement* tile = character->characterFieldElement.get()) tile->RemoveObject();
    if (LevelSession* session = LevelSession::instance()) session->CharacterExited(character);
    character->numActionsRemainThisTurn = 0;
    if (CharacterView* avatar = character->characterModelRef.get()) {
        avatar->SetDamageFX(false);
        avatar->DeactivateAndDisableUI();
    }
    if (character->persistentStateControl) character->persistentStateControl->TargetKilled(character);
    co_return;
}

VQZ_COMPONENT(CustomExitBehaviour, engine::Component) {}

}  // namespace game
