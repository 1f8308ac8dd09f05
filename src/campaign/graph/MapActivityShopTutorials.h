// The first chapter's lessons of the refinery, the weapon sockets and the armoury.
// MapActivityLocationGemCraftingTutorial waits at its map location: it gives the first shards, has the
// player refine a gem, introduces Doc and shows how a gem goes into a weapon's socket.
// MapActivityLocationArmouryTutorial runs without a click: it opens the armoury, explains it and, once the
// player leaves the shop, opens the armoury for good.
#pragma once

#include <memory>
#include <string>

#include "campaign/graph/MapActivityLocation.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
}

namespace game {

class MapActivityLocationGemCraftingTutorial : public MapActivityLocation {
public:
    static constexpr int kShardsGiven = 5;

    std::string convoIntro, convoRefinery, convoCollectedShards, convoWeaponsUI, convoRemoveGems;
    std::shared_ptr<engine::Sprite> customDialogueBackround;
    std::string music = "Intro";

    ActivityIconType activityIconType() const override { return ActivityIconType::MissionWolf; }
    bool IsCompleted() override { return CompletionKeySet(); }
    void LaunchActivity() override;
    void DebugSetComplete() override;

private:
    engine::Routine RunTutorial();
    engine::Routine Talk(std::string name);
};

class MapActivityLocationArmouryTutorial : public MapActivityLocation {
public:
    std::string tutorialConvo;

    ActivityIconType activityIconType() const override { return ActivityIconType::MissionWolf; }
    bool IsCompleted() override { return CompletionKeySet(); }
    // An auto activity, though it has a location: the lesson starts by itself.
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void LaunchActivity() override;

private:
    engine::Routine RunTutorial();
    void Finish();
};

}  // namespace game
