// EnemyKindSupport: positions, the turn list and rounding for the enemy kinds.
#include "enemies/EnemyKindSupport.h"

#include <algorithm>
#include <cmath>
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "engine/core/Log.h"

#include "engine/core/Math.h"

namespace game::enemy_kinds {

// Answers questions about positions, targets and facing for the enemy kinds, keeping no state of
// its own. LobTargetTile joins TurnList and ModelPosition to choose where a lobbed shot lands,
// while TargetOrNothingAhead goes from the avatar's facing through GridDirectionOf to a line of
// tiles. Missing tiles and avatars mostly lead to a fallback value rather than a failure.
engine::Vec3 TilePosition(const FieldElement* tile) {
    if (!tile) return {};
    if (engine::Transform* locator = tile->GetLocator()) return locator->position();
    return tile->transform().position();
}

engine::Vec3 ModelPosition(const CharacterStateControl* c) {
    if (!c) return {};
    if (CharacterView* model = c->characterModelRef.get()) return model->transform().position();
    return TilePosition(c->characterFieldElement.get());
}

// Returns raw pointers in a fresh list with empty entries dropped. A caller that waits across
// frames must hold its own Refs.
std::vector<CharacterStateControl*> TurnList() {
    std::vector<CharacterStateControl*> list;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c) list.push_back(c.get());
    return list;
}

FieldElement* LobTargetTile(CharacterStateControl* shooter) {
    const engine::Vec3 own = ModelPosition(shooter);
    CharacterStateControl* nearest = nullptr;
    float best = 0.0f;
    for (CharacterStateControl* c : TurnList()) {
        if (c == shooter || !c->IsAlive() || c->HasLeftBoard() || !shooter->IsHostile(c)) continue;
        // Squared distances sort the same way as real ones, so no root is needed; on a tie the
        // earlier character in the turn list is kept.
        const float d = (ModelPosition(c) - own).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = c;
            best = d;
        }
    }
    if (!nearest || !nearest->characterFieldElement) {
        engine::Log::Info("No enemy found!");
        return nullptr;
    }
    FieldElement* target = nearest->characterFieldElement.get();
    GameField* board = GameField::instance();
    if (!board || !shooter->characterFieldElement) return target;
    std::vector<FieldElement*> square = board->GetCustomGridAsList(target, 1);
    if (std::find(square.begin(), square.end(), shooter->characterFieldElement.get()) == square.end())
        return target;
    FieldElement* farthest = nullptr;
    // Starts below any squared distance, so the first tile is always taken. On evenly spaced
    // tiles, a shooter directly beside the target has two equally far corners, and the first in
    // the list wins.
    float far = -1.0f;
    for (FieldElement* tile : square) {
        const float d = (TilePosition(tile) - own).sqrMagnitude();
        if (d > far) {
            far = d;
            farthest = tile;
        }
    }
    return farthest;
}

// With halves going to even, half of 5 is 2.5 and gives 2, while half of 7 is 3.5 and gives 4.
int RoundShare(double fraction, int value) {
    return engine::Mathf::RoundToInt(fraction * static_cast<double>(value));
}

}  // namespace game::enemy_kinds

namespace game::enemy_kinds {

void GridDirectionOf(engine::Vec3 direction, int& colDirection, int& rowDirection) {
    colDirection = rowDirection = 0;
    // Without this, atan2 of two zeros would give angle 0 and report a step along the columns.
    if (direction.x == 0.0f && direction.z == 0.0f) return;
    const float angle = std::atan2(direction.z, direction.x);
    const double octant = std::round(angle / (M_PI / 4.0));
    const double snapped = octant * M_PI / 4.0;
    const double cx = std::cos(snapped), cz = std::sin(snapped);
    // After snapping, each part is about 0, 0.71 or 1 in size, so 0.3 separates them and absorbs
    // rounding noise. For x 1 and z 0.2 the angle is about 0.2, the octant 0, and the result
    // column 1, row 0.
    colDirection = cx > 0.3 ? 1 : cx < -0.3 ? -1 : 0;
    rowDirection = cz > 0.3 ? 1 : cz < -0.3 ? -1 : 0;
}

void FacingGridDirection(const CharacterStateControl* c, int& colDirection, int& rowDirection) {
    colDirection = rowDirection = 0;
    CharacterView* model = c ? c->characterModelRef.get() : nullptr;
    if (!model) return;
    GridDirectionOf(model->transform().forward(), colDirection, rowDirection);
}

bool TargetOrNothingAhead(CharacterStateControl* shooter) {
    int col = 0, row = 0;
    FacingGridDirection(shooter, col, row);
    FieldElement* own = shooter ? shooter->characterFieldElement.get() : nullptr;
    // With no facing or no tile there is no line to judge, so the shot is not held back.
    if ((col == 0 && row == 0) || !own) return true;
    bool anyCharacter = false;
    for (FieldElement* tile :
         GameField::GetFieldElementLine(row, col, own->FieldElementRow(), own->FieldElementCol())) {
        CharacterStateControl* c = tile ? tile->GetCharacterStateControl() : nullptr;
        if (!c) continue;
        // Set before the gate is skipped, so a line holding just a gate or allies counts as
        // occupied and ends in false.
        anyCharacter = true;
        if (c->characterType == CharacterType::Logic_Gate) continue;
        if (shooter->IsHostile(c) || dynamic_cast<DestructibleBarrierStateControl*>(c) ||
            dynamic_cast<DestructibleBeaterStateControl*>(c))
            return true;
    }
    return !anyCharacter;
}

}  // namespace game::enemy_kinds
