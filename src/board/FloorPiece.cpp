// Registration of the floor visual base.
#include "board/FloorPiece.h"

#include "engine/content/Reflection.h"

using game::FloorPiece;

VQZ_COMPONENT(FloorPiece, engine::Component) {
    VQZ_FIELDS(r, m_hideOnMeIndicator);
}
