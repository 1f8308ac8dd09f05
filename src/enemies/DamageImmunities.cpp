// DamageImmunities: what each kind of character shrugs off, read from its kind and its flags.
#include "enemies/DamageImmunities.h"

#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "items/CraftedGem.h"

namespace game {

// Builds the list afresh from the current state, so a plant that loses its invincible flag drops
// out on the next call. A null character gives an empty list, and at most two entries can result:
// one for weapons and one for powers.
std::vector<DamageImmunity> LastingDamageImmunities(const CharacterStateControl* character) {
    std::vector<DamageImmunity> out;
    if (!character) return out;
    const auto* plant = dynamic_cast<const PotPlantStateControl*>(character);
    // A weapon's guard gems that take the heroes' blows and shots down to nothing (they are all organic).
    float guard = 0.0f;
    // Adjustments add up over the sockets: two gems of -0.5 reach -1.0 and count as full
    // protection, while -0.5 and -0.25 stop at -0.75 and do not. No weapon leaves the sum at 0.
    if (const Weapon* weapon = character->weapon.get())
        for (CraftedGem* gem : weapon->SocketedGems()) guard += gem->GetDamageAdjustment(CharacterRace::ORGANIC);
    if ((plant && plant->invincible) || dynamic_cast<const JusticeEngineGeneratorStateControl*>(character) ||
        guard <= -1.0f)
        out.push_back(DamageImmunity::BlowsAndShots);
    // The wider immunity hides the narrower one: a character with both flags set is listed under
    // Powers alone.
    if (character->immuneToPowers)
        out.push_back(DamageImmunity::Powers);
    else if (character->immuneToJusticePowers)
        out.push_back(DamageImmunity::JusticePowers);
    return out;
}

// The switch has no default and names every enumerator; a new immunity needs a case here and in
// DamageImmunityTipTerm, or its term comes back empty.
const char* DamageImmunityNameTerm(DamageImmunity immunity) {
    switch (immunity) {
        case DamageImmunity::BlowsAndShots: return "Effect/LastingImmunity/BlowsAndShots";
        case DamageImmunity::Powers: return "Effect/LastingImmunity/Powers";
        case DamageImmunity::JusticePowers: return "Effect/LastingImmunity/JusticePowers";
    }
    return "";
}

const char* DamageImmunityTipTerm(DamageImmunity immunity) {
    switch (immunity) {
        case DamageImmunity::BlowsAndShots: return "Effect/LastingImmunityTip/BlowsAndShots";
        case DamageImmunity::Powers: return "Effect/LastingImmunityTip/Powers";
        case DamageImmunity::JusticePowers: return "Effect/LastingImmunityTip/JusticePowers";
    }
    return "";
}

}  // namespace game
