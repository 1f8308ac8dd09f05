// The floating health texts ("+12 HP!", "-3 HP!") in the player's language.
#pragma once

#include <string>

namespace game {

class HealthText {
public:
    // What follows the amount, with its leading blank: " HP!" in English.
    static std::string Suffix();
    // The amount and the suffix; a gain (or none) carries a "+", a loss its own minus.
    static std::string Of(int amount);
    // The same without the exclamation ("+12 HP"): the quieter form some heals show, which the floating text
    // does not add up with the others.
    static std::string Plain(int amount);
};

}  // namespace game
