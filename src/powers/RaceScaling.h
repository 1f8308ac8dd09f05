// RaceScaling: how a power's damage depends on the race it hits, and the damage line that names the three
// numbers, shared by every power whose damage is a statistic times a factor per race.
#pragma once

#include <functional>
#include <string>

#include "board/Enumerations.h"

namespace game {

// The scale of the race: organic, cyber, mutant (OUTSIDER), an obstacle the last one.
float ScaleOfRace(CharacterRace race, float organic, float cyber, float mutant, float obstacle);

// A statistic times the factor of a race, halves to the even neighbour: organic, cyber and mutant take their
// factor, any other race the bare statistic.
struct RaceFactors {
    float organic = 1.0f, cyber = 1.0f, mutant = 1.0f;
};
int RaceScaled(int stat, CharacterRace race, const RaceFactors& factors);

// The term with "<Organic>", "<Cyber>" and "<Mutant>" replaced by the three numbers, or by the damage each
// race takes.
std::string RaceDetailText(const std::string& term, int organic, int cyber, int mutant);
std::string RaceDetailText(const std::string& term, const std::function<int(CharacterRace)>& damage);

}  // namespace game
