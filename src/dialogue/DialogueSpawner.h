// DialogueSpawner: makes sure its scene has a conversation player, creating the conversation screen from
// its template when none exists.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class DialogueSpawner : public engine::Component {
public:
    std::string dialogueResourcePath = "Prefabs/UIObjects/UIDialogue";

    void Awake() override;
};

}  // namespace game
