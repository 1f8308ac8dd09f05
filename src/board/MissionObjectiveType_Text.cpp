// Display names of the mission types.
#include "board/MissionObjectiveType_Text.h"

#include <cctype>

#include "engine/loc/Localization.h"

namespace game {

std::string MissionObjectiveType_Text::GetText(MissionObjectiveType type) {
    // The term key uses the member name in capitals. The cast to unsigned char matters because
    // std::toupper is undefined for negative values.
    std::string name = engine::EnumName(type);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return engine::Localization::Get("MissionObjectiveType/" + name);
}

}  // namespace game
