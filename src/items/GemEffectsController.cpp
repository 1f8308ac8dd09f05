// GemEffectsController: the numbers by colour, size and mode, and the bonus row of each colour.
#include "items/GemEffectsController.h"

#include "engine/content/Reflection.h"
#include "items/Gem.h"

namespace game {

// Looks up a gem's number in a table and turns it into bonuses on the gem. Entry finds the
// colour's row, GetEffectVal picks one of its six numbers by size and mode, and AddEffectsToGem
// feeds that number into the bonus the colour and mode call for. The lookups change nothing; the
// writing is done on the gem passed in. A row is returned as a pointer into gemEffects, so it must
// not be kept while that vector changes.
const GemEffectData* GemEffectsController::Entry(GemColour colour) const {
    for (const GemEffectData& e : gemEffects)
        if (e.gemColour == colour) return &e;
    return nullptr;
}

float GemEffectsController::GetEffectVal(GemColour colour, GemSize size, GemMode mode) const {
    const GemEffectData* e = Entry(colour);
    if (!e || mode == GemMode::Inactive) return 0.0f;
    // A mode that is neither Inactive nor Offensive reads the defensive number.
    const bool off = mode == GemMode::Offensive;
    switch (size) {
        case GemSize::Chip:
            return off ? e->numericSmallOffensive : e->numericSmallDefensive;
        case GemSize::Shard:
            return off ? e->numericMediumOffensive : e->numericMediumDefensive;
        case GemSize::Crystal:
            return off ? e->numericLargeOffensive : e->numericLargeDefensive;
        default:
            return 0.0f;
    }
}

std::string GemEffectsController::GetEffectDescription(GemColour colour, GemMode mode) const {
    const GemEffectData* e = Entry(colour);
    if (!e || mode == GemMode::Inactive) return {};
    return mode == GemMode::Offensive ? e->offensiveDescription : e->defensiveDescription;
}

void GemEffectsController::AddEffectsToGem(Gem& gem, int maxDurability, int currDurability, GemMode mode,
                                           GemColour colour, GemSize size) const {
    if (maxDurability == 0 || currDurability == 0 || size == GemSize::Unknown || colour == GemColour::Black ||
        colour == GemColour::Unknown || mode == GemMode::Inactive)
        return;
    // A colour without a row yields 0 here and the switch still runs. Clear does not read the
    // number, so it grants its action point in both modes and at every known size.
    const float v = GetEffectVal(colour, size, mode);
    // Turn counts and White's damage bonus are whole numbers: 2.9 gives 2 and 0.5 gives 0.
    // Resistances, critical chance and leech use v with its fraction.
    const int turns = static_cast<int>(v);  // truncated toward zero
    const bool off = mode == GemMode::Offensive;
    using P = PersistentEffectType;
    auto inflict = [&gem, turns](P type) { gem.AddStatusEffect(type, 1.0f, turns); };
    auto resist = [&gem, v](std::initializer_list<P> types) {
        for (P type : types) gem.AddResistanceBonus(type, false, v);
    };
    switch (colour) {
        case GemColour::Clear:
            gem.providesExtraActionPoint = true;
            break;
        case GemColour::White:
            if (off)
                gem.baseDamageBonus = turns;
            else
                resist({P::Sleep, P::Terror, P::Shaken});
            break;
        case GemColour::Red:
            off ? inflict(P::Bleed) : resist({P::Bleed});
            break;
        case GemColour::Orange:
            off ? inflict(P::Fire) : resist({P::Fire});
            break;
        case GemColour::Yellow:
            if (off)
                gem.criticalChanceBonus = v;
            else
                resist({P::Stun, P::Blind, P::Weaken});
            break;
        case GemColour::Green:
            off ? inflict(P::Poison) : resist({P::Poison});
            break;
        case GemColour::Blue:
            // Defensive Blue adjusts damage for a race instead of resisting the status its
            // offensive side inflicts, unlike Red, Orange and Green. Purple follows the same
            // pattern.
            off ? inflict(P::Virus) : gem.AddDamageAdjustment(CharacterRace::CYBER, v);
            break;
        case GemColour::Purple:
            off ? inflict(P::Cursed) : gem.AddDamageAdjustment(CharacterRace::OUTSIDER, v);
            break;
        case GemColour::Grey:
            if (off)
                gem.leechPercentageOfDealtDamage = v;
            else
                gem.AddDamageAdjustment(CharacterRace::ORGANIC, v);
            break;
        default:
            break;
    }
}

}  // namespace game

using game::GemEffectsController;

VQZ_COMPONENT(GemEffectsController, engine::Component) {
    VQZ_FIELDS(r, gemEffects);
}
