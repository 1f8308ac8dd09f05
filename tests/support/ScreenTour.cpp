// The road of the screen tour: which scene each screen lives in, how it is opened and when it has settled.
#include "support/ScreenTour.h"

#include <gtest/gtest.h>

#include <string>

#include "campaign/MapIntroPages.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/UIPartyConversation.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UIBulletinScreens.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/Screen.h"
#include "frontend/UITransitionOptions.h"
#include "frontend/UITransitionTitleMoviePlayer.h"
#include "frontend/title/PlayerProfileSummary.h"
#include "frontend/title/TitleDialogs.h"
#include "frontend/title/TitleScreen.h"
#include "frontend/title/UIDifficulty.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITitleConfirmResolutionTimedRevert.h"
#include "frontend/title/UITitleEnterTextBox.h"
#include "frontend/title/UITransitionDesktopAchievements.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "hud/ExpandedPlayerInfo.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionRoundCounter.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionSequence.h"

using namespace engine;

namespace testing_support {

namespace {

// Walks one world from the title through the map into a mission and back to the title. The stages
// build on each other: the profile made at the title carries the campaign progress set for the
// map, and the last title visit lists that profile again. A stage that cannot go on records a test
// failure and returns, which also drops the stages nested in it, while Run still tries the next
// main stage. The `only` filter leaves out pictures and side visits, but the steps that lead to
// later stages are still taken.
class Tour {
public:
    Tour(World& world, const TourOptions& options, const ScreenTour::Seen& seen)
        : world(world), options(options), seen(seen) {}

    // Only a headless run takes its size from the options; a window keeps the size it has. The
    // language in use before the tour is put back at the end, so code that runs afterwards is not
    // left in the tour's language.
    void Run() {
        if (world.backend().IsHeadless()) Screen::SetActual(options.width, options.height, false);
        const std::string language = Localization::CurrentLanguage();
        TitleScreens();
        MapScreens();
        TitleAfterPlay();
        Localization::SetLanguage(language);
    }

private:
    World& world;
    // Options and callback are held by reference, so both have to outlive the tour.
    const TourOptions& options;
    const ScreenTour::Seen& seen;

    // An entry in `only` matches from the start of the name: "title/profile" selects
    // title/profile-name, title/profiles, title/profiles-one and title/profiles-played, while
    // "profiles" selects none of them. An empty list selects everything.
    bool Wanted(const std::string& name) const {
        if (options.only.empty()) return true;
        for (const std::string& prefix : options.only)
            if (name.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Waits are in seconds of real time, so a window stepping long frames draws fewer of them.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = world.unscaledTime + seconds;
        // The condition is asked before the first frame and again after the last one. One that
        // already holds costs no frame, and one that comes true in the very frame that passes the
        // deadline still counts as met.
        while (!done()) {
            if (world.unscaledTime >= end) return false;
            world.Run(1);
        }
        return true;
    }
    void RunFor(double seconds) {
        // The loop tests the time after the frame, so at least one frame runs even for 0 seconds.
        const double end = world.unscaledTime + seconds;
        do world.Run(1);
        while (world.unscaledTime < end);
    }
    static bool IsOn(const game::UITransition* t) {
        return t && t->currentState() == game::UITransition::State::On;
    }
    // Null counts as off here but not as on above, so a Visit whose reference turns null while the
    // screen closes is finished, not failed.
    static bool IsOff(const game::UITransition* t) {
        return !t || t->currentState() == game::UITransition::State::Off;
    }
    // The screen as it shows once its animations have settled.
    void Capture(const std::string& name, double settleSeconds = 0.375) {
        // The settling time runs before the picture is taken; a caller with a longer animation
        // passes a larger value.
        RunFor(settleSeconds);
        TourScreen screen = CaptureScreen(name);
        screen.language = options.language;
        seen(screen);
    }
    // Opens a screen, waits until it is on, shows it, closes it and waits until it is off.
    void Visit(const std::string& name, const std::function<game::UITransition*()>& find,
               const std::function<void(game::UITransition*)>& open) {
        // The filter comes before the lookup, so a screen nobody asked for is neither opened nor
        // reported as not found.
        if (!Wanted(name)) return;
        game::UITransition* screen = find();
        if (!screen) {
            ADD_FAILURE() << "the tour found no screen for " << name;
            return;
        }
        // Frames run between opening and closing, and the screen may go away in them, so the
        // reference is asked again after each wait instead of trusting the pointer.
        Ref<game::UITransition> ref(screen);
        open(screen);
        if (!RunUntil([&] { return IsOn(ref.get()); }, 5)) {
            ADD_FAILURE() << "the tour could not open " << name;
            return;
        }
        Capture(name);
        if (!ref) return;
        ref->Deactivate();
        if (!RunUntil([&] { return IsOff(ref.get()); }, 5))
            ADD_FAILURE() << "the tour could not close " << name;
        RunFor(0.125);
    }
    template <typename T>
    static game::UITransition* Find() {
        // Visit receives this function uncalled, so the search runs at the moment of the visit, in
        // the scene that is current then.
        return World::Current().FindObjectOfType<T>(true);
    }

    // A click on the button as the player gives it, without the pointer's road to it.
    static void Press(game::UIButtonSimple* button) {
        // A null button is passed over without a message; where the caller then waits for the next
        // screen, that wait runs out and reports the failure.
        if (button) button->clickEvents.Invoke();
    }
    // The frames after the tap give the game time to read the key and react before the caller
    // looks at the result.
    void Tap(KeyCode key, double afterSeconds = 0.3) {
        ScriptedInput::KeyTap(key);
        RunFor(afterSeconds);
    }

    bool LoadScene(const std::string& scene) {
        if (!world.LoadScene(scene)) {
            ADD_FAILURE() << "the tour could not load " << scene;
            return false;
        }
        // Two frames pass before the caller searches the new scene, which gives its objects a
        // chance to start.
        world.Run(2);
        return true;
    }

    void TitleScreens() {
        // The language is set before the first scene loads, and no later stage changes it until
        // Run restores the old one.
        Localization::SetLanguage(options.language);
        game::TitleLanguage::Choose(options.language);
        if (!LoadScene("Start")) return;
        game::TitleScreen* title = nullptr;
        const bool ready = RunUntil(
            [&] {
                // The instance is read anew in every frame, since it may not exist right after the
                // load. The title is ready once its first start button is on the screen; the
                // earlier tests in the chain guard the steps to that button.
                title = game::TitleScreen::instance();
                return title && !title->startButtons.empty() && title->startButtons.front() &&
                       title->startButtons.front()->IsOnScreen();
            },
            8);
        if (!ready) {
            ADD_FAILURE() << "the title never offered to begin";
            return;
        }
        if (Wanted("title/begin")) Capture("title/begin", 1.0);
        Ref<game::TitleScreen> titleRef(title);
        // Begin: with no profile chosen yet the profile list comes up.
        title->HandleBegin();
        auto* profiles = game::UIPlayerProfile::instance();
        if (!RunUntil([&] { return IsOn(game::UIPlayerProfile::instance()); }, 4)) {
            ADD_FAILURE() << "begin did not open the profile list";
            return;
        }
        // Read again because the list may not have existed before the wait; the calls below use
        // this pointer.
        profiles = game::UIPlayerProfile::instance();
        if (Wanted("title/profiles")) Capture("title/profiles");
        // The box is opened through the list's own entry for a new profile and closed without an
        // answer. The profile itself is made by the direct call below, so it exists even when this
        // picture was not wanted.
        Visit("title/profile-name", Find<game::UITitleEnterTextBox>, [profiles](game::UITransition*) {
            if (game::PlayerProfileCreateNew* item = profiles->createNewButton.get()) item->ClickCreateNew();
        });
        profiles->CreateNewProfile("Newcomer");
        RunFor(0.5);
        if (Wanted("title/profiles-one")) Capture("title/profiles-one");
        auto items = profiles->shownItems();
        if (items.empty()) {
            ADD_FAILURE() << "the new profile is not listed";
            return;
        }
        // From here on the tour plays on this profile: the map stages write their progress to the
        // save in use, and the last title visit expects a profile to be chosen.
        profiles->UseProfile(items.front()->profileId);
        if (!RunUntil([&] { return titleRef && IsOn(titleRef->pcMacButtonTransition.get()); }, 5)) {
            ADD_FAILURE() << "choosing the profile did not open the title's menu";
            return;
        }
        if (Wanted("title/menu")) Capture("title/menu");
        game::TitleScreen* t = titleRef.get();
        Visit("title/settings", Find<game::UITransitionPCMacSettings>,
              [t](game::UITransition*) { t->HandlePCSettings(); });
        Visit("title/language", Find<game::UITransitionTitleLanguageSelectDialog>,
              [](game::UITransition* d) { d->Activate(); });
        Visit("title/delete-all", Find<game::UITransitionTitleDeleteAllDataConfirmation>,
              [](game::UITransition* d) { d->Activate(); });
        // This dialog needs a title and a callback, so the plain Activate will not do. The cast is
        // sound because the lookup returns this same type; the other casts in the visits rely on
        // the same pairing of lookup and opener.
        Visit(
            "title/difficulty", [] { return game::UIDifficulty::instance(); },
            [](game::UITransition* d) {
                static_cast<game::UIDifficulty*>(d)->Activate(
                    Localization::Get("Start/Settings/SelectDifficultyTitle"), [] {});
            });
        Visit("title/movies", Find<game::UITransitionTitleMoviePlayer>,
              [t](game::UITransition*) { t->HandleMoviePlayer(); });
        Visit(
            "title/quit", [t] { return t->quitConfirmTransition.get(); },
            [t](game::UITransition*) { t->HandleQuit(); });
        Visit("title/message", Find<game::UITransitionTitleMessageDialog>, [](game::UITransition* d) {
            static_cast<game::UITransitionTitleMessageDialog*>(d)->Activate(
                Localization::Get("Start/GooglePlay/NoConnectionAvailable"), nullptr);
        });
        Visit("title/confirm", Find<game::UITransitionTitleConfirmationDialog>, [](game::UITransition* d) {
            static_cast<game::UITransitionTitleConfirmationDialog*>(d)->Activate(
                Localization::Get("Start/GooglePlay/CloudSaveNotConnected"), nullptr, nullptr);
        });
        Visit("title/resolution", Find<game::UITitleConfirmResolutionTimedRevert>,
              [](game::UITransition* d) { d->Activate(); });
        Visit("title/achievements", Find<game::UITransitionDesktopAchievements>, [](game::UITransition* d) {
            static_cast<game::UITransitionDesktopAchievements*>(d)->Present({}, {}, [] {});
        });
    }

    // The map on a first visit: its intro pages and the message after them.
    void MapIntro() {
        if (!LoadScene("Map")) return;
        // Looked up on each call, because the pages may appear some frames after the scene; until
        // then the result is null and the wait goes on.
        auto intro = [] {
            auto* pages = World::Current().FindObjectOfType<game::MapIntroPages>();
            return pages ? pages->intro.get() : nullptr;
        };
        if (!RunUntil([&] { return intro() && intro()->isRunning(); }, 10)) {
            ADD_FAILURE() << "the map's first visit showed no intro";
            return;
        }
        // Return is tapped for each page whether or not its picture is wanted, since the intro
        // must move on. With only "map/intro-2" asked for, page 1 is tapped away without a picture
        // and page 2 is shown first. An intro that ends early stops the loop.
        for (int page = 1; page <= 3 && intro() && intro()->isRunning(); ++page) {
            const std::string name = "map/intro-" + std::to_string(page);
            if (Wanted(name)) Capture(name, 1.0);
            Tap(KeyCode::Return, 0.5);
        }
        if (!RunUntil([] { return IsOn(game::UIMapMessages::instance()); }, 5)) {
            ADD_FAILURE() << "the intro's message never came";
            return;
        }
        if (Wanted("map/intro-message")) Capture("map/intro-message");
        Press(game::UIMapMessages::instance()->okButton.get());
        RunFor(0.5);
    }

    // Marks the first map done up to its second mission, with every shop open and money to spend, as a
    // player finds it after the lessons and the yard.
    static void CampaignAfterTheLessons() {
        game::SaveControl* save = game::SaveControl::instance();
        // The default stats come first, before anything else is written to the save; the single
        // Save at the end then stores all the changes together.
        save->SetupDefaultCharacterStatsIfNecessary();
        const std::string group = game::MapMasterControl::ChapterResourceName(game::Chapter::Chapter1);
        // The progress is marked through the activities of the chapter's template, not through the
        // map on show. MapScreens loads the Map scene again after this, so that the hub comes up
        // with the new progress.
        if (SceneObject* tpl = TemplateLoader::Load(group))
            if (auto* sequence = tpl->GetComponentInChildren<game::MapMissionSequence>(true)) {
                // Everything before the chapter's branch into its two missions.
                game::MapActivity* until = nullptr;
                for (auto* activity : tpl->GetComponentsInChildren<game::MapActivity>(true))
                    if (activity->gameObject()->name == "Branch") until = activity;
                // Both ends are needed: the sequence's first activity and the one named "Branch".
                // If either is missing, the chapter's activities stay as they were.
                if (game::MapActivity* seed = sequence->seedActivity.get(); seed && until)
                    seed->SetCompleteUpToThisActivity(until);
            }
        for (const char* level : {"Tutorial01", "Tutorial02", "Tutorial03", "Level0"})
            save->SetLevelComplete(level, true);
        for (game::ShopType shop : {game::ShopType::Info, game::ShopType::Conversation,
                                    game::ShopType::Justice, game::ShopType::Talents, game::ShopType::Replay,
                                    game::ShopType::Armoury, game::ShopType::Refinery})
            save->UnlockShopLocation(shop, false);
        for (game::PlayerType player :
             {game::PlayerType::Rose, game::PlayerType::Wolf, game::PlayerType::Doc})
            save->SetPlayerIsKnownToUser(player, true, false);
        // The amount owned and the amount the map displays are set alike, so the two do not differ
        // when the hub opens.
        game::InventoryKeys::SetMoney(*save, 5000);
        game::InventoryKeys::SetMoneyDisplayedInMap(*save, 5000, false);
        save->Save();
    }

    // Ends whatever conversation plays (skipped where it may be, else page by page); the first one seen
    // is shown as the tour's conversation.
    // It waits `quietSeconds` for one to start.
    void EndConversations(double quietSeconds = 1.0) {
        // Two clocks end the loop: 30 seconds in all, and `quietSeconds` with no conversation
        // playing. Each skip restarts the quiet clock, so with 1.0 a conversation last skipped at
        // second 4 lets the loop end at about second 5, unless another one begins before that.
        const double end = world.unscaledTime + 30;
        double quietSince = world.unscaledTime;
        while (world.unscaledTime < end && world.unscaledTime - quietSince < quietSeconds) {
            game::DialogueController2* dialogue = game::DialogueController2::instance();
            if (!dialogue || !dialogue->dialoguePlaying) {
                world.Run(1);
                continue;
            }
            // The flag is set only when the picture is taken, and it belongs to the tour, so
            // conversations met later in a shop are skipped without a second picture.
            if (!conversationSeen && Wanted("conversation")) {
                Capture("conversation", 1.0);
                conversationSeen = true;
            }
            // One call may not finish the conversation; the loop comes back every tenth of a
            // second and skips again while it is still playing.
            if (dialogue->skipAllowed())
                dialogue->Skip();
            else
                dialogue->SkipPassage();
            RunFor(0.1);
            quietSince = world.unscaledTime;
        }
    }

    bool HubUp() {
        // The hub counts as back only when it is on and no shop is activated, so a shop that is
        // still closing over it does not pass.
        const bool up = RunUntil(
            [] {
                auto* hub = game::UITransitionMapNavigation::instance();
                return IsOn(hub) && !game::MapShopScreens::AnyActivated();
            },
            8);
        if (!up) ADD_FAILURE() << "the map's hub did not come back";
        return up;
    }

    // Leaves a shop by its back buttons until the hub is back.
    void BackToHub() {
        // Each try first ends any conversation, then checks for the hub, then takes one step back
        // and gives it half a second. After six tries it gives up silently; Shop calls HubUp next,
        // and that records the failure.
        for (int tries = 0; tries < 6; ++tries) {
            EndConversations(0.125);
            if (IsOn(game::UITransitionMapNavigation::instance()) && !game::MapShopScreens::AnyActivated())
                return;
            // While the character switcher is up, its own back button is the way out, as for a
            // player; otherwise the shops are deactivated directly.
            auto* switcher = game::UITransitionCharacterSwitcher::instance();
            if (switcher && switcher->isActivated())
                Press(switcher->backButton.get());
            else
                game::MapShopScreens::DeactivateAll();
            // The replay list is closed separately, in addition to whichever way out was taken
            // above.
            if (auto* replays = game::UIReplayMissions::instance(); replays && replays->isActivated())
                replays->Deactivate();
            RunFor(0.5);
        }
    }

    // `click` is the hub's own handler for the button, and `screen` is asked in every frame, since
    // the shop may appear only some time after the click. The way back is taken even when the shop
    // did not open, so the next shop starts from the hub again.
    void Shop(const std::string& name, void (game::UITransitionMapNavigation::*click)(),
              const std::function<game::UITransition*()>& screen) {
        if (!Wanted(name)) return;
        auto* hub = game::UITransitionMapNavigation::instance();
        if (!hub) return;
        (hub->*click)();
        if (!RunUntil([&] { return IsOn(screen()); }, 5)) {
            ADD_FAILURE() << "the hub's button did not open " << name;
        } else {
            Capture(name, 0.5);
        }
        BackToHub();
        HubUp();
    }

    void MapScreens() {
        // The order matters: the intro belongs to a first visit, so it is shown while the profile
        // is still new. Only then is the campaign moved on, and the second load brings the map up
        // with its shops. A failed intro does not stop the rest.
        MapIntro();
        CampaignAfterTheLessons();
        if (!LoadScene("Map")) return;
        EndConversations();
        if (!HubUp()) return;
        if (Wanted("map/hub")) Capture("map/hub", 1.0);
        using Hub = game::UITransitionMapNavigation;
        Shop("shop/info", &Hub::InfoButtonClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Info); });
        Shop("shop/powers", &Hub::JusticeButtonClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Justice); });
        Shop("shop/armoury", &Hub::ArmouryClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Armoury); });
        Shop("shop/talents", &Hub::TalentTerminalClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Talents); });
        Shop("shop/refinery", &Hub::RefineryButtonClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Refinery); });
        Shop("shop/replay", &Hub::ReplayButtonClicked, [] { return game::UIReplayMissions::instance(); });
        Shop("map/party-chat", &Hub::ConversationButtonClicked,
             [] { return game::MapShopScreens::Find(game::ShopType::Conversation); });
        // The same button opens and closes this overlay, so the second click clears it away before
        // the mission is chosen.
        if (Wanted("map/info")) {
            Hub* hub = Hub::instance();
            hub->ClickedMapInfoButton();
            RunFor(0.5);
            Capture("map/info");
            hub->ClickedMapInfoButton();
            RunFor(0.5);
        }
        MissionScreens();
    }

    void MissionScreens() {
        game::MapLocation* location = nullptr;
        // The search is repeated for up to 5 seconds, because the chapter's sequence and the
        // places in it may still be getting ready when the hub is already on.
        const bool offered = RunUntil(
            [&] {
                auto* map = game::MapMasterControl::instance();
                auto* sequence = map ? map->chapterSequence.get() : nullptr;
                if (!sequence) return false;
                for (const auto& ref : sequence->mapLocations) {
                    auto* place = ref.get();
                    auto* mission =
                        place ? dynamic_cast<game::MapActivityLevel*>(place->mapActivity()) : nullptr;
                    // Level1 follows Level0, the last level CampaignAfterTheLessons marks
                    // complete. Its place is accepted once the main button is active in the scene
                    // and the place is out of its transition, so the press below does not come too
                    // early.
                    if (mission && game::MapActivityLevel::LevelNameOf(mission->levelResource) == "Level1" &&
                        place->buttonMainMission &&
                        place->buttonMainMission->gameObject()->activeInHierarchy() &&
                        !place->locationInTransition())
                        location = place;
                }
                return location != nullptr;
            },
            5);
        if (!offered) {
            ADD_FAILURE() << "the map offers no second mission";
            return;
        }
        // The presses on this road do not depend on the filter: the briefing and the party
        // selection have to be passed to reach the level, even when only level screens are wanted.
        Press(location->buttonMainMission.get());
        if (!RunUntil([] { return IsOn(game::UITransitionMapMissionSummary::instance()); }, 5)) {
            ADD_FAILURE() << "the mission's briefing did not open";
            return;
        }
        if (Wanted("map/mission")) Capture("map/mission");
        Press(game::UITransitionMapMissionSummary::instance()->beginButton.get());
        if (!RunUntil([] { return IsOn(game::UITransitionMapSelectParty::instance()); }, 5)) {
            ADD_FAILURE() << "Begin did not open the party selection";
            return;
        }
        if (Wanted("map/party")) Capture("map/party");
        LevelScreens();
    }

    // The mission the party selection launches: its start card, the HUD, the in-level options and the
    // result cards.
    void LevelScreens() {
        // Wolf joins Rose, as the screen asks.
        game::UITransitionMapSelectParty* party = game::UITransitionMapSelectParty::instance();
        // Empty entries are skipped, and only Wolf's icon is clicked. The half second after the
        // loop lets the selection take effect before the mission begins.
        for (const auto& icon : party->selectableCharacterIcons)
            if (icon && icon->playerType() == game::PlayerType::Wolf) party->IconClicked(icon.get());
        RunFor(0.5);
        party->BeginClicked();
        const auto startCard = [] {
            auto* card = World::Current().FindObjectOfType<game::UITransitionGameBeginsTokens>();
            // The wait below calls this in every frame, so the long display time is set as soon as
            // the card is activated. Without it the card could close by itself before its picture
            // is taken and it is looked up again for the click.
            if (card && card->isActivated()) card->displaySeconds = 600;
            return card && IsOn(card) && card->acceptsClick() ? card : nullptr;
        };
        // The scene's name is tested first, so no card is searched for until the level scene is
        // active; the 40 seconds cover both the change of scene and the card's arrival.
        if (!RunUntil([&] { return world.ActiveScene().name() == "Puzzle" && startCard(); }, 40)) {
            ADD_FAILURE() << "the mission's start card never waited for a click";
            return;
        }
        if (Wanted("level/start-card")) Capture("level/start-card", 0.5);
        startCard()->OnClick();
        if (!RunUntil(
                [] {
                    return game::MasterControl::instance() &&
                           game::MasterControl::instance()->turnLoopRunning();
                },
                60)) {
            ADD_FAILURE() << "the mission's turn loop never ran";
            return;
        }
        // The cast gives null while an enemy has the turn, so the answer is true only for a player
        // who is waiting for input.
        const auto playersTurn = [] {
            auto* master = game::MasterControl::instance();
            auto* player =
                master ? dynamic_cast<game::PlayerStateControl*>(master->currCharacter()) : nullptr;
            return player && player->GetCurrentInputState() ==
                                 game::player_detail::EvaluateTurnInputState::WaitingForInput;
        };
        // The result is not checked: if no player's turn comes within 30 seconds, the HUD is shown
        // as it is. That is why the character read below may be null and is tested before use.
        RunUntil(playersTurn, 30);
        if (Wanted("level/hud")) Capture("level/hud", 1.0);
        Visit("level/options", Find<game::UITransitionOptions>, [](game::UITransition* o) { o->Activate(); });
        auto* player =
            dynamic_cast<game::PlayerStateControl*>(game::MasterControl::instance()->currCharacter());
        // Takes the first power that is not null. Having none is a failure only when the picture
        // was asked for, as the last branch checks.
        game::SpecialPower* power = nullptr;
        if (player)
            for (const auto& ref : player->specialPowers())
                if (ref && !power) power = ref.get();
        if (power)
            Visit("level/power", Find<game::UITransitionPower>, [power](game::UITransition* t) {
                static_cast<game::UITransitionPower*>(t)->Activate(power);
            });
        else if (Wanted("level/power"))
            ADD_FAILURE() << "the player whose turn it is has no power to show";
        // Takes the first enemy that is active in the scene; a level without one simply goes
        // without this picture.
        game::CharacterStateControl* enemy = nullptr;
        for (auto* e : World::Current().FindObjectsOfType<game::EnemyStateControl>())
            if (!enemy && e->gameObject()->activeInHierarchy()) enemy = e;
        if (enemy)
            Visit(
                "level/enemy", [] { return game::UIEnemyStatus::instance(); },
                [enemy](game::UITransition* t) { static_cast<game::UIEnemyStatus*>(t)->Activate(enemy); });
        if (Wanted("level/player-card")) {
            // The card is opened and closed by Expand and Contract with fixed waits, not through
            // Visit, so the second after Contract is what clears it off the screen for the
            // pictures that follow.
            if (game::ExpandedPlayerInfo* card = game::ExpandedPlayerInfo::instance(); card && player) {
                card->Expand(player);
                Capture("level/player-card", 1.0);
                card->Contract();
                RunFor(1.0);
            } else {
                ADD_FAILURE() << "the level has no player card";
            }
        }
        // The round counter and the two result cards are raised directly with callbacks that do
        // nothing, so closing one sets off no next step through its callback. That lets the failed
        // and the victory card be shown one after the other in the same level.
        Visit("level/round", Find<game::UITransitionRoundCounter>, [](game::UITransition* t) {
            static_cast<game::UITransitionRoundCounter*>(t)->Activate(
                2, Localization::Get("ObjectiveProgress/InProgress"), [] {});
        });
        Visit("level/failed", Find<game::UITransitionGameFailed>,
              [](game::UITransition* t) { static_cast<game::UITransitionGameFailed*>(t)->Activate([] {}); });
        Visit("level/victory", Find<game::UITransitionGameCompleteTokens>, [](game::UITransition* t) {
            static_cast<game::UITransitionGameCompleteTokens*>(t)->Activate([] {});
        });
    }

    // Back at the title after a mission: the profile list shows what the profile has played, and when.
    void TitleAfterPlay() {
        // This stage exists for a single picture and nothing follows it, so unlike the earlier
        // stages it can be left out altogether, scene load included.
        if (!Wanted("title/profiles-played")) return;
        if (!LoadScene("Start")) return;
        game::TitleScreen* title = nullptr;
        if (!RunUntil(
                [&] {
                    title = game::TitleScreen::instance();
                    return title && !title->startButtons.empty() && title->startButtons.front() &&
                           title->startButtons.front()->IsOnScreen();
                },
                8)) {
            ADD_FAILURE() << "the title never offered to begin again";
            return;
        }
        Ref<game::TitleScreen> titleRef(title);
        title->HandleBegin();
        // With a profile already chosen, beginning leads to the menu and not to the profile list
        // as on the first visit, so the list has to be opened from the menu afterwards.
        if (!RunUntil([&] { return titleRef && IsOn(titleRef->pcMacButtonTransition.get()); }, 5)) {
            ADD_FAILURE() << "begin did not bring the menu back for the chosen profile";
            return;
        }
        titleRef->ShowPlayerProfiles();
        if (!RunUntil([] { return IsOn(game::UIPlayerProfile::instance()); }, 5)) {
            ADD_FAILURE() << "the menu's profiles did not open the list";
            return;
        }
        Capture("title/profiles-played");
    }

    bool conversationSeen = false;
};

}  // namespace

// The tour lives only for this call, which runs it to the end and hands each picture to `seen`
// before going on, so the borrowed arguments last long enough.
void ScreenTour::Run(World& world, const TourOptions& options, const Seen& seen) {
    Tour(world, options, seen).Run();
}

}  // namespace testing_support
