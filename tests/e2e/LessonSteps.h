// One step of a lesson that leads the player, as a person follows it: a lesson box waiting is tapped away,
// the lit path dragged as lit, the chosen target clicked. Header-only, shared by the lesson playthroughs and
// the campaign's auto-player.
#pragma once

#include <vector>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/render/Screen.h"
#include "hud/UITutorial.h"
#include "scripting/TutorialControl.h"

namespace testing_support {

enum class LessonStep {
    None,    // no lesson leads now: the player's own move
    Box,     // a lesson box was tapped
    Path,    // the lit path was dragged
    Target,  // the chosen target was clicked
    Waits,   // the lesson leads but asks nothing of the player yet
};

// `player` is the player waiting for input, or null.
inline LessonStep FollowLesson(LevelZeroDriver& driver, BootIntroDriver& pointer, game::PlayerStateControl* player) {
    if (game::UITutorial* boxes = game::UITutorial::instance(); boxes && boxes->waitingForClick()) {
        pointer.Click({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        return LessonStep::Box;
    }
    game::TutorialControl* lesson = game::TutorialControl::instance();
    if (!lesson || !player) return LessonStep::None;
    auto* selection = player->GetComponent<game::SelectionControl>();
    if (selection && selection->disablePlayerInput) return LessonStep::Waits;
    using State = game::TutorialControl::TutorialState;
    if (lesson->currentState == State::AWAITING_PATH) {
        const auto* path = lesson->GetTutorialPath(lesson->currentTutorialPath);
        if (!path) return LessonStep::Waits;
        std::vector<game::FieldElement*> tiles;
        for (const auto& tile : *path) tiles.push_back(tile.get());
        driver.journal.push_back("lesson path " + lesson->currentTutorialPath);
        driver.Drag(tiles);
        return LessonStep::Path;
    }
    if (lesson->currentState == State::AWAITING_ATTACK) {
        game::CharacterStateControl* target = lesson->currentTutorialTarget.get();
        if (lesson->canAdvanceTutorial || !target || !target->characterFieldElement) return LessonStep::Waits;
        driver.journal.push_back("lesson target " + target->gameObject()->name);
        driver.Click(target->characterFieldElement.get());
        return LessonStep::Target;
    }
    return LessonStep::None;
}

}  // namespace testing_support
