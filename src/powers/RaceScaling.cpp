// RaceScaling: the factor of a race and the per-race damage line.
#include "powers/RaceScaling.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"

namespace game {

// Picks the factor that belongs to a race, multiplies a statistic by it and writes three such
// results into a localized line. RaceScaled gets its factor through ScaleOfRace, while the
// callback form of RaceDetailText asks for three damages and hands them to the form that takes
// numbers. No state is kept between calls.
float ScaleOfRace(CharacterRace race, float organic, float cyber, float mutant, float obstacle) {
    switch (race) {
        case CharacterRace::ORGANIC:
            return organic;
        case CharacterRace::CYBER:
            return cyber;
        case CharacterRace::OUTSIDER:
            return mutant;
        default:
            return obstacle;
    }
}

int RaceScaled(int stat, CharacterRace race, const RaceFactors& factors) {
    const float factor = ScaleOfRace(race, factors.organic, factors.cyber, factors.mutant, 1.0f);
    // The product is formed in double and rounded once, at the end: a stat of 7 at factor 0.75 is
    // 5.25 and gives 5.
    return engine::Mathf::RoundToInt(static_cast<double>(stat) * static_cast<double>(factor));
}

std::string RaceDetailText(const std::string& term, int organic, int cyber, int mutant) {
    std::string text = engine::Localization::Get(term);
    text = engine::ReplaceAll(std::move(text), "<Organic>", std::to_string(organic));
    text = engine::ReplaceAll(std::move(text), "<Cyber>", std::to_string(cyber));
    return engine::ReplaceAll(std::move(text), "<Mutant>", std::to_string(mutant));
}

std::string RaceDetailText(const std::string& term, const std::function<int(CharacterRace)>& damage) {
    return RaceDetailText(term, damage(CharacterRace::ORGANIC), damage(CharacterRace::CYBER),
                          damage(CharacterRace::OUTSIDER));
}

}  // namespace game
