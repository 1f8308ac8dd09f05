// TutorialControl: the level scene's tutorial director; walks the guided paths that the level layout marks
// on tiles (gathered by its board-side base) and decides live help and the level's tutorial.
#pragma once

#include <string>

#include "board/TutorialPathRegistry.h"
#include "engine/content/Enum.h"
#include "engine/core/SceneSingleton.h"

namespace game {

namespace tutorial_detail {
VQZ_ENUM(CustomTurnOrder, None = 0, FirstTurnBiasPlayers = 1)
}

class TutorialControl : public TutorialPathRegistry, public engine::SceneSingleton<TutorialControl> {
public:
    using CustomTurnOrder = tutorial_detail::CustomTurnOrder;
    // A custom order for the turn list's first sort.
    CustomTurnOrder customTurnOrder = CustomTurnOrder::None;
    bool liveHelpEnabled = false;

    static TutorialControl* instance() { return engine::SceneSingleton<TutorialControl>::instance(); }
    void OnEnable() override;
    void OnDisable() override;

    // Live help is on when the save enables it and the level does not forbid it.
    void Init();
    // The first call begins the level's tutorial, when it names one; later calls do nothing.
    void TurnBegins();
    bool tutorialBegun() const { return beganTutorial; }
    // The tiles of the named guided path, or none while the level names no such path.
    const PathTiles* GetTutorialPath(const std::string& name) const { return GetPath(name); }

private:
    bool turnBeginsCalled = false;
    bool beganTutorial = false;
};

}  // namespace game
