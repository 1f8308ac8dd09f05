// DialoguePanel: one comic panel of the conversation screen: a portrait (a picture or a full-body portrait
// object), speech bubbles, background layers and portrait placements; with its small helpers, the speech
// bubble, the portrait tweener and the records of the panel's tables.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueLine.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/EaseHelper.h"

namespace engine {
class Image;
class RectMask;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;
class UITransitionElement;

// One zoom preset: where the portrait sits and how large it is.
struct PortraitPos {
    std::string id;
    engine::Vec3 localPos;
    engine::Vec3 localScale{1, 1, 1};
    engine::Quat localRot;
    float pixelWidth = 100.0f;
    float pixelHeight = 100.0f;
};

class SpeechBubble : public engine::Component {
public:
    std::string id;
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::Text> speakerText;
    engine::Ref<TriggerStandard> onSpeechBubbleTrigger;

    void Awake() override;
    // Writes the text and the speaker, then plays the bubble's entry.
    void Populate(const std::string& text, const std::string& characterName);
};

struct SpeechBubbleLookup {
    std::string id;
    engine::Ref<SpeechBubble> bubble;
};

struct BackgroundLookup {
    std::string id;
    std::string resourceBackground, resourceForeground, resourceBloom;
    engine::Color tintBackground{0, 0, 0, 0};
    engine::Color tintForeground{0, 0, 0, 0};
    engine::Color tintBloom = engine::Color::white();
};

// Marks the root of a full-body portrait template.
class DialoguePanelPortraitAsset : public engine::Component {};

// Moves the portrait between two local positions; the conversation player holds a line while it runs.
class SimpleLerpHelper : public engine::Component {
public:
    bool useLocalPos = true;
    engine::Vec3 originalPosition;
    bool isLerping = false;

    void Start() override;
    void DoLerp(engine::Vec3 startPosition, engine::Vec3 endPosition, float interval,
                EaseHelper::EaseType easeType, bool returnToOriginalPos, bool looping);
    void StopLerp();
    void ResetAndStopLerp();

private:
    engine::Routine LerpRoutine(engine::Vec3 from, engine::Vec3 to, float interval, EaseHelper::EaseType ease,
                                bool returnToOriginalPos, bool looping);
    engine::Routine ResetRoutine();
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 p);
};

class DialoguePanel : public engine::Component {
public:
    std::string id;
    bool maskingEnabled = true;
    std::vector<PortraitPos> portraitPositions;
    engine::Ref<engine::Text> charNameText;
    engine::Ref<engine::Image> portraitImage;
    engine::Ref<DialoguePanelPortraitAsset> currentPortraitAsset;
    std::vector<engine::Ref<engine::SceneObject>> backgrounds;
    std::vector<BackgroundLookup> backgroundData;
    engine::Ref<engine::Image> panelBackgroundImage, panelForegroundImage, panelBloomImage;
    std::vector<engine::Ref<engine::SceneObject>> specialCaseBackgrounds;
    engine::Ref<engine::RectMask> mask;
    bool depthLocked = false;
    std::string imageResourcePrefix = "Portraits/";
    std::string defaultBackground;
    std::string showPortraitAnim, hidePortraitAnim;
    std::vector<SpeechBubbleLookup> speechBubbleRefs;
    bool useOmniBackgrounds = false;
    // Found at creation.
    engine::Ref<UITransitionElement> transition;
    engine::Ref<SimpleLerpHelper> portraitLerp;
    std::vector<engine::Ref<SpeechBubble>> speechBubbles;
    // Open: the player handed it a line and no end or "ClearAll" has closed it since.
    bool isActivated = false;

    void Awake() override;

    // Fills the panel with the line at the end of the next frame (the bubble first shrinks to a point so
    // its entry can grow it); does nothing if the panel was closed meanwhile.
    engine::Routine PopulateRoutine(DialogueLine line);
    void Populate(const DialogueLine& line);
    void CloseIfOpen();
    void ResetAndStopAnims();
    void SetForeground(bool fg);
    SpeechBubble* GetSpeechBubbleFromLookup(const std::string& bubbleId) const;
    SpeechBubble* GetSpeechBubble(const std::string& bubbleId) const;

    void ShowPortrait(const std::string& portraitCharacter, const std::string& portraitEmotion);
    void HidePortrait();
    void SetText(const std::string& newText, const std::string& charName, const std::string& bubbleID);
    void SetCharName(const std::string& newText);
    void SetPositionMacro(const std::string& macroName);
    void SetBackground(std::string background);
    void Masked(bool masked);
    void HandleClearAll(bool clearAll);
    void PlayAnimation(const std::string& anim);
    void HandleMusic(const std::string& newTrack);
    void HandleMovieBackground(const std::string& newMovieBackground);
    void HideBubblesExcept(const std::string& except);
    const BackgroundLookup* GetBGInfo(const std::string& bgId) const;
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName);

private:
    engine::Routine ShowPortraitRoutine(std::string character, std::string emotion);
    engine::Routine HidePortraitRoutine();
    void DestroyPortraitAsset();
};

}  // namespace game

VQZ_STRUCT(game::PortraitPos, id, localPos, localScale, localRot, pixelWidth, pixelHeight)
VQZ_STRUCT(game::SpeechBubbleLookup, id, bubble)
VQZ_STRUCT(game::BackgroundLookup, id, resourceBackground, resourceForeground, resourceBloom, tintBackground,
           tintForeground, tintBloom)
