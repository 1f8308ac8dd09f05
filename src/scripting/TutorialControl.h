// TutorialControl: the level scene's tutorial director; keeps the guided paths that the level layout marks
// on tiles.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;

namespace tutorial_detail {
VQZ_ENUM(CustomTurnOrder, None = 0, FirstTurnBiasPlayers = 1)
}

class TutorialControl : public engine::Component, public engine::SceneSingleton<TutorialControl> {
public:
    using PathTiles = std::vector<engine::Ref<FieldElement>>;
    using CustomTurnOrder = tutorial_detail::CustomTurnOrder;
    // A custom order for the turn list's first sort.
    CustomTurnOrder customTurnOrder = CustomTurnOrder::None;
    bool liveHelpEnabled = false;
    // The level's guided paths, in the order their names were first met, each ordered by index.
    std::vector<std::pair<std::string, PathTiles>> pathInfo;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Live help is on when the save enables it and the level does not forbid it.
    void Init();
    // The first call begins the level's tutorial, when it names one; later calls do nothing.
    void TurnBegins();
    bool tutorialBegun() const { return beganTutorial; }

    // Reads every tile's path entries, row by row; the board calls it after every load.
    void GeneratePaths();
    // The tiles of a named path, or none.
    const PathTiles* GetPath(const std::string& name) const;

private:
    bool turnBeginsCalled = false;
    bool beganTutorial = false;
};

}  // namespace game
