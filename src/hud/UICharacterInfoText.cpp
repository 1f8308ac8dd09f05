// UICharacterInfoText: message queue, health-message merging and the show timing.
#include "hud/UICharacterInfoText.h"

#include <charconv>

#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "hud/HudLevel.h"

namespace game {

namespace {
// Both names must match states in the animator's controller. WaitForAnimation follows a message
// through these two states, and falls back to the messageSeconds timer when the show state is
// missing.
constexpr const char* kShowState = "CharacterInfoText";
constexpr const char* kIdleState = "CharacterInfoTextIdle";

// The texts are made by HealthText in the player's language: " HP!" in English.
bool SimpleHealthMessage(const std::string& s, char sign, int& amount, const std::string& suffix) {
    // The result is meaningful only when the function returns true, since a failed parse can leave
    // part of a number in it. It is a magnitude: "-3 HP!" gives 3 for the sign '-'.
    amount = 0;
    // The ending is the suffix without its first character, " HP!" giving "HP!". The suffix must
    // not be empty, because substr(1) throws on an empty string.
    const std::string ending = suffix.substr(1);
    if (s.size() <= suffix.size() || s.front() != sign || s.size() < ending.size() ||
        s.compare(s.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    // Collects what remains without signs and suffixes. For "+5 HP!" the '+' is skipped, '5' is
    // kept, and " HP!" is passed over in one step, leaving "5".
    std::string rest;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == sign) {
            ++i;
        } else if (s.compare(i, suffix.size(), suffix) == 0) {
            i += suffix.size();
        } else {
            rest += s[i++];
        }
    }
    if (rest.empty()) return false;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), amount);
    // The number must use up the whole rest: "+5x HP!" leaves "5x", parsing stops at the x, and
    // the message is refused. A number too large for an int is refused through ec.
    return ec == std::errc() && end == rest.data() + rest.size();
}
}  // namespace

bool UICharacterInfoText::StringIsSimpleHealthMessage(const std::string& testString, int& displayedHealth) {
    return SimpleHealthMessage(testString, '+', displayedHealth, HealthText::Suffix());
}

bool UICharacterInfoText::StringIsSimpleHealthMessageNegative(const std::string& testString,
                                                              int& displayedHealth) {
    return SimpleHealthMessage(testString, '-', displayedHealth, HealthText::Suffix());
}

void UICharacterInfoText::Init(CharacterStateControl* character) {
    characterStateControl = character;
    characterIsPlayer = dynamic_cast<PlayerStateControl*>(character) != nullptr;
    messages.clear();
    displayNextMessage = true;
    if (text) {
        // This is the position from which the rise is measured and to which the text returns after
        // each message, so Init must run while the text is at rest.
        textRestPosition = text->transform().localPosition();
        text->text.clear();
    }
    changeIndexTimer = changeIndexTime;
    // Needs characterIsPlayer, which is set above: the icon is shown for players alone.
    EvaluatePersistentStatusOn();
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    // The flag keeps a repeated Init from subscribing a second time.
    if (holder && !subscribedToEffects) {
        holder->effectRemovedEvents.Add(this, &UICharacterInfoText::PersistentEffectRemoved);
        subscribedToEffects = true;
    }
}

void UICharacterInfoText::ShowStatusSprite(const std::string& sprite) {
    shownStatusSprite = sprite;
    if (engine::SpriteRenderer* image = statusImage.get()) image->sprite = engine::Sprite::Load(sprite);
}

void UICharacterInfoText::EvaluatePersistentStatusOn() {
    CharacterStateControl* character = characterStateControl.get();
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    if (characterIsPlayer && holder && holder->GetNumEffectIconsToShow() > 0) {
        // Stays true even if the sprite name turns out empty, so UpdateStatus keeps looking and
        // switches the icon on once a name is there.
        statusOn = true;
        const std::string& sprite = holder->GetNextEffectSpriteForUI();
        if (!sprite.empty()) {
            if (TriggerStandard* icon = statusIcon.get()) icon->Activate();
            ShowStatusSprite(sprite);
        } else {
            engine::Log::Error("Expecting to show status icon, but it's null... ('{}')",
                               character->gameObject()->name);
            if (TriggerStandard* icon = statusIcon.get()) icon->Deactivate();
        }
        return;
    }
    PersistentStatusOff();
}

void UICharacterInfoText::PersistentStatusOff() {
    statusOn = false;
    if (TriggerStandard* icon = statusIcon.get(); icon && icon->isActivated) icon->Deactivate();
}

void UICharacterInfoText::UpdateStatus() {
    if (!statusOn) return;
    CharacterStateControl* character = characterStateControl.get();
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    if (!holder || holder->GetNumEffectIconsToShow() == 0) {
        PersistentStatusOff();
        return;
    }
    const HudLevel* level = HudLevel::Current();
    const bool ownTurn = characterIsPlayer && level && level->CurrentCharacter() == character;
    // On the player's own turn the timer stands still and the icon is just read from the holder,
    // not moved on from here.
    if (!ownTurn) {
        // Counted in real time: the icons cycle while a panel has paused the level.
        changeIndexTimer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        if (changeIndexTimer <= 0) {
            changeIndexTimer = changeIndexTime;
            // Called to move the holder on to its next effect; the result is dropped because the
            // current sprite is read just below.
            holder->GetNextEffectSpriteForUI();
        }
    }
    const std::string& current = holder->GetCurrEffectSpriteForUI();
    // Comparing names means the sprite is loaded on a change and not every frame.
    if (!current.empty() && current != shownStatusSprite) {
        if (TriggerStandard* icon = statusIcon.get(); icon && !icon->isActivated) icon->Activate();
        ShowStatusSprite(current);
    }
}

void UICharacterInfoText::ActivateSpecialCaseMessage(const std::string& message) {
    // A wait left over from an ordinary message would otherwise end during the special one, clear
    // its text and let the queue go on.
    StopAllRoutines();
    closingSpecial = false;
    PersistentStatusOff();
    // Holds the queue back: messages arriving now are stored, and Update takes none until the
    // special message has closed.
    displayNextMessage = false;
    Show(message);
    shownFor = 0.0f;
    if (animator && animator->HasState("CharacterInfoTextOn")) animator->Play("CharacterInfoTextOn", 0, 0.0f);
    // While this is set Update does not count the display time and OnEnable starts no timed wait,
    // so the message stands until DeactivateSpecialCaseMessage.
    holdingSpecial = true;
}

void UICharacterInfoText::SetSpecialCaseMessageText(const std::string& message) {
    Show(message);
}

void UICharacterInfoText::DeactivateSpecialCaseMessage() {
    if (!holdingSpecial) return;
    if (animator && animator->HasState("CharacterInfoTextOff"))
        animator->Play("CharacterInfoTextOff", 0, 0.0f);
    // holdingSpecial stays set during the closing animation. This second flag tells OnEnable that
    // the close had begun and its wait must be started again.
    closingSpecial = true;
    waiting = StartRoutine(WaitForSpecialCaseClose(), "WaitForSpecialCaseClose");
}

void UICharacterInfoText::OnEnable() {
    // Switching the object off stopped the wait; without it the message would stand for good.
    if (displayNextMessage || waiting.IsRunning()) return;
    // Three cases: a closing special message resumes its close, an ordinary message its normal
    // wait, and a special message still being held gets no wait at all.
    if (closingSpecial)
        waiting = StartRoutine(WaitForSpecialCaseClose(), "WaitForSpecialCaseClose");
    else if (!holdingSpecial)
        waiting = StartRoutine(WaitForAnimation(), "WaitForAnimation");
}

engine::Routine UICharacterInfoText::WaitForSpecialCaseClose() {
    if (animator && animator->hasController() && animator->HasState(kIdleState)) {
        // The closing state was only just requested. Without this frame the check could still see
        // the idle state from before and end the wait at once.
        co_await engine::NextFrame{};
        engine::WaitUntil resting{[this] {
            // A destroyed animator also ends the wait; otherwise the queue would stay blocked for
            // good.
            return !animator || (animator->GetCurrentAnimatorStateInfo(0).IsName(kIdleState) &&
                                 !animator->IsInTransition(0));
        }};
        co_await resting;
    }
    holdingSpecial = false;
    closingSpecial = false;
    Show("");
    EvaluatePersistentStatusOn();
    displayNextMessage = true;
}

// With nothing showing, the message is queued for Update. While one shows, a health message of the
// same sign is added to it, and anything else waits its turn.
void UICharacterInfoText::Activate(const std::string& infoText) {
    if (displayNextMessage) {
        messages.push_back(infoText);
        return;
    }
    // The shown text was parsed when it was put up; only the new one is parsed here, once.
    const char sign = infoText.empty() ? '\0' : infoText.front();
    int added = 0;
    if ((sign == '+' || sign == '-') && sign == shownHealthSign &&
        SimpleHealthMessage(infoText, sign, added, HealthText::Suffix())) {
        // With "+3 HP!" showing, "+2 HP!" makes a total of 5 and the text is rebuilt from it; "-2
        // HP!" would be queued instead. The merge goes into the shown text even when other
        // messages are already waiting.
        const int total = shownHealthAmount + added;
        Show(HealthText::Of(sign == '+' ? total : -total));
        // Gives the sum a full display time. The wait already running carries on, so no second one
        // is started.
        Restart();
        return;
    }
    messages.push_back(infoText);
}

void UICharacterInfoText::FixInPlace() {
    if (fixedInPlace) return;
    fixedInPlace = true;
    // Leaving the anchor keeps the text where it is when the character falls or vanishes.
    transform().SetParent(static_cast<engine::SceneObject*>(nullptr), true);
}

void UICharacterInfoText::DeactivateAndDisable() {
    // An object that is already inactive needs no switching off, so no routine is started for it.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(DeactivateAndDisableRoutine(), "DeactivateAndDisableRoutine");
}

engine::Routine UICharacterInfoText::DeactivateAndDisableRoutine() {
    engine::WaitUntil idle{[this] { return isIdle(); }};
    co_await idle;
    gameObject()->SetActive(false);
}

void UICharacterInfoText::Update() {
    if (displayNextMessage && !messages.empty()) {
        displayNextMessage = false;
        // Copied before pop_front, which destroys the queue's own string.
        std::string next = messages.front();
        messages.pop_front();
        Show(next);
        // Must come before the wait starts: it sets shownFor back to 0 and requests the show
        // state, and the wait tests one or the other.
        Restart();
        waiting = StartRoutine(WaitForAnimation(), "WaitForAnimation");
        // The status icon gives way to the message; the end of the wait evaluates it again.
        PersistentStatusOff();
    }
    UpdateStatus();
    // The text is a flat quad: keep it square to the view whichever way the character turns.
    if (text) {
        if (!viewCamera) viewCamera = ViewCamera();
        if (engine::Camera* cam = viewCamera.get()) facing.Face(text->transform(), cam->transform());
    }
    // The time below belongs to ordinary messages; with nothing showing or a special message held
    // it does not run.
    if (displayNextMessage || holdingSpecial) return;
    shownFor += static_cast<float>(engine::Time::deltaTime());
    if (text && !animator) {
        // Without an animator the text climbs in code. With messageSeconds 2 and 0.5 seconds
        // shown, it stands a quarter of riseDistance above its rest position. A zero duration
        // gives the full rise and avoids dividing by zero.
        float rise = messageSeconds > 0 ? std::min(1.0f, shownFor / messageSeconds) : 1.0f;
        text->transform().SetLocalPosition(textRestPosition + engine::Vec3::up() * (rise * riseDistance));
    }
}

void UICharacterInfoText::Show(const std::string& message) {
    shown = message;
    if (text) text->text = message;
    // Cleared first, so that plain or empty text leaves no sign behind and Activate cannot merge
    // into it. The stored amount counts only while a sign is set.
    shownHealthSign = '\0';
    const char sign = message.empty() ? '\0' : message.front();
    if ((sign == '+' || sign == '-') &&
        SimpleHealthMessage(message, sign, shownHealthAmount, HealthText::Suffix()))
        shownHealthSign = sign;
}

void UICharacterInfoText::Restart() {
    shownFor = 0.0f;
    // Time 0 plays the state from its beginning even when it is already running, as happens after
    // a merge.
    if (animator && animator->HasState(kShowState)) animator->Play(kShowState, 0, 0.0f);
}

engine::Routine UICharacterInfoText::WaitForAnimation() {
    if (animator && animator->hasController() && animator->HasState(kShowState)) {
        // The first check runs before the animation step has switched to the requested state.
        engine::WaitWhile showing{
            [this] { return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(kShowState); }};
        // Two waits in a row: first the show state has to be left, then the idle state has to be
        // reached with no transition still blending.
        co_await showing;
        engine::WaitUntil resting{[this] {
            return !animator || (animator->GetCurrentAnimatorStateInfo(0).IsName(kIdleState) &&
                                 !animator->IsInTransition(0));
        }};
        co_await resting;
    } else {
        // Reads shownFor on each check, so a merge that resets it to 0 lengthens this same wait.
        engine::WaitUntil shownLongEnough{[this] { return shownFor >= messageSeconds; }};
        co_await shownLongEnough;
    }
    Show("");
    // Undoes the rise, so the next message starts from the rest position.
    if (text) text->transform().SetLocalPosition(textRestPosition);
    EvaluatePersistentStatusOn();
    // Reopens the queue: the next Update can take a waiting message.
    displayNextMessage = true;
}

VQZ_COMPONENT(UICharacterInfoText, engine::Component) {
    VQZ_FIELDS(r, text, animator, messageSeconds, riseDistance, statusIcon, statusImage);
}

}  // namespace game
