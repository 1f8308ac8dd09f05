// DialogueController: the older two-sided conversation screen (a speaker on the left, one on the right),
// reading the left/right format. Every conversation that has a comic version goes to the conversation
// player instead.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueLine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;
class UIButtonSimple;
class UITransition;
class UITransitionElement;
class UITransitionElementTimed;

class DialogueController : public engine::Component, public engine::SceneSingleton<DialogueController> {
public:
    using EndAction = std::function<void()>;

    engine::Ref<UITransition> dialogueTransition;
    engine::Ref<UITransitionElement> leftFadeGroup, rightFadeGroup;
    engine::Ref<UITransitionElement> leftPortraitTween, rightPortraitTween;
    engine::Ref<engine::Text> leftDialogueText, rightDialogueText;
    engine::Ref<engine::Text> leftNameText, rightNameText;
    engine::Ref<engine::Image> leftPortrait, rightPortrait;
    engine::Ref<UIButtonSimple> skipButton, skipPassageButton;
    engine::Ref<UITransitionElement> skipPassageElement;
    engine::Ref<TriggerStandard> leftDialogueScaleText, rightDialogueScaleText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<UITransitionElementTimed> backgroundFadeElement;
    EndAction onDialogueEnd;
    std::vector<std::string> commandsToRunOnExit;
    std::vector<DialogueLine> dialogueSequence;
    int currentLine = 0;
    bool skipPassage = false;
    bool dialoguePlaying = false;
    float backgroundFadeDefaultSpeed = 0.0f;

    static DialogueController* instance() { return engine::SceneSingleton<DialogueController>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void LoadDialogue(const std::string& dialogueName, EndAction dialogueEndAction,
                      std::shared_ptr<engine::Sprite> backgroundSprite = nullptr, float delay = 0.0f,
                      bool dontDeactivateBackground = false, bool fastStart = false, bool allowSkip = true);
    engine::Routine LoadDialogueList(std::vector<std::string> dialogues);
    engine::Routine LoadDialogueRoutine(std::string dialogueName, float delay);
    engine::Routine PlayDialogueSequence(float delay, bool dontDeactivateBackground);
    // True with the comic name when the conversation has a comic version.
    static bool haveComicVersion(const std::string& dialogueResource, std::string& comicDialogResource);
    void Skip();
    void SkipPassage() { skipPassage = true; }
    void DeactivateRequiredAreas(bool dontDeactivateBackground);
    void HandleCommand(const std::string& command);
    void HandleExitCommands();

private:
    void ReadLines(const std::string& dialogueName);
    void EndSteps(bool dontDeactivateBackground);

    std::shared_ptr<engine::Sprite> defaultBackgroundSprite;
    bool skippingAllowed = true;
    bool endStepsTaken = false;
};

}  // namespace game
