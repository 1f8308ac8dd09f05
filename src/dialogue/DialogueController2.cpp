// DialogueController2: loading conversations, playing their lines on the panels, skipping, the end steps
// and the screen background's cross-fades.
#include "dialogue/DialogueController2.h"

#include "characters/LevelSession.h"
#include "dialogue/DialoguePanel.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace game {

namespace {
bool NamesPlainBackground(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite && sprite->name.find("DialogueBackground") != std::string::npos;
}
}  // namespace

void DialogueController2::Awake() {
    screen = GetComponent<UITransition>();
    panels.clear();
    panelsArray.clear();
    for (DialoguePanel* panel : GetComponentsInChildren<DialoguePanel>()) {
        panelsArray.emplace_back(panel);
        if (panels.count(panel->id)) {
            engine::Log::Warning("Duplicate DialoguePanel with ID: {}. These should be unique!", panel->id);
            continue;
        }
        panels[panel->id] = panel;
    }
    if (UIButtonSimple* b = skipButton.get()) b->clickEvents.Add(this, &DialogueController2::Skip);
    for (const auto& ref : skipPassageButtons) {
        if (UIButtonSimple* b = ref.get()) {
            b->clickEvents.Remove(this, &DialogueController2::SkipPassage);
            b->clickEvents.Add(this, &DialogueController2::SkipPassage);
        }
    }
    if (engine::Image* bg = backgroundImage.get()) defaultBackgroundSprite = bg->sprite();
    backgroundFadeDefaultSpeed = backgroundFadeElement ? backgroundFadeElement->activateTime : 0.0f;
    allSpeechBubbles.clear();
    if (engine::SceneObject* root = speechBubblesRoot.get())
        for (SpeechBubble* bubble : root->GetComponentsInChildren<SpeechBubble>())
            allSpeechBubbles.emplace_back(bubble);
}

void DialogueController2::Update() {
    // Both keys only act on a conversation that plays (a passage may be turned only then, and a skip asks
    // for one): the controller stands in every level, so the reads are not made on every frame of play.
    if (!dialoguePlaying) return;
    // The pad's A turns the passage as Return does, so that a level can be played with the pad alone.
    const bool next = engine::Input::GetButtonDown("Submit") || engine::Input::GetButtonDown("GamePad A");
    if (next && skipPassageAllowed) skipPassage = true;
    if (engine::Input::GetButtonDown("Cancel")) Skip();
}

bool DialogueController2::skipAllowed() const {
    return !(skipButtonElement ? skipButtonElement->skipActivate : skipForbidden);
}

void DialogueController2::LoadDialogue(const std::string& dialogueName, EndAction dialogueEndAction,
                                       std::shared_ptr<engine::Sprite> backgroundSprite, float delay,
                                       bool dontDeactivateBackground, bool fastStart, bool allowSkip,
                                       const std::string& music) {
    Request request{dialogueName,
                    std::move(dialogueEndAction),
                    std::move(backgroundSprite),
                    delay,
                    dontDeactivateBackground,
                    fastStart,
                    allowSkip,
                    music};
    if (Busy()) {
        // Taking over the end action of a conversation in progress would leave its caller waiting for ever.
        waiting.push_back(std::move(request));
        return;
    }
    Begin(std::move(request));
}

void DialogueController2::Begin(Request request) {
    previousPanel = nullptr;
    failed = false;
    // Conversations play at normal speed: the enemy turn's fast-forward ends here.
    if (LevelSession* session = LevelSession::instance()) session->ResetEnemyTurnSpeedUp();
    if (LevelSession* session = LevelSession::instance(); session && session->InARDemoLevel()) {
        if (request.endAction) request.endAction();
        return;
    }
    if (engine::Image* bg = backgroundImage.get()) {
        if (request.background) {
            bg->SetSprite(request.background);
            bg->SetEnabled(true);
            if (engine::Image* noise = backgroundNoiseImage.get())
                noise->SetEnabled(!NamesPlainBackground(request.background));
        } else {
            bg->SetEnabled(false);
            if (engine::Image* noise = backgroundNoiseImage.get()) noise->SetEnabled(false);
        }
        if (backgroundFadeElement)
            backgroundFadeElement->activateTime = request.fastStart ? 0.0f : backgroundFadeDefaultSpeed;
    }
    onDialogueEnd = std::move(request.endAction);
    if (!request.music.empty()) engine::Audio::TriggerPlaylistClip(request.music);
    StartRoutine(LoadDialogueRoutine(request.name, request.delay, request.dontDeactivateBackground,
                                     request.allowSkip, request.music),
                 "LoadDialogueRoutine");
}

engine::Routine DialogueController2::LoadDialogueRoutine(std::string dialogueName, float delay,
                                                         bool dontDeactivateBackground, bool allowSkip,
                                                         std::string music) {
    loading = true;
    for (const auto& bubble : allSpeechBubbles)
        if (bubble) bubble->gameObject()->SetActive(false);
    for (const auto& panel : panelsArray)
        if (panel) panel->gameObject()->SetActive(false);
    skipForbidden = !allowSkip;
    if (UITransitionElement* element = skipButtonElement.get()) element->skipActivate = !allowSkip;
    current = dialogueName;
    played.push_back(dialogueName);
    bool found = false, wellFormed = false;
    std::string text = DialogueFiles::ResolveComic(GetLocalizedPath(dialogueName), &found);
    dialogueSequence = DialogueFiles::ParseComic(text, "Dialogues/" + dialogueName, &wellFormed);
    failed = !found || !wellFormed || dialogueSequence.empty();
    if (failed)
        engine::Log::Warning("Conversation '{}' cannot be read (see above); it is not recorded as viewed",
                             dialogueName);
    else if (SaveControl* save = SaveControl::instance())
        save->ConversationViewed(DialogueFiles::Tail(dialogueName), false);
    loadedAny = true;
    currentLine = 0;
    for (const DialogueLine& line : dialogueSequence) {
        auto it = panels.find(line.PanelStyle);
        if (it != panels.end() && it->second) it->second->gameObject()->SetActive(true);
    }
    co_await PlayDialogueSequence(delay, dontDeactivateBackground, music);
}

engine::Routine DialogueController2::PlayDialogueSequence(float delay, bool dontDeactivateBackground,
                                                          std::string music) {
    dialoguePlaying = true;
    loading = false;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (UITransition* s = screen.get()) s->Activate();
    if (!music.empty()) engine::Audio::TriggerPlaylistClip(music);
    while (currentLine < static_cast<int>(dialogueSequence.size()) && dialoguePlaying) {
        skipPassage = false;
        skipPassageAllowed = false;
        const DialogueLine line = dialogueSequence[currentLine];
        auto it = panels.find(line.PanelStyle);
        DialoguePanel* panel = it != panels.end() ? it->second.get() : nullptr;
        if (panel) {
            SpeechBubble* bubble = panel->GetSpeechBubbleFromLookup(line.BubbleStyle);
            if (!line.Dialogue.empty() && currentSpeechBubble && currentSpeechBubble.get() != bubble)
                currentSpeechBubble->gameObject()->SetActive(false);
            if (!line.Dialogue.empty()) currentSpeechBubble = bubble;
            if (DialoguePanel* previous = previousPanel.get()) previous->ResetAndStopAnims();
            panel->isActivated = true;
            panel->StartRoutine(panel->PopulateRoutine(line), "PopulateRoutine");
            previousPanel = panel;
        }
        for (const auto& [id, other] : panels)
            if (other) other->SetForeground(other.get() == panel && line.Foreground);
        double passage = 0.0;
        while (true) {
            if (skipPassage || !dialoguePlaying) {
                ++currentLine;
                break;
            }
            if (!isAnimating) {
                if (passage > kMinPassageSeconds) skipPassageAllowed = true;
                if (line.DurationSeconds == 0.0 || (skipPassageAllowed && line.DurationSeconds >= 0.0 &&
                                                    line.DurationSeconds < 10.0 && line.Dialogue.empty()))
                    skipPassage = true;
            }
            passage += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
    CloseAllPanels(dontDeactivateBackground);
    EndAction done = std::move(onDialogueEnd);
    onDialogueEnd = nullptr;
    if (done) done();
    currentSpeechBubble = nullptr;
    dialoguePlaying = false;
    skipPassageAllowed = false;
    current.clear();
    // Pictures and portraits are loaded on demand; the cache keeps what the scene still holds, so the
    // release is a frame's wait for the objects destroyed during the conversation to go.
    co_await engine::NextFrame{};
    if (!waiting.empty() && !Busy()) {
        Request next = std::move(waiting.front());
        waiting.pop_front();
        Begin(std::move(next));
    }
}

engine::Routine DialogueController2::LoadDialogueList(std::vector<std::string> dialogues) {
    if (engine::Image* bg = backgroundImage.get()) bg->SetEnabled(false);
    for (size_t i = 0; i < dialogues.size(); ++i) {
        // A conversation started by someone else finishes first; a list never takes its end action.
        engine::WaitUntil idle{[this] { return !Busy(); }};
        co_await idle;
        co_await LoadDialogueRoutine(dialogues[i], 0.0f, false, false, "");
    }
}

void DialogueController2::Skip() {
    if (!dialoguePlaying || !skipAllowed()) return;
    if (loadedAny) {
        dialoguePlaying = false;
        return;
    }
    CloseAllPanels(false);
    EndAction done = std::move(onDialogueEnd);
    onDialogueEnd = nullptr;
    if (done) done();
    dialoguePlaying = false;
    currentSpeechBubble = nullptr;
}

void DialogueController2::SkipPassage() {
    if (skipPassageAllowed) skipPassage = true;
}

void DialogueController2::CloseAllPanels(bool dontDeactivateBackground) {
    for (const auto& panel : panelsArray)
        if (panel) panel->CloseIfOpen();
    if (!dontDeactivateBackground)
        if (UITransition* s = screen.get(); s && s->isActivated()) s->Deactivate();
}

void DialogueController2::PopulatePanel(const DialogueLine& line) {
    auto it = panels.find(line.PanelStyle);
    if (it == panels.end() || !it->second) {
        engine::Log::Error("Dialogue defines PanelStyle: {} but none exists.", line.PanelStyle);
        return;
    }
    it->second->isActivated = true;
    it->second->StartRoutine(it->second->PopulateRoutine(line), "PopulateRoutine");
}

std::string DialogueController2::GetLocalizedPath(const std::string& fileName) const {
    std::string path = DialogueFiles::LocalizedPath(DialogueFiles::kFolder + fileName);
    return path.substr(std::string_view(DialogueFiles::kFolder).size());
}

engine::Routine DialogueController2::WaitForRealSeconds(float time) {
    double until = engine::Time::realtimeSinceStartup() + time;
    engine::WaitUntil done{[until] { return engine::Time::realtimeSinceStartup() >= until; }};
    co_await done;
}

// ---- Background ----

void DialogueController2::SetNewBackground(std::shared_ptr<engine::Sprite> newBG, float fadeInterval) {
    engine::Image* bg = backgroundImage.get();
    if (fadeInterval == 0.0f || (bg && bg->sprite() == newBG)) {
        if (bg) {
            bg->SetSprite(newBG);
            bg->SetColor(engine::Color::white());
            bg->SetEnabled(true);
        }
        if (engine::Image* overlay = backgroundFadeOutImage.get()) overlay->SetColor({1, 1, 1, 0});
    } else {
        StartRoutine(FadeNewBG(newBG, fadeInterval), "FadeNewBG");
    }
    if (engine::Image* noise = backgroundNoiseImage.get())
        noise->SetEnabled(newBG && !NamesPlainBackground(newBG));
}

engine::Routine DialogueController2::FadeOverlay(float fadeInterval) {
    if (engine::Image* overlay = backgroundFadeOutImage.get()) {
        overlay->SetEnabled(true);
        double elapsed = 0.0;
        while (elapsed < fadeInterval) {
            if (engine::Image* o = backgroundFadeOutImage.get())
                o->SetColor({1, 1, 1, 1.0f - std::min(1.0f, static_cast<float>(elapsed / fadeInterval))});
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        if (engine::Image* o = backgroundFadeOutImage.get()) {
            o->SetColor({1, 1, 1, 0});
            if (backgroundBlank) o->SetSprite(backgroundBlank);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine DialogueController2::FadeNewBG(std::shared_ptr<engine::Sprite> newBG, float fadeInterval) {
    if (engine::Image* overlay = backgroundFadeOutImage.get(); overlay && backgroundImage)
        overlay->SetSprite(backgroundImage->sprite());
    if (engine::Image* bg = backgroundImage.get()) {
        bg->SetSprite(newBG);
        bg->SetEnabled(true);
    }
    co_await FadeOverlay(fadeInterval);
}

void DialogueController2::RemoveCurrBackground(float fadeInterval) {
    if (fadeInterval != 0.0f) {
        StartRoutine(FadeCurrBG(fadeInterval), "FadeCurrBG");
    } else {
        if (engine::Image* bg = backgroundImage.get()) {
            bg->SetEnabled(false);
            bg->SetSprite(nullptr);
            bg->SetColor(engine::Color::white());
        }
        if (engine::Image* overlay = backgroundFadeOutImage.get()) overlay->SetColor({1, 1, 1, 0});
    }
    if (engine::Image* noise = backgroundNoiseImage.get()) noise->SetEnabled(false);
}

engine::Routine DialogueController2::FadeCurrBG(float fadeInterval) {
    if (engine::Image* overlay = backgroundFadeOutImage.get(); overlay && backgroundImage)
        overlay->SetSprite(backgroundImage->sprite());
    if (engine::Image* bg = backgroundImage.get()) {
        bg->SetSprite(nullptr);
        bg->SetEnabled(false);
    }
    co_await FadeOverlay(fadeInterval);
}

VQZ_COMPONENT(DialogueController2, engine::Component) {
    VQZ_FIELDS(r, skipButton, skipPassageButtons, skipButtonElement, backgroundImage, backgroundFadeOutImage,
               backgroundNoiseImage, backgroundFadeElement, speechBubblesRoot);
    r.Operation("Skip", &DialogueController2::Skip);
    r.Operation("SkipPassage", &DialogueController2::SkipPassage);
}

}  // namespace game
