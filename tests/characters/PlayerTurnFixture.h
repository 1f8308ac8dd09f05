// Test fixture for the player's input: a real board seen from above by the main camera, player and enemy
// characters standing on it with their pointer tracker and path selection, coloured collectibles, and
// scripted pointer gestures that go through the engine's device input.
#pragma once

#include <string>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "items/Collectible.h"
#include "support/BoardFixture.h"
#include "ui/input/InputTracker.h"

namespace testing_support {

class PlayerInputFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform().SetPosition({2, 8, 1});
        cameraObject->transform().SetRotation(engine::Quat::Euler(90, 0, 0));
    }

    game::FieldElement* Tile(int col, int row) const { return board->GetElement(col, row); }

    // Stands the avatar on the tile at once.
    void Stand(game::CharacterStateControl* logic, int col, int row) {
        game::FieldElement* tile = Tile(col, row);
        tile->StartRoutine(tile->PlaceObject(logic->characterModelRef.get(), true, true));
        logic->characterFieldElement = tile;
    }

    // A player with its tracker and selection (created in the order the selection's set-up needs).
    template <typename Avatar = game::Player>
    game::PlayerStateControl* MakePlayer(const std::string& name, int col, int row) {
        game::PlayerStateControl* logic = CreateCharacter<game::PlayerStateControl, Avatar>(name, true, 50);
        logic->gameObject()->AddComponent<game::InputTracker>();
        logic->gameObject()->AddComponent<game::SelectionControl>();
        logic->gameObject()->AddComponent<game::PersistentStateControl>()->Init(logic);
        logic->persistentStateControl = logic->GetComponent<game::PersistentStateControl>();
        Stand(logic, col, row);
        return logic;
    }

    game::EnemyStateControl* MakeEnemy(const std::string& name, int col, int row) {
        auto* logic = CreateCharacter<game::EnemyStateControl, game::Enemy>(name, true, 50);
        Stand(logic, col, row);
        return logic;
    }

    // Puts a collectible of that colour on the tile (recolouring one that stands there).
    game::Collectible* Colour(int col, int row, game::CollectibleType type) {
        game::FieldElement* tile = Tile(col, row);
        if (game::Collectible* existing = tile->GetCollectible()) {
            existing->type = type;
            return existing;
        }
        auto* collectible = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        collectible->type = type;
        tile->StartRoutine(tile->PlaceObject(collectible, true, true));
        return collectible;
    }

    engine::Vec2 At(int col, int row, engine::Vec2 nudge = {}) const {
        engine::Vec3 s = camera->WorldToScreenPoint(Tile(col, row)->transform().position());
        return engine::Vec2{s.x, s.y} + nudge;
    }
    void Press(int col, int row, int frames = 1) {
        engine::ScriptedInput::MouseDown(0, At(col, row));
        Step(frames);
    }
    // The nudge keeps successive reports over one tile apart by more than the tracker's move distance.
    void MoveTo(int col, int row, engine::Vec2 nudge = {}, int frames = 1) {
        engine::ScriptedInput::MouseMove(At(col, row, nudge));
        Step(frames);
    }
    void Release(int col, int row, int frames = 1) {
        engine::ScriptedInput::MouseUp(0, At(col, row));
        Step(frames);
    }
    // Presses on the tile, moves through the others one frame each and releases on the last.
    void Drag(std::initializer_list<std::pair<int, int>> tiles) {
        auto it = tiles.begin();
        Press(it->first, it->second);
        int last = 0;
        for (++it; it != tiles.end(); ++it) {
            MoveTo(it->first, it->second);
            last = static_cast<int>(it - tiles.begin());
        }
        auto end = tiles.begin() + last;
        Release(end->first, end->second);
    }

    game::GameField* board = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_support
