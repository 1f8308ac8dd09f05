// CustomExitBehaviourConvoAndBeamout: a character leaves by an exit after a conversation, beamed out with the
// scenery's own effect, instead of running off the board.
#pragma once

#include <string>

#include "characters/CustomExitBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CustomExitBehaviourConvoAndBeamout : public CustomExitBehaviour {
public:
    // The conversation played before the beam-out ("Comic/…").
    std::string convoFile;
    // Pauses around the beam: after the conversation, then while the avatar goes.
    static constexpr float kAfterConversationSeconds = 0.2f;
    static constexpr float kBeamOutSeconds = 1.0f;

    engine::Routine CharacterExits(CharacterStateControl* character) override;

private:
    engine::Routine Exits(engine::Ref<CharacterStateControl> character);
};

}  // namespace game
