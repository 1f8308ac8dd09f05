// DialogueController2: the conversation player. It reads a conversation file, opens the conversation
// screen, hands each line to its comic panel, advances on the player's input or by the line's own rule,
// lets the player skip when allowed, closes everything, calls the caller's end action once and records the
// conversation as viewed. Other code holds back its own input while `dialoguePlaying` is true.
#pragma once

#include <deque>
#include <functional>
#include <map>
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
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class DialoguePanel;
class SpeechBubble;
class UIButtonSimple;
class UITransition;
class UITransitionElement;
class UITransitionElementTimed;

class DialogueController2 : public engine::Component, public engine::SceneSingleton<DialogueController2> {
public:
    using EndAction = std::function<void()>;

    // Seconds of a line before the player may advance it (and before an empty line moves on by itself).
    static constexpr float kMinPassageSeconds = 0.8f;

    std::vector<DialogueLine> dialogueSequence;
    int currentLine = 0;
    std::map<std::string, engine::Ref<DialoguePanel>> panels;
    std::vector<engine::Ref<DialoguePanel>> panelsArray;
    engine::Ref<UITransition> screen;
    engine::Ref<UIButtonSimple> skipButton;
    std::vector<engine::Ref<UIButtonSimple>> skipPassageButtons;
    engine::Ref<UITransitionElement> skipButtonElement;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> backgroundFadeOutImage;
    engine::Ref<engine::Image> backgroundNoiseImage;
    std::shared_ptr<engine::Sprite> backgroundBlank;
    engine::Ref<UITransitionElementTimed> backgroundFadeElement;
    engine::Ref<engine::SceneObject> speechBubblesRoot;
    // Set while a portrait motion runs (by the panels' tweeners); a line neither advances nor may be
    // advanced meanwhile.
    bool isAnimating = false;
    float backgroundFadeDefaultSpeed = 0.0f;
    bool skipPassage = false;
    bool skipPassageAllowed = false;
    bool dialoguePlaying = false;
    EndAction onDialogueEnd;
    engine::Ref<SpeechBubble> currentSpeechBubble;
    engine::Ref<DialoguePanel> previousPanel;
    std::vector<engine::Ref<SpeechBubble>> allSpeechBubbles;

    static DialogueController2* instance() { return engine::SceneSingleton<DialogueController2>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    // Starts a conversation and returns at once (the file is read before it returns). While another one
    // plays, the request waits its turn, so neither caller's end action is lost.
    void LoadDialogue(const std::string& dialogueName, EndAction dialogueEndAction,
                      std::shared_ptr<engine::Sprite> backgroundSprite = nullptr, float delay = 0.0f,
                      bool dontDeactivateBackground = false, bool fastStart = false, bool allowSkip = true,
                      const std::string& music = "");
    // Plays the named conversations one after another, without skipping; ends after the last one's
    // resources are released.
    engine::Routine LoadDialogueList(std::vector<std::string> dialogues);
    engine::Routine LoadDialogueRoutine(std::string dialogueName, float delay, bool dontDeactivateBackground,
                                        bool allowSkip, std::string music);

    void Skip();
    void SkipPassage();
    void SetNewBackground(std::shared_ptr<engine::Sprite> newBG, float fadeInterval);
    void RemoveCurrBackground(float fadeInterval);
    void CloseAllPanels(bool dontDeactivateBackground);
    void PopulatePanel(const DialogueLine& line);
    // The conversation name in the player's language: a variant file "<name>.de" / "<name>.fr" when one
    // exists, else the name.
    std::string GetLocalizedPath(const std::string& fileName) const;
    static engine::Routine WaitForRealSeconds(float time);
    const std::shared_ptr<engine::Sprite>& DefaultBackgroundSprite() const { return defaultBackgroundSprite; }

    // The conversation in progress (empty when idle), and every one started in this scene.
    const std::string& currentDialogue() const { return current; }
    // True when the conversation last started could not be read (its file missing or damaged, or without a
    // line): its end action still comes, and a caller that records progress asks this first, so a repaired
    // file plays again. It is not recorded as viewed either.
    bool conversationFailed() const { return failed; }
    const std::vector<std::string>& playedDialogues() const { return played; }
    bool skipAllowed() const;

private:
    struct Request {
        std::string name;
        EndAction endAction;
        std::shared_ptr<engine::Sprite> background;
        float delay = 0.0f;
        bool dontDeactivateBackground = false;
        bool fastStart = false;
        bool allowSkip = true;
        std::string music;
    };
    void Begin(Request request);
    engine::Routine PlayDialogueSequence(float delay, bool dontDeactivateBackground, std::string music);
    engine::Routine FadeNewBG(std::shared_ptr<engine::Sprite> newBG, float fadeInterval);
    engine::Routine FadeCurrBG(float fadeInterval);
    engine::Routine FadeOverlay(float fadeInterval);
    bool Busy() const { return dialoguePlaying || loading; }

    std::shared_ptr<engine::Sprite> defaultBackgroundSprite;
    std::deque<Request> waiting;
    std::string current;
    std::vector<std::string> played;
    bool skipForbidden = false;
    bool loadedAny = false;
    bool loading = false;
    bool failed = false;
};

}  // namespace game
