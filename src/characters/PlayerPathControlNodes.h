// PlayerPathControlNodes: draws the path the active player drags: a node on every tile, a number with the
// tile's attack bonus on every tile after the first and links between tiles, coloured by the collectibles;
// raises the overcharge and harvester hints and keeps the phase every path marker pulses by.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class Collectible;
class FieldElement;
class PlayerStateControl;
class SelectionControl;
class TriggerPool;
class TriggerStandard;

class PlayerPathControlNodes : public engine::Component,
                               public engine::SceneSingleton<PlayerPathControlNodes> {
public:
    engine::Ref<TriggerPool> nodePool;
    engine::Ref<TriggerPool> linkPool;
    engine::Ref<TriggerPool> numberPool;
    std::vector<engine::Ref<TriggerStandard>> linkList;
    std::vector<engine::Ref<FieldElement>> fieldElementList;
    std::vector<int> attackStrengthList;
    engine::Ref<PlayerStateControl> playerStateControl;
    engine::Color colorDefault{0.85f, 0.85f, 0.85f, 1.0f};
    engine::Color colorMelee{0.9f, 0.2f, 0.15f, 1.0f};
    engine::Color colorRanged{0.2f, 0.5f, 0.95f, 1.0f};
    engine::Color colorHealth{0.25f, 0.85f, 0.3f, 1.0f};
    engine::Color colorSpecial{0.95f, 0.85f, 0.2f, 1.0f};
    engine::Color colorZeridid{0.7f, 0.3f, 0.9f, 1.0f};
    float globalFXSpeed = 1.0f;
    bool overChargeInEffectDelta = false;
    bool harvesterInEffectDelta = false;
    // The path being dragged has just reached overcharge, or become long enough for the harvester; the HUD
    // shows its hint over the path's last tile.
    engine::Event<FieldElement*> overchargeReachedEvents;
    engine::Event<FieldElement*> harvesterReachedEvents;

    static PlayerPathControlNodes* instance() {
        return engine::SceneSingleton<PlayerPathControlNodes>::instance();
    }
    float globalFXTimer() const { return m_globalFXTimer; }
    void SetGlobalFXTimer(float value) { m_globalFXTimer = value; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CharacterTurnBegins(CharacterStateControl* character);
    void CharacterTurnEnds(CharacterStateControl* character);
    void SelectionStarted();
    void SelectionUpdated(const std::vector<FieldElement*>& selection);
    void SelectionComplete(const std::vector<FieldElement*>& selection);

    void ClearCurrentPath();
    void BuildLinks(const std::vector<FieldElement*>& selection, bool overCharge);
    void ClearLinks();
    static Collectible* GetCollectible(const std::vector<FieldElement*>& selection, int index,
                                       bool withFallback);
    engine::Color GetColor(const Collectible* collectible) const;

private:
    engine::Routine PhaseRoutine();
    void Subscribe(PlayerStateControl* player, bool on);
    bool HarvesterConditionHolds(const std::vector<FieldElement*>& selection) const;
    void DropMarkers(FieldElement* tile);

    float m_globalFXTimer = 0.0f;
    engine::HandlerId turnStartedHandler = 0, turnCompletedHandler = 0;
    engine::Ref<SelectionControl> subscribedSelection;
    engine::HandlerId selectionHandlers[3] = {0, 0, 0};
};

}  // namespace game
