// BootIntroDriver: gets from the map's first visit into the first level the way a player would, with the
// pointer only: a click on each intro page (or a click and then the skip button), OK on the message box,
// then the mission on the map and Begin on its briefing. Header-only, shared by the end-to-end tests and the
// level benchmark.
#pragma once

#include <functional>

#include "campaign/MapIntroPages.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapActivitySideMission.h"
#include "campaign/hub/UIButtonSimpleMapCharacter.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionSequence.h"

namespace testing_support {

class BootIntroDriver {
public:
    // `step` advances the world by one frame.
    explicit BootIntroDriver(std::function<void()> stepOneFrame) : step(std::move(stepOneFrame)) {}

    static game::UITransitionSequence* Intro() {
        engine::World* world = engine::World::CurrentOrNull();
        game::MapIntroPages* pages = world ? world->FindObjectOfType<game::MapIntroPages>() : nullptr;
        return pages ? pages->intro.get() : nullptr;
    }
    static game::UIMapMessages* Box() { return game::UIMapMessages::instance(); }

    // The screen point (pixels from the bottom left) at the middle of a UI object's rectangle.
    static engine::Vec2 CentreOf(engine::SceneObject* object) {
        engine::Canvas::ForceUpdateCanvases();
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return {};
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A point on the pages, away from the skip button.
    static engine::Vec2 PagePoint() {
        return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
    }
    static engine::Vec2 SkipPoint() {
        game::UITransitionSequence* intro = Intro();
        return intro && intro->skipIntroButton ? CentreOf(intro->skipIntroButton->gameObject())
                                               : engine::Vec2{};
    }
    static engine::Vec2 OkPoint() {
        game::UIMapMessages* box = Box();
        return box && box->okButton ? CentreOf(box->okButton->gameObject()) : engine::Vec2{};
    }

    void Click(engine::Vec2 at) {
        engine::ScriptedInput::MouseMove(at);
        step();
        engine::ScriptedInput::MouseDown(0, at);
        step();
        engine::ScriptedInput::MouseUp(0, at);
        step();
    }

    // The intro, then the first mission from the map: true once Begin was clicked on its briefing.
    bool ClickThrough(bool skip = false) { return ClickThroughPages(skip) && LaunchFromMap(); }

    // The tutorial levels that open chapter 1, played by TutorialPlaythroughTest; a road that begins at the
    // yard counts them as won, before the map opens or on it. On the map, it looks again at once unless an
    // activity of its own runs (whose end looks again). The number of levels taken.
    static constexpr const char* kTutorialLevels[] = {"Tutorial01", "Tutorial02", "Tutorial03"};
    static int TakeTheTutorialLevels() {
        game::SaveControl* save = game::SaveControl::instance();
        if (!save) return 0;
        int taken = 0;
        for (const char* level : kTutorialLevels)
            if (!save->GetLevelComplete(level)) {
                save->SetLevelComplete(level, true);
                ++taken;
            }
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr;
        if (taken > 0 && sequence && !sequence->autoActivateThisActivity) sequence->EvaluateMap();
        return taken;
    }

    // The level resource a mission (a level mission, or a side mission) plays, or empty.
    static std::string LevelResourceOf(const game::MapActivityLocation* activity) {
        if (auto* mission = dynamic_cast<const game::MapActivityLevel*>(activity)) return mission->levelResource;
        if (auto* side = dynamic_cast<const game::MapActivitySideMission*>(activity)) return side->levelResource;
        return {};
    }
    // The level a location's mission plays, or empty.
    static std::string LevelAt(const game::MapLocation* location) {
        const std::string resource = LevelResourceOf(location ? location->mapActivity() : nullptr);
        return resource.empty() ? resource : game::MapActivityLevel::LevelNameOf(resource);
    }
    // The button a location's mission shows: a side mission's is the portrait of its character.
    static game::UIButtonSimpleAnim* MissionButton(const game::MapLocation* location) {
        if (dynamic_cast<game::MapActivitySideMission*>(location->mapActivity()))
            return location->buttonCharacterIcon.get();
        return location->buttonMainMission.get();
    }

    // The map location whose icon offers the level, once its buttons take clicks; null until then.
    static game::MapLocation* LocationOf(const std::string& levelName) {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr;
        if (!sequence) return nullptr;
        for (const auto& ref : sequence->mapLocations) {
            game::MapLocation* location = ref.get();
            if (!location || LevelAt(location) != levelName) continue;
            game::UIButtonSimpleAnim* button = MissionButton(location);
            const bool ready = button && button->gameObject()->activeInHierarchy() &&
                               button->interactable() && !location->locationInTransition();
            return ready ? location : nullptr;
        }
        return nullptr;
    }
    static engine::Vec2 MissionPoint(const std::string& levelName) {
        game::MapLocation* location = LocationOf(levelName);
        return location ? CentreOf(MissionButton(location)->gameObject()) : engine::Vec2{};
    }

    // Clicks the level's mission on the map (when `levelName` shows there) and Begin on its briefing. A level
    // past the tutorials takes them first.
    bool LaunchFromMap(const std::string& levelName = "Level0") {
        if (!levelName.starts_with("Tutorial")) TakeTheTutorialLevels();
        // The intro's message box fades out over the map first; a click meanwhile would land on it.
        auto ready = [&] {
            game::UIMapMessages* box = Box();
            return LocationOf(levelName) != nullptr &&
                   !(box && box->currentState() != game::UITransition::State::Off);
        };
        // The map's own conversations (the chapter's intro) come first; they are skipped.
        for (int frame = 0; frame < 64 * 20 && !ready(); ++frame)
            if (!SkipMapConversation()) step();
        if (!ready()) return false;
        missionClickedAt = MissionPoint(levelName);
        Click(missionClickedAt);
        auto open = [] {
            game::UITransitionMapMissionSummary* summary = game::UITransitionMapMissionSummary::instance();
            return summary && summary->currentState() == game::UITransition::State::On;
        };
        if (!StepUntil(open, 64 * 5)) return false;
        game::UITransitionMapMissionSummary* summary = game::UITransitionMapMissionSummary::instance();
        if (!summary->beginButton) return false;
        beginClickedAt = CentreOf(summary->beginButton->gameObject());
        Click(beginClickedAt);
        return true;
    }

    // Clicks through the pages (with `skip`, one page and then the skip button) and then OK; true when OK
    // was clicked on an open message box.
    bool ClickThroughPages(bool skip = false) {
        if (!StepUntil([] { return Intro() && Intro()->isRunning(); }, 64 * 10)) return false;
        if (skip) {
            Click(PagePoint());
            ++pageClicks;
            Click(SkipPoint());
        }
        // The sequence takes a release on the frame after the click's: the box opens a frame later.
        for (int clicks = 0; clicks < 10 && !StepUntil([] { return Box() && Box()->isActivated(); }, 2);
             ++clicks) {
            Click(PagePoint());
            ++pageClicks;
        }
        game::UIMapMessages* box = Box();
        if (!box || !StepUntil([] { return Box() && Box()->currentState() == game::UITransition::State::On; },
                               64 * 5))
            return false;
        okClickedAt = OkPoint();
        Click(okClickedAt);
        return true;
    }

    // Clicks the conversation player's skip button when a conversation that may be skipped plays; false
    // when none does.
    bool SkipMapConversation() {
        game::DialogueController2* dialogue = game::DialogueController2::instance();
        if (!dialogue || !dialogue->dialoguePlaying || !dialogue->skipAllowed() || !dialogue->skipButton)
            return false;
        engine::SceneObject* skip = dialogue->skipButton->gameObject();
        if (!skip->activeInHierarchy()) return false;
        Click(CentreOf(skip));
        ++conversationsSkipped;
        return true;
    }

    int pageClicks = 0;
    int conversationsSkipped = 0;
    engine::Vec2 okClickedAt;
    engine::Vec2 missionClickedAt, beginClickedAt;

private:
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            step();
        }
        return done();
    }

    std::function<void()> step;
};

}  // namespace testing_support
