// The first chapter's talent lessons. MapActivityLocationTalentTutorial waits at its map location: it makes
// sure Rose has tokens to spend and walks the player through the talent terminal until one talent is
// bought. MapActivityAllocatePerks runs without a click and spends a newcomer's tokens on a list of
// talents, so that a character who joins later starts with sensible ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "campaign/graph/MapActivityLocation.h"
#include "engine/core/Routine.h"
#include "items/Perk.h"

namespace engine {
class Sprite;
}

namespace game {

class MapActivityLocationTalentTutorial : public MapActivityLocation {
public:
    // Rose is topped up to this many tokens when she holds fewer than it.
    static constexpr int kTokensToSpend = 4;

    std::shared_ptr<engine::Sprite> customDialogueBackround;
    std::string music = "Intro";

    ActivityIconType activityIconType() const override { return ActivityIconType::MissionRose; }
    bool IsCompleted() override { return CompletionKeySet(); }
    void LaunchActivity() override;

private:
    engine::Routine RunTutorial();
    engine::Routine Talk(std::string name, bool allowSkip = false);
    void TopUpRosesTokens();
};

class MapActivityAllocatePerks : public MapActivity {
public:
    struct PerkInfo {
        Perk::PerkType perkType = Perk::PerkType::HP;
        int perkLevel = 1;
    };

    PlayerType player = PlayerType::Doc;
    std::vector<PerkInfo> defaultPerks;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    // A second launch while the allocation runs is ignored.
    void LaunchActivity() override;
    bool running() const { return isRunning; }

private:
    engine::Routine LaunchActivityRoutine();
    bool isRunning = false;
};

}  // namespace game
