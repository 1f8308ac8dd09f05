// SpecialRepulsion: strikes a chosen character and throws it away from the owner in a straight line, tile by
// tile, to the board's edge or the first tile that is not free. A thrown character that slams into another
// bounces back half a tile and hurts the one it hit; one pinned at the edge takes double damage instead of
// moving; heavy targets (destructible objects, turrets, leeches) are only struck. A boss runs it without
// picking through ActivateOnCharacter.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class CharacterView;
class TriggerStandard;

class SpecialRepulsion : public SpecialPowerSelectUnit {
public:
    // One tile in 0.06 s.
    static constexpr float kSlideSpeed = 16.666668f;

    engine::Ref<TriggerStandard> collisionFX;
    engine::Ref<TriggerStandard> knockedBackTrailFX;
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScalar = 2.0f;
    float damageScaleOrganic = 1.5f, damageScaleCyber = 1.75f, damageScaleMutant = 1.5f,
          damageScaleObstacle = 0.0f;

    SpecialRepulsion() { powerRange = 1; }

    int GetDamage(CharacterRace race) const;
    int GetCollisionDamage() const;
    // Destructible objects, turrets and leeches are struck but never moved.
    static bool IsHeavy(const CharacterStateControl* character);
    // The tiles from the owner's tile towards the target, the nearest of the eight directions, to the edge.
    std::vector<FieldElement*> PushLine(CharacterStateControl* target) const;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    engine::Routine PowerAction() override;
    engine::Routine ActivateOnCharacter(engine::Ref<CharacterStateControl> c);

private:
    void Strike(CharacterStateControl* target, int damage);
    // Moves the model from where it is to `to` at the slide speed, the trail following.
    engine::Routine Slide(engine::Ref<CharacterView> model, engine::Vec3 to);
};

}  // namespace game
