// DialogueController2: the level's conversation player; plays conversation files on the comic panels and
// reports when each one is over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Sprite;
}

namespace game {

class DialogueController2 : public engine::Component, public engine::SceneSingleton<DialogueController2> {
public:
    using EndAction = std::function<void()>;

    // True while a conversation is shown.
    bool dialoguePlaying = false;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Plays the conversation after `delay` seconds and calls `endAction` when it is over. The background
    // may be none; an empty music name keeps the current music.
    void LoadDialogue(const std::string& conversationFile, EndAction endAction,
                      const engine::Sprite* background, float delay, bool keepBackground, bool fastStart,
                      bool skippingAllowed, const std::string& musicName);
    // Plays the conversations one after another without a skip button; finishes after the last one.
    engine::Routine LoadDialogueList(std::vector<std::string> conversationFiles);

    // The comic panels call this when the reader has gone past the last panel (or skipped).
    void EndCurrentDialogue();

    const std::string& currentDialogue() const { return current; }
    // Every conversation started in this scene, in order.
    const std::vector<std::string>& playedDialogues() const { return played; }
    bool backgroundHidden() const { return hideBackground; }
    bool skipAllowed() const { return skipping; }

private:
    engine::Routine PlayDialogue(std::string conversationFile, EndAction endAction, float delay);

    std::string current;
    std::vector<std::string> played;
    EndAction pendingEnd;
    bool hideBackground = false;
    bool skipping = true;
    bool ended = false;
};

}  // namespace game
