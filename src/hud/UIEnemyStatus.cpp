// UIEnemyStatus: opening on a character, paging its effects and immunities, and closing again.
#include "hud/UIEnemyStatus.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionGame.h"
#include "scene/CameraControl.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputTracker.h"
#include "ui/screens/HintSlot.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

namespace {
// Opens a panel about a character when the player holds, presses hard or right-clicks on its tile,
// and pages through its status effects. The session's turn events decide whose input is listened
// to: a player's turn start stores that player and subscribes to its input tracker, and the turn's
// end undoes both. Activate blocks selection, lowers the HUD and pauses the level before filling
// the panel; Deactivate reverses those steps. Separately, a coroutine shows a tutorial hint while
// a player's turn leaves room for it.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
    if (engine::Text* t = ref.get()) t->SetText(value);
}
void ShowClose(UIButtonSimpleRaw* button, bool on) {
    if (!button) return;
    button->gameObject()->SetActive(on);
    button->interactable = on;
}
}  // namespace

void UIEnemyStatus::Awake() {
    UITransition::Awake();
    if (UIButtonSimpleTintSwap* next = effectNextButton.get())
        next->clickEvents.Add(this, &UIEnemyStatus::ClickNext);
    if (UIButtonSimpleTintSwap* prev = effectPrevButton.get())
        prev->clickEvents.Add(this, &UIEnemyStatus::ClickPrev);
    // The size and height from the scene are recorded once. Each opening computes from these
    // values and not from the current ones, so the shifts made for different page counts never add
    // up.
    if (engine::RectTransform* background = backgroundImage.get()) backgroundSize = background->sizeDelta();
    if (UIButtonSimpleRaw* close = closeButton.get()) {
        close->clickEvents.Add(this, &UIEnemyStatus::AnyKeyClose);
        ShowClose(close, false);
    }
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        panelInitialY = rect->anchoredPosition().y;
    else
        panelInitialY = transform().localPosition().y;
}

void UIEnemyStatus::Start() {
    if (TriggerStandard* hint = tutorialGroup.get()) hint->gameObject()->SetActive(false);
    if (LevelSession* session = LevelSession::instance(); session && !subscribedToTurns) {
        session->turnStartedEvents.Add(this, &UIEnemyStatus::CharacterTurnBegins);
        session->turnCompletedEvents.Add(this, &UIEnemyStatus::CharacterTurnEnds);
        subscribedToTurns = true;
    }
}

void UIEnemyStatus::OnDisable() {
    ClearInstance(this);
}

void UIEnemyStatus::OnDestroy() {
    // The tracker and the session hold handlers bound to this object, so both sets have to come
    // off before it goes.
    Unsubscribe();
    if (LevelSession* session = LevelSession::instance(); session && subscribedToTurns) {
        session->turnStartedEvents.Remove(this, &UIEnemyStatus::CharacterTurnBegins);
        session->turnCompletedEvents.Remove(this, &UIEnemyStatus::CharacterTurnEnds);
    }
    subscribedToTurns = false;
}

// Dropping the old tracker first keeps at most one subscribed, and a repeated call does not double
// the handlers. Passing null therefore just unsubscribes. The tracker is remembered so that the
// handlers are later removed from the same object they were added to.
void UIEnemyStatus::Subscribe(InputTracker* tracker) {
    Unsubscribe();
    if (!tracker) return;
    tracker->MouseHoldEvent.Add(this, &UIEnemyStatus::LongHold);
    tracker->MouseStrongPressEvent.Add(this, &UIEnemyStatus::LongHold);
    tracker->RightClickEvent.Add(this, &UIEnemyStatus::LongHold);
    subscribedTracker = tracker;
}

void UIEnemyStatus::Unsubscribe() {
    if (InputTracker* tracker = subscribedTracker.get()) {
        tracker->MouseHoldEvent.Remove(this, &UIEnemyStatus::LongHold);
        tracker->MouseStrongPressEvent.Remove(this, &UIEnemyStatus::LongHold);
        tracker->RightClickEvent.Remove(this, &UIEnemyStatus::LongHold);
    }
    subscribedTracker.Reset();
}

// The player is cleared before the cast, so during the turn of anyone else playerStateControl is
// empty and LongHold refuses to open the panel.
void UIEnemyStatus::CharacterTurnBegins(CharacterStateControl* whichCharacter) {
    playerStateControl.Reset();
    auto* player = dynamic_cast<PlayerStateControl*>(whichCharacter);
    if (!player) return;
    playerStateControl = player;
    SelectionControl* selection = player->selectionControlRef.get();
    Subscribe(selection ? selection->inputTrackerRef() : nullptr);
}

void UIEnemyStatus::CharacterTurnEnds(CharacterStateControl* whichCharacter) {
    // The comparison needs the stored player, so it must come before the reset.
    if (whichCharacter && whichCharacter == playerStateControl.get()) Unsubscribe();
    playerStateControl.Reset();
}

// Opens the panel only if it is enabled, closed and in a player's turn, with no move awaiting
// confirmation and the HUD up. The object pressed must be a tile that holds a character, and the
// player's own character does not count.
void UIEnemyStatus::LongHold(engine::SceneObject* objectClicked, engine::Vec3) {
    if (disabled || isActivated() || !playerStateControl) return;
    if (UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->IsWaitingForInput()) return;
    UITransitionGame* hud = UITransitionGame::instance();
    if (!hud || !hud->isActivated()) return;
    FieldElement* tile = objectClicked ? objectClicked->GetComponent<FieldElement>() : nullptr;
    CharacterStateControl* character = tile ? tile->GetCharacterStateControl() : nullptr;
    if (!character || character == playerStateControl.get()) return;
    Activate(character);
}

// Fills the panel from the character as it is now; the labels are not refreshed while it stays
// open. The input block, the HUD and the pause set here are given back in Deactivate, so a step
// added to one needs its counterpart in the other.
void UIEnemyStatus::Activate(CharacterStateControl* character) {
    if (!character) return;
    if (PlayerStateControl* player = playerStateControl.get()) {
        if (SelectionControl* selection = player->selectionControlRef.get()) {
            selection->DisablePlayerInput(true);
            selection->ClearSelectionIfSafe();
        }
    }
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    if (HudLevel* level = HudLevel::Current()) level->PauseGame();
    pageIndex = 0;
    enemyStateControl = character;
    SetText(enemyName, character->characterNameForDisplay());
    SetText(enemyClass, character->characterRaceForDisplay());
    SetText(enemyHitPointsCurrent, std::to_string(character->currHealth));
    SetText(enemyHitPointsTotal, std::to_string(character->currMaxHealth()));
    if (engine::Image* race = enemyClassImage.get()) {
        switch (character->characterRace) {
            case CharacterRace::ORGANIC:
                race->SetSprite(humanClassSprite);
                break;
            case CharacterRace::CYBER:
                race->SetSprite(robotClassSprite);
                break;
            case CharacterRace::OUTSIDER:
                race->SetSprite(mutantClassSprite);
                break;
            // Every other race, obstacles included, gets the obstacle picture.
            default:
                race->SetSprite(obstacleClassSprite);
                break;
        }
    }
    if (engine::Image* icon = enemyIcon.get()) {
        std::shared_ptr<engine::Sprite> portrait;
        if (!character->turnPortrait.empty())
            portrait = engine::Assets::Get<engine::Sprite>(character->turnPortrait);
        // The portrait object is hidden both when the character names no picture and when the
        // lookup yields none, so the previous character's face does not remain.
        icon->gameObject()->SetActive(portrait != nullptr);
        if (portrait) icon->SetSprite(portrait);
    }

    // The pages must be read before anything below: the groups, the height and ShowPage all work
    // from this reading.
    pages.Read(character);
    const int n = pages.count();
    if (engine::SceneObject* group = hasEffectsGroup.get()) group->SetActive(n >= 1);
    if (engine::SceneObject* group = hasMultipleEffectsGroup.get()) group->SetActive(n >= 2);
    const float h = n == 0   ? backgroundHeightNoStatus
                    : n == 1 ? backgroundHeightStatusSingle
                             : backgroundHeightAll;
    if (engine::RectTransform* background = backgroundImage.get())
        background->SetSizeDelta({backgroundSize.x, h});
    // The panel drops by half the height it loses. With a full height of 400 and a single-page
    // height of 300, y falls by 50; for a background pivoted at its centre that keeps the bottom
    // edge in place while the top comes down by 100. From two pages on the full height is used and
    // there is no shift.
    const float y = n >= 2 ? panelInitialY : panelInitialY - (backgroundHeightAll - h) * 0.5f;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vec2 at = rect->anchoredPosition();
        at.y = y;
        rect->SetAnchoredPosition(at);
    } else {
        engine::Vec3 p = transform().localPosition();
        p.y = y;
        transform().SetLocalPosition(p);
    }
    if (n > 0) ShowPage(0);

    std::string tip = character->characterProTip();
    SetText(proTipText, tip.empty() ? engine::Localization::Get("EnemyTip/NoTip") : tip);
    ShowClose(closeButton.get(), true);
    UITransition::Activate();
    TakeGamepadFocus();
    // The clone suffix and surrounding spaces come off the object's name, so spawned copies of one
    // enemy are reported under one name.
    engine::Analytics::Send(
        "gameEnemyInfo",
        {{"enemy",
          std::string(engine::TrimWhitespace(engine::WithoutCloneSuffix(character->gameObject()->name)))}});
}

void UIEnemyStatus::ShowTutorial() {
    tutorialRoutine = StartRoutine(ShowTutorialRoutine(false), "ShowTutorialRoutine");
}

namespace {
// Null when there is no session or when the turn belongs to a character that is not a player. It
// asks the session directly, so it does not depend on the turn events having reached this panel.
PlayerStateControl* CurrentPlayer() {
    LevelSession* session = LevelSession::instance();
    return session ? dynamic_cast<PlayerStateControl*>(session->CurrentTurnCharacter()) : nullptr;
}
bool HudUp() {
    UITransitionGame* hud = UITransitionGame::instance();
    return hud && hud->isActivated();
}
bool CameraZoomed() {
    CameraControl* camera = CameraControl::instance();
    return camera && camera->isZoomed();
}
}  // namespace

// Runs the hint from its request for the shared hint slot until the player no longer needs it. The
// panel or the hint can be destroyed while the routine is suspended, so both references are tested
// again after a wait before any member is touched. Passing true would skip the waits for a
// player's turn and the HUD.
engine::Routine UIEnemyStatus::ShowTutorialRoutine(bool isBeingReactivated) {
    engine::Ref<UIEnemyStatus> self(this);
    engine::Ref<TriggerStandard> hint = tutorialGroup;
    if (!hint) co_return;
    hint->gameObject()->SetActive(true);
    HintSlot::Want(this, HintSlot::Rank::EnemyHelp);
    // shown records whether this hint is up. The loop compares it with the slot's answer and calls
    // Activate or Deactivate only when the two differ.
    bool shown = HintSlot::Granted(this);
    if (shown) hint->Activate();
    if (!isBeingReactivated) {
        while (self && !CurrentPlayer()) co_await engine::NextFrame{};
        while (self && !HudUp()) co_await engine::NextFrame{};
    }
    if (!self || !hint) co_return;
    // The action count below is read from the player whose turn it was when the hint began, not
    // from whoever has the turn later.
    engine::Ref<PlayerStateControl> remembered(CurrentPlayer());
    hint->delay = 0.2f;
    for (;;) {
        bool stay = true;
        LevelSession* session = LevelSession::instance();
        PlayerStateControl* now = CurrentPlayer();
        // The order of the cases matters. No player's turn, a kill or the opened panel ends the
        // hint for good, and is tested first so that no restart is scheduled then. A lowered HUD
        // or zoomed camera ends only this run, and ReactivateTutorial starts another later. Last,
        // a player with fewer than two actions left has no more use for it: going from 2 to 1 ends
        // the hint.
        if (!now || (session && !session->charactersKilled.empty()) || isActivated()) {
            stay = false;
        } else if (!HudUp() || CameraZoomed()) {
            stay = false;
            StartRoutine(ReactivateTutorial(), "ReactivateTutorial");
        } else if (!remembered || remembered->numActionsRemainThisTurn < 2) {
            stay = false;
        }
        // The line waits hidden while another hint speaks.
        if (stay && HintSlot::Granted(this) != shown) {
            shown = !shown;
            if (shown)
                hint->Activate();
            else
                hint->Deactivate();
        }
        co_await engine::NextFrame{};
        if (!self || !hint) co_return;
        if (!stay) break;
    }
    // Giving up the slot lets another hint have it. The hint is taken down only if it was up,
    // since it may have spent the whole run waiting.
    HintSlot::Drop(this);
    if (shown) hint->Deactivate();
}

// Waits for the HUD first, then for the camera to zoom out. The HUD may drop again during the
// second wait; the routine started here waits for it once more.
engine::Routine UIEnemyStatus::ReactivateTutorial() {
    engine::Ref<UIEnemyStatus> self(this);
    while (self && !HudUp()) co_await engine::NextFrame{};
    while (self && CameraZoomed()) co_await engine::NextFrame{};
    if (!self) co_return;
    tutorialRoutine = StartRoutine(ShowTutorialRoutine(false), "ShowTutorialRoutine");
}

// Both buttons stay visible whatever the count, but respond only when there is another page to go
// to.
void UIEnemyStatus::SetButtons(int count) {
    for (UIButtonSimpleTintSwap* button : {effectNextButton.get(), effectPrevButton.get()}) {
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->SetInteractable(count >= 2);
    }
}

void UIEnemyStatus::ShowPage(int index) {
    const int n = pages.count();
    SetButtons(n);
    StatusEffectPage page;
    // An index without a page, as when there are no effects, shows the placeholder texts and
    // starts no fade.
    if (!pages.Page(index, page)) {
        ClearDisplayedText();
        return;
    }
    SetText(effectNameLabel, page.name);
    SetText(effectFlavourTextLabel, page.description);
    SetText(effectDurationLabel, page.duration);
    if (engine::Image* icon = effectIcon.get()) icon->SetSprite(page.icon ? page.icon : effectEmptySprite);
    SetText(pageCountLabel, StatusEffectPages::PageText(index, n));
    // The new page fades in from transparent, in real time (the level is paused).
    if (fading.IsRunning()) StopRoutine(fading);
    // A fade still running from the previous page is stopped first, as two of them would set the
    // same alpha in turn and make it flicker.
    fading = StartRoutine(FadeIn(0.15f), "FadeEffectElements");
}

// Alpha is set to 0 before the first wait, so the new page is not seen at full strength for a
// frame. With 0.15 s and frames of 0.06 s it goes 0, 0.4, 0.8, and the third frame's 1.2 is capped
// at 1. The interval must be above zero: otherwise the loop is skipped and the page stays
// transparent.
engine::Routine UIEnemyStatus::FadeIn(float interval) {
    float timer = 0;
    SetFadeAlpha(effectFadeText, effectFadeImage, 0);
    while (timer < interval) {
        co_await engine::NextFrame{};
        timer += static_cast<float>(engine::Time::unscaledDeltaTime());
        SetFadeAlpha(effectFadeText, effectFadeImage, std::min(1.0f, timer / interval));
    }
}

void UIEnemyStatus::ClearDisplayedText() {
    SetText(effectNameLabel, engine::Localization::Get("Effect/NoStatusEffects"));
    SetText(effectFlavourTextLabel, "");
    SetText(effectDurationLabel, "");
    if (engine::Image* icon = effectIcon.get()) icon->SetSprite(effectEmptySprite);
    SetText(pageCountLabel, StatusEffectPages::NoPageText());
}

void UIEnemyStatus::ClickNext() {
    const int n = pages.count();
    // Without pages there is nothing to step through, so the index and the display are left as
    // they are.
    if (n == 0) return;
    pageIndex = StatusEffectPages::Next(pageIndex, n);
    ShowPage(pageIndex);
}

void UIEnemyStatus::ClickPrev() {
    const int n = pages.count();
    if (n == 0) return;
    pageIndex = StatusEffectPages::Prev(pageIndex, n);
    ShowPage(pageIndex);
}

void UIEnemyStatus::Deactivate() {
    // Several inputs lead to closing, so a call on a closed panel must do nothing; otherwise it
    // would raise the HUD and unpause a level this panel had not paused.
    if (!isActivated()) return;
    ShowClose(closeButton.get(), false);
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Activate();
    if (HudLevel* level = HudLevel::Current()) level->UnPauseGame();
    if (PlayerStateControl* player = playerStateControl.get()) {
        if (SelectionControl* selection = player->selectionControlRef.get())
            selection->DisablePlayerInput(false);
        if (UITransitionGame* hud = UITransitionGame::instance()) hud->EnablePlayerInfo();
    }
    if (CharacterStateControl* shown = enemyStateControl.get())
        if (CharacterVision* vision = shown->characterVision.get()) vision->ActivateThenDeactivate(2.0f);
    UITransition::Deactivate();
    LoseGamepadFocus();
}

void UIEnemyStatus::TakeGamepadFocus() {
    // Clearing first means that opening again never stacks a second pair of handlers. Both submit
    // and cancel close the panel.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UIEnemyStatus::AnyKeyClose);
        pad->cancelEvent.Add(this, &UIEnemyStatus::AnyKeyClose);
    }
}

void UIEnemyStatus::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        // Each pass takes off one handler and the loop ends when none is found, so no copy is left
        // to react after the panel has closed.
        while (pad->submitEvent.Remove(this, &UIEnemyStatus::AnyKeyClose)) {
        }
        while (pad->cancelEvent.Remove(this, &UIEnemyStatus::AnyKeyClose)) {
        }
    }
}

// The page index, the recorded sizes and the subscriptions are run-time state and stay out of the
// field list.
VQZ_COMPONENT(UIEnemyStatus, UITransition) {
    VQZ_FIELDS(r, closeButton, enemyIcon, enemyName, enemyClass, enemyHitPointsCurrent, enemyHitPointsTotal,
               backgroundImage, backgroundHeightAll, backgroundHeightStatusSingle, backgroundHeightNoStatus,
               effectNameLabel, effectDurationLabel, pageCountLabel, effectFlavourTextLabel, effectIcon,
               effectEmptySprite, effectFadeText, effectFadeImage, proTipText, effectNextButton,
               effectPrevButton, hasEffectsGroup, hasMultipleEffectsGroup, tutorialGroup, disabled,
               enemyClassImage, humanClassSprite, robotClassSprite, mutantClassSprite, obstacleClassSprite);
    r.Operation("ClickNext", &UIEnemyStatus::ClickNext);
    r.Operation("ClickPrev", &UIEnemyStatus::ClickPrev);
    r.Operation("Close", &UIEnemyStatus::AnyKeyClose);
}

}  // namespace game
