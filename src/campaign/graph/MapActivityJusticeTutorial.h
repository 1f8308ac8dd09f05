// The first chapter's justice tutorials: MapActivityJusticeTutorial gives Rose her starting powers and her
// justice power and walks the player through the loadout, one school at a time;
// MapActivityInsideJusticeEngine plays one conversation and ends it with a white flash. Both run without a
// click while incomplete.
#pragma once

#include <memory>
#include <string>

#include "board/SpecialType.h"
#include "campaign/MapActivity.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
}

namespace game {

class MapActivityJusticeTutorial : public MapActivity {
public:
    static constexpr const char* kJusticePower = "SpecialBladesOfJustice";

    // The power Rose owns from the start in each of the slots 0 to 3.
    std::string roseInitialPower0, roseInitialPower1, roseInitialPower2, roseInitialPower3;

    bool IsCompleted() override { return CompletionKeySet(); }
    void LaunchActivity() override;
    void EvaluateStatus() override;

    // The conversation that answers the first power chosen in a school; empty for none.
    static std::string GetDialogueNameForPower(SpecialType school);

private:
    engine::Routine RunTutorial();
    // Plays a conversation and waits until it ends (at least the half second the tutorial gives each).
    engine::Routine PlayAndWait(std::string name, bool allowSkip);
    const std::string& InitialPower(int slot) const;
};

class MapActivityInsideJusticeEngine : public MapActivity {
public:
    std::string conversationName;
    std::shared_ptr<engine::Sprite> conversationBackground;

    bool IsCompleted() override { return CompletionKeySet(); }
    void LaunchActivity() override;
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void TutorialComplete();

private:
    engine::Routine JusticeTutorial();
};

}  // namespace game
