// DialogueController2: starting conversations, ending them and playing queued lists.
#include "dialogue/DialogueController2.h"

#include <memory>

#include "engine/content/Reflection.h"

namespace game {

void DialogueController2::LoadDialogue(const std::string& conversationFile, EndAction endAction,
                                       const engine::Sprite* background, float delay, bool keepBackground,
                                       bool fastStart, bool skippingAllowed, const std::string& musicName) {
    // The enemy-turn fast-forward is reset here once it exists, so conversations play at normal speed.
    hideBackground = background == nullptr && !keepBackground;
    skipping = skippingAllowed;
    StartRoutine(PlayDialogue(conversationFile, std::move(endAction), fastStart ? 0.0f : delay),
                 "PlayDialogue");
}

engine::Routine DialogueController2::PlayDialogue(std::string conversationFile, EndAction endAction,
                                                  float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    current = conversationFile;
    played.push_back(conversationFile);
    pendingEnd = std::move(endAction);
    ended = false;
    dialoguePlaying = true;
    engine::WaitUntil over{[this] { return ended; }};
    co_await over;
    dialoguePlaying = false;
    current.clear();
    EndAction done = std::move(pendingEnd);
    pendingEnd = nullptr;
    if (done) done();
}

void DialogueController2::EndCurrentDialogue() {
    if (dialoguePlaying) ended = true;
}

engine::Routine DialogueController2::LoadDialogueList(std::vector<std::string> conversationFiles) {
    hideBackground = true;
    for (size_t i = 0; i < conversationFiles.size(); ++i) {
        auto finished = std::make_shared<bool>(false);
        LoadDialogue(
            conversationFiles[i], [finished] { *finished = true; }, nullptr, 0.0f, false, false, false, "");
        skipping = false;
        engine::WaitUntil done{[finished] { return *finished; }};
        co_await done;
    }
}

VQZ_COMPONENT(DialogueController2, engine::Component) {}

}  // namespace game
