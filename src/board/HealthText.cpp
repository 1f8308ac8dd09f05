// HealthText: the amount and the localised health points term.
#include "board/HealthText.h"

#include "engine/loc/Localization.h"

namespace game {

std::string HealthText::Suffix() {
    // Without the tables (tools, some tests) the English text stands in.
    if (!engine::Localization::HasTerm("UI/HealthPoints")) return " HP!";
    return " " + engine::Localization::Get("UI/HealthPoints");
}

std::string HealthText::Plain(int amount) {
    std::string points = "HP";
    if (engine::Localization::HasTerm("UI/HealthPointsShort"))
        points = engine::Localization::Get("UI/HealthPointsShort");
    return (amount >= 0 ? "+" : "") + std::to_string(amount) + " " + points;
}

std::string HealthText::Of(int amount) {
    return (amount >= 0 ? "+" : "") + std::to_string(amount) + Suffix();
}

}  // namespace game
