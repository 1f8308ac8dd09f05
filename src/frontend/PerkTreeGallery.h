// PerkTreeGallery: shows the four heroes' talent trees side by side until the talent screen takes them
// over; a clicked node shows its name, what its line does and what buying it would change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Perk;
class PerkControl;

class PerkTreeGallery : public engine::Component {
public:
    std::vector<engine::Ref<PerkControl>> trees;
    engine::Ref<engine::Text> titleText, descriptionText, detailsText;

    void Start() override;
    void OnDestroy() override;
    // The node's texts for its tree's character, read from the save.
    void ShowPerk(Perk* perk);

private:
    std::vector<engine::HandlerId> m_handlers;
};

}  // namespace game
