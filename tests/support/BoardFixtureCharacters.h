// Template part of BoardFixture: characters for board tests.
#pragma once

#include "avatars/Character.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/core/SceneObject.h"
#include "support/NullCharacterView.h"

namespace testing_support {

// Builds characters in code, with the logic on a parent object and its avatar on a child, each
// linked to the other, and current health equal to the maximum. CreateStandingCharacter starts
// from such a pair with a silent view, then adds the effect holder and hands the body to StandOn.
template <typename Logic, typename Avatar>
Logic* BoardFixture::CreateCharacter(const std::string& name, bool spawned, int health) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    Logic* logic = object->AddComponent<Logic>();
    engine::SceneObject* model = engine::SceneObject::Create(name + "Model", object);
    Avatar* avatar = model->AddComponent<Avatar>();
    avatar->Init(logic);
    logic->characterModelRef = avatar;
    logic->isSpawned = spawned;
    logic->currHealth = health;
    logic->maxHealth = health;
    return logic;
}

template <typename Logic>
Logic* BoardFixture::CreateStandingCharacter(game::GameField* board, const std::string& name, int col,
                                             int row, int health) {
    auto* c = CreateCharacter<Logic, NullCharacterView>(name, true, health);
    auto* holder = c->gameObject()->template AddComponent<game::PersistentStateControl>();
    // Linked before Init and before the placing, so code run by either finds the holder.
    c->persistentStateControl = holder;
    holder->Init(c);
    StandOn(c, board->GetElement(col, row));
    // Set last, so the character ends up waiting for its turn whatever the steps above did to its
    // state.
    c->state = game::CharacterStateControl::State::WaitingForTurn;
    return c;
}

}  // namespace testing_support
