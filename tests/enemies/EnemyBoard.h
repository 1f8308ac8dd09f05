// Test fixture for enemy moves: a board drawn as a picture of collectible colours and characters, a turn
// list, and an enemy with its move generator and range area.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRanged.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "level/TurnLoop.h"
#include "support/BoardFixture.h"

namespace enemy_tests {

using namespace game;

class EnemyBoard : public testing_support::BoardFixture {
protected:
    // Picture rows top first (the top row is the board's highest row). Cells: H W M R Z a collectible of that
    // colour, 'e' the enemy, 'p' a player, 'f' another enemy, '.' an empty floor tile, 'o' an empty tile no
    // enemy may finish on, '#' no tile at all, lower-case h w m r z a collectible on a tile no enemy may
    // finish on.
    void Draw(const std::vector<std::string>& picture) {
        players.clear();
        others.clear();
        std::string text;
        for (const std::string& line : picture) {
            for (char c : line)
                text += c == '#' ? ' ' : std::string("ohwmrz").find(c) != std::string::npos ? 'o' : '.';
            text += '\n';
        }
        board = CreateBoard(text);
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        const int rows = static_cast<int>(picture.size());
        for (int j = 0; j < rows; ++j) {
            for (int col = 0; col < static_cast<int>(picture[j].size()); ++col) {
                const int row = rows - 1 - j;
                const char c = picture[j][col];
                switch (c) {
                    case 'e':
                        enemy = PlaceEnemy<EnemyPathFinder>("Enemy", col, row);
                        break;
                    case 'p':
                        players.push_back(PlacePlayer("Player" + std::to_string(players.size()), col, row));
                        break;
                    case 'f':
                        others.push_back(
                            PlaceEnemy<EnemyPathFinder>("Other" + std::to_string(others.size()), col, row));
                        break;
                    default: {
                        const std::string colours = "HWMRZ";
                        size_t k = colours.find(static_cast<char>(toupper(c)));
                        if (k != std::string::npos) Put(col, row, static_cast<CollectibleType>(k));
                    }
                }
            }
        }
    }

    FieldElement* Tile(int col, int row) const { return board->GetElement(col, row); }

    Collectible* Put(int col, int row, CollectibleType type) {
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
        c->type = type;
        FieldElement* tile = Tile(col, row);
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
        return c;
    }

    template <typename Logic, typename Avatar>
    Logic* Place(const std::string& name, int col, int row, int health) {
        Logic* logic = CreateCharacter<Logic, Avatar>(name, true, health);
        auto* effects = logic->gameObject()->template AddComponent<PersistentStateControl>();
        effects->Init(logic);
        logic->persistentStateControl = effects;
        FieldElement* tile = Tile(col, row);
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(logic->characterModelRef.get()), true, false));
        logic->characterFieldElement = tile;
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }

    PlayerStateControl* PlacePlayer(const std::string& name, int col, int row, int health = 30) {
        return Place<PlayerStateControl, Player>(name, col, row, health);
    }

    // An enemy of race CYBER (no Zeridid avoidance) with the generator kind given, a range area of `reach`.
    template <typename Finder, typename Logic = EnemyStateControl, typename Avatar = Enemy>
    Logic* PlaceEnemy(const std::string& name, int col, int row, int health = 20,
                      CharacterRace race = CharacterRace::CYBER, float reach = 1.0f) {
        auto* e = Place<Logic, Avatar>(name, col, row, health);
        e->characterRace = race;
        e->characterType = CharacterType::Zozezi;
        e->gameObject()->template AddComponent<Finder>();
        e->enemyPathFinder = e->template GetComponent<EnemyPathFinder>();
        auto* vision =
            engine::SceneObject::Create("Vision", e->gameObject())->template AddComponent<CharacterVision>();
        vision->InitForCharacter(e);
        vision->lockViewDistance = true;
        vision->lockedViewDistance = reach;
        vision->ResetViewDistance();
        e->characterVision = vision;
        return e;
    }

    EnemyPathFinder* finder() const { return enemy->enemyPathFinder.get(); }

    static Weapon* Arm(CharacterStateControl* c, int strength, bool ranged = false) {
        engine::SceneObject* o = engine::SceneObject::Create("Weapon", c->gameObject());
        Weapon* w =
            ranged ? static_cast<Weapon*>(o->AddComponent<WeaponRanged>()) : o->AddComponent<WeaponMelee>();
        w->baseAttackStength = strength;
        c->weapon = w;
        return w;
    }

    // The path as "col,row col,row ...".
    static std::string Cells(const EnemyPathFinder::TilePath& path) {
        std::string out;
        for (const auto& t : path) {
            if (!out.empty()) out += ' ';
            out += t ? std::to_string(t->FieldElementCol()) + "," + std::to_string(t->FieldElementRow())
                     : "none";
        }
        return out;
    }

    GameField* board = nullptr;
    TurnLoop* loop = nullptr;
    EnemyStateControl* enemy = nullptr;
    std::vector<PlayerStateControl*> players;
    std::vector<EnemyStateControl*> others;
};

}  // namespace enemy_tests
