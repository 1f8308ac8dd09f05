// CampaignAutoPlayer: plays the campaign headless from an empty save on the first scene, through scripted
// keys and clicks only: the title with a new profile on Easy, every chapter's map, the briefings and party
// screens, every level it is offered (paths by LevelZeroDriver), and on to the credits. It follows whatever
// the chapter groups offer, never a fixed list, and records turns, kills, rewards and time per level.
// Header-only, shared by the short playthrough and the whole-campaign benchmark.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/FieldElementEffectorElectrocute.h"
#include "board/FieldElementPickup.h"
#include "board/GameField.h"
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
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LessonSteps.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "frontend/HubMasterControlCutscene.h"
#include "frontend/UITransitionOptions.h"
#include "frontend/title/UIDifficulty.h"
#include "hud/TutorialGameTip.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITransitionGameFailed.h"
#include "hud/UITransitionRewards.h"
#include "hud/UITutorial.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "items/PickupControl.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "scripting/MissionObjectiveCountedKinds.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/powers/UISelectPowers.h"
#include "shops/weapons/UIWeaponShop.h"
#include "scripting/MissionObjectiveExitKinds.h"
#include "scripting/TutorialControl.h"
#include "support/LevelLaunch.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonRectAnim.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

namespace testing_support {

class CampaignAutoPlayer {
public:
    struct LevelRecord {
        std::string chapter, level;
        bool won = false;
        // `turns`: player turns; `characterTurns`: every turn the turn loop gave, the enemies' too.
        int turns = 0, characterTurns = 0, rounds = 0, kills = 0, credits = 0, frames = 0;
        // The ledger: the money held as the level was chosen on the map, what the shops took before it, and
        // what was bought there ("Wolf: SpecialEMPRound 600"; powers and talents alike).
        int moneyBefore = 0, spent = 0;
        std::vector<std::string> bought;
        // The powers the level's objectives name that no hero of its party had, could buy or was given.
        std::vector<std::string> unmet;
        // `cpuSeconds` is the level's, the auto-player's own path search (`driverCpuSeconds`) taken out.
        double wallSeconds = 0, cpuSeconds = 0, driverCpuSeconds = 0;
        // Why the level was not won, when it was not.
        std::string problem;
        // What the player did, turn by turn (filled when `keepJournal` is on: a lost level looked into).
        std::vector<std::string> journal;
        // Where the level's frames went, by what the game was doing as each began (FrameKind).
        std::array<int, 8> framesBy{};
    };
    // What a level's frame was spent on: its start (cards, opening conversations) before the first turn; a
    // conversation; the waiting player's own frames (the auto-player moving the pointer, pausing, choosing);
    // a player's action playing out (walk, blows); an enemy's turn; between turns (the turn loop's work
    // after a turn: banners, activities, spawns); after the level ended.
    enum class FrameKind { Start, Conversation, PlayerWaiting, PlayerActing, EnemyTurn, BetweenTurns, Ended, Other };
    static constexpr const char* kFrameKindNames[8] = {"start", "conversation", "player waiting", "player acting",
                                                        "enemy turn", "between turns", "ended", "other"};
    struct Run {
        std::vector<LevelRecord> levels;
        std::vector<std::string> chapters;
        bool reachedCredits = false, titleAfterCredits = false;
        // Where the road stopped, when it stopped short.
        std::string stoppedAt;
        // Levels lost on Easy (content faults): the road goes on with what else the map offers.
        std::vector<std::string> lost;
        // Justice tutorials counted as taken (they have their own playthrough); map lessons walked for real.
        int tutorialsTaken = 0, lessonsWalked = 0;
        double wallSeconds = 0;
    };

    static constexpr int kFps = 64;
    // When not empty, PlayEveryLevel plays only the levels of these names (one level looked into, say).
    std::set<std::string> only;
    // Told of each level as it is recorded (the benchmark prints its progress so).
    std::function<void(const LevelRecord&)> onLevel;
    // Told after every frame the road steps (an observer reading the screen as a player sees it).
    std::function<void()> onFrame;
    bool keepJournal = false;
    // On: plays as a player who has the options' enemy fast-forward on and holds the pointer down through
    // every enemy turn (the game runs those turns three times as fast, so they take a third of the frames).
    bool fastForward = false;
    // A level not over in seven minutes of game time (a board of a dozen foes takes half a minute a round), or after this many player turns in a row without a
    // kill, counts as lost: the road goes on instead of circling a board it cannot finish.
    static constexpr int kActsPerTurn = 12;
    int levelFrames = kFps * 420;
    // How often the road plays a level it keeps losing before it gives the map up.
    int attemptsPerLevel = 3;
    int turnsWithoutKill = 40;
    // `maxLevels` > 0 ends the run on the map after that many levels (the short road of the test suite).
    explicit CampaignAutoPlayer(engine::World& world, int maxLevels = 0) : world(world), maxLevels(maxLevels) {}

    Run Play() {
        return Timed([this] {
            if (Boot()) Campaign();
        });
    }

    // The road on from the scene the world shows now (a map, say), without the title.
    Run Continue() {
        return Timed([this] { Campaign(); });
    }

    // Every level on Easy, whatever the maps offer: after the title, each level mission of each chapter group
    // there is (the four chapters, then the demo and AR variants), then each level template no group names,
    // every one once, started as the party screen leaves the save. The figures cover every level so, while
    // the chapter graphs change.
    Run PlayEveryLevel() {
        return Timed([this] {
            if (Boot()) EveryLevel();
        });
    }

    // The level resources of a chapter group's missions (its side missions' too), in the group's order, each
    // once.
    static std::vector<std::string> ChapterLevels(game::Chapter chapter) {
        std::vector<std::string> out;
        const std::string path = game::MapMasterControl::ChapterResourceName(chapter);
        engine::SceneObject* group = engine::TemplateLoader::Exists(path) ? engine::TemplateLoader::Load(path) : nullptr;
        if (!group) return out;
        for (game::MapActivityLocation* mission : group->GetComponentsInChildren<game::MapActivityLocation>(true)) {
            const std::string resource = BootIntroDriver::LevelResourceOf(mission);
            if (!resource.empty() && std::find(out.begin(), out.end(), resource) == out.end())
                out.push_back(resource);
        }
        return out;
    }

    // A level's line of the run's ledger: the money held when it was chosen, what the shops took before it and
    // for what, what its end paid, and what it asked for that the campaign had not paid for.
    static std::string LedgerLine(const LevelRecord& l) {
        std::string bought;
        for (const std::string& b : l.bought) bought += (bought.empty() ? "" : ", ") + b;
        std::string line = "ledger " + l.chapter + " " + l.level + ": held " + std::to_string(l.moneyBefore + l.spent) +
                           ", spent " + std::to_string(l.spent) + " (" + (bought.empty() ? "nothing bought" : bought) +
                           "), earned " + std::to_string(l.credits) + ", holds " +
                           std::to_string(l.moneyBefore + l.credits);
        for (size_t i = 0; i < l.unmet.size(); ++i) line += (i ? ", " : "; not had: ") + l.unmet[i];
        return line;
    }

    // The run as JSON: one entry per level played, in order.
    static std::string SummaryJson(const Run& r) {
        std::string out = "{\n  \"reachedCredits\": " + Bool(r.reachedCredits) +
                          ",\n  \"titleAfterCredits\": " + Bool(r.titleAfterCredits) + ",\n  \"stoppedAt\": \"" +
                          r.stoppedAt + "\",\n  \"tutorialsTaken\": " + std::to_string(r.tutorialsTaken) +
                          ",\n  \"lessonsWalked\": " + std::to_string(r.lessonsWalked) +
                          ",\n  \"wallSeconds\": " + Num(r.wallSeconds) + ",\n  \"lost\": [";
        for (size_t i = 0; i < r.lost.size(); ++i) out += std::string(i ? ", " : "") + "\"" + r.lost[i] + "\"";
        out += "],\n  \"levels\": [";
        for (size_t i = 0; i < r.levels.size(); ++i) {
            const LevelRecord& l = r.levels[i];
            out += std::string(i ? "," : "") + "\n    {\"chapter\": \"" + l.chapter + "\", \"level\": \"" + l.level +
                   "\", \"won\": " + Bool(l.won) + ", \"turns\": " + std::to_string(l.turns) +
                   ", \"characterTurns\": " + std::to_string(l.characterTurns) +
                   ", \"rounds\": " + std::to_string(l.rounds) + ", \"kills\": " + std::to_string(l.kills) +
                   ", \"credits\": " + std::to_string(l.credits) + ", \"spent\": " + std::to_string(l.spent) +
                   ", \"bought\": " + Strings(l.bought) + ", \"unmet\": " + Strings(l.unmet) +
                   ", \"wallSeconds\": " + Num(l.wallSeconds) +
                   ", \"frames\": " + std::to_string(l.frames) + ", \"cpuSeconds\": " + Num(l.cpuSeconds) +
                   ", \"driverCpuSeconds\": " + Num(l.driverCpuSeconds) +
                   ", \"cpuMsPerTurn\": " + Num(l.turns > 0 ? l.cpuSeconds * 1000.0 / l.turns : 0) +
                   ", \"cpuMsPerCharacterTurn\": " +
                   Num(l.characterTurns > 0 ? l.cpuSeconds * 1000.0 / l.characterTurns : 0) + ", \"framesBy\": {";
            for (size_t k = 0; k < l.framesBy.size(); ++k)
                out += std::string(k ? ", " : "") + "\"" + kFrameKindNames[k] + "\": " + std::to_string(l.framesBy[k]);
            out += "}, \"problem\": \"" + l.problem + "\"}";
        }
        return out + "\n  ]\n}\n";
    }

private:
    // A fresh run through `play`, with its wall time.
    Run Timed(const std::function<void()>& play) {
        const auto start = std::chrono::steady_clock::now();
        run = Run{};
        play();
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return run;
    }

    static std::string Bool(bool b) { return b ? "true" : "false"; }
    static std::string Strings(const std::vector<std::string>& list) {
        std::string out = "[";
        for (size_t i = 0; i < list.size(); ++i) out += std::string(i ? ", " : "") + "\"" + list[i] + "\"";
        return out + "]";
    }
    static std::string Num(double d) { return std::to_string(d); }
    static double CpuNow() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

    // Frames stepped while the player chooses its move (a drag, a click, a power's screens) are the game's
    // time, not the choosing's: they are counted apart so the level's figures keep them.
    void Step(int frames = 1) {
        const double start = choosing ? CpuNow() : 0;
        for (int i = 0; i < frames; ++i) {
            if (framesBy) ++(*framesBy)[static_cast<size_t>(KindOfFrame())];
            world.Step();
            if (onFrame) onFrame();
        }
        if (choosing) steppedWhileChoosing += CpuNow() - start;
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static FrameKind KindOfFrame() {
        game::MasterControl* master = game::MasterControl::instance();
        if (!master) return FrameKind::Other;
        if (master->levelEnded()) return FrameKind::Ended;
        if (game::DialogueController2* d = game::DialogueController2::instance(); d && d->dialoguePlaying)
            return FrameKind::Conversation;
        if (!master->turnLoopRunning()) return FrameKind::Start;
        if (LevelZeroDriver::WaitingPlayer()) return FrameKind::PlayerWaiting;
        game::CharacterStateControl* current = master->currCharacter();
        if (!current || current->currTurnPhase == game::CharacterStateControl::TurnPhase::End ||
            current->currTurnPhase == game::CharacterStateControl::TurnPhase::WaitingForTurn)
            return FrameKind::BetweenTurns;
        return dynamic_cast<game::PlayerStateControl*>(current) ? FrameKind::PlayerActing : FrameKind::EnemyTurn;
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

    void EveryLevel() {
        using game::Chapter;
        std::set<std::string> played;
        auto play = [&](const std::string& chapter, const std::string& resource) {
            if (!played.insert(resource).second) return true;
            if (!only.empty() && !only.count(game::MapActivityLevel::LevelNameOf(resource))) return true;
            if (maxLevels > 0 && static_cast<int>(run.levels.size()) >= maxLevels) return false;
            PlayLevel(chapter, game::MapActivityLevel::LevelNameOf(resource), resource);
            if (!run.levels.back().won) run.lost.push_back(run.levels.back().level);
            return true;
        };
        for (Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4,
                                Chapter::Demo, Chapter::DemoEp3Preview, Chapter::DemoEp4Preview, Chapter::AR,
                                Chapter::iOSRetailDemo}) {
            const std::vector<std::string> levels = ChapterLevels(chapter);
            if (levels.empty()) continue;
            run.chapters.push_back(engine::EnumName(chapter));
            if (game::SessionSettings* settings = game::SessionSettings::instance())
                settings->currentChapter = chapter;
            for (const std::string& resource : levels)
                if (!play(run.chapters.back(), resource)) return;
        }
        std::vector<std::string> rest;
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(engine::Assets::ContentRoot() / "Prefabs" / "LevelData", ec))
            if (e.path().extension() == ".json") rest.push_back("Prefabs/LevelData/" + e.path().stem().string());
        std::sort(rest.begin(), rest.end());
        for (const std::string& resource : rest)
            if (!play("none", resource)) return;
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

    // A level the map offers right now (a level or a side mission) at a location that takes clicks, or empty.
    // Levels not yet lost come first; when the map offers nothing else, a lost level is played again, as a
    // player would, until it has been lost `attemptsPerLevel` times (a mission that opened no briefing is not
    // tried again).
    std::string OfferedLevel() const {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr;
        if (!sequence) return {};
        std::string retry;
        for (const auto& ref : sequence->mapLocations)
            if (std::string name = BootIntroDriver::LevelAt(ref.get()); !name.empty()) {
                if (!BootIntroDriver::LocationOf(name)) continue;
                const auto losses = std::count(run.lost.begin(), run.lost.end(), name);
                if (losses == 0) return name;
                if (retry.empty() && losses < attemptsPerLevel && !unopened.count(name)) retry = name;
            }
        return retry;
    }

    // One map visit: the map's own conversations and messages, then the next level offered. False when the
    // road ends here (stuck, or the short road is done).
    bool Map(int& levelsPlayed) {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        std::string chapter = map ? engine::EnumName(map->CurrentChapter()) : "?";
        if (run.chapters.empty() || run.chapters.back() != chapter) run.chapters.push_back(chapter);
        // Frames are counted as the world steps them: the clicks and launches below step many at once.
        const auto first = engine::Time::frameCount();
        while (engine::Time::frameCount() - first < static_cast<decltype(first)>(kFps * 40)) {
            if (Scene() != "Map") return true;
            // Over a shop's canvas a click does not reach the conversation's panel; Submit turns its page.
            if (ShopCanvasUp())
                if (game::DialogueController2* talk = game::DialogueController2::instance();
                    talk && talk->dialoguePlaying) {
                    if (talk->skipPassageAllowed) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
                    Step(4);
                    continue;
                }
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
            // The armoury lesson opens the shop by itself and explains it; leaving the shop ends the lesson
            // and opens the armoury for good.
            if (game::UIWeaponShop* armoury = game::UIWeaponShop::instance();
                armoury && armoury->currentState() == game::UITransition::State::On) {
                game::UITransitionCharacterSwitcher* switcher = game::UITransitionCharacterSwitcher::instance();
                Step(30);
                if (switcher && switcher->backButton && switcher->backButton->gameObject()->activeInHierarchy()) {
                    if (!armouryWalked) ++run.lessonsWalked;
                    armouryWalked = true;
                    pointer.Click(BootIntroDriver::CentreOf(switcher->backButton->gameObject()));
                    Step(kFps);
                }
                continue;
            }
            if (JusticeLessonStep()) continue;
            std::string level = OfferedLevel();
            if (level.empty() || (box && box->currentState() != game::UITransition::State::Off)) {
                Step();
                continue;
            }
            if (shopped.insert(level).second) {
                ShopFor(level);
                continue;
            }
            Step(kFps);  // the icons settle before a click
            const bool launched = pointer.LaunchFromMap(level);
            if (!launched && retried.insert(level).second) {
                // A hub screen lies over the missions (a shop opened by a click that went through the end of
                // a conversation, say): its Back closes it, as it would for a player, and the mission is
                // tried once more.
                auto* hub = game::UITransitionMapNavigation::instance();
                if (hub && hub->backButton && hub->backButton->gameObject()->activeInHierarchy())
                    pointer.Click(BootIntroDriver::CentreOf(hub->backButton->gameObject()));
                Step(kFps);
                continue;
            }
            if (!launched) {
                // A mission whose click opens no briefing (another icon over it, say) is reported and passed
                // by; tried again and again, it would hold the road on this map for good.
                LevelRecord record;
                record.chapter = chapter;
                record.level = level;
                record.problem = "its map mission did not open the briefing";
                Record(record);
                run.lost.push_back(level);
                unopened.insert(level);
                return true;
            }
            PlayLevel(chapter, level);
            ++levelsPlayed;
            if (!run.levels.back().won) run.lost.push_back(level);
            return true;
        }
        // A justice lesson the walk could not finish is counted as taken, as a last resort, so the road goes on.
        if (TakeJusticeTutorials()) return true;
        return Stop("the map of " + chapter + " offers nothing" + (run.lost.empty() ? "" : " but lost levels"));
    }

    // The justice lessons not yet done, counted as taken; true when there were any. The map walks them (see
    // JusticeLessonStep); this is the road's last resort when a walk did not finish.
    bool TakeJusticeTutorials() {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::SaveControl* save = game::SaveControl::instance();
        if (!map || !map->chapterSequence || !save) return false;
        const int before = run.tutorialsTaken;
        engine::SceneObject* graph = map->chapterSequence->gameObject();
        std::vector<game::MapActivity*> tutorials;
        for (auto* a : graph->GetComponentsInChildren<game::MapActivityJusticeTutorial>(true)) tutorials.push_back(a);
        for (auto* a : graph->GetComponentsInChildren<game::MapActivityInsideJusticeEngine>(true))
            tutorials.push_back(a);
        for (game::MapActivity* a : tutorials)
            if (!save->GetMapActivityComplete(a)) {
                save->SetMapActivityComplete(a, true, true);
                ++run.tutorialsTaken;
            }
        if (run.tutorialsTaken > before) map->chapterSequence->EvaluateMap();
        return run.tutorialsTaken > before;
    }

    // ---- The shops, as a player uses them before a level that asks for a power ----

    // The level resource of a mission the current map offers, by the level's name.
    static std::string MissionResource(const std::string& name) {
        game::MapMasterControl* map = game::MapMasterControl::instance();
        game::MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr;
        for (const auto& ref : sequence ? sequence->mapLocations : decltype(sequence->mapLocations){})
            if (auto* mission = ref ? dynamic_cast<game::MapActivityLevel*>(ref->mapActivity()) : nullptr;
                mission && game::MapActivityLevel::LevelNameOf(mission->levelResource) == name)
                return mission->levelResource;
        return {};
    }

    // Whether a hero goes into a level with the power: equipped in the save, the hero's own from the start,
    // or given by the level for that hero.
    static bool HeroHasPower(game::LevelControl& level, game::PlayerType hero, const std::string& power) {
        if (game::LevelSpecificPowersForPlayer* given = level.GetLevelSpecificPowersForPlayer(hero))
            for (const std::string* p : {&given->powerMelee, &given->powerRanged, &given->powerHealth, &given->powerWill})
                if (*p == power) return true;
        if (game::SaveControl* save = game::SaveControl::instance())
            for (int slot = 0; slot < game::CharacterKeys::kPowerSlotCount; ++slot)
                if (game::CharacterKeys::GetPlayerSpecialPower(*save, hero, slot) == power) return true;
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/PlayerControl/" +
                                                                std::string(engine::EnumName(hero)) + "PlayerControl");
        if (const auto* own = tpl ? tpl->GetComponent<game::PlayerStateControl>() : nullptr)
            for (const std::string* p : {&own->defaultPower0, &own->defaultPower1, &own->defaultPower2,
                                         &own->defaultPower3, &own->defaultPowerJustice})
                if (*p == power) return true;
        return false;
    }

    // Before the level `name` is chosen on the map: each power its objectives name that no hero of its party
    // has is bought and equipped in the justice shop, through its buttons, with the money the campaign has
    // paid. What was spent and bought goes to the level's ledger; what could not be had, to its `unmet`.
    void ShopFor(const std::string& name) {
        const std::string resource = MissionResource(name);
        engine::SceneObject* tpl = resource.empty() ? nullptr : engine::TemplateLoader::Load(resource);
        game::LevelControl* level = tpl ? tpl->GetComponent<game::LevelControl>() : nullptr;
        if (!level) return;
        std::vector<game::PlayerType> party = level->allowedCharacters;
        if (level->mandatoryCharacter != game::PlayerType::Undefined &&
            std::find(party.begin(), party.end(), level->mandatoryCharacter) == party.end())
            party.insert(party.begin(), level->mandatoryCharacter);
        for (game::MissionObjective* objective : level->GetOrderedMissionArray()) {
            const auto* use = dynamic_cast<const game::MissionObjectivePowerUsed*>(objective);
            if (!use || use->powerID.empty()) continue;
            if (std::any_of(party.begin(), party.end(),
                            [&](game::PlayerType hero) { return HeroHasPower(*level, hero, use->powerID); }))
                continue;
            std::string why = "not on sale to " + name + "'s party";
            bool had = false;
            for (game::PlayerType hero : party)
                if (!had && game::SessionSettings::instance() &&
                    game::SessionSettings::instance()->GetPower(hero, use->powerID))
                    had = BuyPower(hero, use->powerID, why);
            if (!had) shopUnmet.push_back(use->powerID + " (" + why + ")");
        }
        CloseShops();
    }

    // The justice shop opened from the hub bar, turned to `hero`, the power chosen, bought and equipped from
    // the popup. False, with the reason, when the shop is shut, the hero's list lacks it or the money is short.
    bool BuyPower(game::PlayerType hero, const std::string& power, std::string& why) {
        game::SaveControl* save = game::SaveControl::instance();
        game::UITransitionMapNavigation* hub = game::UITransitionMapNavigation::instance();
        game::UIPowerShop* shop = game::UIPowerShop::instance();
        game::UITransitionCharacterSwitcher* switcher = game::UITransitionCharacterSwitcher::instance();
        if (!save || !hub || !shop || !switcher) return (why = "no shop on this map", false);
        if (!shop->isActivated()) {
            const bool open = StepUntil(
                [hub] {
                    return hub->currentState() == game::UITransition::State::On && hub->clickTimerLeft() <= 0 &&
                           hub->justiceButton && hub->justiceButton->gameObject()->activeInHierarchy();
                },
                kFps * 3);
            if (!open) return (why = "the justice shop is not open on this map", false);
            Step(20);
            pointer.Click(BootIntroDriver::CentreOf(hub->justiceButton->gameObject()));
            if (!StepUntil([shop] { return shop->currentState() == game::UITransition::State::On; }, kFps * 3))
                return (why = "the justice shop did not open", false);
            Step(kFps);
        }
        // The switcher's arrows turn the shop to the hero.
        for (int turn = 0; turn < 8 && switcher->currentPlayerType != hero; ++turn) {
            if (!switcher->rightButton || !switcher->rightButton->gameObject()->activeInHierarchy()) break;
            pointer.Click(BootIntroDriver::CentreOf(switcher->rightButton->gameObject()));
            Step(kFps);
        }
        if (switcher->currentPlayerType != hero)
            return (why = std::string("the shop does not turn to ") + engine::EnumName(hero), false);
        game::UIPower* button = nullptr;
        for (const auto& ref : shop->uiPowers)
            if (game::UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                              b->powerRef()->transformName == power)
                button = b;
        if (!button) return (why = std::string("not on sale to ") + engine::EnumName(hero) + " yet", false);
        pointer.Click(BootIntroDriver::CentreOf(button->gameObject()));
        Step(20);
        const int cost = button->powerRef()->goldCost;
        const int money = game::InventoryKeys::GetMoney(*save);
        if (!button->isPurchased && money < cost) {
            why = "costs " + std::to_string(cost) + ", the campaign has paid " + std::to_string(money);
            return false;
        }
        const bool buying = !button->isPurchased;
        if (!shop->purchaseButton || !shop->purchaseButton->interactable()) return (why = "its button is shut", false);
        pointer.Click(BootIntroDriver::CentreOf(shop->purchaseButton->gameObject()));
        Step(30);
        if (game::UIPowerPurchased* popup = game::UIPowerPurchased::instance(); popup && popup->isActivated()) {
            pointer.Click(BootIntroDriver::CentreOf(popup->yesButton->gameObject()));
            Step(30);
        }
        if (buying) {
            shopSpent += money - game::InventoryKeys::GetMoney(*save);
            shopBought.push_back(std::string(engine::EnumName(hero)) + ": " + power + " " + std::to_string(cost));
        }
        bool equipped = false;
        for (int slot = 0; slot < game::CharacterKeys::kPowerSlotCount; ++slot)
            equipped = equipped || game::CharacterKeys::GetPlayerSpecialPower(*save, hero, slot) == power;
        if (!equipped) why = "bought but not equipped";
        return equipped;
    }

    // The shop left by the switcher's back, as a player leaves it, until the hub is back.
    void CloseShops() {
        game::UITransitionCharacterSwitcher* switcher = game::UITransitionCharacterSwitcher::instance();
        for (int i = 0; i < 4 && ShopCanvasUp(); ++i) {
            if (switcher && switcher->backButton && switcher->backButton->gameObject()->activeInHierarchy())
                pointer.Click(BootIntroDriver::CentreOf(switcher->backButton->gameObject()));
            Step(kFps);
        }
    }

    // A shop's canvas over the map (the armoury, the terminal's loadout, the character switcher).
    static bool ShopCanvasUp() {
        auto up = [](game::UITransition* t) { return t && t->currentState() != game::UITransition::State::Off; };
        return up(game::UIWeaponShop::instance()) || up(game::UISelectPowers::instance()) ||
               up(game::UIPowerShop::instance()) || up(game::UITransitionCharacterSwitcher::instance());
    }

    // One step of the justice lesson at the terminal, as a player takes it: in the loadout a power for the
    // school shown while Rose has none there, else the next school she has none in, else Done once all four
    // are filled; then the switcher's back. False when the lesson does not lead now.
    bool JusticeLessonStep() {
        game::UISelectPowers* loadout = game::UISelectPowers::instance();
        game::UITransitionCharacterSwitcher* switcher = game::UITransitionCharacterSwitcher::instance();
        if (!loadout || !loadout->isActivated()) {
            if (!justiceWalking || !switcher || switcher->currentState() != game::UITransition::State::On ||
                !switcher->backButton || !switcher->backButton->gameObject()->activeInHierarchy())
                return false;
            Step(30);
            pointer.Click(BootIntroDriver::CentreOf(switcher->backButton->gameObject()));
            justiceWalking = false;
            ++run.lessonsWalked;
            Step(kFps);
            return true;
        }
        justiceWalking = true;
        if (loadout->currentState() != game::UITransition::State::On) {
            Step();
            return true;
        }
        Step(20);
        const game::PowerSelection& rose = loadout->roseCurrentPowers;
        if (rose.GetPower(loadout->currentPowerType()).empty())
            for (const auto& b : loadout->powerButtons)
                if (b && b->gameObject()->activeInHierarchy() && b->powerRef()) {
                    pointer.Click(BootIntroDriver::CentreOf(b->gameObject()));
                    Step(20);
                    return true;
                }
        for (const auto& school : loadout->powerSchoolButtons)
            if (school && school->interactable && school->gameObject()->activeInHierarchy() &&
                rose.GetPower(school->powerType).empty() && school->powerType != loadout->currentPowerType()) {
                pointer.Click(BootIntroDriver::CentreOf(school->gameObject()));
                Step(20);
                return true;
            }
        if (rose.allCategoriesFilled() && loadout->doneButton &&
            loadout->doneButton->gameObject()->activeInHierarchy()) {
            pointer.Click(BootIntroDriver::CentreOf(loadout->doneButton->gameObject()));
            Step(kFps);
        }
        return true;
    }

    // The waiting player's own move (no lesson leads): a ready power that helps; the nearest open exit while
    // the level asks to leave by one; the kind the primary objective names (a boss, the generator) before
    // other foes; a justice coin, or a walk long enough to bring one, while the justice power is not ready;
    // else the driver's fight. False when there is none.
    bool Act(LevelZeroDriver& driver, game::PlayerStateControl* player) {
        if (UsePower(driver, player)) return true;
        if (game::FieldElement* exit = OpenExitToSeek(player)) {
            std::vector<game::FieldElement*> path = LevelZeroDriver::PathToTile(player, exit, 7);
            if (path.size() >= 2) {
                driver.journal.push_back("to the exit " + std::to_string(path.size()));
                driver.Drag(path);
                return true;
            }
        }
        // Zero charging from a pole of the reactor ring: a blow on that pole unplugs him before his charged
        // blast, as the level's intro says; a pole out of reach is walked to, short of the live fields.
        if (game::CharacterStateControl* pole = PoleToUnplug()) {
            if (driver.attack && pole->characterFieldElement->IsShowingTargetIndicator()) {
                driver.journal.push_back("unplug at " + pole->gameObject()->name);
                driver.Click(pole->characterFieldElement.get());
                return true;
            }
            std::vector<game::FieldElement*> path = LevelZeroDriver::PathTowards(player, pole, 6);
            StopShortOfLiveTile(path);
            if (path.size() >= 2 && LevelZeroDriver::Distance(path.back(), pole->characterFieldElement.get()) <
                                        LevelZeroDriver::Distance(path.front(), pole->characterFieldElement.get())) {
                driver.journal.push_back("towards the pole " + std::to_string(path.size()));
                driver.Drag(path);
                return true;
            }
        }
        game::CharacterStateControl* goal = ObjectiveTarget(player);
        // The generator shrugs blows off (only the hack opens it): it is walked to, not struck.
        const bool struckInVain = dynamic_cast<game::JusticeEngineGeneratorStateControl*>(goal) != nullptr;
        if (goal && driver.attack && goal->characterFieldElement->IsShowingTargetIndicator() && !struckInVain) {
            driver.journal.push_back("strike the objective " + goal->gameObject()->name);
            driver.Click(goal->characterFieldElement.get());
            return true;
        }
        // Foes before obstacles: a marked barrier (a crate, or a pole of the reactor ring, which never falls)
        // is struck only when no marked foe is in reach.
        game::CharacterStateControl* foe =
            driver.attack ? LevelZeroDriver::WeakestMarked(player, [](game::CharacterStateControl* h) {
                return !dynamic_cast<game::DestructibleBarrierStateControl*>(h);
            })
                          : nullptr;
        if (foe) {
            driver.journal.push_back("attack " + foe->gameObject()->name);
            driver.Click(foe->characterFieldElement.get());
            return true;
        }
        // The justice power's charge comes from justice coins, which a walk of eight tiles brings onto the
        // board, and it stays with the hero from level to level (the terminal's hack needs two).
        game::SpecialPower* justice = JusticePower(player);
        if (justice && justice->powerCollected() < justice->powerCost) {
            if (game::FieldElement* coin = JusticeCoinTile()) {
                std::vector<game::FieldElement*> path = LevelZeroDriver::PathToTile(player, coin, 7);
                driver.journal.push_back("a justice coin at " + std::to_string(coin->FieldElementCol()) + "," +
                                         std::to_string(coin->FieldElementRow()));
                if (path.size() >= 2 && path.back() == coin) {
                    driver.journal.push_back("to the justice coin");
                    driver.Drag(path);
                    return true;
                }
            } else if (game::PickupControl* pickups = game::PickupControl::instance();
                       pickups && pickups->numJusticeCoinsLeft() > 0 && player->movementDistance == 0) {
                std::vector<game::FieldElement*> path =
                    LevelZeroDriver::LongPath(player, game::CharacterStateControl::SpawnJusticeCoinPathLength + 1);
                if (static_cast<int>(path.size()) > game::CharacterStateControl::SpawnJusticeCoinPathLength &&
                    !CrossesLiveTile(path)) {
                    driver.journal.push_back("a long walk " + std::to_string(path.size()));
                    driver.Drag(path);
                    return true;
                }
            }
        }
        if (goal) {
            std::vector<game::FieldElement*> path = LevelZeroDriver::PathTowards(player, goal, 6);
            StopShortOfLiveTile(path);
            if (path.size() >= 2) {
                driver.journal.push_back("towards the objective " + std::to_string(path.size()));
                driver.Drag(path);
                return true;
            }
        }
        if (goal && goal->characterFieldElement->IsShowingTargetIndicator() && driver.attack) {
            // Immune to blows, and nothing else to do: a blow still tells the level it was tried.
            driver.journal.push_back("strike the objective " + goal->gameObject()->name);
            driver.Click(goal->characterFieldElement.get());
            return true;
        }
        return Fight(driver, player);
    }

    // The pole a charging Zero draws from, while he draws.
    static game::CharacterStateControl* PoleToUnplug() {
        game::LevelSession* loop = game::LevelSession::instance();
        for (const auto& c : loop ? loop->characterTurnList : std::vector<engine::Ref<game::CharacterStateControl>>{})
            if (auto* zero = dynamic_cast<game::ZeroBossControl*>(c.get());
                zero && zero->IsAlive() && zero->chargeStatus() == game::ZeroBossControl::ChargeStatus::Charging &&
                zero->chargingFromReactor && zero->chargingFromReactor->IsAlive() &&
                zero->chargingFromReactor->characterFieldElement)
                return zero->chargingFromReactor.get();
        return nullptr;
    }

    // A zeridid crate bursts into the toxic air that hurts the whole party every round: a player leaves it be.
    static bool LeftAlone(game::CharacterStateControl* h) {
        return dynamic_cast<game::DestructibleZerididBoxStateControl*>(h) != nullptr;
    }

    // The fight when nothing above led: the weakest marked hostile struck, a crate of zeridid never; else a
    // walk towards the nearest hostile that stops short of a live electrified tile. False when there is none.
    bool Fight(LevelZeroDriver& driver, game::PlayerStateControl* player) {
        if (game::CharacterStateControl* marked =
                driver.attack ? LevelZeroDriver::WeakestMarked(player, [](auto* h) { return !LeftAlone(h); }) : nullptr) {
            driver.journal.push_back("attack " + marked->gameObject()->name);
            driver.Click(marked->characterFieldElement.get());
            return true;
        }
        game::CharacterStateControl* nearest = nullptr;
        for (game::CharacterStateControl* h : LevelZeroDriver::Hostiles(player))
            if (!LeftAlone(h) && (!nearest || LevelZeroDriver::Distance(h->characterFieldElement.get(),
                                                                         player->characterFieldElement.get()) <
                                                   LevelZeroDriver::Distance(nearest->characterFieldElement.get(),
                                                                             player->characterFieldElement.get())))
                nearest = h;
        std::vector<game::FieldElement*> path = LevelZeroDriver::PathTowards(player, nearest, 6);
        StopShortOfLiveTile(path);
        if (path.size() < 2) return false;
        driver.journal.push_back("drag " + std::to_string(path.size()));
        driver.Drag(path);
        return true;
    }

    static game::MissionObjective* PrimaryObjective() {
        game::MasterControl* master = game::MasterControl::instance();
        game::LevelControl* level = master ? master->currLevelControl.get() : nullptr;
        return level ? level->GetPrimaryObjective() : nullptr;
    }

    // The nearest hostile of the kind the primary objective asks to be killed, when it names a kind.
    static game::CharacterStateControl* ObjectiveTarget(game::PlayerStateControl* player) {
        auto* kill = dynamic_cast<game::MissionObjectiveKillEnemies*>(PrimaryObjective());
        if (!kill || kill->requiredEnemyType == game::CharacterType::Undefined || !player->characterFieldElement)
            return nullptr;
        game::CharacterStateControl* best = nullptr;
        for (game::CharacterStateControl* h : LevelZeroDriver::Hostiles(player))
            if (game::MissionObjectiveKillEnemies::CountsByKind(h, kill->requiredEnemyType, {}).value_or(false) &&
                (!best || LevelZeroDriver::Distance(h->characterFieldElement.get(), player->characterFieldElement.get()) <
                              LevelZeroDriver::Distance(best->characterFieldElement.get(),
                                                        player->characterFieldElement.get())))
                best = h;
        return best;
    }

    static game::SpecialPower* JusticePower(game::PlayerStateControl* player) {
        if (!player->specialPowerControl) return nullptr;
        for (const auto& power : player->specialPowerControl->specialPowers)
            if (power && power->powerType == game::SpecialType::Justice && !power->disabledByLevelActivity)
                return power.get();
        return nullptr;
    }

    // The tile of a justice coin lying on the board, if any.
    static game::FieldElement* JusticeCoinTile() {
        game::GameField* board = game::GameField::instance();
        for (int col = 0; board && col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (game::FieldElement* tile = board->GetElement(col, row))
                    for (const auto& pickup : tile->pickups)
                        if (pickup && pickup->IsJusticeToken()) return tile;
        return nullptr;
    }

    // The party member in reach of the power who has lost the most of their health, when that is over half.
    static game::CharacterStateControl* WoundedAlly(game::PlayerStateControl* player,
                                                    game::SpecialPowerSelectUnit* power) {
        game::LevelSession* loop = game::LevelSession::instance();
        game::CharacterStateControl* best = nullptr;
        auto share = [](const game::CharacterStateControl* c) {
            return static_cast<float>(c->currHealth) / static_cast<float>(std::max(1, c->currMaxHealth()));
        };
        for (const auto& c : loop ? loop->characterTurnList : std::vector<engine::Ref<game::CharacterStateControl>>{})
            if (c && c->isSpawned && c->IsAlive() && c->characterFieldElement && !player->IsHostile(c.get()) &&
                dynamic_cast<game::PlayerStateControl*>(c.get()) && share(c.get()) < 0.5f &&
                power->IsValidTarget(c.get()) && power->InRange(c.get()) && (!best || share(c.get()) < share(best)))
                best = c.get();
        return best;
    }

    // A ready power aimed at one character, used through its button and the power screen as a player
    // would: one for the party on the most wounded member below half health; else on the objective's kind
    // when it is in reach, else on the weakest foe in reach. Powers that ask for tiles are left alone. Each
    // power is tried once a turn.
    bool UsePower(LevelZeroDriver& driver, game::PlayerStateControl* player) {
        game::UITransitionGame* hud = game::UITransitionGame::instance();
        if (!hud || !player->specialPowerControl) return false;
        for (const auto& ref : player->specialPowerControl->specialPowers) {
            auto* power = dynamic_cast<game::SpecialPowerSelectUnit*>(ref.get());
            if (!power || power->disabledByLevelActivity || !power->IsReady() || !power->AnyValidTargetInRange() ||
                powersTried.count(power))
                continue;
            const bool forTheParty = power->target == game::SpecialPowerSelectUnit::Target::Friendly;
            // The power's own rule picks the candidates; among them the objective's kind, else the weakest foe.
            game::CharacterStateControl* goal = ObjectiveTarget(player);
            game::CharacterStateControl* aim = forTheParty ? WoundedAlly(player, power) : nullptr;
            if (!forTheParty)
                for (game::CharacterStateControl* h : LevelZeroDriver::Hostiles(player))
                    if (power->IsValidTarget(h) && power->InRange(h) &&
                        (!aim || h == goal || (aim != goal && h->currHealth < aim->currHealth)))
                        aim = h;
            if (!aim) continue;
            game::UISpecialPower* button = nullptr;
            for (const auto& b : hud->uiSpecialPowers)
                if (b && b->specialPower() == power && b->gameObject()->activeInHierarchy()) button = b.get();
            if (!button) continue;
            powersTried.insert(power);
            game::UITransitionPower* panel = game::UITransitionPower::instance();
            pointer.Click(BootIntroDriver::CentreOf(button->gameObject()));
            if (!StepUntil([&] { return panel && panel->isActivated() && panel->activateInteractable(); }, kFps * 2)) {
                if (panel && panel->isActivated()) panel->Close();
                Step(kFps / 2);
                continue;
            }
            if (panel->uiActivateButton)
                pointer.Click(BootIntroDriver::CentreOf(panel->uiActivateButton->gameObject()));
            if (!StepUntil([&] { return power->isPicking(); }, kFps * 2)) {
                if (panel->isActivated()) panel->Close();
                Step(kFps / 2);
                continue;
            }
            // The picking listens for clicks once its tint and markers are up.
            Step(40);
            driver.journal.push_back("power " + power->gameObject()->name + " on " + aim->gameObject()->name);
            driver.Click(aim->characterFieldElement.get());
            Step(10);
            if (power->isPicking()) power->CancelPicking();
            return true;
        }
        return false;
    }

    // The tile of the unlocked exit nearest the player while the primary objective is to leave by one.
    static game::FieldElement* OpenExitToSeek(game::PlayerStateControl* player) {
        game::MasterControl* master = game::MasterControl::instance();
        game::LevelControl* level = master ? master->currLevelControl.get() : nullptr;
        game::MissionObjective* primary = level ? level->GetPrimaryObjective() : nullptr;
        if (!primary || !player->characterFieldElement ||
            !(dynamic_cast<game::MissionObjectiveGetToExit*>(primary) ||
              dynamic_cast<game::MissionObjectiveGetToExitWithItem*>(primary) ||
              dynamic_cast<game::MissionObjectiveEscapeSequence*>(primary)))
            return nullptr;
        game::GameField* board = game::GameField::instance();
        game::FieldElement* best = nullptr;
        for (int col = 0; board && col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row) {
                game::FieldElement* tile = board->GetElement(col, row);
                auto* exit = tile ? dynamic_cast<game::ExitPoint*>(tile->GetObject()) : nullptr;
                if (!exit || exit->IsLocked()) continue;
                if (!best || LevelZeroDriver::Distance(tile, player->characterFieldElement.get()) <
                                 LevelZeroDriver::Distance(best, player->characterFieldElement.get()))
                    best = tile;
            }
        return best;
    }

    // A live electrified tile shocks whoever steps on it: a walk stops short of the first one.
    static void StopShortOfLiveTile(std::vector<game::FieldElement*>& path) {
        for (size_t i = 1; i < path.size(); ++i)
            if (CrossesLiveTile({path[i]})) {
                path.resize(i);
                return;
            }
    }

    // Whether a walk steps onto a live electrified tile: each one shocks the walker, so a walk taken only for
    // a justice coin is not worth it across the reactor's floor.
    static bool CrossesLiveTile(const std::vector<game::FieldElement*>& path) {
        for (game::FieldElement* tile : path)
            for (const auto& effector : tile->fieldElementEffectors)
                if (auto* live = dynamic_cast<game::FieldElementEffectorElectrocute*>(effector.get());
                    live && live->isActive)
                    return true;
        return false;
    }

    // A party to pick, after the briefing's tip if it has one: Begin with the places the screen fills itself, else one more character at a time in
    // the screen's order until Begin takes.
    void PickParty() {
        size_t nextIcon = 0;
        for (int frame = 0; frame < kFps * 10 && Scene() != "Puzzle"; ++frame) {
            // A briefing's tip (how to beat the level's foes) waits for its OK before the party screen.
            if (DismissGameTip()) {
                Step(30);
                continue;
            }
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
    }

    // A level given up is left as a player leaves it: Escape opens the options, whose quit (a hold timed in
    // real seconds, which a scripted run cannot wait out) goes back to the map.
    void QuitToMap() {
        auto* options = world.FindObjectOfType<game::UITransitionOptions>();
        if (!options || !options->isActivated()) Press(engine::KeyCode::Escape, 30);
        options = world.FindObjectOfType<game::UITransitionOptions>();
        if (options && options->isActivated()) options->QuitToMap();
        else if (game::MasterControl* master = game::MasterControl::instance()) master->QuitGame_UserRequested();
        StepUntil([&] { return Scene() != "Puzzle"; }, kFps * 10);
    }

    // Where the pointer is held for the fast-forward: the board's bottom edge, clear of the HUD's buttons.
    static engine::Vec2 kFastForwardSpot() { return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f}; }

    // Holds the pointer down while an enemy's turn runs, lets go as soon as it does not (a hero's turn, a
    // conversation, the level decided), as a player holding for the fast-forward would.
    void HoldFastForward() {
        const bool enemyTurn = game::EnemyTurnSpeedControl::EnemyTurnRunning();
        if (enemyTurn && !holdingFastForward) {
            engine::ScriptedInput::MouseMove(kFastForwardSpot());
            engine::ScriptedInput::MouseDown(0, kFastForwardSpot());
            holdingFastForward = true;
        } else if (!enemyTurn && holdingFastForward) {
            engine::ScriptedInput::MouseUp(0, kFastForwardSpot());
            holdingFastForward = false;
        }
    }

    // A journal line of the frames spent between two counts, by kind.
    static std::string FramesSince(const std::array<int, 8>& then, const std::array<int, 8>& now) {
        std::string spent = "  frames:";
        for (size_t k = 0; k < now.size(); ++k)
            if (now[k] != then[k])
                spent += std::string(" ") + kFrameKindNames[k] + " " + std::to_string(now[k] - then[k]) + ";";
        return spent;
    }

    // A game tip waits for its OK: clicked once it is up. False when no tip waits.
    bool DismissGameTip() {
        game::TutorialGameTip* tip = game::TutorialGameTip::instance();
        if (!tip || !tip->transition || tip->transition->currentState() != game::UITransition::State::On ||
            !tip->buttonOK)
            return false;
        pointer.Click(BootIntroDriver::CentreOf(tip->buttonOK->gameObject()));
        return true;
    }

    void Record(const LevelRecord& record) {
        run.levels.push_back(record);
        if (onLevel) onLevel(record);
    }

    static int Kills() {
        int kills = 0;
        if (game::LevelSession* session = game::LevelSession::instance())
            for (const auto& c : session->charactersKilled)
                if (c && !dynamic_cast<game::PlayerStateControl*>(c.get())) ++kills;
        return kills;
    }

    // One level, from the party screen the map's briefing opened, or (with `resource`) started as that
    // screen leaves the save, with the level's default party.
    void PlayLevel(const std::string& chapter, const std::string& level, const std::string& resource = {}) {
        LevelRecord record;
        record.chapter = chapter;
        record.level = level;
        game::SaveControl* save = game::SaveControl::instance();
        const int moneyBefore = save ? game::InventoryKeys::GetMoney(*save) : 0;
        record.moneyBefore = moneyBefore;
        record.spent = std::exchange(shopSpent, 0);
        record.bought = std::exchange(shopBought, {});
        record.unmet = std::exchange(shopUnmet, {});
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuNow();
        const int frameStart = static_cast<int>(engine::Time::frameCount());
        if (fastForward) game::SaveControl::SetFastForwardEnabled(true);
        framesBy = &record.framesBy;
        std::array<int, 8> framesAtTurn = record.framesBy;
        if (!resource.empty()) {
            if (!testing_support::PlayLevel(resource)) {
                record.problem = "the level template or its scene did not load";
                Record(record);
                return;
            }
        } else {
            PickParty();
        }
        if (!WaitForScene("Puzzle")) {
            record.problem = "the level did not start";
            Record(record);
            return;
        }
        LevelZeroDriver driver([this] { Step(); });
        for (int frame = 0; frame < kFps * 60 && !LevelZeroDriver::WaitingPlayer(); ++frame) {
            auto* card = world.FindObjectOfType<game::UITransitionGameBeginsTokens>();
            if (card && card->currentState() == game::UITransition::State::On && card->acceptsClick())
                pointer.Click(BootIntroDriver::CentreOf(card->continueButton.get()));
            // A game tip may come up before the first turn (a level's turn-end activity on the spawn round):
            // the turn loop waits for its OK.
            if (DismissGameTip()) continue;
            if (!driver.ReadConversation()) Step();
        }
        game::MasterControl* master = game::MasterControl::instance();
        int idle = 0, turnsSinceKill = 0, killsSeen = 0, lessonQuiet = 0, actsThisTurn = 0;
        bool gaveUp = false;
        engine::Ref<game::CharacterStateControl> turnOf;
        int roundOf = -1;
        for (int frame = 0; master && frame < levelFrames && !master->levelEnded(); ++frame) {
            // A player turn is counted as it begins (a character's, or a new round's): a turn may take several
            // drags and clicks.
            game::CharacterStateControl* current = master->currCharacter();
            if (current != turnOf.get() || master->roundCount != roundOf) {
                turnOf = engine::Ref<game::CharacterStateControl>(current);
                roundOf = master->roundCount;
                if (current) ++record.characterTurns;
                actsThisTurn = 0;
                powersTried.clear();
                if (keepJournal) {
                    // The turn before's frames, by kind.
                    driver.journal.push_back(FramesSince(framesAtTurn, record.framesBy));
                    framesAtTurn = record.framesBy;
                }
                if (current)
                    driver.journal.push_back("round " + std::to_string(roundOf) + ": " + current->gameObject()->name +
                                             " (" + std::to_string(current->currHealth) + " hp)");
                if (dynamic_cast<game::PlayerStateControl*>(current)) {
                    ++record.turns;
                    const int kills = Kills();
                    turnsSinceKill = kills > killsSeen ? 0 : turnsSinceKill + 1;
                    killsSeen = kills;
                    if (turnsSinceKill > turnsWithoutKill) {
                        gaveUp = true;
                        break;
                    }
                }
            }
            if (fastForward) HoldFastForward();
            if (driver.ReadConversation()) continue;
            if (DismissGameTip()) continue;
            game::PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            const LessonStep lesson = FollowLesson(driver, pointer, player);
            if (lesson == LessonStep::Box) continue;
            if (lesson != LessonStep::None) {
                player = nullptr;
                lessonQuiet = 0;
            } else if (game::TutorialControl* t = game::TutorialControl::instance();
                       player && t && t->tutorialBegun() && !t->GetTutorialCompleted() && ++lessonQuiet < kFps * 3) {
                // Between two of its steps a lesson asks nothing for a moment; a move of the player's own
                // then would take its next step away. Only a lesson quiet for longer has let go.
                player = nullptr;
            }
            if (player) {
                // A turn takes a few actions; one still waiting after many has had a drag refused again and
                // again (a path the board will not take): the turn is ended instead of tried for good.
                const double searchStart = CpuNow();
                choosing = true;
                steppedWhileChoosing = 0;
                const bool acted = ++actsThisTurn <= kActsPerTurn && Act(driver, player);
                choosing = false;
                record.driverCpuSeconds += CpuNow() - searchStart - steppedWhileChoosing;
                if (acted) {
                    idle = 0;
                } else if (++idle % (kFps * 2) == 1) {
                    // Nothing to reach: end the turn.
                    driver.journal.push_back("end turn");
                    engine::ScriptedInput::KeyTap(engine::KeyCode::E);
                }
            }
            Step();
        }
        if (keepJournal) driver.journal.push_back(FramesSince(framesAtTurn, record.framesBy));
        if (game::LevelSession* session = game::LevelSession::instance()) record.rounds = session->roundCount;
        record.kills = Kills();
        record.won = master && master->levelEnded() && master->currLevelControl &&
                     master->currLevelControl->CheckLevelStatus() == game::LevelControl::LevelStatus::LevelCompleted;
        if (!master) record.problem = "no turn loop";
        else if (gaveUp) record.problem = std::to_string(turnsWithoutKill) + " turns without a kill";
        else if (!master->levelEnded())
            record.problem = "not finished in " + std::to_string(levelFrames / kFps) + " s of game time";
        else if (!record.won) record.problem = "lost";
        if (holdingFastForward) {
            engine::ScriptedInput::MouseUp(0, kFastForwardSpot());
            holdingFastForward = false;
        }
        if (master && !master->levelEnded()) QuitToMap();
        record.cpuSeconds = CpuNow() - cpuStart - record.driverCpuSeconds;
        record.frames = static_cast<int>(engine::Time::frameCount()) - frameStart;
        framesBy = nullptr;
        if (keepJournal) record.journal = driver.journal;
        // The cards of the end, clicked away until the next scene.
        for (int frame = 0; frame < kFps * 60 && Scene() == "Puzzle"; ++frame) {
            auto* victory = world.FindObjectOfType<game::UITransitionGameCompleteTokens>();
            if (victory && victory->waitingForClick())
                pointer.Click(BootIntroDriver::CentreOf(victory->continueButton.get()));
            for (auto* coins : world.FindObjectsOfType<game::UITransitionRewardCoins>())
                if (coins->waitingForClick())
                    pointer.Click(BootIntroDriver::CentreOf(coins->gameObject()->FindChild("Panel/Frame")));
            // A lost level's card, then its offer to try again: the road goes on from the map. A tap in the
            // middle of the screen would land on the offer's Restart and play the level again for ever.
            if (auto* failed = world.FindObjectOfType<game::UITransitionGameFailed>();
                failed && failed->waitingForClick() && failed->continueButton)
                pointer.Click(BootIntroDriver::CentreOf(failed->continueButton.get()));
            // A lost level's offer to try again: the road goes on from the map.
            if (auto* again = world.FindObjectOfType<game::UITransitionGameFail>();
                again && again->currentState() == game::UITransition::State::On && again->quitButton)
                pointer.Click(BootIntroDriver::CentreOf(again->quitButton->gameObject()));
            for (auto* shards : world.FindObjectsOfType<game::UITransitionRewardGems>())
                if (shards->waitingForClick())
                    pointer.Click(BootIntroDriver::CentreOf(shards->gameObject()->FindChild("Panel/Frame")));
            if (!driver.ReadConversation()) Step();
        }
        record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (Scene() == "Puzzle" && record.problem.empty()) record.problem = "the level did not leave";
        if (game::SaveControl* after = game::SaveControl::instance())
            record.credits = game::InventoryKeys::GetMoney(*after) - moneyBefore;
        Record(record);
    }

    engine::World& world;
    int maxLevels = 0;
    std::set<std::string> retried;
    std::set<std::string> unopened;
    // The levels whose asks were taken to the shops on this visit of the map, and what the shops took and
    // could not give for the next level played.
    std::set<std::string> shopped;
    int shopSpent = 0;
    std::vector<std::string> shopBought, shopUnmet;
    // The powers tried in the turn under way (one that did not take is not tried again in it).
    std::set<const game::SpecialPower*> powersTried;
    bool armouryWalked = false, justiceWalking = false;
    bool choosing = false;
    bool holdingFastForward = false;
    // The frame counts of the level under way, by kind; none between levels.
    std::array<int, 8>* framesBy = nullptr;
    double steppedWhileChoosing = 0;
    Run run;
    BootIntroDriver pointer{[this] { Step(); }};
    LevelZeroDriver reader{[this] { Step(); }};
};

}  // namespace testing_support
