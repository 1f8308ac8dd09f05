// LevelLaunch: starts a level scene the way the map's party screen leaves the save for it (the level to
// play and a party), for tests and benchmarks of levels that no chapter map offers. The party is the level's
// mandatory character first, then its allowed characters in order, up to its party size (one without a
// size). Header-only, so the benchmarks can use it too.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "level/LevelControl.h"
#include "save/SaveControl.h"

namespace testing_support {

inline std::vector<game::PlayerType> DefaultParty(const game::LevelControl& level) {
    std::vector<game::PlayerType> party;
    const size_t size = static_cast<size_t>(std::max(1, level.partyMaxSize));
    auto add = [&](game::PlayerType type) {
        if (type == game::PlayerType::Undefined || party.size() >= size) return;
        if (std::find(party.begin(), party.end(), type) == party.end()) party.push_back(type);
    };
    add(level.mandatoryCharacter);
    for (game::PlayerType type : level.allowedCharacters) add(type);
    return party;
}

// Writes the level and its default party into the save and loads the level scene ("Puzzle", or the AR
// one); false when the level template or the scene does not load.
inline bool PlayLevel(const std::string& levelResource, const std::string& scene = "Puzzle") {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(levelResource);
    game::LevelControl* level = tpl ? tpl->GetComponent<game::LevelControl>() : nullptr;
    game::SaveControl* save = game::SaveControl::instance();
    engine::World* world = engine::World::CurrentOrNull();
    if (!level || !save || !world) return false;
    save->SetCurrentLevelControlResource(levelResource);
    save->SetCurrentLevelRoster(DefaultParty(*level));
    return world->LoadScene(scene);
}

}  // namespace testing_support
