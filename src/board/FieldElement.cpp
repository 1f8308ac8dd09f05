// FieldElement: creation, identity, standing object, display and turn hooks of a tile.
#include "board/FieldElement.h"

#include "board/BoardContext.h"
#include "board/EnvironmentEffects.h"
#include "board/ExitPoint.h"
#include "board/FieldElementEffector.h"
#include "board/FieldElementObject.h"
#include "board/FieldElementPickup.h"
#include "board/FloorPiece.h"
#include "board/InitCommandHandler.h"
#include "board/SceneLayers.h"
#include "board/TerrainLocator.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerStandard.h"
#include "board/triggers/TutorialPath.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

namespace {
// Builds a board tile and runs what happens on it. Awake instantiates the terrain template, picks
// the locator where things will stand and, for terrain kinds that have a board object, starts a
// routine that creates it at the end of the frame. PlaceObject and RemoveObject then change
// fieldObject, the reference that the getters, the display calls and the turn hooks read.
// Placement and turn start are routines that wait for the effectors one after another, so the tile
// can change while they are suspended. Column and row stay -1 and the sight points stay unset
// until Init runs.
const std::string kFloorPath = "Prefabs/Terrain/FloorDefault";
const std::string kWallPath = "Prefabs/Terrain/SlumsCover";
const std::string kExitPath = "Prefabs/Terrain/ExitPoint";
}  // namespace

// Only walls and exits have a terrain template of their own. A Destructible tile, for example,
// returns kFloorPath and gets its barrier later from CreateBoardObject. The result refers to a
// constant of this file, so a caller may hold on to the reference.
const std::string& FieldElement::resourceName() const {
    switch (terrain) {
        case TerrainType::Wall:
            return kWallPath;
        case TerrainType::Exit:
            return kExitPath;
        default:
            // Board object kinds reach this branch too, so the warning is limited to numbers that
            // name no enumerator, such as 25. Those tiles still get a floor.
            if (!engine::EnumIsDefined<TerrainType>(static_cast<int>(terrain)))
                engine::Log::Warning(
                    "Unhandled Terrain Type in FieldElement resource path creator! using 'FloorDefault' as "
                    "fallback!!!!");
            return kFloorPath;
    }
}

void FieldElement::Awake() {
    // This may start the board object routine, but that routine first waits for the end of the
    // frame, so the lists are cleared before any board object is set up on the tile.
    CreateTerrainObject();
    pickups.clear();
    tags.clear();
    fieldElementEffectors.clear();
    tutorialPathInfo.clear();
    isEasyMode = BoardContext::Current().easyMode;
    m_collider = GetComponent<engine::Collider>();
}

// Does nothing before Awake has fetched the collider, or when the tile has none.
void FieldElement::DisableCollider() {
    if (m_collider) m_collider->SetEnabled(false);
}

// A missing template is logged but does not stop the set-up: made stays null and the later steps
// test it. The board object comes last, once the locator and the floor piece are known.
void FieldElement::CreateTerrainObject() {
    const std::string& path = resourceName();
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    engine::SceneObject* made = tpl ? engine::Instantiate(tpl, gameObject()) : nullptr;
    if (!made) {
        engine::Log::Error("FieldElement '{}': no terrain template at '{}'; the tile has no terrain object.",
                           gameObject()->name, path);
    } else {
        made->transform().SetLocalPosition(engine::Vec3::zero());
        SetLayerInHierarchy(*made, kLitGeometryLayer);
        terrainGO = made;
    }
    // Walls get no locator, floor piece or board object here, so code that uses terrainLocator or
    // floorPieceRef has to cope with an empty reference.
    if (terrain == TerrainType::Wall) return;

    // If the terrain object could not be made, only a FloorDefault tile falls back to itself as
    // locator. An exit in that state is given none, and PlaceObject refuses a tile without a
    // locator.
    TerrainLocator* marker = made ? made->GetComponentInChildren<TerrainLocator>(true) : nullptr;
    if (marker) {
        terrainLocator = marker->gameObject();
    } else if (made || terrain == TerrainType::FloorDefault) {
        // Floor and exit terrains carry no locator of their own (an object fewer on every such tile of a
        // board): their tile, at the same place, takes what stands there.
        terrainLocator = gameObject();
    }
    // The exit is stored directly and not through PlaceObject, so no effector, pickup or command
    // step runs for it. Exit tiles also get no floorPieceRef here.
    if (terrain == TerrainType::Exit) {
        // The exit stands on its tile from the moment the tile exists.
        if (made) fieldObject = made->GetComponentInChildren<ExitPoint>(true);
    } else if (made) {
        floorPieceRef = made->GetComponentInChildren<FloorPiece>(true);
    }
    // The kind is handed over by value, because the routine resumes after this function has
    // returned and its local copy is gone. An inactive tile starts no routine, and nothing here
    // tries again later.
    if (auto kind = BoardObjectFor(terrain)) {
        if (gameObject()->activeInHierarchy()) StartRoutine(CreateBoardObject(*kind), kind->routineName);
    }
}

// Maps a terrain kind to what CreateBoardObject needs. The set-up flags are only passed on to
// InitBoardObject: plain keeps their defaults, turned sets the second and PsychicWard sets the
// first. GemCrate, for example, yields its state control template, the routine name CreateGemCrate
// and turned. A kind without a case gets no board object and remains bare terrain.
std::optional<FieldElement::BoardObjectKind> FieldElement::BoardObjectFor(TerrainType terrainType) {
    const BoardObjectRules::SetUp plain{};
    const BoardObjectRules::SetUp turned{false, true};
    switch (terrainType) {
        case TerrainType::Destructible:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleBarrierStateControl", "CreateDestructible",
                                   plain};
        case TerrainType::ZerididBox:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleZerididBoxStateControl", "CreateZerididBox",
                                   turned};
        case TerrainType::Generator:
            return BoardObjectKind{"Prefabs/Terrain/GeneratorStateControl", "CreateGenerator", plain};
        case TerrainType::PotPlant:
            return BoardObjectKind{"Prefabs/Terrain/PotPlantStateControl", "CreatePotPlant", plain};
        case TerrainType::Beater:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleBeaterStateControl", "CreateBeater", plain};
        case TerrainType::PsychicWard:
            return BoardObjectKind{"Prefabs/Terrain/PsychicWardStateControl", "CreatePsychicWard",
                                   BoardObjectRules::SetUp{true, false}};
        case TerrainType::BarrelExplosive:
            return BoardObjectKind{"Prefabs/Terrain/ExplosiveBarrelStateControl", "CreateExplosiveBarrel",
                                   plain};
        case TerrainType::BargeMooring:
            return BoardObjectKind{"Prefabs/Terrain/BargeMooringStateControl", "CreateBargeMooring", plain};
        case TerrainType::PowerCore:
            return BoardObjectKind{"Prefabs/Terrain/PowerCoreStateControl", "CreatePowerCore", plain};
        case TerrainType::PowerCoreWeakPoint:
            return BoardObjectKind{"Prefabs/Terrain/PowerCoreWeakPointStateControl",
                                   "CreatePowerCoreWeakPoint", plain};
        case TerrainType::TrainControls:
            return BoardObjectKind{"Prefabs/Terrain/TrainControlsStateControl", "CreateTrainControls", plain};
        case TerrainType::HoverMine:
            return BoardObjectKind{"Prefabs/Terrain/HoverMineStateControl", "CreateHoverMine", plain};
        case TerrainType::LogicGate:
            return BoardObjectKind{"Prefabs/Terrain/LogicGateStateControl", "CreateLogicGate", plain};
        case TerrainType::BoozeBarrel:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleBoozeBarrelStateControl", "CreateBoozeBarrel",
                                   plain};
        case TerrainType::JusticeCrate:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleJusticeCrateStateControl",
                                   "CreateJusticeCrate", turned};
        case TerrainType::GemCrate:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleGemCrateStateControl", "CreateGemCrate",
                                   turned};
        case TerrainType::MutantLeech:
            return BoardObjectKind{"Prefabs/Terrain/MutantLeechStateControl", "CreateMutantLeech", turned};
        case TerrainType::FlamingBarrel:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleFlamingBarrelStateControl",
                                   "CreateFlamingBarrel", plain};
        case TerrainType::BarrelExplosive_Zero:
            return BoardObjectKind{"Prefabs/Terrain/ExplosiveBarrelZeroStateControl",
                                   "CreateExplosiveBarrel_Zero", plain};
        case TerrainType::JusticeEngineGenerator:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleJusticeEngineGenerator",
                                   "CreateJusticeEngineGenerator", plain};
        case TerrainType::ReactorPole:
            return BoardObjectKind{"Prefabs/Terrain/ReactorPoleStateControl", "CreateReactorPole", plain};
        case TerrainType::LifeSupport:
            return BoardObjectKind{"Prefabs/Terrain/DestructibleLifeSupportControl", "CreateLifeSupport",
                                   plain};
        default:
            return std::nullopt;
    }
}

engine::Routine FieldElement::CreateBoardObject(BoardObjectKind kind) {
    co_await engine::EndOfFrame{};
    engine::SceneObject* tpl = engine::TemplateLoader::Load(kind.templatePath);
    if (!tpl) {
        engine::Log::Error(
            "FieldElement '{}' ({}, {}): no board object template at '{}'; the tile stays empty.",
            gameObject()->name, m_fieldElementCol, m_fieldElementRow, kind.templatePath);
        co_return;
    }
    // Unlike the terrain object, this one is not made a child of the tile; it goes under the scene
    // root if there is one.
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (!made) co_return;
    if (engine::SceneObject* root = BoardContext::Current().sceneRoot.get()) {
        // The local scale is read before the parent changes and written back afterwards, so an
        // object made with scale 2 still has local scale 2 under a root that is itself scaled.
        engine::Vec3 scale = made->transform().localScale();
        made->transform().SetParent(root, true);
        made->transform().SetLocalScale(scale);
    }
    // On false nothing has taken the object over as a character, so it is destroyed and not left
    // in the scene without logic.
    if (!BoardObjectRules::Get().InitBoardObject(made, this, kind.setUp)) {
        engine::Log::Error("FieldElement '{}' ({}, {}): '{}' carries no character logic; it is removed.",
                           gameObject()->name, m_fieldElementCol, m_fieldElementRow, kind.templatePath);
        engine::Destroy(made);
    }
}

// The position is read once, so the tile must already stand in its final place. A tile at x 3, z 5
// gets corners at x 2.5 and 3.5 and z 4.5 and 5.5, all at height 0.25 whatever its own height. The
// points run around the square, so neighbours in the array share an edge.
void FieldElement::Init(int col, int row) {
    m_fieldElementCol = col;
    m_fieldElementRow = row;
    // Fixed half-width and height: the sight lines test unit tiles whatever the board's tile size.
    engine::Vec3 p = transform().position();
    visibilityPoints = {
        engine::Vec3(p.x - 0.5f, 0.25f, p.z - 0.5f), engine::Vec3(p.x + 0.5f, 0.25f, p.z - 0.5f),
        engine::Vec3(p.x + 0.5f, 0.25f, p.z + 0.5f), engine::Vec3(p.x - 0.5f, 0.25f, p.z + 0.5f)};
}

// Null for a tile without a locator; callers test the result before they use it.
engine::Transform* FieldElement::GetLocator() const {
    engine::SceneObject* o = terrainLocator.get();
    return o ? &o->transform() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Standing object.

engine::Routine FieldElement::PlaceObject(engine::Ref<FieldElementObject> obj, bool snapPosition,
                                          bool snapRotation) {
    // The order matters: the reference and the parent are set first, so effectors already find the
    // object through GetObject, and the floor mark, pickups and commands follow once the effectors
    // are done.
    engine::Transform* locator = GetLocator();
    if (!locator) {
        engine::Log::Error(
            "FieldElement.PlaceObject(): Trying to place object on FieldElement that has no locator ({} at "
            "{},{}, terrain {}, placing {}).",
            gameObject()->name, FieldElementCol(), FieldElementRow(), static_cast<int>(terrain),
            obj ? obj->gameObject()->name : std::string("nothing"));
        co_return;
    }
    // Placing nothing leaves the current occupant alone; emptying a tile is the job of
    // RemoveObject.
    if (!obj) co_return;
    fieldObject = obj;
    engine::Vec3 scale = obj->transform().localScale();
    obj->transform().SetParent(locator, true);
    obj->transform().SetLocalScale(scale);
    // Zero is relative to the locator, so snapping puts the object exactly on it. Without the flag
    // this step leaves the position alone.
    if (snapPosition) obj->transform().SetLocalPosition(engine::Vec3::zero());
    if (snapRotation) obj->transform().SetLocalRotation(engine::Quat::identity());

    // The list can change while an effector is awaited, so the loop uses an index, reads the size
    // anew each time and holds its own reference; an iterator could be left dangling.
    for (size_t i = 0; i < fieldElementEffectors.size(); ++i) {
        engine::Ref<FieldElementEffector> effector = fieldElementEffectors[i];
        if (effector) co_await effector->ObjectAddedToParent(obj);
    }
    // The object may have been destroyed during the waits above, so it is tested again before it
    // is used.
    if (!obj) co_return;

    if (floorPieceRef && obj->AsCharacter()) {
        if (obj->IsSpawnedCharacter()) {
            floorPieceRef->ItemOnMe(true);
            // An effector may have killed the character on arrival. The tile then drops its
            // reference, so GetObject no longer reports an occupant.
            if (!obj->IsLivingCharacter()) fieldObject.Reset();
        }
        CheckAndRemovePickups(obj->CharacterLogic());
    } else if (obj->AsCollectible() && forceCollectibleType == ForceCollectible::Once) {
        // Once is used up by the first collectible placed, while Always stays in force.
        forceCollectibleType = ForceCollectible::Off;
    }
    // Runs last, when effectors and pickups have been dealt with. A tile without the handler
    // component skips it.
    if (auto* handler = GetComponent<InitCommandHandler>())
        handler->ActivateCommandsOnPlacement(this, obj.get());
}

// Hands the object back without destroying or reparenting it, so what happens to it next is up to
// the caller. On an empty tile it returns null but still hides the indicator and checks for hidden
// pickups. The reference is dropped last, so CheckForHiddenPickups runs while the occupant is
// still set.
FieldElementObject* FieldElement::RemoveObject() {
    FieldElementObject* obj = fieldObject.get();
    // A disabled occupant is switched on again, so it does not leave the tile disabled.
    if (obj && !obj->enabled()) obj->SetEnabled(true);
    if (floorPieceRef && obj) floorPieceRef->ItemOnMe(false);
    if (IsShowingTargetIndicator()) HideTargetIndicator();
    CheckForHiddenPickups();
    fieldObject.Reset();
    return obj;
}

// Null both for an empty tile and for an occupant of another kind, so a null result does not prove
// that the tile is free; GetObject tells that.
Collectible* FieldElement::GetCollectible() const {
    FieldElementObject* obj = fieldObject.get();
    return obj ? obj->AsCollectible() : nullptr;
}

Character* FieldElement::GetCharacter() const {
    FieldElementObject* obj = fieldObject.get();
    return obj ? obj->AsCharacter().get() : nullptr;
}

CharacterStateControl* FieldElement::GetCharacterStateControl() const {
    FieldElementObject* obj = fieldObject.get();
    return obj ? obj->CharacterLogic() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Display.

void FieldElement::ShowFloorSelected(bool selected) {
    // Deselecting reaches the floor piece even under a collectible, so a highlight shown before
    // the collectible arrived is still cleared.
    m_Selected = selected;
    if (FieldElementObject* obj = fieldObject.get()) obj->SetSelected(selected);
    // A collectible shows the selection itself.
    if (floorPieceRef && !(selected && GetCollectible())) floorPieceRef->ShowSelected(selected);
}

void FieldElement::ShowFloorHasItem(bool hasItem) {
    if (floorPieceRef) floorPieceRef->ItemOnMe(hasItem);
}

void FieldElement::ShowTargetIndicator() {
    // A second call keeps the indicator already held. Taking another would overwrite the only
    // reference through which HideTargetIndicator can switch the first one off.
    if (IsShowingTargetIndicator()) return;
    EnvironmentEffects* env = EnvironmentEffects::instance();
    TriggerStandard* indicator = env ? env->GetTargetIndicator() : nullptr;
    if (!indicator) return;
    // Moved before it is activated, so the effect starts at this tile and not where the indicator
    // was last used.
    if (engine::Transform* locator = GetLocator()) indicator->transform().SetPosition(locator->position());
    indicator->Activate();
    targetIndicator = indicator;
}

void FieldElement::HideTargetIndicator() {
    if (TriggerStandard* indicator = targetIndicator.get()) indicator->Deactivate();
    // The reset is what makes IsShowingTargetIndicator false and lets the next show request one
    // again.
    targetIndicator.Reset();
}

// Returns -1 for a path this tile is not part of.
int FieldElement::GetTutorialPathIndex(const std::string& pathName) const {
    auto it = tutorialPathInfo.find(pathName);
    return it == tutorialPathInfo.end() ? -1 : it->second;
}

// The names come out in sorted order, because the map is ordered by its key, and not in the order
// in which the paths were added.
std::vector<std::string> FieldElement::GetPathNames() const {
    std::vector<std::string> names;
    for (const auto& [name, index] : tutorialPathInfo) names.push_back(name);
    return names;
}

void FieldElement::ShowTutorialPath(float delay) {
    EnvironmentEffects* env = EnvironmentEffects::instance();
    TutorialPath* mark = env ? env->GetTutorialPathFX() : nullptr;
    if (!mark) return;
    tutorialPath = mark;
    if (engine::Transform* locator = GetLocator()) mark->transform().SetPosition(locator->position());
    mark->Activate(this, delay);
}

// The reference is kept after the mark is switched off, so a set tutorialPath does not mean that a
// mark is visible.
void FieldElement::HideTutorialPath() {
    if (TutorialPath* mark = tutorialPath.get()) mark->Deactivate();
}

// ---------------------------------------------------------------------------------------------------
// Turn and round hooks.

void FieldElement::RoundComplete() {
    // Last to first: an effector may take itself off the list meanwhile.
    for (size_t i = fieldElementEffectors.size(); i-- > 0;) {
        // One call may remove several effectors. If the last of three takes two off the list, the
        // size is 1: index 1 is skipped and index 0 still gets its turn.
        if (i >= fieldElementEffectors.size()) continue;
        engine::Ref<FieldElementEffector> effector = fieldElementEffectors[i];
        if (effector) effector->RoundComplete();
    }
    if (FieldElementObject* obj = fieldObject.get()) obj->RoundComplete();
    // Both counters advance only on tiles that allow enemy spawns; elsewhere this hook leaves them
    // as they are.
    if (allowEnemySpawn) {
        ++turnsSinceLastSpawn;
        ++roundsSinceDeathHere;
    }
}

engine::Routine FieldElement::CharacterTurnBegins() {
    // The floor piece is told even when no character stands here; only the effectors need one.
    if (floorPieceRef) floorPieceRef->CharacterTurnBegins();
    FieldElementObject* standing = fieldObject.get();
    engine::Ref<Character> character = standing ? standing->AsCharacter() : engine::Ref<Character>();
    if (!character) co_return;
    // The character is looked up once, but each wait may take time. An effector should therefore
    // check what still stands on the tile before it acts, as DamageCharacterOnMe does.
    for (size_t i = 0; i < fieldElementEffectors.size(); ++i) {
        engine::Ref<FieldElementEffector> effector = fieldElementEffectors[i];
        if (effector) co_await effector->CharacterOnMeTurnBegins(character);
    }
}

void FieldElement::CharacterMoveInit() {
    FieldElementObject* obj = fieldObject.get();
    if (!obj) {
        engine::Log::Warning(
            "FieldElement does not contain attached FieldObject... How did this get called?");
        return;
    }
    if (floorPieceRef) floorPieceRef->CharacterTurnExecute();
    // Only the player's avatar switches the marker off; moves of other characters leave it alone.
    if (obj->IsPlayerAvatar()) DeactivateActiveObjectMarker();
}

// Covers a turn in which CharacterMoveInit never ran, so the marker does not outlast the avatar's
// turn. An empty tile is accepted here without a warning.
void FieldElement::CharacterTurnEnd() {
    FieldElementObject* obj = fieldObject.get();
    if (obj && obj->IsPlayerAvatar()) DeactivateActiveObjectMarker();
}

// The marker belongs to the shared EnvironmentEffects and not to the tile, so this switches it off
// wherever it is showing.
void FieldElement::DeactivateActiveObjectMarker() {
    EnvironmentEffects* env = EnvironmentEffects::instance();
    if (env && env->activeObjectFX) env->activeObjectFX->Deactivate();
}

// ---------------------------------------------------------------------------------------------------
// Other.

void FieldElement::HandleInitCommands(const std::vector<GameFieldCommand>& initCommands) {
    auto* handler = GetComponent<InitCommandHandler>();
    if (!handler) {
        engine::Log::Warning("Tried to handle Init Commands, but no InitCommandHandler component on {}",
                             gameObject()->name);
        return;
    }
    // The new list replaces the handler's old one and must be stored first, because the activation
    // call is given only the tile. PlaceObject later uses the same handler.
    handler->initCommands = initCommands;
    handler->ActivateCommandsOnInit(this);
}

// With Once the setting lasts until PlaceObject puts down the next collectible; with Always it
// holds until it is set again.
void FieldElement::ForceCollectibleSpawnType(CollectibleType collectibleType, ForceCollectible type) {
    forcedCollectibleType = collectibleType;
    forceCollectibleType = type;
}

void FieldElement::CleanUpPreDestruction() {
    // The occupant is told first, while the tile's pickups and effectors still exist.
    if (FieldElementObject* obj = fieldObject.get()) obj->CleanUpPreDestruction();
    // Snapshots: destroying a pickup or effector takes it off these lists.
    std::vector<engine::Ref<FieldElementPickup>> pickupSnapshot = pickups;
    for (const auto& p : pickupSnapshot)
        if (p) p->DestroyMe();
    std::vector<engine::Ref<FieldElementEffector>> effectorSnapshot = fieldElementEffectors;
    for (const auto& e : effectorSnapshot)
        if (e) e->CleanupAndDestroy();
    // Cleared explicitly, since empty references are skipped above and an effector that keeps the
    // base CleanupAndDestroy, which does nothing, would otherwise stay listed.
    pickups.clear();
    fieldElementEffectors.clear();
}

}  // namespace game

using game::FieldElement;

// The list matches the template values in the header. State filled at run time, such as
// floorPieceRef, pickups and the column and row, is left out.
VQZ_COMPONENT(FieldElement, engine::Component) {
    VQZ_FIELDS(r, TileCharacter, terrain, allowPlayerSpawn, allowEnemySpawn, allowedEnemySpawnsOnly,
               disallowedEnemySpawns, turnsSinceLastSpawn, roundsSinceDeathHere, allowCollectibleSpawn,
               noAIWalk, noAIWalkFinish, debugvisualise, terrainLocator, forceCollectibleType,
               forcedCollectibleType);
}
