// FieldElementTracker: during its player's turn, marks the tile of every hostile the player could attack,
// measured from the end of the path being dragged, and clears the marks when the turn or the actions end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class FieldElement;
class PlayerStateControl;

class FieldElementTracker : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.1f;

    engine::Ref<PlayerStateControl> playerStateControl;

    bool isActive() const { return m_isActive; }
    bool haveValidTargets() const { return m_haveValidTargets; }

    void Awake() override;
    void OnDestroy() override;

    void Activate(CharacterStateControl* character);
    void Deactivate(CharacterStateControl* character);
    void DeactivateImmediately();
    static void TargetOn(FieldElement* tile);
    static void TargetOff(FieldElement* tile);

    // Where reach is measured from: the end of the path being dragged, else the player's own tile.
    static FieldElement* OriginTile(PlayerStateControl* player);

private:
    engine::Routine MarkingRoutine();
    bool KeepMarking() const;
    void MarkingPass();
    void HideAllMarks();

    bool m_isActive = false;
    bool m_haveValidTargets = false;
    engine::HandlerId turnBeginsHandler = 0, turnCompleteHandler = 0;
};

}  // namespace game
