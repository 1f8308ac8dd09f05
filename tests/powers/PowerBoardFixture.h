// A small board with a level session for the powers that act on the board: characters placed on tiles and
// listed in the turn list, powers given to slots, a HUD stand-in whose cancel button a test can press,
// and routines run to their end.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "combat/WeaponMelee.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPower.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace testing_support {

// The HUD of a choice: remembers the cancel button's callback so a test can press it.
class CancelButtonHud : public game::PowerHud {
public:
    std::function<void()> onCancel;
    bool cancelOpen = false;
    void ActivateCancel(std::function<void()> callback) override {
        onCancel = std::move(callback);
        cancelOpen = true;
    }
    void DeactivateCancel() override { cancelOpen = false; }
    void PressCancel() {
        if (cancelOpen && onCancel) onCancel();
    }
};

class PowerBoardFixture : public BoardFixture {
protected:
    // `rows` lines of `cols` floor tiles.
    void MakeBoard(int cols, int rows) {
        std::string text;
        for (int r = 0; r < rows; ++r) text += std::string(cols, '.') + "\n";
        MakeBoard(text);
    }
    // A board drawn as level text ('.' floor, '#' wall).
    void MakeBoard(const std::string& text) {
        board = CreateBoard(text);
        session = engine::SceneObject::Create("Session")->AddComponent<game::LevelSession>();
        hud = engine::SceneObject::Create("Hud")->AddComponent<CancelButtonHud>();
    }

    template <typename Logic, typename Avatar = NullCharacterView>
    Logic* Place(const std::string& name, int col, int row, int health = 30) {
        auto* c = CreateStandingCharacter<Logic, Avatar>(board, name, col, row, health);
        session->characterTurnList.emplace_back(c);
        return c;
    }

    game::WeaponMelee* Arm(game::CharacterStateControl* c, int attack) {
        auto* weapon =
            engine::SceneObject::Create("Weapon", c->gameObject())->AddComponent<game::WeaponMelee>();
        weapon->baseAttackStength = attack;
        weapon->weaponImpactDelay = 0.0f;
        c->weapon = weapon;
        weapon->Init(c);
        return weapon;
    }

    template <typename Power>
    Power* Give(game::CharacterStateControl* c, int slot = 0) {
        auto* p = engine::SceneObject::Create("Power", c->gameObject())->AddComponent<Power>();
        p->Init(c);
        p->powerCost = 1;
        p->SetReadyInstantly();
        c->specialPowers()[slot] = p;
        return p;
    }

    game::Collectible* PutCollectible(int col, int row) {
        game::FieldElement* tile = board->GetElement(col, row);
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        c->type = game::CollectibleType::Melee;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(c), true, false));
        return c;
    }

    // Starts a routine on a character; `done` turns true when it has ended.
    void Start(engine::Routine routine, game::CharacterStateControl* on, bool& done) {
        done = false;
        on->StartRoutine([](engine::Routine r, bool* d) -> engine::Routine {
            co_await std::move(r);
            *d = true;
        }(std::move(routine), &done));
    }

    void Run(engine::Routine routine, game::CharacterStateControl* on, int frames = 3000) {
        RunToEnd(std::move(routine), on, frames);
    }

    game::FieldElement* Tile(int col, int row) const { return board->GetElement(col, row); }

    game::GameField* board = nullptr;
    game::LevelSession* session = nullptr;
    CancelButtonHud* hud = nullptr;
};

}  // namespace testing_support
