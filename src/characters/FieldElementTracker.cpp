// FieldElementTracker: the marking routine and its switches.
#include "characters/FieldElementTracker.h"

#include "board/FieldElement.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Keeps hostile tiles marked while a player's turn runs. The player's turn events drive it: the
// start event leads to Activate, which launches MarkingRoutine, and the completion event leads to
// Deactivate, which only lowers the flag that KeepMarking reads. The routine repeats MarkingPass,
// which compares the turn list from LevelSession with the area the player's vision builds, and
// hides the marks once its loop ends. A player must be found here, in the field or on a parent, or
// no handler is added.
void FieldElementTracker::Awake() {
    if (!playerStateControl) playerStateControl = GetComponentInParent<PlayerStateControl>();
    PlayerStateControl* player = playerStateControl.get();
    if (!player) return;
    turnBeginsHandler = player->turnBeginsEvents.Add(this, &FieldElementTracker::Activate);
    turnCompleteHandler = player->turnCompleteEvents.Add(this, &FieldElementTracker::Deactivate);
}

void FieldElementTracker::OnDestroy() {
    if (PlayerStateControl* player = playerStateControl.get()) {
        player->turnBeginsEvents.Remove(turnBeginsHandler);
        player->turnCompleteEvents.Remove(turnCompleteHandler);
    }
}

void FieldElementTracker::Activate(CharacterStateControl*) {
    PlayerStateControl* player = playerStateControl.get();
    if (!player || !player->isSpawned) return;
    // A routine left from an earlier activation is stopped first, so two never mark at once.
    StopAllRoutines();
    m_isActive = true;
    m_haveValidTargets = false;
    StartRoutine(MarkingRoutine(), "MarkingRoutine");
}

// Leaves the marks standing; MarkingRoutine clears them when it next tests KeepMarking and leaves
// its loop.
void FieldElementTracker::Deactivate(CharacterStateControl*) {
    m_isActive = false;
    m_haveValidTargets = false;
}

void FieldElementTracker::DeactivateImmediately() {
    m_isActive = false;
    // Stopping the routine also skips its closing HideAllMarks, so the marks have to be cleared
    // here.
    StopAllRoutines();
    HideAllMarks();
}

void FieldElementTracker::TargetOn(FieldElement* tile) {
    if (tile) tile->ShowTargetIndicator();
}

void FieldElementTracker::TargetOff(FieldElement* tile) {
    if (tile) tile->HideTargetIndicator();
}

FieldElement* FieldElementTracker::OriginTile(PlayerStateControl* player) {
    return player ? player->GetElementForTracker() : nullptr;
}

bool FieldElementTracker::KeepMarking() const {
    PlayerStateControl* player = playerStateControl.get();
    return player && m_isActive && player->numActionsRemainThisTurn > 0;
}

// The weapon is tested once, before the loop; without one the routine goes straight to hiding the
// marks.
engine::Routine FieldElementTracker::MarkingRoutine() {
    PlayerStateControl* player = playerStateControl.get();
    if (player && player->weapon && KeepMarking()) {
        co_await engine::WaitSeconds{kRefreshSeconds};
        while (true) {
            MarkingPass();
            co_await engine::NextFrame{};
            if (!KeepMarking()) break;
            co_await engine::WaitSeconds{kRefreshSeconds};
        }
    }
    HideAllMarks();
}

// The flag drops first, so a pass that returns early reports no valid targets.
void FieldElementTracker::MarkingPass() {
    m_haveValidTargets = false;
    PlayerStateControl* player = playerStateControl.get();
    LevelSession* loop = LevelSession::instance();
    if (!player || !loop) return;
    if (player->persistentStateControl && !player->persistentStateControl->CanAttack()) return;
    CharacterVision* vision = player->characterVision.get();
    FieldElement* origin = OriginTile(player);
    // Iterates over a copy, so a change to the session's turn list cannot invalidate the loop.
    std::vector<engine::Ref<CharacterStateControl>> list = loop->characterTurnList;
    // One area for all the foes: marking changes nothing the area is worked out from.
    bool areaBuilt = false;
    for (const auto& entry : list) {
        CharacterStateControl* other = entry.get();
        if (!other || !other->isSpawned || !player->IsHostile(other)) continue;
        FieldElement* tile = other->characterFieldElement.get();
        if (!tile) continue;
        // The area is built at the first spawned hostile with a tile; with no such foe it is not
        // built.
        if (vision && !areaBuilt) {
            vision->BuildVisibleLists(origin, vision->currentRange());
            areaBuilt = true;
        }
        if (vision && vision->InBuiltArea(tile)) {
            TargetOn(tile);
            m_haveValidTargets = true;
        } else {
            TargetOff(tile);
        }
    }
}

// Tests neither hostility nor spawn state, so a marked character that has since changed sides is
// cleared too.
void FieldElementTracker::HideAllMarks() {
    LevelSession* loop = LevelSession::instance();
    if (!loop) return;
    std::vector<engine::Ref<CharacterStateControl>> list = loop->characterTurnList;
    for (const auto& entry : list)
        if (CharacterStateControl* c = entry.get()) TargetOff(c->characterFieldElement.get());
}

}  // namespace game

using game::FieldElementTracker;

VQZ_COMPONENT(FieldElementTracker, engine::Component) {
    VQZ_FIELDS(r, playerStateControl);
}
