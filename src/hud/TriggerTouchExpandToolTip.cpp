// TriggerTouchExpandToolTip: when the card tip shows, hides and leaves for good.
#include "hud/TriggerTouchExpandToolTip.h"

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/ExpandedPlayerInfo.h"

namespace game {

// The turn loop and the card may enable after the tip, so it looks for them before its first frame.
void TriggerTouchExpandToolTip::Start() {
    TriggerStandard::Start();
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
    if (LevelSession* loop = LevelSession::instance()) {
        loop->turnStartedEvents.Add(this, &TriggerTouchExpandToolTip::EvaluateTurnStart);
        loop->turnCompletedEvents.Add(this, &TriggerTouchExpandToolTip::TurnEnded);
        session = loop;
        listeningForTurns = true;
    }
    if (ExpandedPlayerInfo* info = ExpandedPlayerInfo::instance()) {
        info->expandEvents.Add(this, &TriggerTouchExpandToolTip::InfoExpanded);
        card = info;
    }
}

void TriggerTouchExpandToolTip::OnDestroy() {
    Unsubscribe();
    if (LevelSession* loop = session.get())
        loop->turnCompletedEvents.Remove(this, &TriggerTouchExpandToolTip::TurnEnded);
}

void TriggerTouchExpandToolTip::EvaluateTurnStart(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (numTimesShown <= 0 || !player || !player->isSpawned) return;
    --numTimesShown;
    if (engine::SceneObject* text = tipText.get()) text->SetActive(true);
    Activate();
}

void TriggerTouchExpandToolTip::TurnEnded(CharacterStateControl*) {
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
}

void TriggerTouchExpandToolTip::InfoExpanded() {
    Unsubscribe();
    if (engine::SceneObject* text = tipText.get()) text->SetActive(false);
    gameObject()->SetActive(false);
}

void TriggerTouchExpandToolTip::Unsubscribe() {
    if (LevelSession* loop = session.get(); loop && listeningForTurns)
        loop->turnStartedEvents.Remove(this, &TriggerTouchExpandToolTip::EvaluateTurnStart);
    listeningForTurns = false;
    if (ExpandedPlayerInfo* info = card.get())
        info->expandEvents.Remove(this, &TriggerTouchExpandToolTip::InfoExpanded);
    card.Reset();
}

VQZ_COMPONENT(TriggerTouchExpandToolTip, TriggerStandard) {
    VQZ_FIELDS(r, numTimesShown, tipText);
}

}  // namespace game
