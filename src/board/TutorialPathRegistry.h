// TutorialPathRegistry: the level's guided paths, gathered from the path entries of the tiles each time the
// board loads a level. The level scene's tutorial director derives from it and walks the paths.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;

class TutorialPathRegistry : public engine::Component, public engine::SceneSingleton<TutorialPathRegistry> {
public:
    using PathTiles = std::vector<engine::Ref<FieldElement>>;
    // The level's guided paths, in the order their names were first met, each ordered by index.
    std::vector<std::pair<std::string, PathTiles>> pathInfo;

    static TutorialPathRegistry* instance() {
        return engine::SceneSingleton<TutorialPathRegistry>::instance();
    }
    // Derived directors that override these hooks call the base versions so the instance stays known.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Reads every tile's path entries, row by row; the board calls it after every load.
    void GeneratePaths();
    // The tiles of a named path, or none.
    const PathTiles* GetPath(const std::string& name) const;
};

}  // namespace game
