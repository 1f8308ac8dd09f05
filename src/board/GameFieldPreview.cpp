// GameFieldPreview: initialises the board at scene start and shows its exits.
#include "board/GameFieldPreview.h"

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void GameFieldPreview::Start() {
    GameField* board = GetComponent<GameField>();
    if (!board) return;
    board->Init();
    StartRoutine(ShowExits(), "ShowExits");
}

engine::Routine GameFieldPreview::ShowExits() {
    // Exits hide themselves in their first frame until the turn loop shows them; a preview has no turn loop.
    co_await engine::NextFrame{};
    GameField* board = GetComponent<GameField>();
    if (!board) co_return;
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row)
            if (FieldElement* tile = board->GetElement(col, row))
                if (auto* exit = dynamic_cast<ExitPoint*>(tile->GetObject())) exit->Show();
}

}  // namespace game

using game::GameFieldPreview;

VQZ_COMPONENT(GameFieldPreview, engine::Component) {}
