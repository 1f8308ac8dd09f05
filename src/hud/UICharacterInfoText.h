// UICharacterInfoText: the floating text over one board character; it shows queued messages one after
// another and merges consecutive health messages of the same sign into one running total.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hud/ViewFacing.h"

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class CharacterStateControl;
class TriggerStandard;

class UICharacterInfoText : public engine::Component {
public:
    engine::Ref<engine::TextMesh> text;
    // Optional: plays "CharacterInfoText" per message and rests in "CharacterInfoTextIdle".
    engine::Ref<engine::Animator> animator;
    // Without an animator, each message shows this long while it rises by `riseDistance`.
    float messageSeconds = 1.2f;
    float riseDistance = 0.4f;

    engine::Ref<CharacterStateControl> characterStateControl;
    bool characterIsPlayer = false;
    // The status icon of a player character: its presentation and the sprite it shows (both optional).
    engine::Ref<TriggerStandard> statusIcon;
    engine::Ref<engine::SpriteRenderer> statusImage;
    static constexpr float changeIndexTime = 2.0f;

    void Init(CharacterStateControl* character);
    void Activate(const std::string& infoText);
    bool isIdle() const { return messages.empty() && displayNextMessage; }
    // Stops following the character and stays where it is now.
    void FixInPlace();
    bool isFixedInPlace() const { return fixedInPlace; }
    // Shows what is queued, then switches the widget off.
    void DeactivateAndDisable();
    const std::string& shownText() const { return shown; }

    // A message held until taken down (the queue waits meanwhile), and its text while it is up.
    void ActivateSpecialCaseMessage(const std::string& message);
    void SetSpecialCaseMessageText(const std::string& message);
    void DeactivateSpecialCaseMessage();
    // The status icon is on exactly for a player character with something to show.
    void EvaluatePersistentStatusOn();
    void PersistentStatusOff();
    void PersistentEffectRemoved(CharacterStateControl* character) { EvaluatePersistentStatusOn(); }
    bool statusShown() const { return statusOn; }
    const std::string& statusSprite() const { return shownStatusSprite; }
    const std::deque<std::string>& queuedMessages() const { return messages; }

    // "+12 HP!" is positive 12; the amount is the magnitude.
    static bool StringIsSimpleHealthMessage(const std::string& testString, int& displayedHealth);
    static bool StringIsSimpleHealthMessageNegative(const std::string& testString, int& displayedHealth);

    void Update() override;
    // A message cut short by the widget being switched off (the HUD hidden for a conversation) ends when it
    // comes back, as its animation would have ended it.
    void OnEnable() override;

private:
    engine::Routine WaitForAnimation();
    engine::Routine WaitForSpecialCaseClose();
    void ShowStatusSprite(const std::string& sprite);
    void UpdateStatus();
    engine::Routine DeactivateAndDisableRoutine();
    void Show(const std::string& message);
    void Restart();

    std::deque<std::string> messages;
    bool statusOn = false;
    float changeIndexTimer = changeIndexTime;
    std::string shownStatusSprite;
    bool subscribedToEffects = false;
    bool holdingSpecial = false;
    bool closingSpecial = false;    // a held message is being taken down
    engine::RoutineHandle waiting;  // the wait for the shown message's end
    // The shown text as a simple health message: its sign (none when it is not one) and amount.
    char shownHealthSign = '\0';
    int shownHealthAmount = 0;
    bool displayNextMessage = true;
    bool fixedInPlace = false;
    std::string shown;
    float shownFor = 0.0f;
    engine::Vec3 textRestPosition;
    engine::Ref<engine::Camera> viewCamera;  // looked up again only once it is gone
    ViewFacing facing;
};

}  // namespace game
