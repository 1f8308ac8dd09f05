// Test fixture for the board objects the terrain creates: a board from a level text of the game's tile
// codes with a turn list, on Normal difficulty, whose objects exist after one frame.
#pragma once

#include <string>

#include "enemies/EnemyBoard.h"
#include "save/SaveControl.h"

namespace enemy_tests {

class TerrainObjectBoard : public EnemyBoard {
protected:
    void SetUp() override {
        EnemyBoard::SetUp();
        SaveControl::instance()->SetDifficulty(SaveControl::Difficulty::Normal);
    }
    void Build(const std::string& text) {
        board = CreateBoard(text);
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        Step();
    }
    void MoveTo(CharacterStateControl* c, int col, int row) {
        c->characterFieldElement->RemoveObject();
        StandOn(c, Tile(col, row));
    }
    template <typename T>
    T* ObjectAt(int col, int row) const {
        CharacterView* view = CharacterView::On(Tile(col, row));
        return view ? dynamic_cast<T*>(view->CharacterLogic()) : nullptr;
    }
};

}  // namespace enemy_tests
