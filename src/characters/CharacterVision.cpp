// CharacterVision: the reach, the computed area with its occlusion, and the range queries.
#include "characters/CharacterVision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"

namespace game {

namespace {
// Kept just under 45 degrees. On level, evenly spaced tiles, a viewer at (0,0) looking at (2,0)
// sees the neighbour (1,1) at exactly 45 degrees, so it does not block. Looking at (2,1), the
// neighbour (1,0) lies at about 18 degrees and does.
constexpr float kOcclusionAngleDegrees = 44.0f;
// The reach ClosestHostileAny uses in place of the character's own. It is still a limit: a hostile
// more than 20 columns or rows away is not found.
constexpr float kAnyHostileReach = 20.0f;

// Angles are measured between the tiles' locators where they exist; a tile without one is measured
// from its own position.
engine::Vec3 LocatorPosition(const FieldElement* tile) {
    if (engine::Transform* locator = tile->GetLocator()) return locator->position();
    return tile->transform().position();
}

// Degrees between two vectors; none for a zero vector, which has no direction to compare.
bool AngleBetween(const engine::Vec3& a, const engine::Vec3& b, float& degrees) {
    float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    float lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (la < 1e-6f || lb < 1e-6f) return false;
    float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN. The caller's
    // comparison with the limit would be false for NaN, and the tile would count as hidden.
    c = std::fmax(-1.0f, std::fmin(1.0f, c));
    degrees = std::acos(c) * 57.29578f;
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Reach.

void CharacterVision::InitForCharacter(CharacterStateControl* owner) {
    characterStateControl = owner;
    auto* player = dynamic_cast<PlayerStateControl*>(owner);
    // The selection events exist for players alone. For any other owner the pointer is null and
    // the block is skipped.
    if (SelectionControl* selection = player ? player->selectionControlRef.get() : nullptr) {
        // Set-up may run again for the same character; a second subscription would count every bonus twice.
        selection->SelectionStartedEvent.Remove(this, &CharacterVision::SelectionStarted);
        selection->SelectionEndedEvent.Remove(this, &CharacterVision::SelectionEnded);
        selection->SelectionUpdatedEvent.Remove(this, &CharacterVision::SelectionUpdated);
        selection->SelectionStartedEvent.Add(this, &CharacterVision::SelectionStarted);
        selection->SelectionEndedEvent.Add(this, &CharacterVision::SelectionEnded);
        selection->SelectionUpdatedEvent.Add(this, &CharacterVision::SelectionUpdated);
    }
    ResetViewDistance();
    if (owner) owner->collectiblePickedUpEvents.Add(this, &CharacterVision::CollectiblePickedUp);
}

// A locked distance wins over the weapon's range, and without a weapon the reach is 1. Bonuses
// that CollectiblePickedUp added are lost, which is how they end when a turn starts.
void CharacterVision::ResetViewDistance() {
    if (lockViewDistance) {
        viewDistance = lockedViewDistance;
    } else if (characterStateControl && characterStateControl->weapon) {
        viewDistance = characterStateControl->weapon->weaponRange;
    } else {
        viewDistance = 1.0f;
    }
}

float CharacterVision::GetCharacterVisionDistance(bool forceToWholeNumber) {
    if (!forceToWholeNumber) return viewDistance;
    // The fraction is cut off, not rounded: a reach of 2.5 gives 2. The field is shared with
    // BuildVisibleLists, which overwrites it for the area it builds.
    fullyVisibleDistance = static_cast<int>(viewDistance);
    return static_cast<float>(fullyVisibleDistance);
}

// Bonuses add up: two pickups of a type worth 0.5 raise a reach of 2 to 3. They last until
// ResetViewDistance and also come on top of a locked distance.
void CharacterVision::CollectiblePickedUp(Collectible* collectible) {
    if (!collectible) return;
    for (const RangeBonus& bonus : rangeBonus)
        if (bonus.collectibleType == collectible->type) viewDistance += bonus.rangeBonus;
}

// ---------------------------------------------------------------------------------------------------
// Area.

void CharacterVision::BuildVisibleLists(FieldElement* viewPosition, float customViewDistance) {
    // Builds the area the range queries read: a square of fully visible tiles, then a ring one
    // tile wider if the distance has a fraction. A distance of 2.5 gives up to 25 tiles and a ring
    // of up to 24, less those off the board or hidden. Each build replaces the last, so the lists
    // hold the latest question's answer.
    visibleTiles.clear();
    partiallyVisibleTiles.clear();
    occludedTiles.clear();
    GameField* board = GameField::instance();
    int cols = board ? board->GameFieldCols() : 0;
    int rows = board ? board->GameFieldRows() : 0;
    // Range questions come many times per enemy move: clear only the cells the last area filled, and
    // allocate the board-sized array only when the board's size changes.
    if (allVisibleTiles.GetLength(0) == std::max(cols, 0) &&
        allVisibleTiles.GetLength(1) == std::max(rows, 0)) {
        for (auto [col, row] : placedCells) allVisibleTiles.at(col, row) = engine::Ref<FieldElement>{};
    } else {
        allVisibleTiles = FieldElementArray(std::max(cols, 0), std::max(rows, 0));
    }
    // Emptied after the loop above has used it to clear the old area, and filled again by place.
    placedCells.clear();
    int n = static_cast<int>(customViewDistance);
    fullyVisibleDistance = n;
    partialVisibilityValue = customViewDistance - static_cast<float>(n);
    // Comes after the clearing, so a missing board or viewpoint leaves an empty area and not the
    // previous one.
    if (!board || !viewPosition || cols <= 0 || rows <= 0) return;

    const int cc = viewPosition->FieldElementCol();
    const int cr = viewPosition->FieldElementRow();
    // Enters a tile in the list, the board-sized array and the list of filled cells together. A
    // cell set without its entry in placedCells would survive into the next area. Positions off
    // the board and gaps without a tile are skipped.
    auto place = [&](int col, int row, std::vector<engine::Ref<FieldElement>>& list) {
        if (col < 0 || row < 0 || col >= cols || row >= rows) return;
        FieldElement* tile = board->fieldElements(col, row);
        if (!tile) return;
        list.emplace_back(tile);
        allVisibleTiles.at(col, row) = tile;
        placedCells.emplace_back(col, row);
    };
    for (int row = cr - n; row <= cr + n; ++row)
        for (int col = cc - n; col <= cc + n; ++col) place(col, row, visibleTiles);
    // Runs once the whole square is in place, because a tile can be hidden by a neighbour that is
    // placed after it.
    OcclusionPass(visibleTiles, viewPosition);

    // A whole-number distance has no ring. The ring's own pass also finds barriers in the inner
    // square, since those cells are already filled.
    if (partialVisibilityValue > 0.0f) {
        const int m = n + 1;
        for (int row = cr - m; row <= cr + m; ++row)
            for (int col = cc - m; col <= cc + m; ++col)
                if (row == cr - m || row == cr + m || col == cc - m || col == cc + m)
                    place(col, row, partiallyVisibleTiles);
        OcclusionPass(partiallyVisibleTiles, viewPosition);
    }
}

// Moves a tile to occludedTiles when a neighbour holding a barrier lies nearly in line between it
// and the viewpoint. A hidden tile keeps its cell in allVisibleTiles, so a barrier standing on it
// still hides others.
void CharacterVision::OcclusionPass(std::vector<engine::Ref<FieldElement>>& list, FieldElement* centre) {
    const engine::Vec3 c = LocatorPosition(centre);
    // Goes backwards because erasing shifts just the entries behind i, which have already been
    // checked.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        FieldElement* tile = list[i].get();
        if (!tile) continue;
        const engine::Vec3 t = LocatorPosition(tile);
        for (const auto& neighbourRef : tile->borderElements) {
            FieldElement* neighbour = neighbourRef.get();
            if (!neighbour || !FieldElementHasOccluder(neighbour)) continue;
            int nc = neighbour->FieldElementCol(), nr = neighbour->FieldElementRow();
            // A neighbour counts if it belongs to the area being built; barriers outside it are
            // ignored.
            if (!allVisibleTiles.Contains(nc, nr) || allVisibleTiles(nc, nr) != neighbour) continue;
            engine::Vec3 n = LocatorPosition(neighbour);
            float degrees = 0.0f;
            // Both vectors start at the tile, one towards the viewpoint and one towards the
            // barrier. For the viewpoint's own tile the first is zero, AngleBetween fails, and so
            // that tile is never hidden.
            if (!AngleBetween(t - c, t - n, degrees) || degrees >= kOcclusionAngleDegrees) continue;
            occludedTiles.push_back(list[i]);
            list.erase(list.begin() + i);
            // One blocker is enough, and the tile at i is no longer the one being tested.
            break;
        }
    }
}

// Just destructible barriers block the view, and a viewer that is a barrier itself does not block
// its own. The terrain test comes first, so plain floor is ruled out without looking for an
// avatar.
bool CharacterVision::FieldElementHasOccluder(FieldElement* tile) const {
    if (!tile || tile->terrain == FieldElement::TerrainType::FloorDefault) return false;
    CharacterView* avatar = CharacterView::On(tile);
    if (!avatar) return false;
    if (characterStateControl && avatar == characterStateControl->characterModelRef.get()) return false;
    CharacterStateControl* logic = avatar->characterStateControl.get();
    return logic && engine::ComponentCast<DestructibleBarrierStateControl>(logic) != nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Queries.

bool CharacterVision::IsHostileAvatarOn(FieldElement* tile, CharacterStateControl*& logic) const {
    // The character found is handed out even when it is not hostile, so callers may use logic only
    // when the result is true.
    logic = nullptr;
    CharacterStateControl* owner = characterStateControl.get();
    CharacterView* avatar = CharacterView::On(tile);
    if (!owner || !avatar || !avatar->characterStateControl) return false;
    logic = avatar->characterStateControl.get();
    return owner->IsHostile(logic);
}

bool CharacterVision::ObjectInRange(FieldElement* target) {
    return ObjectInRange(
        target, characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr);
}

bool CharacterVision::ObjectInRange(FieldElement* target, FieldElement* from) {
    // Builds a new area for every question. Without a starting tile the area is empty and the
    // answer is no.
    BuildVisibleLists(from, currentRange());
    return InBuiltArea(target);
}

// Looks in both lists, so a tile on the partial ring counts as in range. A hidden tile is in
// neither and does not.
bool CharacterVision::InBuiltArea(const FieldElement* target) const {
    if (!target) return false;
    for (const auto& tile : visibleTiles)
        if (tile.get() == target) return true;
    for (const auto& tile : partiallyVisibleTiles)
        if (tile.get() == target) return true;
    return false;
}

bool CharacterVision::AnyHostileInRange() {
    return AnyHostileInRange(
        characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr, currentRange());
}

bool CharacterVision::AnyHostileInRange(FieldElement* from, float customViewDistance) {
    BuildVisibleLists(from, customViewDistance);
    CharacterStateControl* logic = nullptr;
    for (const auto& tile : visibleTiles)
        if (IsHostileAvatarOn(tile.get(), logic)) return true;
    for (const auto& tile : partiallyVisibleTiles)
        if (IsHostileAvatarOn(tile.get(), logic)) return true;
    return false;
}

CharacterStateControl* CharacterVision::ClosestHostileInRange() {
    float distance = 0.0f;
    return ClosestHostileInRange(
        distance, characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr);
}

CharacterStateControl* CharacterVision::ClosestHostileInRange(float& distance, FieldElement* fromElement) {
    return ClosestHostileInRange(distance, currentRange(), fromElement);
}

// Replaces the character's reach with the wide fixed one, but barriers still hide what is behind
// them.
CharacterStateControl* CharacterVision::ClosestHostileAny() {
    float distance = 0.0f;
    return ClosestHostileInRange(
        distance, kAnyHostileReach,
        characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr);
}

// The distance is meaningful only when a character is returned: the early exits leave it at 0, and
// a search that finds nobody leaves a huge number.
CharacterStateControl* CharacterVision::ClosestHostileInRange(float& distance, float customViewDistance,
                                                              FieldElement* fromElement) {
    distance = 0.0f;
    CharacterStateControl* owner = characterStateControl.get();
    FieldElement* own = owner ? owner->characterFieldElement.get() : nullptr;
    LevelSession* loop = LevelSession::instance();
    if (!owner || !own || !loop) return nullptr;
    // A cheap pass over the turn list comes first where the quick test is in use, so the area is
    // not built when it finds no hostile.
    if (UsesQuickRangeTest()) {
        // The quick test always measures from where the owner stands, whatever tile the area is built from.
        bool anyNear = false;
        for (const auto& ref : loop->characterTurnList) {
            CharacterStateControl* c = ref.get();
            FieldElement* tile = c ? c->characterFieldElement.get() : nullptr;
            if (!tile || c == owner || !owner->IsHostile(c)) continue;
            float dr = std::fabs(static_cast<float>(tile->FieldElementRow() - own->FieldElementRow()));
            float dc = std::fabs(static_cast<float>(tile->FieldElementCol() - own->FieldElementCol()));
            if (dr < customViewDistance + 1.0f || dc < customViewDistance + 1.0f) {
                anyNear = true;
                break;
            }
        }
        if (!anyNear) return nullptr;
    }

    BuildVisibleLists(fromElement, customViewDistance);
    CharacterStateControl* best = nullptr;
    // Squared distances are enough to compare, so the root is taken once, at the end.
    float bestSquare = std::numeric_limits<float>::max();
    // Without a starting tile the area is empty, so the default position is not compared with
    // anything.
    const engine::Vec3 from = fromElement ? fromElement->transform().position() : engine::Vec3{};
    auto consider = [&](const std::vector<engine::Ref<FieldElement>>& list) {
        CharacterStateControl* logic = nullptr;
        for (const auto& tileRef : list) {
            if (!IsHostileAvatarOn(tileRef.get(), logic) || !logic->characterFieldElement) continue;
            engine::Vec3 d = logic->characterFieldElement->transform().position() - from;
            float square = d.x * d.x + d.y * d.y + d.z * d.z;
            // Strictly smaller, so of two equally near hostiles the first one met stays. Fully
            // visible tiles are searched first and win a tie against the ring.
            if (square < bestSquare) {
                bestSquare = square;
                best = logic;
            }
        }
    };
    consider(visibleTiles);
    consider(partiallyVisibleTiles);
    distance = std::sqrt(bestSquare);
    return best;
}

// Reads the fully visible tiles and leaves the partial ring out, so here a reach of 2.5 finds no
// more than a reach of 2. The owner itself is skipped. With hostileOnly set and no owner there is
// nobody to be hostile to, and the list stays empty.
std::vector<CharacterStateControl*> CharacterVision::AllTargetsInRange(FieldElement* fromElement,
                                                                       bool hostileOnly) {
    BuildVisibleLists(fromElement, currentRange());
    std::vector<CharacterStateControl*> out;
    CharacterStateControl* owner = characterStateControl.get();
    for (const auto& tileRef : visibleTiles) {
        CharacterView* avatar = CharacterView::On(tileRef.get());
        if (!avatar || !avatar->characterStateControl) continue;
        if (owner && avatar == owner->characterModelRef.get()) continue;
        CharacterStateControl* logic = avatar->characterStateControl.get();
        if (hostileOnly && (!owner || !owner->IsHostile(logic))) continue;
        out.push_back(logic);
    }
    return out;
}

// Follows the rules of AllTargetsInRange, so a target on the partial ring is not in range here
// although ObjectInRange accepts its tile.
bool CharacterVision::IsTargetInRange(CharacterStateControl* target, FieldElement* fromelement,
                                      bool hostileOnly) {
    for (CharacterStateControl* c : AllTargetsInRange(fromelement, hostileOnly))
        if (c == target) return true;
    return false;
}

// Searches the whole board for the tile nearest to this component's own position, whatever tile
// the character is assigned to. Gaps are skipped, the first of equally near tiles wins, and
// without a board or any tile the result is null.
FieldElement* CharacterVision::ClosestElementToPosition() const {
    GameField* board = GameField::instance();
    if (!board) return nullptr;
    const engine::Vec3 me = transform().position();
    FieldElement* best = nullptr;
    float bestSquare = std::numeric_limits<float>::max();
    for (int row = 0; row < board->GameFieldRows(); ++row) {
        for (int col = 0; col < board->GameFieldCols(); ++col) {
            FieldElement* tile = board->fieldElements(col, row);
            if (!tile) continue;
            engine::Vec3 d = tile->transform().position() - me;
            float square = d.x * d.x + d.y * d.y + d.z * d.z;
            if (square < bestSquare) {
                bestSquare = square;
                best = tile;
            }
        }
    }
    return best;
}

}  // namespace game
