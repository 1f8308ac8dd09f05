// FloorPiece: the floor visual inside a tile's terrain object, showing selection and whether something
// stands on the tile.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FloorPiece : public engine::Component {
public:
    // Story sequences and board objects hide the item marker under them.
    bool hideItemOnMeIndicator() const { return m_hideOnMeIndicator; }
    void SetHideItemOnMeIndicator(bool hide) {
        m_hideOnMeIndicator = hide;
        EvaluateMaterial();
    }

    virtual void ShowSelected(bool selected) = 0;
    virtual void ItemOnMe(bool hasItem) = 0;
    virtual void CharacterTurnBegins() = 0;
    virtual void CharacterTurnExecute() = 0;
    virtual void EvaluateMaterial() {}

    bool m_hideOnMeIndicator = false;  // public only for reflection; use the accessors
};

}  // namespace game
