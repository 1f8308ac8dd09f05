// BenchCharacters: a character of a benchmark's board: its logic under a plain enemy avatar, spawned on a
// tile with the health it is given.
#pragma once

#include <string>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace bench_support {

template <typename Logic>
Logic* PlaceCharacter(game::FieldElement* tile, const std::string& name, int health) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    Logic* logic = object->AddComponent<Logic>();
    auto* view = engine::SceneObject::Create(name + "View", object)->AddComponent<game::Enemy>();
    view->Init(logic);
    logic->characterModelRef = view;
    logic->currHealth = logic->maxHealth = health;
    logic->isSpawned = true;
    tile->StartRoutine(tile->PlaceObject(engine::Ref<game::FieldElementObject>(view), true, false));
    logic->characterFieldElement = tile;
    return logic;
}

}  // namespace bench_support
