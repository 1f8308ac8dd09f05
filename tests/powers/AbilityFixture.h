// Test fixture for the passive abilities: a board with a hero and others standing on it with views that
// show nothing, a level session holding them in its turn list, and the hero's ability at a level.
#pragma once

#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "powers/SpecialAbility.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace testing_support {

class AbilityFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".....\n.....\n.....\n");
        session = engine::SceneObject::Create("Level")->AddComponent<game::LevelSession>();
    }

    template <typename Logic>
    Logic* Stand(const std::string& name, int col, int row, int health = 100) {
        auto* c = CreateCharacter<Logic, NullCharacterView>(name, true, health);
        auto* holder = c->gameObject()->template AddComponent<game::PersistentStateControl>();
        holder->Init(c);
        c->persistentStateControl = holder;
        StandOn(c, board->GetElement(col, row));
        session->characterTurnList.emplace_back(c);
        return c;
    }

    template <typename Ability>
    Ability* Give(game::CharacterStateControl* owner, int level) {
        auto* ability = owner->gameObject()->template AddComponent<Ability>();
        ability->Init(owner, level);
        owner->specialAbility = ability;
        return ability;
    }

    // Puts a collectible on a tile, as the collectible controller would.
    game::Collectible* AddCollectible(game::FieldElement* tile) {
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        c->type = game::CollectibleType::Melee;
        tile->StartRoutine(tile->PlaceObject(c, true, true));
        Step();
        return c;
    }

    // Keeps the banners raised over the character in `banners`, in order.
    void WatchBanners(game::CharacterStateControl* c) {
        c->bannerEvents.Add(
            [this](game::CharacterStateControl*, const std::string& text, bool) { banners.push_back(text); });
    }

    game::GameField* board = nullptr;
    game::LevelSession* session = nullptr;
    std::vector<std::string> banners;
};

}  // namespace testing_support
