// StartUpDriver: what the start-up playthroughs and the start-up benchmark ask of the front-end scenes (is
// the title ready for begin, which screen is open), and a fixture with a fresh store and the game's content.
// Header-only.
#pragma once

#include <string>

#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIDifficulty.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITitleEnterTextBox.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransition.h"

namespace testing_support {

struct StartUpDriver {
    // The first frame in which the title takes a begin press: its begin button is on screen and the scene's
    // reveal has ended, so nothing covers the title any more.
    static bool BeginAccepted() {
        engine::World* world = engine::World::CurrentOrNull();
        if (!world || world->ActiveScene().name() != "Start") return false;
        game::TitleScreen* title = game::TitleScreen::instance();
        if (!title || title->startButtons.empty() || !title->startButtons.front()) return false;
        const game::UITransitionLevelLoad* overlay = game::UITransitionLevelLoad::storedInstance();
        if (overlay && (overlay->alpha() > 0.0f || overlay->isLoadingLevel())) return false;
        return title->startButtons.front()->IsOnScreen() && !title->isAlreadyBeginning;
    }
    static bool Open(const game::UITransition* screen) {
        return screen && screen->currentState() == game::UITransition::State::On;
    }
    static bool ProfilesOpen() { return Open(game::UIPlayerProfile::instance()); }
    static bool TextBoxOpen() { return Open(game::UITitleEnterTextBox::instance()); }
    static bool DifficultyOpen() { return Open(game::UIDifficulty::instance()); }
    static bool DesktopButtonsOpen() {
        game::TitleScreen* title = game::TitleScreen::instance();
        return title && Open(title->pcMacButtonTransition.get());
    }
};

class StartUpFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("Start/Title/Begin"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        testing_support::ForgetSave();
        engine::Localization::SetLanguage("English");
        WorldFixture::TearDown();
    }
    void Press(engine::KeyCode key, int afterFrames = 20) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        engine::ScriptedInput::KeyUp(key);
        Step(afterFrames);
    }
    bool WaitForScene(const std::string& name, int maxFrames = 64 * 8) {
        return StepUntil([&] { return world().ActiveScene().name() == name; }, maxFrames);
    }
    // Chapter 1's map plays its intro pages on the save's first visit: Escape skips the pages, Return takes
    // the message; then the chapter's intro conversation comes up, and Escape skips it.
    bool PlayMapStandIn() {
        if (!StepUntil([] { return game::UIMapMessages::instance() != nullptr; }, 64 * 3)) return false;
        Step(30);
        Press(engine::KeyCode::Escape, 30);
        if (!StepUntil(
                [] {
                    game::UIMapMessages* box = game::UIMapMessages::instance();
                    return box && box->currentState() == game::UITransition::State::On;
                },
                64 * 5))
            return false;
        Press(engine::KeyCode::Return, 2);
        auto talking = [] {
            game::DialogueController2* talk = game::DialogueController2::instance();
            return talk && talk->dialoguePlaying && talk->skipButton &&
                   talk->skipButton->gameObject()->activeInHierarchy();
        };
        if (!StepUntil(talking, 64 * 5)) return false;
        Step(30);
        Press(engine::KeyCode::Escape, 30);
        return StepUntil([] { return !game::DialogueController2::instance()->dialoguePlaying; }, 64 * 2);
    }
};

}  // namespace testing_support
