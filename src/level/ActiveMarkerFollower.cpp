// ActiveMarkerFollower: the marker's selection handlers, attached for one player's turn at a time.
#include "level/ActiveMarkerFollower.h"

#include "board/triggers/TriggerActiveObject.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"

namespace game {

void ActiveMarkerFollower::Follow(LevelSession& session, TriggerActiveObject* newMarker) {
    if (!newMarker || newMarker == marker.get()) return;
    marker = newMarker;
    // Owned by the marker, so a destroyed marker is never called; the follower lives as long as the session.
    session.turnStartedEvents.Add(newMarker, [this](CharacterStateControl* c) { TurnBegins(c); });
    session.turnCompletedEvents.Add(newMarker, [this](CharacterStateControl* c) { TurnEnds(c); });
}

void ActiveMarkerFollower::TurnBegins(CharacterStateControl* character) {
    TriggerActiveObject* target = marker.get();
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    SelectionControl* selection = player ? player->selectionControlRef.get() : nullptr;
    if (!target || !selection) {
        currentCharacter.Reset();
        return;
    }
    // A turn that began without ending (a skipped end) must not leave a second pair of handlers.
    TurnEnds(currentCharacter.get());
    currentCharacter = player;
    selection->SelectionStartedEvent.Add(target, &TriggerActiveObject::SelectionBegins);
    selection->SelectionEndedEvent.Add(target, &TriggerActiveObject::SelectionComplete);
}

void ActiveMarkerFollower::TurnEnds(CharacterStateControl* character) {
    PlayerStateControl* player = currentCharacter.get();
    if (!player || player != character) return;
    if (TriggerActiveObject* target = marker.get()) {
        if (SelectionControl* selection = player->selectionControlRef.get()) {
            selection->SelectionStartedEvent.Remove(target, &TriggerActiveObject::SelectionBegins);
            selection->SelectionEndedEvent.Remove(target, &TriggerActiveObject::SelectionComplete);
        }
    }
    currentCharacter.Reset();
}

}  // namespace game
