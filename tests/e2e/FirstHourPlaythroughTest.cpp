// A newcomer's first hour, played headless by scripted input from an empty save: the title with a new
// profile, the three lessons, the yard, the map's shop lessons and the next mission. Every half second the screen is read as a player
// sees it, and what stood in a newcomer's way is a fault: a hint worded for touch on the desktop, two hints at
// once, a hint over the hostile the lesson points at, a lesson card of an earlier level shown again, a floating
// text left standing, and routine lines on standard error.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterStateControl.h"
#include "e2e/CampaignAutoPlayer.h"
#include "e2e/StartUpDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "hud/TriggerTouchExpandToolTip.h"
#include "hud/TutorialGameTip.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UITransitionPowerMessage.h"
#include "hud/UITutorial.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/TutorialControl.h"
#include "support/ScreenTour.h"
#include "ui/screens/UITransition.h"

using namespace game;
using testing_support::CampaignAutoPlayer;

namespace {

// What the first hour's observer saw go wrong, one line each, and what it saw at all.
struct FirstHourWatch {
    std::vector<std::string> faults;
    std::set<std::string> levelsSeen;
    std::map<std::string, std::string> lessonTextLevel;  // a lesson box's text and the level it first showed in
    std::map<const engine::SceneObject*, int> floatingSince;  // a floating text shown since which sample
    int samples = 0, lessonBoxesSeen = 0;

    static std::string LevelName() {
        MasterControl* master = MasterControl::instance();
        LevelControl* level = master ? master->currLevelControl.get() : nullptr;
        return level ? level->gameObject()->name : std::string();
    }

    // The hint a shown text belongs to: the hint's component and the box within it (a lesson has several
    // boxes), or null for a text that is no hint.
    struct HintOf {
        const void* hint = nullptr;
        const engine::SceneObject* box = nullptr;
        bool lesson = false;
    };
    static HintOf FindHint(const engine::SceneObject* object) {
        const engine::SceneObject* box = object;
        for (const engine::SceneObject* at = object; at; at = at->transform().parent()
                                                                 ? at->transform().parent()->gameObject()
                                                                 : nullptr) {
            if (auto* lesson = at->GetComponent<UITutorial>()) return {lesson, box, true};
            if (auto* tip = at->GetComponent<TutorialGameTip>()) return {tip, at, false};
            if (auto* power = at->GetComponent<UITransitionPowerMessage>()) return {power, at, false};
            if (auto* card = at->GetComponent<TriggerTouchExpandToolTip>()) return {card, at, false};
            if (auto* enemy = at->GetComponent<UIEnemyStatus>()) {
                const TriggerStandard* help = enemy->tutorialGroup.get();
                if (help && box == help->gameObject()) return {enemy, box, false};
                return {};
            }
            if (at->GetComponent<UITransition>()) box = at;
        }
        return {};
    }

    void Sample() {
        ++samples;
        const std::string level = LevelName();
        if (level.empty()) return;
        levelsSeen.insert(level);
        const testing_support::TourScreen screen = testing_support::CaptureScreen(level);
        static const std::regex touchWords(R"(\b(tap|taps|tapped|finger|fingers)\b)", std::regex::icase);
        std::map<std::pair<const void*, const engine::SceneObject*>, std::string> hints;
        std::vector<engine::Rect> hintBoxes;
        std::set<const engine::SceneObject*> floatingNow;
        for (const auto& item : screen.items) {
            if (item.kind != testing_support::TourItem::Kind::Text || !item.object) continue;
            if (std::regex_search(item.text, touchWords))
                faults.push_back(level + ": worded for touch on the desktop: \"" + item.text + "\"");
            const HintOf hint = FindHint(item.object);
            if (hint.hint) {
                hints.emplace(std::pair{hint.hint, hint.box}, item.path + " \"" + item.text + "\"");
                hintBoxes.push_back(item.box);
                if (hint.lesson && !item.text.empty()) {
                    ++lessonBoxesSeen;
                    auto [first, inserted] = lessonTextLevel.emplace(item.text, level);
                    if (!inserted && first->second != level)
                        faults.push_back(level + ": the lesson card of " + first->second + " again: \"" +
                                         item.text + "\"");
                }
            }
            for (const engine::SceneObject* at = item.object; at;
                 at = at->transform().parent() ? at->transform().parent()->gameObject() : nullptr)
                if (at->GetComponent<UICharacterInfoText>()) {
                    floatingNow.insert(at);
                    break;
                }
        }
        if (hints.size() > 1) {
            std::string all;
            for (const auto& [key, text] : hints) all += " " + text;
            faults.push_back(level + ": " + std::to_string(hints.size()) + " hints at once:" + all);
        }
        // The hostile the lesson asks the player to strike stays in sight.
        TutorialControl* lesson = TutorialControl::instance();
        engine::Camera* camera = engine::Camera::main();
        if (lesson && camera && lesson->currentTutorialTarget &&
            lesson->currentState == TutorialControl::TutorialState::AWAITING_ATTACK) {
            const engine::Vec3 at =
                camera->WorldToScreenPoint(lesson->currentTutorialTarget->transform().position());
            for (const engine::Rect& box : hintBoxes)
                if (at.x >= box.x && at.x <= box.x + box.width && at.y >= box.y && at.y <= box.y + box.height)
                    faults.push_back(level + ": a hint lies over " +
                                     lesson->currentTutorialTarget->gameObject()->name +
                                     ", the hostile the lesson points at");
        }
        // A floating text lives for its animation, a few seconds; twenty samples is ten.
        for (auto it = floatingSince.begin(); it != floatingSince.end();)
            it = floatingNow.count(it->first) ? std::next(it) : floatingSince.erase(it);
        for (const engine::SceneObject* text : floatingNow) {
            const int since = floatingSince.emplace(text, samples).first->second;
            if (samples - since == 20) faults.push_back(level + ": a floating text stands over the board");
        }
    }
};

class FirstHourPlaythroughTest : public testing_support::StartUpFixture {};

TEST_F(FirstHourPlaythroughTest, TheFirstLevelsTeachWithoutHintsInTheWayAndTheLogStaysQuiet) {
    engine::LogCapture log;
    CampaignAutoPlayer player(world(), 5);
    FirstHourWatch watch;
    int frames = 0;
    player.onFrame = [&] {
        if (++frames % 32 == 0) watch.Sample();
    };
    const CampaignAutoPlayer::Run run = player.Play();

    EXPECT_EQ(run.stoppedAt, "");
    ASSERT_EQ(run.levels.size(), 5u);
    std::vector<std::string> levels;
    for (const auto& level : run.levels) {
        levels.push_back(level.level);
        EXPECT_TRUE(level.won) << level.level << ": " << level.problem;
    }
    EXPECT_EQ(levels.front(), "Tutorial01");
    EXPECT_GT(run.lessonsWalked, 0) << "the map's shop lessons were walked";
    EXPECT_GT(watch.lessonBoxesSeen, 0) << "the observer read the lessons' boxes";
    std::string faults;
    for (const auto& f : watch.faults) faults += f + "\n";
    EXPECT_EQ(faults, "");

    // What a player sees on standard error by default: warnings and errors only, none of them routine.
    std::string noise;
    for (const auto& m : log.Messages())
        if (m.level != engine::LogLevel::Info) noise += m.text + "\n";
    EXPECT_EQ(noise, "");
}

}  // namespace
