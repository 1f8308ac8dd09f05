// CharacterVision: a character's weapon range area: the reach in tiles, the tiles the weapon reaches from a
// tile (a square, an outer ring for a fractional reach, minus tiles hidden behind destructible obstacles),
// the range questions of player and enemy logic, the selection hooks and the shown/hidden state.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "board/FieldElementArray.h"
#include "board/Gradient.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class CharacterStateControl;
class Collectible;
class FieldElement;
class ScrollingUVs;

class CharacterVision : public engine::Component {
public:
    struct RangeBonus {
        CollectibleType collectibleType = CollectibleType::Health;
        float rangeBonus = 0.0f;  // tiles added per matching collectible
    };
    // A step on the board: rows grow upward, columns to the right.
    struct GridStep {
        int row = 0;
        int column = 0;
    };
    // An edge piece drawn on a side of the area whose neighbour in `gridDirection` is not part of it.
    struct MeshBorder {
        GridStep gridDirection;
        std::shared_ptr<engine::Mesh> meshReference;
    };
    static constexpr const char* kQuadTemplate = "Prefabs/FX/VisionQuadStatic";
    static constexpr const char* kFlashTemplate = "Prefabs/FX/VisionQuadOpaque";
    static constexpr const char* kTint = "_TintColor";
    // A pinned area draws under the other board effects.
    static constexpr int kPinnedSortingOrder = -10;
    static constexpr float kFadeInSpeed = 2.5f, kFadeOutSpeed = 2.0f;
    static constexpr float kFlashFadeSpeed = 5.0f, kFlashHoldSpeed = 0.5f;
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

    // ---- Display: a quad scaled to the reach, and a mesh of pieces (occluded tiles; the tile-mesh
    // variant draws every tile and the borders).
    std::shared_ptr<engine::Mesh> meshReference;  // one tile's piece, around the origin in tile units
    engine::Ref<engine::MeshRenderer> m_Renderer;
    std::vector<MeshBorder> meshBorders, meshBordersPartial;
    std::shared_ptr<engine::Material> flashOpaqueMaterial;
    Gradient colorBorderGradient, colorTileEdgeGradient, colorTileInteriorGradient;
    engine::Color colorOccludedTile{0.2f, 0.2f, 0.24f, 0.5f};
    Gradient colorLockedBorderGradient, colorLockedTileEdgeGradient, colorLockedTileInteriorGradient;
    Gradient flashOpaqueGradient, colorActivateGradient;
    engine::Color staticMeshColor, staticMeshColorDelta, staticMeshColorClear, staticMeshColorLocked,
        staticMeshColorLockedClear;
    std::shared_ptr<engine::Mesh> visiblityMesh;
    std::vector<engine::Vec3> meshVectors;
    std::vector<int> meshFaces, meshBorderFaces, meshOccludedFaces;
    std::vector<engine::Vec2> meshUVs;
    std::vector<engine::Color> meshColors;
    int meshFaceOffset = 0;
    engine::Ref<ScrollingUVs> scrollingUVs;
    engine::Vec2 scrollingUVSpeed, scrollingUVSpeedLocked;
    engine::Ref<engine::SceneObject> staticMeshObject;
    engine::Ref<engine::Renderer> staticMeshRender;

    void Awake() override;
    // ---- Display.
    void SetupColors();
    // Re-reads the palette and, while shown, redraws around the owner without the selection bonus.
    void DebugRebuildColors();
    void BuildOccludedTiles(FieldElement* viewPosition);
    void RebuildMesh();
    engine::Routine FlashOpaque();
    // The locked ramps while pinned, else the normal ones.
    engine::Color GetBorderColor(float position) const;
    engine::Color GetEdgeColor(float position) const;
    engine::Color GetInteriorColor(float position) const;
    void TutorialCharacterVisionColorBright(bool doMakeBright);
    float quadScale() const;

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
    // Whether the target is in the area last built (fully or partly seen), without building it again: for
    // several targets asked from one place while the board stays as it is.
    bool InBuiltArea(const FieldElement* target) const;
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
    virtual bool FieldElementHasOccluder(FieldElement* tile) const;

    // ---- Selection hooks (players).
    void SelectionStarted();
    virtual void SelectionEnded(const std::vector<FieldElement*>& path);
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
    virtual engine::Routine DeactivateTransition(float delay, bool resetViewDistanceOnComplete);
    void Deactivate(float delay, bool resetViewDistanceOnComplete);
    void ActivateThenDeactivate(float deactivateAfterSeconds);
    void ForceKeepActive(bool doKeepActive);
    engine::Routine ForceKeepActiveOnAndYield();
    // While shown: back onto the owner's tile and redrawn there.
    virtual void ResetPositionToCharacter();
    void RecentreOnCharacter() { ResetPositionToCharacter(); }

protected:
    // The standard area draws the scaled quad; the tile-mesh variant draws every tile instead.
    virtual bool DrawsQuad() const { return true; }
    // The closest-hostile question first looks for any hostile in the row or column band of the owner.
    virtual bool UsesQuickRangeTest() const { return true; }
    void SetRenderersEnabled(bool on);
    void SetMeshTint(engine::Color c);
    void SetQuadTint(engine::Color c);
    void ApplyPinnedLook(bool pinned);
    void AppendPiece(const engine::Mesh& piece, engine::Vec3 offset, std::vector<int>& faces,
                     engine::Color colour, engine::Vec2 uvShift);
    FieldElement* OwnTile() const;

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
VQZ_STRUCT(game::CharacterVision::GridStep, row, column)
VQZ_STRUCT(game::CharacterVision::MeshBorder, gridDirection, meshReference)
