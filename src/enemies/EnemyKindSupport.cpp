// EnemyKindSupport: positions, the turn list and rounding for the enemy kinds.
#include "enemies/EnemyKindSupport.h"

#include <cmath>
#include "board/FieldElement.h"

#include "engine/core/Math.h"

namespace game::enemy_kinds {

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

std::vector<CharacterStateControl*> TurnList() {
    std::vector<CharacterStateControl*> list;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c) list.push_back(c.get());
    return list;
}

int RoundShare(double fraction, int value) {
    return engine::Mathf::RoundToInt(fraction * static_cast<double>(value));
}

}  // namespace game::enemy_kinds

namespace game::enemy_kinds {

void FacingGridDirection(const CharacterStateControl* c, int& colDirection, int& rowDirection) {
    colDirection = rowDirection = 0;
    CharacterView* model = c ? c->characterModelRef.get() : nullptr;
    if (!model) return;
    const engine::Vec3 f = model->transform().forward();
    const float angle = std::atan2(f.z, f.x);
    const double octant = std::round(angle / (M_PI / 4.0));
    const double snapped = octant * M_PI / 4.0;
    const double cx = std::cos(snapped), cz = std::sin(snapped);
    colDirection = cx > 0.3 ? 1 : cx < -0.3 ? -1 : 0;
    rowDirection = cz > 0.3 ? 1 : cz < -0.3 ? -1 : 0;
}

}  // namespace game::enemy_kinds
