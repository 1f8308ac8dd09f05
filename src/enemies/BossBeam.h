// BossBeam: the laser beams and laser eyes of the machine and psychic adversaries: which tiles a beam sweeps
// (a straight line, or a cross of two whole board lines through the caster), whom it strikes along them in
// order (the kinds it spares left out, a barrier ending it), and the strike itself: the hit started on the
// character with its status effect and the laser impact shown at its attack point.
#pragma once

#include <optional>
#include <vector>

#include "board/Enumerations.h"
#include "combat/PersistentEffectSetupData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace game {

class CharacterStateControl;
class FieldElement;

namespace boss_beam {

// The two whole lines through the tile, each its own tile first, then ahead, then behind: Up then Left for an
// orthogonal cross, UpLeft then UpRight for a diagonal one. Empty off a board.
std::vector<FieldElement*> CrossTiles(const FieldElement* origin, bool orthogonal);
// The straight line from the tile (left out) one step of (colStep, rowStep) at a time, to the edge or a gap.
std::vector<FieldElement*> LineTiles(const FieldElement* origin, int colStep, int rowStep);

struct BeamRules {
    // Never struck by its own beam.
    const CharacterStateControl* caster = nullptr;
    // Kinds the beam passes without harm.
    std::vector<CharacterType> spared;
    // A barrier (struck itself, alive or not) shields every tile after it in the sweep.
    bool barrierEndsBeam = false;
};

// Whom a beam along the tiles strikes, in sweep order: the living characters standing on them that the
// rules do not spare. `out` is cleared first, so a caller may keep one buffer between sweeps.
void BeamTargetsInto(const std::vector<FieldElement*>& tiles, const BeamRules& rules,
                     std::vector<CharacterStateControl*>& out);
std::vector<CharacterStateControl*> BeamTargets(const std::vector<FieldElement*>& tiles,
                                                const BeamRules& rules);

struct LaserHit {
    engine::Component* source = nullptr;  // the caster or its weapon
    int damage = 0;
    engine::Vec3 from;  // where the hit comes from (the caster's model)
    bool rotateTowardsSource = true;
    std::optional<PersistentEffectSetupData> effect;  // e.g. a blindness with its delay
};

// The hit (armour applies, texts and animations shown, difficulty adjusted), waited for, then the laser
// impact at the target's attack point: the laser eyes' way, one target at a time.
engine::Routine LaserStrike(engine::Ref<CharacterStateControl> target, LaserHit hit);
// Starts the hit without waiting and shows the impact at once: the beam's way, every character along it.
void StartLaserStrike(CharacterStateControl* target, const LaserHit& hit);

}  // namespace boss_beam
}  // namespace game
