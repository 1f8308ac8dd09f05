// DialogueController: the older left/right conversation screen, forwarding comic conversations.
#include "dialogue/DialogueController.h"

#include "board/triggers/TriggerStandard.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace game {

// Plays a conversation line by line on a two-sided screen, or hands it to DialogueController2 when
// a comic version exists. LoadDialogue sets the skip permission, background and end action,
// ReadLines fills dialogueSequence and rewinds currentLine, and PlayDialogueSequence walks the
// lines, holding each until skipPassage is set or dialoguePlaying drops. Playback and Skip both
// finish through EndSteps, which endStepsTaken limits to one run per playback. Awake must come
// before a load, as it saves the background sprite and fade time that loads fall back on.
void DialogueController::Awake() {
    backgroundFadeDefaultSpeed = backgroundFadeElement ? backgroundFadeElement->activateTime : 0.0f;
    if (UIButtonSimple* b = skipButton.get()) b->clickEvents.Add(this, &DialogueController::Skip);
    if (UIButtonSimple* b = skipPassageButton.get())
        b->clickEvents.Add(this, &DialogueController::SkipPassage);
    if (engine::Image* bg = backgroundImage.get()) defaultBackgroundSprite = bg->sprite();
}

bool DialogueController::haveComicVersion(const std::string& dialogueResource,
                                          std::string& comicDialogResource) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A name that already has the prefix is accepted without checking that its file exists.
    if (dialogueResource.rfind("Comic/", 0) == 0) {
        comicDialogResource = dialogueResource;
        return true;
    }
    // For example, "Intro" becomes "Comic/Intro" if that JSON file exists in the dialogue folder;
    // otherwise the output is cleared and the older screen plays "Intro" itself.
    std::string candidate = "Comic/" + dialogueResource;
    if (engine::Assets::Exists(std::string(DialogueFiles::kFolder) + candidate, ".json")) {
        comicDialogResource = candidate;
        return true;
    }
    comicDialogResource.clear();
    return false;
}

void DialogueController::ReadLines(const std::string& dialogueName) {
    // Commands still held from an earlier conversation must not run at the end of this one.
    commandsToRunOnExit.clear();
    std::string path = DialogueFiles::LocalizedPath(DialogueFiles::kFolder + dialogueName);
    std::optional<std::string> text = DialogueFiles::LoadConversationText(path);
    if (!text) engine::Log::Error("no asset found: {}{}", DialogueFiles::kFolder, dialogueName);
    // A missing file or a broken one plays no lines: the screen closes again and the end action runs.
    dialogueSequence = text ? DialogueFiles::ParseLegacy(*text, path) : std::vector<DialogueLine>{};
    currentLine = 0;
}

void DialogueController::LoadDialogue(const std::string& dialogueName, EndAction dialogueEndAction,
                                      std::shared_ptr<engine::Sprite> backgroundSprite, float delay,
                                      bool dontDeactivateBackground, bool fastStart, bool allowSkip) {
    std::string comic;
    if (haveComicVersion(dialogueName, comic)) {
        if (DialogueController2* player = DialogueController2::instance())
            player->LoadDialogue(comic, std::move(dialogueEndAction), std::move(backgroundSprite), delay,
                                 dontDeactivateBackground, fastStart, allowSkip, "");
        else if (dialogueEndAction)
            dialogueEndAction();
        return;
    }
    skippingAllowed = allowSkip;
    if (UITransitionElement* e = skipPassageElement.get()) e->skipActivate = !allowSkip;
    // Falling back to the sprite saved in Awake keeps an earlier conversation's background from
    // showing in this one.
    if (engine::Image* bg = backgroundImage.get())
        bg->SetSprite(backgroundSprite ? backgroundSprite : defaultBackgroundSprite);
    // The time is written on both paths because an earlier fast start may have left it at 0.
    if (backgroundFadeElement)
        backgroundFadeElement->activateTime = fastStart ? 0.0f : backgroundFadeDefaultSpeed;
    onDialogueEnd = std::move(dialogueEndAction);
    // The lines must be loaded before the routine starts, since it reads dialogueSequence and
    // currentLine.
    ReadLines(dialogueName);
    StartRoutine(PlayDialogueSequence(delay, dontDeactivateBackground), "PlayDialogueSequence");
}

// Plays inside the caller's routine, so awaiting it lasts until playback is over. It leaves the
// skip permission, background and end action as they are.
engine::Routine DialogueController::LoadDialogueRoutine(std::string dialogueName, float delay) {
    ReadLines(dialogueName);
    co_await PlayDialogueSequence(delay, false);
}

engine::Routine DialogueController::LoadDialogueList(std::vector<std::string> dialogues) {
    if (engine::Image* bg = backgroundImage.get()) bg->SetSprite(defaultBackgroundSprite);
    for (size_t i = 0; i < dialogues.size(); ++i) {
        std::string comic;
        DialogueController2* player = DialogueController2::instance();
        // A comic version is used only if its player exists; otherwise the conversation plays on
        // this screen.
        if (haveComicVersion(dialogues[i], comic) && player) {
            engine::RoutineHandle h = player->StartRoutine(
                player->LoadDialogueRoutine(comic, 0.0f, false, false, ""), "LoadDialogueRoutine");
            // The list waits for the other player's routine to stop running, so conversations
            // follow one another and do not overlap.
            engine::WaitUntil done{[h] { return !h.IsRunning(); }};
            co_await done;
        } else {
            // Within a list, Skip does nothing on this screen; single passages can still be
            // advanced.
            skippingAllowed = false;
            co_await LoadDialogueRoutine(dialogues[i], 0.0f);
        }
    }
}

engine::Routine DialogueController::PlayDialogueSequence(float delay, bool dontDeactivateBackground) {
    std::string previousName, previousEmotion;
    bool first = true;
    dialoguePlaying = true;
    endStepsTaken = false;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (UITransition* t = dialogueTransition.get()) t->Activate();
    // An empty sequence skips the loop and goes straight to the end steps, so the end action still
    // runs.
    while (currentLine < static_cast<int>(dialogueSequence.size()) && dialoguePlaying) {
        // Cleared at the start of each line, so one request advances one line. A request made
        // during the opening pause below stays set and ends the line as soon as that pause is
        // over.
        skipPassage = false;
        // A copy, because the loop suspends below and a new load could replace dialogueSequence in
        // the meantime.
        const DialogueLine line = dialogueSequence[currentLine];
        if (!line.Command.empty()) HandleCommand(line.Command);
        // A new emotion counts as a change even for the same speaker, since the portrait picture
        // depends on both. With neither changed, only the text is replaced and pulsed.
        bool changed =
            first || line.CharacterName != previousName || line.CharacterEmotion != previousEmotion;
        first = false;
        bool left = line.LeftCharacterSpeaking;
        if (engine::Text* t = (left ? leftDialogueText : rightDialogueText).get()) t->SetText(line.Dialogue);
        if (!changed) {
            if (TriggerStandard* pulse = (left ? leftDialogueScaleText : rightDialogueScaleText).get())
                pulse->Activate();
        } else {
            if (engine::Image* portrait = (left ? leftPortrait : rightPortrait).get()) {
                // A portrait "Fox" with the emotion "Happy" looks for "Portraits/Fox_Happy". If
                // there is no such picture the sprite is cleared, so the previous face does not
                // stay beside the new name.
                std::string picture = "Portraits/" + line.CharacterPortrait + "_" + line.CharacterEmotion;
                portrait->SetSprite(engine::Assets::Exists(picture, ".png")
                                        ? engine::Assets::Get<engine::Sprite>(picture)
                                        : nullptr);
                if (portrait->sprite()) portrait->SetNativeSize();
            }
            if (engine::Text* t = (left ? leftNameText : rightNameText).get()) t->SetText(line.CharacterName);
            UITransitionElement* group = (left ? leftFadeGroup : rightFadeGroup).get();
            // A side that is already open is left alone, so a change of emotion does not replay
            // its entrance.
            if (group && !group->isActive()) {
                group->Activate();
                if (UITransitionElement* tween = (left ? leftPortraitTween : rightPortraitTween).get())
                    tween->Activate();
            }
            UITransitionElement* other = (left ? rightFadeGroup : leftFadeGroup).get();
            if (other && other->isActive()) {
                other->Deactivate();
                if (UITransitionElement* tween = (left ? rightPortraitTween : leftPortraitTween).get())
                    tween->Deactivate();
            }
            float waited = 0.0f;
            while (dialoguePlaying && waited < 0.75f) {
                // Unscaled time keeps this pause at 0.75 seconds even when game time is slowed or
                // stopped. Waiting frame by frame lets a Skip end it early.
                waited += static_cast<float>(engine::Time::unscaledDeltaTime());
                co_await engine::NextFrame{};
            }
        }
        engine::WaitUntil next{[this] { return skipPassage || !dialoguePlaying; }};
        co_await next;
        previousName = line.CharacterName;
        previousEmotion = line.CharacterEmotion;
        ++currentLine;
    }
    EndSteps(dontDeactivateBackground);
}

void DialogueController::EndSteps(bool dontDeactivateBackground) {
    // Skip takes the end steps at once; the playback that notices afterwards must not take them again.
    if (endStepsTaken) return;
    endStepsTaken = true;
    DeactivateRequiredAreas(dontDeactivateBackground);
    // The action is taken out of the field before it is called, so a later playback that sets
    // none, as through LoadDialogueRoutine, cannot run it again.
    EndAction done = std::move(onDialogueEnd);
    onDialogueEnd = nullptr;
    if (done) done();
    dialoguePlaying = false;
    HandleExitCommands();
}

void DialogueController::Skip() {
    // Skip needs a running conversation that was loaded with skipping allowed. It passes false
    // below, so the main transition closes even if the load asked to keep it open; the suspended
    // playback then sees dialoguePlaying drop and leaves its loop.
    if (!dialoguePlaying || !skippingAllowed) return;
    EndSteps(false);
}

void DialogueController::DeactivateRequiredAreas(bool dontDeactivateBackground) {
    // Only the main transition depends on the flag; the two speaker groups close either way, each
    // only if it is open.
    if (!dontDeactivateBackground)
        if (UITransition* t = dialogueTransition.get(); t && t->isActivated()) t->Deactivate();
    if (UITransitionElement* g = rightFadeGroup.get(); g && g->isActive()) g->Deactivate();
    if (UITransitionElement* g = leftFadeGroup.get(); g && g->isActive()) g->Deactivate();
}

void DialogueController::HandleCommand(const std::string& command) {
    if (command.find("OnExit|") != std::string::npos) {
        std::string held = command;
        // "OnExit|Foo" is stored as "Foo". Without the marker, the command is not held a second
        // time when HandleExitCommands sends it back here.
        DialogueFiles::ReplaceAll(held, "OnExit|", "");
        engine::Log::Info("Delaying command: {}", held);
        commandsToRunOnExit.push_back(held);
        return;
    }
    engine::Log::Info("DialogueController, handling command: {}", command);
}

void DialogueController::HandleExitCommands() {
    // The list is moved out first because HandleCommand can append to commandsToRunOnExit, which
    // would invalidate a loop running over that same vector.
    std::vector<std::string> held = std::move(commandsToRunOnExit);
    commandsToRunOnExit.clear();
    for (const std::string& command : held) HandleCommand(command);
}

VQZ_COMPONENT(DialogueController, engine::Component) {
    VQZ_FIELDS(r, dialogueTransition, leftFadeGroup, rightFadeGroup, leftPortraitTween, rightPortraitTween,
               leftDialogueText, rightDialogueText, leftNameText, rightNameText, leftPortrait, rightPortrait,
               skipButton, skipPassageButton, skipPassageElement, leftDialogueScaleText,
               rightDialogueScaleText, backgroundImage, backgroundFadeElement);
    r.Operation("Skip", &DialogueController::Skip);
    r.Operation("SkipPassage", &DialogueController::SkipPassage);
}

}  // namespace game
