// Template part of BoardFixture: characters for board tests.
#pragma once

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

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

}  // namespace testing_support
