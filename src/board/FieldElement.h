// FieldElement: one tile of the board: terrain, position, neighbours, the object standing on it, its
// pickups, effectors, tags and tutorial path memberships, and the tile's display and turn hooks.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardObjectRules.h"
#include "board/Enumerations.h"
#include "board/GameFieldCommand.h"
#include "board/PersistentEffectType.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Character;
class CharacterStateControl;
class FieldElement;

// A tile's neighbours by their place around it: one slot per place, so a board of thousands of tiles keeps
// its links without a node per link.
class NeighbourSlots {
public:
    void clear() { slots.fill({}); }
    bool empty() const;
    size_t count(Position place) const { return slot(place).WasSet() ? 1 : 0; }
    // The link in a place; throws std::out_of_range for a place without one, as a map would.
    const engine::Ref<FieldElement>& at(Position place) const;
    // Sets the link of an empty place; false when the place already has one.
    bool try_emplace(Position place, FieldElement* tile);
    FieldElement* Find(Position place) const { return slot(place).get(); }

private:
    // A place outside the nine (a value read from data) has no slot and reads as empty.
    const engine::Ref<FieldElement>& slot(Position place) const {
        const auto at = static_cast<size_t>(place);
        return at < slots.size() ? slots[at] : none;
    }
    std::array<engine::Ref<FieldElement>, 9> slots;
    static inline const engine::Ref<FieldElement> none{};
};
class Collectible;
class FieldElementEffector;
class FieldElementObject;
class FieldElementPickup;
class FloorPiece;
class TriggerStandard;
class TutorialPath;

namespace field_element_detail {
VQZ_ENUM(TerrainType, FloorDefault = 0, Wall = 1, Destructible = 2, Exit = 3, ZerididBox = 4, Generator = 5,
         PotPlant = 6, Beater = 7, PsychicWard = 8, BarrelExplosive = 9, BargeMooring = 10, PowerCore = 11,
         PowerCoreWeakPoint = 12, TrainControls = 13, HoverMine = 14, LogicGate = 15, BoozeBarrel = 16,
         JusticeCrate = 17, GemCrate = 18, MutantLeech = 19, FlamingBarrel = 20, BarrelExplosive_Zero = 21,
         JusticeEngineGenerator = 22, ReactorPole = 23, LifeSupport = 24)
VQZ_ENUM(ForceCollectible, Off = 0, Once = 1, Always = 2)
}  // namespace field_element_detail

class FieldElement : public engine::Component {
public:
    using TerrainType = field_element_detail::TerrainType;
    using ForceCollectible = field_element_detail::ForceCollectible;

    // Template values (level content).
    std::string TileCharacter;
    TerrainType terrain = TerrainType::FloorDefault;
    bool allowPlayerSpawn = false;
    bool allowEnemySpawn = false;
    std::vector<CharacterType> allowedEnemySpawnsOnly;
    std::vector<CharacterType> disallowedEnemySpawns;
    int turnsSinceLastSpawn = 999;
    int roundsSinceDeathHere = 999;
    bool allowCollectibleSpawn = true;
    bool noAIWalk = false;
    bool noAIWalkFinish = false;
    bool debugvisualise = false;
    // Where standing objects, pickups and markers go; floor tiles without a marker use the tile itself.
    engine::Ref<engine::SceneObject> terrainLocator;
    ForceCollectible forceCollectibleType = ForceCollectible::Off;
    CollectibleType forcedCollectibleType = CollectibleType::Health;

    // Run-time state that other subsystems read and fill.
    std::vector<engine::Ref<FieldElement>> borderElements;  // neighbours in scan order
    NeighbourSlots borderElementsByDirection;
    std::map<std::string, int> tutorialPathInfo;
    std::vector<std::string> tags;
    engine::Ref<engine::SceneObject> terrainGO;
    engine::Ref<FloorPiece> floorPieceRef;
    engine::Ref<TriggerStandard> pathNode;
    engine::Ref<TriggerStandard> pathNumber;
    engine::Ref<TutorialPath> tutorialPath;
    std::vector<engine::Ref<FieldElementPickup>> pickups;  // bottom first
    bool isEasyMode = false;  // the level ran in easy difficulty when the tile was made
    std::vector<engine::Ref<FieldElementEffector>> fieldElementEffectors;
    std::array<engine::Vec3, 4> visibilityPoints{};
    // The tile's own collider (from its template), which pointer hits on the board land on.
    engine::Ref<engine::Collider> m_collider;

    // The creation hook: terrain object, then the common set-up.
    void Awake() override;

    // Identity and geometry.
    virtual void Init(int col, int row);
    int FieldElementCol() const { return m_fieldElementCol; }
    int FieldElementRow() const { return m_fieldElementRow; }
    engine::Transform* GetLocator() const;
    const std::string& resourceName() const;
    // The board object a terrain kind creates on its tile: template path, routine name and set-up; none for
    // floor, wall and exit.
    struct BoardObjectKind {
        const char* templatePath;
        const char* routineName;
        BoardObjectRules::SetUp setUp;
    };
    static std::optional<BoardObjectKind> BoardObjectFor(TerrainType terrainType);
    void CreateBorderReferences();

    // Standing object.
    engine::Routine PlaceObject(engine::Ref<FieldElementObject> obj, bool snapPosition, bool snapRotation);
    FieldElementObject* RemoveObject();
    FieldElementObject* GetObject() const { return fieldObject.get(); }
    Collectible* GetCollectible() const;
    Character* GetCharacter() const;
    CharacterStateControl* GetCharacterStateControl() const;

    // Pickups.
    void PlacePickup(FieldElementPickup* pickup);
    void RemovePickup(FieldElementPickup* pickup);
    void CheckAndRemovePickups(CharacterStateControl* characterOnElement);
    void CheckForHiddenPickups();
    bool HasJusticeToken() const;

    // Effectors.
    void RegisterFieldElementEffector(FieldElementEffector* effector);
    FieldElementEffector* AddPersistentEffectToTile(PersistentEffectType type, int duration);
    bool IsOnFire() const;

    // Display.
    void ShowFloorSelected(bool selected);
    void ShowFloorHasItem(bool hasItem);
    void ShowTargetIndicator();
    void HideTargetIndicator();
    bool IsShowingTargetIndicator() const { return static_cast<bool>(targetIndicator); }
    bool isSelected() const { return m_Selected; }
    void DisableCollider();

    // Tutorial paths.
    void AddTutorialPathInfo(const std::string& pathName, int index) { tutorialPathInfo[pathName] = index; }
    int GetTutorialPathIndex(const std::string& pathName) const;
    std::vector<std::string> GetPathNames() const;
    const std::map<std::string, int>& GetTutorialPathInfo() const { return tutorialPathInfo; }
    void ShowTutorialPath(float delay);
    void HideTutorialPath();

    // Neighbours.
    std::vector<FieldElement*> GetGeneralNeighboursByDirection(Position direction) const;
    FieldElement* GetBestNeighbourByDirection(Position direction, bool matchCollectibleType,
                                              FieldElement* pathOriginElement) const;
    FieldElement* GetNeighbour(Position direction) const;

    // Turn and round hooks.
    void RoundComplete();
    engine::Routine CharacterTurnBegins();
    void CharacterMoveInit();
    void CharacterTurnEnd();

    // Other.
    void HandleInitCommands(const std::vector<GameFieldCommand>& initCommands);
    void ForceCollectibleSpawnType(CollectibleType collectibleType, ForceCollectible type);
    void CleanUpPreDestruction();

private:
    void CreateTerrainObject();
    // Waits for the end of the frame (the whole board exists by then), then creates the kind's object.
    engine::Routine CreateBoardObject(BoardObjectKind kind);
    void DeactivateActiveObjectMarker();

    int m_fieldElementCol = -1;
    int m_fieldElementRow = -1;
    engine::Ref<FieldElementObject> fieldObject;
    bool m_Selected = false;
    engine::Ref<TriggerStandard> targetIndicator;
};

}  // namespace game
