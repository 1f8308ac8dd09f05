// CollectibleControl: the shuffle bag, the first fill with its ripple, refills, despawning and clean-up.
#include "items/CollectibleControl.h"

#include <algorithm>
#include <array>

#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/LevelSession.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/CollectibleStaticMeshControl.h"

namespace game {

namespace {
// The first fill's ripple starts here, in world space.
const engine::Vec3 kRippleCentre{-0.5f, 0.0f, -0.5f};
// Shared by the first fill and the full despawn: both wait this long after their last tile before
// they report completion.
constexpr float kAfterFillSeconds = 1.0f;
constexpr float kDespawnStepSeconds = 0.001f;
}  // namespace

// Hides the base class accessor of the same name, so a lookup through this class reports a missing
// controller. The base call is qualified because an unqualified one would call this method again
// without end.
CollectibleControl* CollectibleControl::instance() {
    CollectibleControl* control = engine::SceneSingleton<CollectibleControl>::instance();
    if (!control)
        engine::Log::Error("A Collectible Spawner is required in the scene to manage collectibles!");
    return control;
}

// Falls back to the current board while gameFieldRef is empty, for instance before Init has run.
// Both sources can be empty, so callers check the result for null.
GameField* CollectibleControl::Board() const {
    return gameFieldRef ? gameFieldRef.get() : GameField::instance();
}

Collectible* CollectibleControl::GridCollectible(int boardCol, int boardRow) const {
    // Without a grid both sizes are 0, so this range check also covers the time before Init and
    // after CleanupCollectibles.
    if (boardCol < 0 || boardRow < 0 || boardCol >= gridCols || boardRow >= gridRows) return nullptr;
    // Columns lie one after another: with 3 rows, position (2, 1) is entry 2 * 3 + 1 = 7. Init
    // writes with the same formula, and the two must stay in step.
    return collectibleGrid[static_cast<size_t>(boardCol) * static_cast<size_t>(gridRows) +
                           static_cast<size_t>(boardRow)]
        .get();
}

// ---------------------------------------------------------------------------------------------------
// Level preparation.

void CollectibleControl::Init() {
    // Init can run again on a controller that already has its grid: the template is looked up anew
    // and the bag rebuilt, but the existing collectibles are kept and just hidden.
    isInitialised = true;
    gameFieldRef = GameField::instance();
    collectiblePrefab = nullptr;
    if (CollectiblePrefabResource.empty()) {
        engine::Log::Warning(
            "CollectibleControl: no collectible template is set; the board gets no collectibles");
    } else if (!engine::Assets::IsSafeResourcePath(CollectiblePrefabResource)) {
        engine::Log::Error(
            "CollectibleControl: no usable collectible template path ('{}'); the board gets no "
            "collectibles",
            CollectiblePrefabResource);
    } else {
        collectiblePrefab = engine::TemplateLoader::Load(CollectiblePrefabResource);
        // Checking for the component here is what lets the grid loop below use GetComponent's
        // result on the copies without a test.
        if (!collectiblePrefab || !collectiblePrefab->GetComponent<Collectible>()) {
            engine::Log::Error(
                "CollectibleControl: '{}' is not a collectible template; the board gets no "
                "collectibles",
                CollectiblePrefabResource);
            collectiblePrefab = nullptr;
        }
    }

    // Comes before the early returns below, so the bag starts a fresh pass even when the grid is
    // kept or no template could be loaded.
    SetupRandomizingList();

    // A kept grid also keeps the dimensions it was built with. CleanupCollectibles has to run
    // first if the next Init is to build one for another board size.
    if (hasGrid()) {
        for (const auto& collectible : collectibleGrid)
            if (collectible) collectible->gameObject()->SetActive(false);
        return;
    }
    GameField* board = Board();
    if (!board || !collectiblePrefab) return;
    gridCols = board->GameFieldCols();
    gridRows = board->GameFieldRows();
    // Starts with empty entries. A position whose copy cannot be made stays empty, GridCollectible
    // then returns null for it, and PlaceCollectible leaves the tile alone.
    collectibleGrid.assign(static_cast<size_t>(gridCols) * static_cast<size_t>(gridRows), {});
    // The mesh is optional. A board too large for it is just logged by FitsBoard, and the
    // collectibles are still created.
    if (CollectibleStaticMeshControl* mesh = Collectible::GridMesh()) {
        mesh->FitsBoard(gridCols, gridRows);
        mesh->PlaceOnBoard(*board);
    }
    LevelSession* session = LevelSession::instance();
    engine::SceneObject* root = session ? session->sceneRootObject.get() : nullptr;
    for (int r = 0; r < gridRows; ++r) {
        for (int c = 0; c < gridCols; ++c) {
            engine::SceneObject* made = engine::Instantiate(collectiblePrefab);
            if (!made) continue;
            if (root) {
                // The local scale is taken before the change of parent and put back after it, so
                // the template's own local scale holds under the root whatever SetParent does to
                // it.
                engine::Vec3 scale = made->transform().localScale();
                made->transform().SetParent(&root->transform(), true);
                made->transform().SetLocalScale(scale);
            }
            auto* collectible = made->GetComponent<Collectible>();
            // Row first, then column, the reverse of the argument order used by GridCollectible
            // and SelectRandomType.
            collectible->Init(r, c);
            collectibleGrid[static_cast<size_t>(c) * static_cast<size_t>(gridRows) + static_cast<size_t>(r)] =
                collectible;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The shuffle bag.

void CollectibleControl::SetupRandomizingList() {
    // Puts as many elements into the bag as the weights say: weights 2, 1, 1, 1, 0 give five
    // elements, two of them Health and none Zeridid. A weight of zero or less adds nothing, and if
    // no weight is positive the bag stays empty and SelectRandomType takes its fallback.
    randomizingList.clear();
    const std::array<std::pair<CollectibleType, int>, 5> weights{
        {{CollectibleType::Health, healthWeighting},
         {CollectibleType::Melee, meleeWeighting},
         {CollectibleType::Ranged, rangedWeighting},
         {CollectibleType::Will, specialWeighting},
         {CollectibleType::Zeridid, zerididWeighting}}};
    for (const auto& [type, count] : weights)
        for (int i = 0; i < count; ++i) randomizingList.push_back({type, false});
    ShuffleList(randomizingList);
    numRandomizedItems = numRandomizedItemsRemaining = static_cast<int>(randomizingList.size());
}

// Starts a new pass with the same elements in a new order. The flags and the remaining count have
// to be reset together, because SelectRandomType relies on the count matching the number of
// elements not yet drawn.
void CollectibleControl::ReshuffleRandomizedList() {
    for (int i = 0; i < numRandomizedItems && i < static_cast<int>(randomizingList.size()); ++i)
        randomizingList[static_cast<size_t>(i)].collectibleChosen = false;
    ShuffleList(randomizingList);
    numRandomizedItemsRemaining = numRandomizedItems;
}

// The index must be valid and point to an element not yet drawn; drawing one twice would lower the
// remaining count without using up another element.
CollectibleType CollectibleControl::Draw(int index) {
    RandomizingElement& element = randomizingList[static_cast<size_t>(index)];
    element.collectibleChosen = true;
    --numRandomizedItemsRemaining;
    return element.collectibleType;
}

CollectibleType CollectibleControl::SelectRandomType(int col, int row, int maxLookAhead) {
    // Counts the colours on the eight surrounding positions, diagonals included, indexed by the
    // numeric value of the type. Missing tiles and tiles without a collectible count for nothing.
    std::array<int, 5> neighbours{};
    if (GameField* board = Board()) {
        for (int c = col - 1; c <= col + 1; ++c) {
            for (int r = row - 1; r <= row + 1; ++r) {
                if (c == col && r == row) continue;
                FieldElement* tile = board->GetElement(c, r);
                Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
                int t = collectible ? static_cast<int>(collectible->type) : -1;
                if (t >= 0 && t < static_cast<int>(neighbours.size())) ++neighbours[static_cast<size_t>(t)];
            }
        }
    }

    // Refilling just when the bag has run out makes a complete pass hand out exactly the
    // configured number of each colour, however the neighbours influence the order.
    if (numRandomizedItemsRemaining <= 0) ReshuffleRandomizedList();
    // Near the end of a pass fewer elements are left than the caller wants to look at: with a
    // limit of 3 and 2 remaining, 2 are examined.
    const int lookAhead = std::min(maxLookAhead, numRandomizedItemsRemaining);
    if (lookAhead > 0) {
        int first = -1;
        int seen = 0;
        // The limit counts undrawn elements, not list positions. Take Health (drawn), Melee,
        // Ranged, Melee with a limit of 2 and a Ranged neighbour: Melee is noted as first, Ranged
        // matches and is drawn, and the skipped Melee stays for a later tile. With no match, the
        // noted Melee would be drawn.
        for (int i = 0; i < static_cast<int>(randomizingList.size()) && seen < lookAhead; ++i) {
            const RandomizingElement& element = randomizingList[static_cast<size_t>(i)];
            if (element.collectibleChosen) continue;
            if (first < 0) first = i;
            ++seen;
            // One neighbour of the colour is enough. The earliest match wins, even if a later
            // candidate has more neighbours.
            if (neighbours[static_cast<size_t>(element.collectibleType)] > 0) return Draw(i);
        }
        if (first >= 0) return Draw(first);
    }
    // Reached when the bag is empty even after the reshuffle, or when the caller passes a limit of
    // zero or less.
    engine::Log::Error("ERROR: SelectRandomType(int,int,int) - Fall through. Could not find a valid tile!!!");
    return CollectibleType::Zeridid;
}

// ---------------------------------------------------------------------------------------------------
// Filling the board.

void CollectibleControl::PlaceCollectible(FieldElement* tile, int maxLookAhead, float delay) {
    // Drawn before the grid lookup, so a tile without a grid entry uses up a bag element as well.
    CollectibleType type = SelectRandomType(tile->FieldElementCol(), tile->FieldElementRow(), maxLookAhead);
    // The bag element drawn above stays used even when the tile forces its own colour.
    if (tile->forceCollectibleType != FieldElement::ForceCollectible::Off) type = tile->forcedCollectibleType;
    Collectible* collectible = GridCollectible(tile->FieldElementCol(), tile->FieldElementRow());
    if (!collectible) return;
    collectible->gameObject()->SetActive(true);
    // The placing routine runs on the tile and is skipped while the tile is inactive; the type and
    // the spawn below are applied either way.
    if (tile->gameObject()->activeInHierarchy())
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(collectible), true, true),
                           "PlaceObject");
    // SelectRandomType reads this field from neighbouring collectibles, so it is set during the
    // fill and does not wait for the appearance delay.
    collectible->type = type;
    collectible->Spawn(type, delay);
}

// Goes row by row and passes over tiles that already hold any object, which is why the same loop
// serves the first fill and the refills. The order matters: earlier choices can influence the
// draws for later tiles.
void CollectibleControl::FillBoard(int maxLookAhead,
                                   const std::function<float(FieldElement*)>& appearanceDelay) {
    GameField* board = Board();
    if (!board) return;
    for (int r = 0; r < board->GameFieldRows(); ++r) {
        for (int c = 0; c < board->GameFieldCols(); ++c) {
            FieldElement* tile = board->GetElement(c, r);
            if (!tile || !tile->allowCollectibleSpawn || tile->GetObject()) continue;
            PlaceCollectible(tile, maxLookAhead, appearanceDelay(tile));
        }
    }
}

void CollectibleControl::SpawnCollectibles(Callback spawnCompletedCallback) {
    engine::Audio::PlaySound("GridAppear");
    // The routine takes the callback by value and so owns it across its waits; a reference would
    // dangle once this method has returned.
    StartRoutine(SpawnCollectiblesRoutine(std::move(spawnCompletedCallback)), "SpawnCollectiblesRoutine");
}

engine::Routine CollectibleControl::SpawnCollectiblesRoutine(Callback spawnCompletedCallback) {
    GameField* board = Board();
    // Delays are distances relative to that of the board's top left position. If that lies 4 units
    // from the centre, a tile 2 units away gets 0.5 and one 6 units away gets 1.5. A reference of
    // zero, also used without a board, gives no delay and avoids the division.
    const float reference = board ? engine::Vec3::Distance(kRippleCentre, board->TopLeftPosition()) : 0.0f;
    FillBoard(kFirstFillLookAhead, [reference](FieldElement* tile) {
        if (reference <= 0.0f) return 0.0f;
        return engine::Vec3::Distance(kRippleCentre, tile->transform().position()) / reference;
    });
    // Counted from the fill itself, not from the end of the longest ripple delay. Without a board
    // nothing is filled, yet the callback still comes after this wait.
    co_await engine::WaitSeconds{kAfterFillSeconds};
    if (spawnCompletedCallback) spawnCompletedCallback();
}

void CollectibleControl::RespawnCollectibles(Callback respawnCompletedCallback) {
    // With manual spawning the board is left as it is and the callback is not called.
    if (BoardContext::Current().manualSpawnCollectibleGrid) return;
    // Looks one element further into the bag than the first fill does, so a refill has more chance
    // of matching a neighbour. New collectibles get no delay, and the callback runs before this
    // method returns.
    FillBoard(kRefillLookAhead, [](FieldElement*) { return 0.0f; });
    if (respawnCompletedCallback) respawnCompletedCallback();
}

void CollectibleControl::RespawnCollectibles(float delay, Callback respawnCompletedCallback) {
    StartRoutine(WaitThenRespawn(delay, std::move(respawnCompletedCallback)), "WaitThenRespawn");
}

// The board and the manual spawn setting are looked at after the wait, by the immediate overload,
// so changes made during the delay count.
engine::Routine CollectibleControl::WaitThenRespawn(float delay, Callback respawnCompletedCallback) {
    co_await engine::WaitSeconds{delay};
    RespawnCollectibles(std::move(respawnCompletedCallback));
}

// ---------------------------------------------------------------------------------------------------
// Taking collectibles back.

void CollectibleControl::DespawnCollectible(Collectible* collectible) {
    if (!collectible) return;
    // Deactivated and not destroyed: the object remains in the grid, and PlaceCollectible
    // activates it again for the next fill.
    collectible->gameObject()->SetActive(false);
    collectible->PickedUp();
}

void CollectibleControl::DespawnAllCollectibles(Callback spawnCompletedCallback) {
    StartRoutine(DespawnAllCollectiblesRoutine(std::move(spawnCompletedCallback)),
                 "DespawnAllCollectiblesRoutine");
}

engine::Routine CollectibleControl::DespawnAllCollectiblesRoutine(Callback spawnCompletedCallback) {
    // Held through a Ref because the board may be destroyed during the waits. It is tested again
    // for each position, and if it has gone the routine ends without calling back.
    engine::Ref<GameField> board(Board());
    const int rows = board ? board->GameFieldRows() : 0;
    const int cols = board ? board->GameFieldCols() : 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!board) co_return;
            FieldElement* tile = board->GetElement(c, r);
            Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
            // Empty tiles cost no wait, so the duration follows the number of collectibles: 50 of
            // them ask for 50 * 0.001 = 0.05 seconds, plus the closing pause.
            if (!collectible) continue;
            DespawnCollectible(collectible);
            co_await engine::WaitSeconds{kDespawnStepSeconds};
        }
    }
    co_await engine::WaitSeconds{kAfterFillSeconds};
    if (spawnCompletedCallback) spawnCompletedCallback();
}

engine::Routine CollectibleControl::TurnOffGridInSequence() {
    engine::Ref<CollectibleStaticMeshControl> mesh(Collectible::GridMesh());
    if (!mesh) co_return;
    // On the mesh, so that a reset of the mesh stops the hide as well.
    engine::RoutineHandle hide = mesh->StartRoutine(mesh->HideAllWithAnimation(), "HideAllWithAnimation");
    // Waits for the mesh's routine, so whoever awaits this one continues after the cells are
    // hidden. Without a mesh it ends at once.
    co_await hide;
}

void CollectibleControl::ResetCollectiblesInstant() {
    // Counted before the checks, so a request made without a mesh or board is included.
    ++resetsInstant;
    CollectibleStaticMeshControl* mesh = Collectible::GridMesh();
    GameField* board = Board();
    if (!mesh || !board) return;
    // Has to come first: an animation still running would write its own scale over the freshly
    // reset cells in a later frame.
    mesh->PrepareForReset();
    // The mesh's columns stand for the board's rows, hence r before c in the call. A tile without
    // a collectible passes null, which hides its cell.
    for (int r = 0; r < board->GameFieldRows(); ++r)
        for (int c = 0; c < board->GameFieldCols(); ++c)
            if (FieldElement* tile = board->GetElement(c, r))
                mesh->ResetInstant(tile->GetCollectible(), r, c);
}

void CollectibleControl::CleanupCollectibles() {
    if (!hasGrid()) return;
    // Entries whose object has already been destroyed are empty and are skipped.
    for (const auto& collectible : collectibleGrid)
        if (collectible) engine::Destroy(collectible->gameObject());
    // Clearing the sizes along with the entries makes hasGrid false, so the next Init builds a new
    // grid from the board it finds.
    collectibleGrid.clear();
    gridCols = gridRows = 0;
}

VQZ_COMPONENT(CollectibleControl, engine::Component) {
    // Lists the configured values; the bag and the grid are not stored but built by Init.
    VQZ_FIELDS(r, CollectiblePrefabResource, healthWeighting, meleeWeighting, rangedWeighting,
               specialWeighting, zerididWeighting);
}

}  // namespace game
