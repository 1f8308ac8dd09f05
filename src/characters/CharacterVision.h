// CharacterVision: a character's weapon range area: the reach in tiles, the tiles the weapon reaches from a
// tile (a square, an outer ring for a fractional reach, minus tiles hidden behind destructible obstacles),
// the range questions of player and enemy logic, the selection hooks and the shown/hidden state.
#pragma once

#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "board/FieldElementArray.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class Collectible;
class FieldElement;

class CharacterVision : public engine::Component {
public:
    struct RangeBonus {
        CollectibleType collectibleType = CollectibleType::Health;
        float rangeBonus = 0.0f;  // tiles added per matching collectible
    };
    // Returned as the distance when the quick test passes but no hostile stands in the area.
    static constexpr float kNoHostileDistance = 1.8446743e19f;

    std::vector<engine::Ref<FieldElement>> visibleTiles;
    std::vector<engine::Ref<FieldElement>> partiallyVisibleTiles;
    FieldElementArray allVisibleTiles;  // board columns by rows; holds the tiles of the last computed area
    std::vector<engine::Ref<FieldElement>> occludedTiles;
    engine::Ref<CharacterStateControl> characterStateControl;
    engine::Vec3 positionOffset{0.0f, 0.05f, 0.0f};
    float viewDistance = 2.5f;  // reach in tiles, before the selection bonus
    float selectionViewBonus = 0.0f;
    std::vector<RangeBonus> rangeBonus;
    int fullyVisibleDistance = 0;
    float partialVisibilityValue = 0.0f;
    bool disableVisuals = false;
    bool lockViewDistance = false;
    float lockedViewDistance = 0.0f;
    bool forceKeepActive = false;

    // ---- Reach.
    // Called by the owner's set-up.
    virtual void InitForCharacter(CharacterStateControl* owner);
    void ResetViewDistance();
    void SetCustomViewDistance(float distance) { viewDistance = distance; }
    float GetCharacterVisionDistance(bool forceToWholeNumber);
    void CollectiblePickedUp(Collectible* collectible);
    float currentRange() const { return viewDistance + selectionViewBonus; }

    // ---- Area and queries; every query recomputes the area first.
    void BuildVisibleLists(FieldElement* viewPosition, float customViewDistance);
    virtual void ShowVisibleArea(FieldElement* viewPosition, float customViewDistance);
    bool ObjectInRange(FieldElement* target);
    virtual bool ObjectInRange(FieldElement* target, FieldElement* from);
    virtual bool AnyHostileInRange();
    virtual bool AnyHostileInRange(FieldElement* from, float customViewDistance);
    CharacterStateControl* ClosestHostileInRange();
    CharacterStateControl* ClosestHostileInRange(float& distance, FieldElement* fromElement);
    CharacterStateControl* ClosestHostileInRange(float& distance, float customViewDistance,
                                                 FieldElement* fromElement);
    CharacterStateControl* ClosestHostileAny();
    std::vector<CharacterStateControl*> AllTargetsInRange(FieldElement* fromElement, bool hostileOnly);
    bool IsTargetInRange(CharacterStateControl* target, FieldElement* fromelement, bool hostileOnly);
    FieldElement* ClosestElementToPosition() const;
    // A tile blocks the view when it is not plain floor and a destructible obstacle stands on it.
    bool FieldElementHasOccluder(FieldElement* tile) const;

    // ---- Selection hooks (players).
    void SelectionStarted();
    void SelectionEnded(const std::vector<FieldElement*>& path);
    void SelectionUpdated(const std::vector<FieldElement*>& path);
    void SetPositionAndUpdate(FieldElement* tile);

    // ---- Shown or hidden.
    // Activation shows the area this far above its place and this long before it drops in and fades in.
    static constexpr float kActivationDrop = 1.0f;
    static constexpr float kActivationDelay = 0.1f;
    bool isActive() const { return active; }
    // How far the last fade-in has come, 0 to 1; the display tints by it.
    float activationProgress() const { return fadeInProgress; }
    void SetIsActive(bool value) { active = value; }
    void Activate();
    engine::Routine ActivateWithYield(bool doYield, bool forceActivate);
    virtual engine::Routine ActivateTransition();
    engine::Routine DeactivateTransition(float delay, bool resetViewDistanceOnComplete);
    void Deactivate(float delay, bool resetViewDistanceOnComplete);
    void ActivateThenDeactivate(float deactivateAfterSeconds);
    void ForceKeepActive(bool doKeepActive);
    engine::Routine ForceKeepActiveOnAndYield();
    // While shown: back onto the owner's tile and redrawn there.
    void ResetPositionToCharacter();
    void RecentreOnCharacter() { ResetPositionToCharacter(); }

private:
    void OcclusionPass(std::vector<engine::Ref<FieldElement>>& list, FieldElement* centre);
    void PlaceOn(FieldElement* tile);
    bool IsHostileAvatarOn(FieldElement* tile, CharacterStateControl*& logic) const;
    engine::Routine ActivateThenDeactivateRoutine(float deactivateAfterSeconds);
    bool active = false;
    float fadeInProgress = 1.0f;
    std::vector<std::pair<int, int>> placedCells;  // the cells of allVisibleTiles the last area filled
};

}  // namespace game

VQZ_STRUCT(game::CharacterVision::RangeBonus, collectibleType, rangeBonus)
