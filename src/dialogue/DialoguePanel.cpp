// DialoguePanel: filling a comic panel with a line: portrait, text, placement, background, mask and
// motion; the speech bubble and the portrait tweener.
#include "dialogue/DialoguePanel.h"

#include <cmath>

#include "board/triggers/TriggerStandard.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {

// Shared by all panels: the player holds one flag, not a count, so the last writer wins. Without a
// player this does nothing.
void SetBusy(bool busy) {
    if (DialogueController2* player = DialogueController2::instance()) player->isAnimating = busy;
}

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `offset` is relative to where the portrait stands when the motion begins. `returns` adds a way
// back after arrival; `entry` swaps the ends, so the offset is the start instead of the goal.
struct Motion {
    const char* name;
    engine::Vec3 offset;
    float seconds;
    EaseHelper::EaseType ease;
    bool returns;
    bool entry;  // slides in from the offset to its place
};

constexpr float kSlight = 0.25f;
// Names are matched exactly, case included. Slight motions stay at their offset, Gentle ones come
// back, and Entry ones end where the line placed the portrait.
const Motion kMotions[] = {
    {"SlightLeft", {-kSlight, 0, 0}, 2.0f, EaseHelper::EaseType::easeOutCirc, false, false},
    {"SlightRight", {kSlight, 0, 0}, 2.0f, EaseHelper::EaseType::easeOutCirc, false, false},
    {"SlightUp", {0, kSlight, 0}, 2.0f, EaseHelper::EaseType::easeOutCirc, false, false},
    {"SlightDown", {0, -kSlight, 0}, 2.0f, EaseHelper::EaseType::easeOutCirc, false, false},
    {"GentleLeft", {-kSlight, 0, 0}, 2.0f, EaseHelper::EaseType::linear, true, false},
    {"GentleRight", {kSlight, 0, 0}, 2.0f, EaseHelper::EaseType::linear, true, false},
    {"GentleUp", {0, kSlight, 0}, 2.0f, EaseHelper::EaseType::linear, true, false},
    {"GentleDown", {0, -kSlight, 0}, 2.0f, EaseHelper::EaseType::easeOutCirc, true, false},
    {"EntryRight", {1, 0, 0}, 0.5f, EaseHelper::EaseType::easeOutCirc, false, true},
    {"EntryLeft", {-1, 0, 0}, 0.5f, EaseHelper::EaseType::easeOutCirc, false, true},
};

}  // namespace

// ---- Speech bubble ----

void SpeechBubble::Awake() {
    // A trigger that is already assigned wins; the search on the same object is only a fallback.
    if (!onSpeechBubbleTrigger) onSpeechBubbleTrigger = GetComponent<TriggerStandard>();
}

// PopulateRoutine has shrunk the bubble to a scale of 0.0001 before this runs. The trigger's entry
// is expected to grow it again; a bubble without a trigger is set to full size here, or it would
// stay an invisible point.
void SpeechBubble::Populate(const std::string& text, const std::string& characterName) {
    if (engine::Text* t = dialogueText.get()) t->SetText(text);
    if (engine::Text* t = speakerText.get()) t->SetText(characterName);
    if (TriggerStandard* trigger = onSpeechBubbleTrigger.get())
        trigger->Activate();
    else
        transform().SetLocalScale({1, 1, 1});
}

// ---- Portrait tweener ----

void SimpleLerpHelper::Start() {
    // The resting place taken once at start. ResetRoutine glides back to it, whatever zoom preset
    // a later line has applied.
    originalPosition = Position();
}

engine::Vec3 SimpleLerpHelper::Position() const {
    return useLocalPos ? transform().localPosition() : transform().position();
}

void SimpleLerpHelper::SetPosition(engine::Vec3 p) {
    if (useLocalPos)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

// Stopping first keeps two routines from writing the position in turn. A stopped LerpRoutine never
// reaches its last lines, but the new one sets both busy marks again.
void SimpleLerpHelper::DoLerp(engine::Vec3 startPosition, engine::Vec3 endPosition, float interval,
                              EaseHelper::EaseType easeType, bool returnToOriginalPos, bool looping) {
    StopAllRoutines();
    StartRoutine(LerpRoutine(startPosition, endPosition, interval, easeType, returnToOriginalPos, looping),
                 "LerpRoutine");
}

// Leaves the portrait where it is. The busy flag is cleared here because the stopped routine can
// no longer do it.
void SimpleLerpHelper::StopLerp() {
    SetBusy(false);
    StopAllRoutines();
}

// Only a portrait marked as moving is sent back to originalPosition; otherwise just the player's
// busy flag is cleared.
void SimpleLerpHelper::ResetAndStopLerp() {
    if (isLerping) {
        isLerping = false;
        StopAllRoutines();
        StartRoutine(ResetRoutine(), "ResetRoutine");
    }
    SetBusy(false);
}

// Moves from `from` to `to`, one step per frame. The player's busy flag stays set through the
// motion and the way back, so a GentleLeft of 2 seconds holds it for about 2.5.
engine::Routine SimpleLerpHelper::LerpRoutine(engine::Vec3 from, engine::Vec3 to, float interval,
                                              EaseHelper::EaseType ease, bool returnToOriginalPos,
                                              bool looping) {
    isLerping = true;
    SetBusy(true);
    // Kept separately because the looping branch swaps `from` and `to`.
    const engine::Vec3 start = from;
    float timer = 0.0f;
    // The timer advances before the step, so the first frame already moves. The last step may
    // overrun: with an interval of 0.5, a timer of 0.49 and a frame of 0.02 give a ratio of 1.02.
    while (timer <= interval) {
        timer += static_cast<float>(engine::Time::deltaTime());
        float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, interval > 0 ? timer / interval : 1.0f, ease, false);
        // An easing result that is not a number is dropped, so the portrait keeps its previous
        // position for that frame instead of getting a broken one.
        if (!std::isnan(eased)) SetPosition(from + (to - from) * eased);
        // Swapping the ends and restarting the timer makes the motion go to and fro. A looping
        // motion never leaves this loop by itself; it runs until the routines are stopped.
        if (timer >= interval && looping) {
            std::swap(from, to);
            timer = 0.0f;
        }
        co_await engine::NextFrame{};
    }
    if (returnToOriginalPos) {
        // Back to where the motion began (the place the line's zoom preset gave the portrait), at constant
        // speed, in a quarter of the time.
        engine::Vec3 back = Position();
        // For an interval of 2 seconds the way back takes 0.5. An interval of zero gives a zero
        // span, and the loop below is skipped.
        float span = 0.25f * interval, t = 0.0f;
        while (t < span) {
            t += static_cast<float>(engine::Time::deltaTime());
            // The cap at 1 makes the final step land exactly on `start`, even when a frame
            // overruns the span.
            SetPosition(back + (start - back) * std::min(1.0f, span > 0 ? t / span : 1.0f));
            co_await engine::NextFrame{};
        }
    }
    // Reached only when the motion runs to its end, so whoever stops the routine early has to
    // clear the busy flag.
    isLerping = false;
    SetBusy(false);
}

// A straight glide of 0.2 seconds from wherever the interrupted motion left the portrait to
// originalPosition.
engine::Routine SimpleLerpHelper::ResetRoutine() {
    engine::Vec3 from = Position();
    SetBusy(true);
    float timer = 0.0f;
    while (true) {
        timer += static_cast<float>(engine::Time::deltaTime());
        float t = std::clamp(timer / 0.2f, 0.0f, 1.0f);
        SetPosition(from + (originalPosition - from) * t);
        // Leaving before the wait clears the busy flag in the same frame in which the portrait
        // arrives.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    SetBusy(false);
}

// ---- Panel ----

void DialoguePanel::Awake() {
    // This list serves GetSpeechBubble, which compares the bubbles' own ids. Filling a line uses
    // the separate speechBubbleRefs table.
    speechBubbles.clear();
    for (SpeechBubble* bubble : GetComponentsInChildren<SpeechBubble>()) speechBubbles.emplace_back(bubble);
    if (!transition) transition = GetComponent<UITransitionElement>();
    if (engine::Image* portrait = portraitImage.get())
        portraitLerp = portrait->GetComponent<SimpleLerpHelper>();
}

// The panel counts as open at once, before the routine has waited, so a CloseIfOpen in the
// meantime can still call the filling off.
void DialoguePanel::Populate(const DialogueLine& line) {
    isActivated = true;
    StartRoutine(PopulateRoutine(line), "PopulateRoutine");
}

// The line is taken by value because the routine outlives the call: a reference could dangle after
// the first wait.
engine::Routine DialoguePanel::PopulateRoutine(DialogueLine line) {
    co_await engine::EndOfFrame{};
    if (SpeechBubble* bubble = GetSpeechBubbleFromLookup(line.BubbleStyle))
        bubble->transform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    // CloseIfOpen may have run during the waits; filling now would reopen a closed panel.
    if (!isActivated) co_return;
    if (UITransitionElement* t = transition.get()) t->Activate();
    ShowPortrait(line.CharacterPortrait, line.CharacterEmotion);
    SetText(line.Dialogue, line.CharacterName, line.BubbleStyle);
    // Must come before PlayAnimation, which takes the portrait's current local position as the
    // base of its motion. Applied afterwards, the preset would be overwritten by the motion's next
    // step.
    SetPositionMacro(line.ZoomPreset);
    SetBackground(line.Background);
    Masked(line.Masked);
    HandleClearAll(line.ClearAll);
    PlayAnimation(line.Animation);
    HandleMusic(line.Music);
    HandleMovieBackground(line.MovieBackground);
    engine::Audio::PlaySound("ConvoWhoosh", 1.0f);
}

// Clearing the flag also cancels a PopulateRoutine that is still waiting. A second call does
// nothing, so the transition is deactivated once per opening.
void DialoguePanel::CloseIfOpen() {
    if (!isActivated) return;
    isActivated = false;
    if (UITransitionElement* t = transition.get()) t->Deactivate();
}

void DialoguePanel::ResetAndStopAnims() {
    if (SimpleLerpHelper* lerp = portraitLerp.get()) lerp->ResetAndStopLerp();
}

// Only ever raises the panel: false does not lower it, and a depth-locked panel keeps its place
// among its siblings.
void DialoguePanel::SetForeground(bool fg) {
    if (fg && !depthLocked) transform().SetAsLastSibling();
}

// The first entry with the id decides, even if its reference is empty; the result is then null and
// later duplicates are not tried.
SpeechBubble* DialoguePanel::GetSpeechBubbleFromLookup(const std::string& bubbleId) const {
    for (const auto& entry : speechBubbleRefs)
        if (entry.id == bubbleId) return entry.bubble.get();
    return nullptr;
}

SpeechBubble* DialoguePanel::GetSpeechBubble(const std::string& bubbleId) const {
    for (const auto& bubble : speechBubbles)
        if (bubble && bubble->id == bubbleId) return bubble.get();
    return nullptr;
}

void DialoguePanel::ShowPortrait(const std::string& portraitCharacter, const std::string& portraitEmotion) {
    if (DialogueFiles::HidesPortrait(portraitCharacter, portraitEmotion))
        StartRoutine(HidePortraitRoutine(), "HidePortraitRoutine");
    else
        StartRoutine(ShowPortraitRoutine(portraitCharacter, portraitEmotion), "ShowPortraitRoutine");
}

void DialoguePanel::HidePortrait() {
    StartRoutine(HidePortraitRoutine(), "HidePortraitRoutine");
}

// Destroys the whole portrait object, not just the marker component, and forgets it so that the
// next full-body portrait is built anew.
void DialoguePanel::DestroyPortraitAsset() {
    if (DialoguePanelPortraitAsset* asset = currentPortraitAsset.get()) engine::Destroy(asset->gameObject());
    currentPortraitAsset = nullptr;
}

engine::Routine DialoguePanel::HidePortraitRoutine() {
    if (!hidePortraitAnim.empty()) PlayAnimation(hidePortraitAnim);
    if (engine::Image* portrait = portraitImage.get()) portrait->SetEnabled(false);
    DestroyPortraitAsset();
    // Nothing follows this wait, but the co_await is what makes the function a coroutine.
    co_await engine::NextFrame{};
}

// Shows either a full-body object or a picture, and each branch removes the other kind so that the
// two never overlap.
engine::Routine DialoguePanel::ShowPortraitRoutine(std::string character, std::string emotion) {
    if (!showPortraitAnim.empty()) PlayAnimation(showPortraitAnim);
    engine::Image* portrait = portraitImage.get();
    if (DialogueFiles::UseFullBodyComponent(character, emotion)) {
        if (portrait) portrait->SetEnabled(false);
        std::string name = character + "_" + emotion;
        // The object's name serves as the key: "Anna" with "Happy" gives "Anna_Happy", loaded from
        // "Portraits/Anna/Anna_Happy". A line that repeats the pair keeps the existing object.
        if (!(currentPortraitAsset && currentPortraitAsset->gameObject()->name == name)) {
            DestroyPortraitAsset();
            std::string path = "Portraits/" + character + "/" + name;
            engine::SceneObject* tpl =
                engine::TemplateLoader::Exists(path) ? engine::TemplateLoader::Load(path) : nullptr;
            if (tpl && portrait) {
                engine::SceneObject* made = engine::Instantiate(tpl, portrait->gameObject());
                // The name must lose its clone suffix, or the comparison above would fail on the
                // next line and rebuild the same portrait.
                made->name = engine::WithoutCloneSuffix(made->name);
                made->transform().SetLocalPosition({});
                made->transform().SetLocalRotation({});
                made->transform().SetLocalScale({1, 1, 1});
                currentPortraitAsset = made->GetComponent<DialoguePanelPortraitAsset>();
                // DestroyPortraitAsset finds the object through this component, so a template
                // lacking the marker is given one; otherwise the object could not be removed
                // later.
                if (!currentPortraitAsset)
                    currentPortraitAsset = made->AddComponent<DialoguePanelPortraitAsset>();
            } else {
                // Also reached when the panel has no portrait image to hang the object on. The
                // previous full-body portrait is already gone by then.
                engine::Log::Error("Tried to Instantiate: {}", path);
            }
        }
    } else {
        DestroyPortraitAsset();
        if (portrait) {
            // Pictures have no folder per character: with the default prefix, "Anna" and "Happy"
            // give "Portraits/Anna_Happy".
            std::string picture = imageResourcePrefix + character + "_" + emotion;
            portrait->SetSprite(engine::Assets::Exists(picture, ".png") ? GetSprite(picture) : nullptr);
            // A missing picture shows no portrait rather than a blank box.
            portrait->SetEnabled(portrait->sprite() != nullptr);
            if (portrait->sprite()) portrait->SetNativeSize();
        }
    }
    co_await engine::NextFrame{};
}

void DialoguePanel::SetText(const std::string& newText, const std::string& charName,
                            const std::string& bubbleID) {
    // Macros are replaced first, so the checks for empty text below judge what the player would
    // really read.
    std::string text = DialogueFiles::ReplaceMacros(newText);
    HideBubblesExcept(text.empty() ? std::string() : bubbleID);
    SpeechBubble* bubble = GetSpeechBubbleFromLookup(bubbleID);
    // The other bubbles are already hidden here, so an unknown style leaves the panel without
    // text. The check applies to lines with empty text too.
    if (!bubble) {
        engine::Log::Error("Convo tried to find BubbleStyle {} but none exists.", bubbleID);
        return;
    }
    if (!text.empty()) {
        // An earlier line may have switched this bubble off through HideBubblesExcept, so it is
        // switched on before its entry is triggered.
        bubble->gameObject()->SetActive(true);
        bubble->Populate(text, charName);
    }
}

void DialoguePanel::SetCharName(const std::string& newText) {
    if (engine::Text* t = charNameText.get()) t->SetText(newText);
}

void DialoguePanel::HideBubblesExcept(const std::string& except) {
    for (const auto& entry : speechBubbleRefs) {
        if (entry.id == except) continue;
        if (SpeechBubble* bubble = entry.bubble.get())
            bubble->gameObject()->SetActive(false);
        else
            engine::Log::Info("check {}", gameObject()->name);
    }
}

// The first preset with exactly this id wins. If there is none, the portrait keeps the placement
// of the line before.
void DialoguePanel::SetPositionMacro(const std::string& macroName) {
    for (const PortraitPos& preset : portraitPositions) {
        if (preset.id != macroName) continue;
        if (engine::Image* portrait = portraitImage.get()) {
            engine::Transform& t = portrait->transform();
            t.SetLocalPosition(preset.localPos);
            t.SetLocalScale(preset.localScale);
            t.SetLocalRotation(preset.localRot);
            // A RectTransform takes the preset's x and y again as its anchored position, plus a
            // size in pixels; z comes only from SetLocalPosition above.
            if (auto* rect = portrait->GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({preset.localPos.x, preset.localPos.y});
                rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, preset.pixelWidth);
                rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, preset.pixelHeight);
            }
        }
        return;
    }
    engine::Log::Warning("Conversation expected zoom macro {}, but none exists in panel.", macroName);
}

// Has two modes. Without omni backgrounds, it switches on the objects named like the background
// and all others off. With them, a special-case object is tried first, then the table of layered
// pictures.
void DialoguePanel::SetBackground(std::string background) {
    auto show = [](const engine::Ref<engine::Image>& image, bool on) {
        if (engine::Image* i = image.get()) i->SetEnabled(on);
    };
    if (!useOmniBackgrounds) {
        show(panelBackgroundImage, false);
        show(panelForegroundImage, false);
        show(panelBloomImage, false);
        // "Default" in any case becomes the panel's own default, if it has one. The object names
        // below are then compared exactly, and a name that matches none hides them all.
        if (!background.empty() && EqualsIgnoringCase(background, "DEFAULT") && !defaultBackground.empty())
            background = defaultBackground;
        for (const auto& object : backgrounds)
            if (engine::SceneObject* o = object.get()) o->SetActive(o->name == background);
        return;
    }
    // A special-case object has to be listed in `backgrounds` as well for this loop to switch it
    // off when a later line chooses something else.
    for (const auto& object : backgrounds)
        if (engine::SceneObject* o = object.get()) o->SetActive(false);
    for (const auto& object : specialCaseBackgrounds) {
        engine::SceneObject* o = object.get();
        if (!o || !EqualsIgnoringCase(o->name, background)) continue;
        o->SetActive(true);
        show(panelBackgroundImage, false);
        show(panelForegroundImage, false);
        show(panelBloomImage, false);
        return;
    }
    const BackgroundLookup* info = GetBGInfo(background);
    // For an unknown id the objects are already off, while the three layer images stay as the
    // previous line left them.
    if (!info) return;
    // Each layer is looked up by itself, so one missing picture does not affect the other two. The
    // tint is set whether or not the picture exists.
    auto set = [](const engine::Ref<engine::Image>& image, const std::string& picture, engine::Color tint) {
        engine::Image* i = image.get();
        if (!i) return;
        std::string path = "ConvoPanelBGs/" + picture;
        i->SetSprite(engine::Assets::Exists(path, ".png") ? GetSprite(path) : nullptr);
        i->SetColor(tint);
        if (i->sprite()) i->SetNativeSize();
        i->SetEnabled(true);
    };
    set(panelBackgroundImage, info->resourceBackground, info->tintBackground);
    set(panelForegroundImage, info->resourceForeground, info->tintForeground);
    set(panelBloomImage, info->resourceBloom, info->tintBloom);
}

// The pointer leads into backgroundData and is valid only until that vector is changed.
const BackgroundLookup* DialoguePanel::GetBGInfo(const std::string& bgId) const {
    for (const BackgroundLookup& entry : backgroundData)
        if (entry.id == bgId) return &entry;
    return nullptr;
}

std::shared_ptr<engine::Sprite> DialoguePanel::GetSprite(const std::string& spriteName) {
    return engine::Assets::Get<engine::Sprite>(spriteName);
}

// The mask needs both the line's wish and the panel's maskingEnabled. The image on the same object
// is switched along with it.
void DialoguePanel::Masked(bool masked) {
    engine::RectMask* m = mask.get();
    if (!m) return;
    bool on = masked && maskingEnabled;
    m->SetEnabled(on);
    if (auto* image = m->GetComponent<engine::Image>()) image->SetEnabled(on);
}

// Closes the player's other panels; this one is skipped because it has just been opened for the
// current line.
void DialoguePanel::HandleClearAll(bool clearAll) {
    if (!clearAll) return;
    DialogueController2* player = DialogueController2::instance();
    if (!player) return;
    for (const auto& [panelId, panel] : player->panels)
        if (panel && panel.get() != this) panel->CloseIfOpen();
}

// An empty name or "None" also halts a motion left over from an earlier line. An unknown name is
// logged and leaves a running motion alone.
void DialoguePanel::PlayAnimation(const std::string& anim) {
    SimpleLerpHelper* lerp = portraitLerp.get();
    if (!lerp) return;
    if (anim == "None" || anim.empty()) {
        lerp->StopLerp();
        return;
    }
    // With the portrait at x = 2, EntryRight slides from 3 to 2 in half a second, while
    // GentleRight goes from 2 to 2.25 and back.
    engine::Vec3 start = lerp->transform().localPosition();
    for (const Motion& m : kMotions) {
        if (anim != m.name) continue;
        if (m.entry)
            lerp->DoLerp(start + m.offset, start, m.seconds, m.ease, false, false);
        else
            lerp->DoLerp(start, start + m.offset, m.seconds, m.ease, m.returns, false);
        return;
    }
    engine::Log::Error("No animation named: {} exists. Please check the dialogue file!", anim);
}

void DialoguePanel::HandleMusic(const std::string& newTrack) {
    if (!newTrack.empty()) engine::Audio::TriggerPlaylistClip(newTrack);
}

// This backdrop belongs to the player, not the panel. An empty name keeps the current one, and so
// does a missing picture, without a log entry.
void DialoguePanel::HandleMovieBackground(const std::string& newMovieBackground) {
    DialogueController2* player = DialogueController2::instance();
    if (!player || newMovieBackground.empty()) return;
    if (newMovieBackground == "[CLEAR_BACKGROUND]") {
        player->RemoveCurrBackground(0.25f);
        return;
    }
    std::string path = "ConvoBGs/" + newMovieBackground;
    if (engine::Assets::Exists(path, ".png")) player->SetNewBackground(GetSprite(path), 0.25f);
}

VQZ_COMPONENT(SpeechBubble, engine::Component) {
    VQZ_FIELDS(r, id, dialogueText, speakerText, onSpeechBubbleTrigger);
}
VQZ_COMPONENT(DialoguePanelPortraitAsset, engine::Component) {}
VQZ_COMPONENT(SimpleLerpHelper, engine::Component) {
    VQZ_FIELDS(r, useLocalPos);
}
VQZ_COMPONENT(DialoguePanel, engine::Component) {
    // Left out are the members that code fills at run time: currentPortraitAsset, transition,
    // portraitLerp, speechBubbles and isActivated.
    VQZ_FIELDS(r, id, maskingEnabled, portraitPositions, charNameText, portraitImage, backgrounds,
               backgroundData, panelBackgroundImage, panelForegroundImage, panelBloomImage,
               specialCaseBackgrounds, mask, depthLocked, imageResourcePrefix, defaultBackground,
               showPortraitAnim, hidePortraitAnim, speechBubbleRefs, useOmniBackgrounds);
}

}  // namespace game
