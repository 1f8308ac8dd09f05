// UITurnListPortraits: the HUD's row of turn-order portraits, rebuilt from the turn list: as many of the
// next characters as the row has portraits, the one whose turn it is first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;

class UITurnListPortraits : public engine::Component {
public:
    // The drawn portraits, in order: an image with a text child for the name.
    std::vector<engine::Ref<engine::SceneObject>> portraitSlots;
    // The row shows at most this many characters, whatever the template holds.
    int maxShown = 4;

    // Takes the order of the level's turn list from the current character on, leaving out characters
    // excluded from it.
    void InitializeAndSync();
    void Update() override;

    const std::vector<engine::Ref<CharacterStateControl>>& portraits() const { return order; }
    int syncCount() const { return syncs; }
    // How many portraits are drawn.
    int shownCount() const;
    // Each hero has a colour of its own; every enemy shares one.
    static engine::Color PortraitColour(const CharacterStateControl* character);
    // The character's translated name, quietly its key when it has no translation.
    static std::string DisplayName(const CharacterStateControl* character);

private:
    void Draw();

    std::vector<engine::Ref<CharacterStateControl>> order;
    engine::Ref<CharacterStateControl> drawnFirst;
    int syncs = 0;
};

}  // namespace game
