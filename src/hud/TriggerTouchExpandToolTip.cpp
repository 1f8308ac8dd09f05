// TriggerTouchExpandToolTip: when the card tip shows, hides and leaves for good.
#include "hud/TriggerTouchExpandToolTip.h"

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/ExpandedPlayerInfo.h"
#include "save/SaveControl.h"
#include "ui/screens/HintSlot.h"

namespace game {

// The turn loop and the card may enable after the tip, so it looks for them before its first frame.
void TriggerTouchExpandToolTip::Start() {
    TriggerStandard::Start();
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
    // A player who has opened the card once knows the tab.
    if (const SaveControl* save = SaveControl::instance(); save && save->GetBool(kExpandedKey)) {
        // Returns before any subscription, so `session` and `card` stay empty and the later
        // clean-up finds nothing to remove.
        gameObject()->SetActive(false);
        return;
    }
    if (LevelSession* loop = LevelSession::instance()) {
        loop->turnStartedEvents.Add(this, &TriggerTouchExpandToolTip::EvaluateTurnStart);
        loop->turnCompletedEvents.Add(this, &TriggerTouchExpandToolTip::TurnEnded);
        // Kept so that the handlers are later removed from the same loop they were added to.
        session = loop;
        listeningForTurns = true;
    }
    if (ExpandedPlayerInfo* info = ExpandedPlayerInfo::instance()) {
        info->expandEvents.Add(this, &TriggerTouchExpandToolTip::InfoExpanded);
        card = info;
    }
}

void TriggerTouchExpandToolTip::Update() {
    TriggerStandard::Update();
    if (engine::SceneObject* text = tipText.get()) {
        // Checked again on each update, because the slot may be granted or lost after the turn has
        // started.
        const bool show = wanted && HintSlot::Granted(this);
        if (text->activeSelf() != show) text->SetActive(show);
    }
}

// The turn-completed handler is removed here because Unsubscribe leaves it in place.
void TriggerTouchExpandToolTip::OnDestroy() {
    HintSlot::Drop(this);
    Unsubscribe();
    if (LevelSession* loop = session.get())
        loop->turnCompletedEvents.Remove(this, &TriggerTouchExpandToolTip::TurnEnded);
}

void TriggerTouchExpandToolTip::EvaluateTurnStart(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    // Turns of other characters and of players not yet spawned don't use up a showing.
    if (numTimesShown <= 0 || !player || !player->isSpawned) return;
    // Counted when the turn starts, whether or not the slot is granted: with 5, the sixth
    // qualifying turn start does nothing.
    --numTimesShown;
    wanted = true;
    // The slot is asked for before Granted is read, so the text can appear at once if no other
    // hint holds it.
    HintSlot::Want(this, HintSlot::Rank::CardTip);
    if (engine::SceneObject* text = tipText.get()) text->SetActive(HintSlot::Granted(this));
    Activate();
}

// The end of any character's turn withdraws the tip; the argument is not looked at.
void TriggerTouchExpandToolTip::TurnEnded(CharacterStateControl*) {
    wanted = false;
    HintSlot::Drop(this);
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
}

// Retires the tip: it stops listening, gives up the slot, records the expansion and switches its
// own object off. The saved flag makes Start switch the tip off in later levels.
void TriggerTouchExpandToolTip::InfoExpanded() {
    Unsubscribe();
    wanted = false;
    HintSlot::Drop(this);
    if (SaveControl* save = SaveControl::instance()) {
        save->SetBool(kExpandedKey, true);
        save->Save();
    }
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
    gameObject()->SetActive(false);
}

// Can run twice, first from InfoExpanded and then from OnDestroy: the cleared flag and the emptied
// `card` make the second call do nothing.
void TriggerTouchExpandToolTip::Unsubscribe() {
    if (LevelSession* loop = session.get(); loop && listeningForTurns)
        loop->turnStartedEvents.Remove(this, &TriggerTouchExpandToolTip::EvaluateTurnStart);
    listeningForTurns = false;
    if (ExpandedPlayerInfo* info = card.get())
        info->expandEvents.Remove(this, &TriggerTouchExpandToolTip::InfoExpanded);
    card.Reset();
}

// Only the settings are listed; the subscriptions and `wanted` are rebuilt while the level runs.
VQZ_COMPONENT(TriggerTouchExpandToolTip, TriggerStandard) {
    VQZ_FIELDS(r, numTimesShown, tipText);
}

}  // namespace game
