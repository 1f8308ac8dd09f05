// CustomExitBehaviour: the base takes the character off the board at once, as a quiet exit.
#include "characters/CustomExitBehaviour.h"

#include <memory>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CustomExitBehaviourConvoAndBeamout.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

// Takes a leaving character off the board, either at once or after a conversation and a beam
// effect. The base routine frees the tile, tells the session, and then quiets the avatar and the
// effects. The conversation variant delays that same routine until its show is over, so the
// character keeps its tile meanwhile.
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

// The raw pointer is wrapped in a Ref before the long routine starts, so that Exits can notice
// after a wait that the character is gone.
engine::Routine CustomExitBehaviourConvoAndBeamout::CharacterExits(CharacterStateControl* character) {
    return Exits(engine::Ref<CharacterStateControl>(character));
}

engine::Routine CustomExitBehaviourConvoAndBeamout::Exits(engine::Ref<CharacterStateControl> character) {
    engine::Ref<CustomExitBehaviourConvoAndBeamout> self(this);
    if (!character) co_return;
    if (CharacterView* avatar = character->characterModelRef.get()) avatar->ForceIdleAnimationState();

    // Without a conversation player (or once it is gone) nothing would ever end the conversation: the exit
    // goes on instead of holding the level for good.
    auto finished = std::make_shared<bool>(false);
    LevelSession* session = LevelSession::instance();
    // The callback holds the shared flag by value, so a late call stays valid even after this
    // routine has ended.
    const bool playing = !convoFile.empty() && session &&
                         session->PlayConversation(convoFile, 0.0f, [finished] { *finished = true; });
    if (!playing && !convoFile.empty())
        engine::Log::Warning("{}: no conversation player for {}; the character leaves without it",
                             gameObject()->name, convoFile);
    while (playing && !*finished) {
        // Looked up anew each frame, since the session may vanish while the conversation runs.
        LevelSession* now = LevelSession::instance();
        if (!now || !now->HasConversationPlayer()) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kAfterConversationSeconds};
    // Either object may have been destroyed during the wait, so both are checked before members
    // are used again.
    if (!self || !character) co_return;

    session = LevelSession::instance();
    engine::Ref<TriggerStandard> beam(session ? session->LevelRenderCustomTrigger() : nullptr);
    if (beam) beam->Activate();
    if (CharacterView* avatar = character->characterModelRef.get())
        avatar->StartRoutine(avatar->DeSpawnRoutine({}), "DeSpawnRoutine");
    co_await engine::WaitSeconds{kBeamOutSeconds};
    // Switched off before the check below, so the beam does not stay on when the character has
    // gone.
    if (beam) beam->Deactivate();
    if (!self || !character) co_return;
    co_await CustomExitBehaviour::CharacterExits(character.get());
}

VQZ_COMPONENT(CustomExitBehaviour, engine::Component) {}

VQZ_COMPONENT(CustomExitBehaviourConvoAndBeamout, CustomExitBehaviour) {
    VQZ_FIELDS(r, convoFile);
}

}  // namespace game
