// The road from the map to a level, headless: the mission summary and party screens from their templates,
// the game-tip pop-up, the map gamepad and a fresh save, with level templates made in code for each case.
#pragma once

#include <string>
#include <vector>

#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "frontend/UITransitionLevelLoad.h"
#include "hud/TutorialGameTip.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "scripting/MissionObjective.h"
#include "support/GameWorldFixture.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace map_launch_test {

// What a case's level template holds.
struct LevelSpec {
    std::vector<game::PlayerType> allowed;
    game::PlayerType mandatory = game::PlayerType::Undefined;
    int partyMaxSize = 1;
    bool canChangeCharacters = true;
};

class MapLaunchFixture : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        engine::SceneObject::Create("Pad")->AddComponent<game::GamepadInputManagerMap>();
        summary = Make<game::UITransitionMapMissionSummary>("Prefabs/UI/MapMissionSummary");
        party = Make<game::UITransitionMapSelectParty>("Prefabs/UI/MapSelectParty");
        tip = Make<game::TutorialGameTip>("Prefabs/UI/GameTip");
        Step();
    }

    template <typename T>
    T* Make(const char* path) {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path));
        T* component = made ? made->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_TRUE(component) << path;
        return component;
    }

    // A level template under a path of its own; its object's name is the level name the save uses.
    game::LevelControl* MakeLevel(const LevelSpec& spec, std::string* pathOut = nullptr) {
        static int made = 0;
        const std::string name = "MapLaunchLevel" + std::to_string(++made);
        engine::TemplateBuilder b(name);
        auto* level = b.root()->AddComponent<game::LevelControl>();
        level->levelNameKey = name;
        level->allowedCharacters = spec.allowed;
        level->mandatoryCharacter = spec.mandatory;
        level->partyMaxSize = spec.partyMaxSize;
        level->canChangeCharacters = spec.canChangeCharacters;
        auto* primary = b.root()->AddComponent<game::MissionObjective>();
        primary->isPrimaryObjective = true;
        primary->missionID = "Primary";
        b.root()->AddComponent<game::PickupControl>();
        const std::string path = "Prefabs/LevelData/Test/" + name;
        b.Register(path);
        if (pathOut) *pathOut = path;
        return level;
    }

    game::MissionObjective* AddObjective(game::LevelControl* level, const std::string& id,
                                         int rewardTokens = 1, bool secret = false) {
        auto* objective = level->gameObject()->AddComponent<game::MissionObjective>();
        objective->missionID = id;
        objective->optionalCustomMissionNameKey = id;
        objective->rewardTokens = rewardTokens;
        objective->secret = secret;
        return objective;
    }

    game::UITransitionLevelLoad* levelLoad() { return game::UITransitionLevelLoad::instance(); }

    engine::LogCapture log;
    game::UITransitionMapMissionSummary* summary = nullptr;
    game::UITransitionMapSelectParty* party = nullptr;
    game::TutorialGameTip* tip = nullptr;
};

}  // namespace map_launch_test
