// TargetedShotSteps: the pieces the powers that shoot, throw or strike at one chosen character share: the
// race-scaled damage of a statistic, the attack pose, where a shot leaves the owner, the wait for a
// projectile to land, and the hit the owner deals with a power or its weapon (the opening and the turn to
// the target are TargetedPowerSteps').
#pragma once

#include <string>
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
class Projectile;

// scale × the owner's statistic, rounded half to even; 0 without an owner.
int ScaledStat(const CharacterStateControl* owner, CharacterStat stat, float scale);
// The scale of the race: organic, cyber, mutant (OUTSIDER), anything else the obstacle scale.
float ScaleOfRace(CharacterRace race, float organic, float cyber, float mutant, float obstacle);
// The term with "<Organic>", "<Cyber>" and "<Mutant>" replaced by the three numbers.
std::string RaceDetailText(const std::string& term, int organic, int cyber, int mutant);

// The owner's model starts its attack pose against the target's model.
void StartAttackPose(CharacterStateControl* owner, CharacterStateControl* target);
// The owner's weapon's impact delay (0.3 s without a weapon).
float ImpactDelayOf(const CharacterStateControl* owner);
// Where a power's shot leaves: the weapon visual, else the weapon anchor of the model, else the model.
engine::Vec3 WeaponVisualPosition(const CharacterStateControl* owner);
engine::Vec3 WeaponAttachmentPosition(const CharacterStateControl* owner);
engine::Vec3 ModelPosition(const CharacterStateControl* character);
// Where things stand on a tile: its locator, else the tile itself.
engine::Vec3 TileScenePosition(const FieldElement* tile);
// Waits one frame at a time while the projectile is out.
engine::Routine WaitWhileProjectileActive(engine::Ref<Projectile> projectile);

// The hit of a power on a character, started and not waited: no turning unless asked, the damage text
// and animations shown, the difficulty adjustment applied.
void PowerHit(CharacterStateControl* victim, engine::Component* source, engine::Vec3 from, int damage,
              bool turn, bool useArmour, std::vector<PersistentEffectSetupData> effects = {});

}  // namespace game
