// FieldElement: neighbour links and the neighbour a directional step selects.
#include "board/FieldElement.h"

#include <optional>
#include <stdexcept>

#include "board/ExitPoint.h"
#include "board/FieldElementObject.h"
#include "board/GameField.h"

namespace game {

namespace {

// Links a tile to the tiles around it and chooses where a directional step leads.
// CreateBorderReferences has to run first: it fills the plain list and the slots by direction that
// the lookups read. GetBestNeighbourByDirection tries the tile ahead and, when matching colours,
// the two flanking ones, with special rules for exits. Rows grow towards the top and columns to
// the right, so an offset of column +1 and row +1 is TOP_RIGHT.
Position DirectionOf(int dCol, int dRow) {
    if (dCol < 0)
        return dRow > 0 ? Position::TOP_LEFT : (dRow == 0 ? Position::CENTRE_LEFT : Position::BOTTOM_LEFT);
    if (dCol == 0)
        return dRow > 0 ? Position::TOP_CENTRE : (dRow == 0 ? Position::CENTRE : Position::BOTTOM_CENTRE);
    return dRow > 0 ? Position::TOP_RIGHT : (dRow == 0 ? Position::CENTRE_RIGHT : Position::BOTTOM_RIGHT);
}

// The two neighbours that flank a direction, in the order a directional step tries them.
bool Flanks(Position direction, Position& first, Position& second) {
    // A straight direction is flanked by two diagonals and a diagonal by two straight ones, each
    // an eighth of a turn away.
    switch (direction) {
        case Position::TOP_LEFT:
            first = Position::CENTRE_LEFT, second = Position::TOP_CENTRE;
            return true;
        case Position::TOP_CENTRE:
            first = Position::TOP_LEFT, second = Position::TOP_RIGHT;
            return true;
        case Position::TOP_RIGHT:
            first = Position::TOP_CENTRE, second = Position::CENTRE_RIGHT;
            return true;
        case Position::CENTRE_LEFT:
            first = Position::TOP_LEFT, second = Position::BOTTOM_LEFT;
            return true;
        case Position::CENTRE_RIGHT:
            first = Position::TOP_RIGHT, second = Position::BOTTOM_RIGHT;
            return true;
        case Position::BOTTOM_LEFT:
            first = Position::CENTRE_LEFT, second = Position::BOTTOM_CENTRE;
            return true;
        case Position::BOTTOM_CENTRE:
            first = Position::BOTTOM_LEFT, second = Position::BOTTOM_RIGHT;
            return true;
        case Position::BOTTOM_RIGHT:
            first = Position::CENTRE_RIGHT, second = Position::BOTTOM_CENTRE;
            return true;
        default:
            // CENTRE has no flanks. Both outputs stay unset, so a caller must check the result
            // before reading them.
            return false;
    }
}

ExitPoint* ExitOn(const FieldElement* tile) {
    // An empty tile gives null here too, since a dynamic_cast of null is null; the tile itself
    // must not be null.
    return dynamic_cast<ExitPoint*>(tile->GetObject());
}

// The colour of the collectible standing on the tile, none when no collectible stands there.
std::optional<CollectibleType> ColourOn(const FieldElement* tile) {
    const FieldElementObject* obj = tile->GetObject();
    return obj ? obj->CollectibleColour() : std::nullopt;
}

}  // namespace

bool NeighbourSlots::empty() const {
    for (const auto& link : slots)
        if (link.WasSet()) return false;
    return true;
}

const engine::Ref<FieldElement>& NeighbourSlots::at(Position place) const {
    const engine::Ref<FieldElement>& link = slot(place);
    // Throws just for a slot that was never filled. The returned reference can still point to a
    // tile that has gone, so callers have to test it.
    if (!link.WasSet()) throw std::out_of_range("no neighbour in that place");
    return link;
}

bool NeighbourSlots::try_emplace(Position place, FieldElement* tile) {
    const auto index = static_cast<size_t>(place);
    // A negative place turns into a huge unsigned index, so this one test covers both ends of the
    // range.
    if (index >= slots.size()) return false;
    engine::Ref<FieldElement>& link = slots[index];
    // The first link wins: a filled slot is kept and the call reports false.
    if (link.WasSet()) return false;
    link = tile;
    return true;
}

void FieldElement::CreateBorderReferences() {
    // Needed before a rebuild, because try_emplace refuses filled slots and the old links would
    // otherwise stay.
    borderElementsByDirection.clear();
    std::vector<engine::Ref<FieldElement>> list;
    list.reserve(8);
    // The board this tile belongs to, which is the registered board in every ordinary scene.
    GameField* board = GetComponentInParent<GameField>();
    if (!board) board = GameField::instance();
    for (int row = m_fieldElementRow - 1; row <= m_fieldElementRow + 1; ++row) {
        for (int col = m_fieldElementCol - 1; col <= m_fieldElementCol + 1; ++col) {
            FieldElement* other = board ? board->GetElement(col, row) : nullptr;
            // Places without a tile are dropped, as is the tile itself. On a full board an inner
            // tile gets eight links, an edge tile five and a corner three.
            if (!other || other == this) continue;
            list.emplace_back(other);
            Position dir = DirectionOf(col - m_fieldElementCol, row - m_fieldElementRow);
            borderElementsByDirection.try_emplace(dir, other);
        }
    }
    // The list runs row by row from the lowest row, and by rising column within each.
    borderElements = std::move(list);
}

FieldElement* FieldElement::GetNeighbour(Position direction) const {
    return borderElementsByDirection.Find(direction);
}

std::vector<FieldElement*> FieldElement::GetGeneralNeighboursByDirection(Position direction) const {
    std::vector<FieldElement*> out;
    Position first, second;
    if (!Flanks(direction, first, second)) return out;
    if (FieldElement* a = GetNeighbour(first)) out.push_back(a);
    if (FieldElement* b = GetNeighbour(second)) out.push_back(b);
    return out;
}

FieldElement* FieldElement::GetBestNeighbourByDirection(Position direction, bool matchCollectibleType,
                                                        FieldElement* pathOriginElement) const {
    FieldElement* ahead = GetNeighbour(direction);
    if (!matchCollectibleType) {
        if (!ahead) return nullptr;
        ExitPoint* exit = ExitOn(ahead);
        // Without colour matching only the tile straight ahead counts: a locked exit blocks the
        // step and no flank is tried.
        return exit && exit->IsLocked() ? nullptr : ahead;
    }
    std::optional<CollectibleType> colour = ColourOn(this);
    // A step that matches colours must start from a collectible; there is nothing to compare with
    // otherwise.
    if (!colour) return nullptr;
    if (ahead) {
        // An exit ahead settles the matter either way. A locked one ends the search with no
        // result, without a look at the flanks.
        if (ExitPoint* exit = ExitOn(ahead)) return exit->IsLocked() ? nullptr : ahead;
        // The tile the path came from is accepted whatever its colour, so a step back onto it is
        // possible. This holds only for the tile ahead, not for the flanks.
        if (ColourOn(ahead) == colour || (pathOriginElement && ahead == pathOriginElement)) return ahead;
    }
    for (FieldElement* flank : GetGeneralNeighboursByDirection(direction)) {
        if (ExitPoint* exit = ExitOn(flank)) {
            if (!exit->IsLocked()) return flank;
            // Unlike one straight ahead, a locked exit on a flank is merely passed over and the
            // other flank still gets its chance.
            continue;
        }
        // The order of the flanks breaks ties: for TOP_CENTRE, with no match ahead and the right
        // colour on both sides, TOP_LEFT is returned.
        if (ColourOn(flank) == colour) return flank;
    }
    return nullptr;
}

}  // namespace game
