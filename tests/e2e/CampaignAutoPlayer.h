// CampaignAutoPlayer: plays the campaign headless from an empty save on the first scene, through scripted
// keys and clicks only: the title with a new profile on Easy, every chapter's map, the briefings and party
// screens, every level it is offered (paths by LevelZeroDriver), and on to the credits. It follows whatever
// the chapter groups offer, never a fixed list, and records turns, kills, rewards and time per level.
// Header-only, shared by the short playthrough and the whole-campaign benchmark.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapActivityJusticeTutorial.h"
#include "campaign/graph/MapActivityShopTutorials.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/graph/WorldMap.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/content/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "frontend/HubMasterControlCutscene.h"
#include "frontend/title/UIDifficulty.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

namespace testing_support {

class CampaignAutoPlayer {
public:
    struct LevelRecord {
        std::string chapter, level;
        bool won = false;
        int turns = 0, rounds = 0, kills = 0, credits = 0, frames = 0;
        double wallSeconds = 0, cpuSeconds = 0;
        // Why the level was not won, when it was not.
        std::string problem;
    };
    struct Run {
        std::vector<LevelRecord> levels;
        std::vector<std::string> chapters;
        bool reachedCredits = false, titleAfterCredits = false;
        // Where the road stopped, when it stopped short.
        std::string stoppedAt;
        // Levels lost on Easy (content faults): the road goes on with what else the map offers.
        std::vector<std::string> lost;
        // Justice tutorials counted as taken (they have their own playthrough).
        int tutorialsTaken = 0;
        double wallSeconds = 0;
    };

    static constexpr int kFps = 64;
    // `maxLevels` > 0 ends the run on the map after that many levels (the short road of the test suite).
    explicit CampaignAutoPlayer(engine::World& world, int maxLevels = 0) : world(world), maxLevels(maxLevels) {}

    Run Play() {
        const auto start = std::chrono::steady_clock::now();
        run = Run{};
        if (Boot()) Campaign();
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return run;
    }

    // The run as JSON: one entry per level played, in order.
    static std::string SummaryJson(const Run& r) {
        std::string out = "{\n  \"reachedCredits\": " + Bool(r.reachedCredits) +
                          ",\n  \"titleAfterCredits\": " + Bool(r.titleAfterCredits) + ",\n  \"stoppedAt\": \"" +
                          r.stoppedAt + "\",\n  \"tutorialsTaken\": " + std::to_string(r.tutorialsTaken) +
                          ",\n  \"wallSeconds\": " + Num(r.wallSeconds) + ",\n  \"lost\": [";
        for (size_t i = 0; i < r.lost.size(); ++i) out += std::string(i ? ", " : "") + "\"" + r.lost[i] + "\"";
        out += "],\n  \"levels\": [";
        for (size_t i = 0; i < r.levels.size(); ++i) {
            const LevelRecord& l = r.levels[i];
            out += std::string(i ? "," : "") + "\n    {\"chapter\": \"" + l.chapter + "\", \"level\": \"" + l.level +
                   "\", \"won\": " + Bool(l.won) + ", \"turns\": " + std::to_string(l.turns) +
                   ", \"rounds\": " + std::to_string(l.rounds) + ", \"kills\": " + std::to_string(l.kills) +
                   ", \"credits\": " + std::to_string(l.credits) + ", \"wallSeconds\": " + Num(l.wallSeconds) +
                   ", \"cpuSeconds\": " + Num(l.cpuSeconds) + ", \"problem\": \"" + l.problem + "\"}";
        }
        return out + "\n  ]\n}\n";
    }

private:
    static std::string Bool(bool b) { return b ? "true" : "false"; }
    static std::string Num(double d) { return std::to_string(d); }
    static double CpuNow() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    std::string Scene() const { return world.ActiveScene().name(); }
    bool WaitForScene(const std::string& name, int maxFrames = kFps * 8) {
        return StepUntil([&] { return Scene() == name; }, maxFrames);
    }
    void Press(engine::KeyCode key, int afterFrames = 20) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        engine::ScriptedInput::KeyUp(key);
        Step(afterFrames);
    }
    bool Stop(const std::string& where) {
        run.stoppedAt = where + " (scene " + Scene() + ")";
        return false;
    }

    // The splash, the prologue, the title with a new profile and Easy, Rose's intro, the map's intro pages.
    bool Boot() {
        if (!world.LoadScene("Splash")) return Stop("the splash");
        Press(engine::KeyCode::Return, 2);
        if (!WaitForScene("CutScene-Ch1-Prologue")) return Stop("the prologue");
        Step(30);
        Press(engine::KeyCode::Escape, 2);
        if (!WaitForScene("Start")) return Stop("the title");
        if (!StepUntil(StartUpDriver::BeginAccepted, kFps * 5)) return Stop("the title's begin");
        Press(engine::KeyCode::Return, 2);
        if (!StepUntil(StartUpDriver::ProfilesOpen, kFps * 3)) return Stop("the profiles");
        Step(30);
        Press(engine::KeyCode::Return, 2);
        if (!StepUntil(StartUpDriver::TextBoxOpen, kFps)) return Stop("the profile name");
        engine::ScriptedInput::TypeText("AutoPlayer");
        Step();
        Press(engine::KeyCode::Return, 20);
        Press(engine::KeyCode::Return, 2);
        if (!StepUntil(StartUpDriver::DesktopButtonsOpen, kFps * 3)) return Stop("the title's buttons");
        Step(30);
        Press(engine::KeyCode::Return, 2);
        if (!StepUntil(StartUpDriver::DifficultyOpen, kFps)) return Stop("the difficulty");
        if (game::UIDifficulty* difficulty = game::UIDifficulty::instance(); difficulty && difficulty->buttonEasy) {
            pointer.Click(BootIntroDriver::CentreOf(difficulty->buttonEasy->gameObject()));
            Step(10);
        }
        if (StartUpDriver::DifficultyOpen()) Press(engine::KeyCode::Return, 2);
        if (!WaitForScene("CutScene-Ch1-1-RoseIntro")) return Stop("Rose's intro");
        Step(30);
        Press(engine::KeyCode::Escape, 2);
        if (!WaitForScene("Map")) return Stop("the first map");
        // The intro pages of the run's first map visit: Escape skips them, Return takes the message.
        if (!StepUntil([] { return game::UIMapMessages::instance() != nullptr; }, kFps * 3))
            return Stop("the map's intro pages");
        Step(30);
        Press(engine::KeyCode::Escape, 30);
        auto boxOn = [] {
            game::UIMapMessages* box = game::UIMapMessages::instance();
            return box && box->currentState() == game::UITransition::State::On;
        };
        if (!StepUntil(boxOn, kFps * 5)) return Stop("the map's intro message");
        Press(engine::KeyCode::Return, 2);
        return true;
    }

    // Scenes between the maps: cutscenes are skipped, the title is begun again, the credits watched.
    void Campaign() {
        int levelsPlayed = 0;
        for (int guard = 0; guard < 1000; ++guard) {
            const std::string scene = Scene();
            if (scene == "Map") {
                if (!Map(levelsPlayed)) return;
                if (maxLevels > 0 && levelsPlayed >= maxLevels) return;
            } else if (scene == game::MapActivityChapterComplete::kCreditsScene) {
                run.reachedCredits = true;
                // The credits roll by themselves; the title follows.
                run.titleAfterCredits = WaitForScene("Start", kFps * 60);
                return;
            } else if (scene == "Start") {
                if (!StepUntil(StartUpDriver::BeginAccepted, kFps * 5)) return (void)Stop("the title's begin");
                Press(engine::KeyCode::Return, 2);
                if (!StepUntil([] { return StartUpDriver::DesktopButtonsOpen(); }, kFps * 3))
                    return (void)Stop("the title's buttons");
                Step(30);
                Press(engine::KeyCode::Return, 2);
                if (!StepUntil([&] { return Scene() != "Start"; }, kFps * 8)) return (void)Stop("the next chapter");
            } else if (scene == "WorldMap") {
                if (!WorldMap()) return (void)Stop("the world map");
            } else if (world.FindObjectOfType<game::HubMasterControlCutscene>()) {
                Step(30);
                Press(engine::KeyCode::Escape, 2);
                StepUntil([&] { return Scene() != scene; }, kFps * 4);
            } else {
                // A scene of its own (the world map's journey): taps move it on.
                ReadOrTap();
                if (!StepUntil([&] { return Scene() != scene; }, kFps * 2)) continue;
            }
        }
        Stop("too many scenes");
    }

    // The world map: the pin of the first chapter that is open and whose story is not done yet.
    bool WorldMap() {
        game::UITransitionWorldMap* map = nullptr;
        if (!StepUntil(
                [&] {
                    map = game::UITransitionWorldMap::instance();
                    return map && map->currentState() == game::UITransition::State::On;
                },
                kFps * 5))
            return false;
        Step(20);
        game::SaveControl* save = game::SaveControl::instance();
        for (const auto& ref : map->worldMapElements)
            if (game::WorldMapElement* element = ref.get();
                element && element->unlocked() && save && !save->GetChapterCompletedStory(element->chapter)) {
                pointer.Click(BootIntroDriver::CentreOf(element->gameObject()->FindChild("Pin")));
                return StepUntil([&] { return Scene() != "WorldMap"; }, kFps * 5);
            }
        return false;
    }

    void ReadOrTap() {
        if (reader.ReadConversation()) return;
        engine::Vec2 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        pointer.Click(centre);
        Press(engine::KeyCode::Return, 2);
    }

    // A level the map offers right now at a location that takes clicks, or empty.
    std::string OfferedLevel() const {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr;
        if (!sequence) return {};
        for (const auto& ref : sequence->mapLocations)
            if (auto* mission = ref ? dynamic_cast<game::MapActivityLevel*>(ref->mapActivity()) : nullptr) {
                std::string name = game::MapActivityLevel::LevelNameOf(mission->levelResource);
                if (std::find(run.lost.begin(), run.lost.end(), name) == run.lost.end() &&
                    BootIntroDriver::LocationOf(name))
                    return name;
            }
        return {};
    }

    // One map visit: the map's own conversations and messages, then the next level offered. False when the
    // road ends here (stuck, or the short road is done).
    bool Map(int& levelsPlayed) {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        std::string chapter = map ? engine::EnumName(map->CurrentChapter()) : "?";
        if (run.chapters.empty() || run.chapters.back() != chapter) run.chapters.push_back(chapter);
        TakeJusticeTutorials();
        for (int frame = 0; frame < kFps * 40; ++frame) {
            if (Scene() != "Map") return true;
            if (reader.ReadConversation()) continue;
            game::UIMapMessages* box = game::UIMapMessages::instance();
            if (box && box->currentState() == game::UITransition::State::On) {
                if (BootIntroDriver::Intro() && BootIntroDriver::Intro()->isRunning())
                    pointer.Click(BootIntroDriver::PagePoint());
                else
                    pointer.Click(BootIntroDriver::OkPoint());
                continue;
            }
            if (BootIntroDriver::Intro() && BootIntroDriver::Intro()->isRunning()) {
                Press(engine::KeyCode::Escape, 30);
                continue;
            }
            std::string level = OfferedLevel();
            if (level.empty() || (box && box->currentState() != game::UITransition::State::Off)) {
                Step();
                continue;
            }
            Step(kFps);  // the icons settle before a click
            if (!pointer.LaunchFromMap(level)) continue;
            PlayLevel(chapter, level);
            ++levelsPlayed;
            if (!run.levels.back().won) run.lost.push_back(level);
            return true;
        }
        return Stop("the map of " + chapter + " offers nothing" + (run.lost.empty() ? "" : " but lost levels"));
    }

    // The justice and armoury lessons walk the shop screens, which their own playthroughs do; here they count
    // as taken. (The refinery and talent lessons are places of their own that the road passes by.)
    void TakeJusticeTutorials() {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::SaveControl* save = game::SaveControl::instance();
        if (!map || !map->chapterSequence || !save) return;
        engine::SceneObject* graph = map->chapterSequence->gameObject();
        std::vector<game::MapActivity*> tutorials;
        for (auto* a : graph->GetComponentsInChildren<game::MapActivityJusticeTutorial>(true)) tutorials.push_back(a);
        for (auto* a : graph->GetComponentsInChildren<game::MapActivityInsideJusticeEngine>(true))
            tutorials.push_back(a);
        for (auto* a : graph->GetComponentsInChildren<game::MapActivityLocationArmouryTutorial>(true))
            tutorials.push_back(a);
        for (game::MapActivity* a : tutorials)
            if (!save->GetMapActivityComplete(a)) {
                save->SetMapActivityComplete(a, true, true);
                ++run.tutorialsTaken;
            }
    }

    void PlayLevel(const std::string& chapter, const std::string& level) {
        LevelRecord record;
        record.chapter = chapter;
        record.level = level;
        game::SaveControl* save = game::SaveControl::instance();
        const int moneyBefore = save ? game::InventoryKeys::GetMoney(*save) : 0;
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuNow();
        const int frameStart = static_cast<int>(engine::Time::frameCount());
        // A party to pick: Begin with the places the screen fills itself, else one more character at a time
        // in the screen's order until Begin takes.
        size_t nextIcon = 0;
        for (int frame = 0; frame < kFps * 10 && Scene() != "Puzzle"; ++frame) {
            game::UITransitionMapSelectParty* party = game::UITransitionMapSelectParty::instance();
            if (party && party->currentState() == game::UITransition::State::On && party->beginButton) {
                Step(30);
                pointer.Click(BootIntroDriver::CentreOf(party->beginButton->gameObject()));
                Step(30);
                if (party->currentState() != game::UITransition::State::On) continue;
                for (; nextIcon < party->selectableCharacterIcons.size(); ++nextIcon)
                    if (auto* icon = party->selectableCharacterIcons[nextIcon].get();
                        icon && icon->gameObject()->activeInHierarchy()) {
                        pointer.Click(BootIntroDriver::CentreOf(icon->gameObject()));
                        ++nextIcon;
                        break;
                    }
            }
            Step();
        }
        if (!WaitForScene("Puzzle")) {
            record.problem = "the level did not start";
            run.levels.push_back(record);
            return;
        }
        LevelZeroDriver driver([this] { Step(); });
        for (int frame = 0; frame < kFps * 60 && !LevelZeroDriver::WaitingPlayer(); ++frame) {
            auto* card = world.FindObjectOfType<game::UITransitionGameBeginsTokens>();
            if (card && card->currentState() == game::UITransition::State::On && card->acceptsClick())
                pointer.Click(BootIntroDriver::CentreOf(card->continueButton.get()));
            if (!driver.ReadConversation()) Step();
        }
        game::MasterControl* master = game::MasterControl::instance();
        int idle = 0;
        for (int frame = 0; master && frame < kFps * 900 && !master->levelEnded(); ++frame) {
            if (driver.ReadConversation()) continue;
            game::PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            if (player) {
                if (driver.Act(player)) {
                    ++record.turns;
                    idle = 0;
                } else if (++idle % (kFps * 2) == 1) {
                    // Nothing to reach: end the turn.
                    engine::ScriptedInput::KeyTap(engine::KeyCode::E);
                    ++record.turns;
                }
            }
            Step();
        }
        if (game::LevelSession* session = game::LevelSession::instance()) {
            record.rounds = session->roundCount;
            for (const auto& c : session->charactersKilled)
                if (c && !dynamic_cast<game::PlayerStateControl*>(c.get())) ++record.kills;
        }
        record.won = master && master->levelEnded() && master->currLevelControl &&
                     master->currLevelControl->CheckLevelStatus() == game::LevelControl::LevelStatus::LevelCompleted;
        if (!master) record.problem = "no turn loop";
        else if (!master->levelEnded()) record.problem = "not finished in 15 minutes of game time";
        else if (!record.won) record.problem = "lost";
        record.cpuSeconds = CpuNow() - cpuStart;
        record.frames = static_cast<int>(engine::Time::frameCount()) - frameStart;
        // The cards of the end, clicked away until the next scene.
        for (int frame = 0; frame < kFps * 60 && Scene() == "Puzzle"; ++frame) {
            auto* victory = world.FindObjectOfType<game::UITransitionGameCompleteTokens>();
            if (victory && victory->waitingForClick())
                pointer.Click(BootIntroDriver::CentreOf(victory->continueButton.get()));
            for (auto* coins : world.FindObjectsOfType<game::UITransitionRewardCoins>())
                if (coins->waitingForClick())
                    pointer.Click(BootIntroDriver::CentreOf(coins->gameObject()->FindChild("Panel/Frame")));
            for (auto* shards : world.FindObjectsOfType<game::UITransitionRewardGems>())
                if (shards->waitingForClick())
                    pointer.Click(BootIntroDriver::CentreOf(shards->gameObject()->FindChild("Panel/Frame")));
            if (!driver.ReadConversation()) Step();
        }
        record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (Scene() == "Puzzle" && record.problem.empty()) record.problem = "the level did not leave";
        if (game::SaveControl* after = game::SaveControl::instance())
            record.credits = game::InventoryKeys::GetMoney(*after) - moneyBefore;
        run.levels.push_back(record);
    }

    engine::World& world;
    int maxLevels = 0;
    Run run;
    BootIntroDriver pointer{[this] { Step(); }};
    LevelZeroDriver reader{[this] { Step(); }};
};

}  // namespace testing_support
