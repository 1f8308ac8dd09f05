// UILocalizedText: fills the text (or the board caption) of its object with a term of the localisation tables
// whenever the object becomes active and whenever the language changes while it shows, so template labels
// follow the chosen language.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class UILocalizedText : public engine::Component {
public:
    std::string term;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

}  // namespace game
