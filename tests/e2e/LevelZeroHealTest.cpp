// Rose's heal in the first level, headless from the start-up scene on, by scripted pointer input: her
// dragged paths collect heart tiles until the heal is charged; it is activated (as its button will), the
// picking is cancelled once with the cancel button, then aimed at Wolf by a click on his tile, paid and
// run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "avatars/Character.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionOptions.h"
#include "hud/ExpandedPlayerInfo.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UICollectibleTrails.h"
#include "hud/UIHealthBar.h"
#include "hud/UISpecialInfo.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITurnListPortraits.h"
#include "items/Collectible.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scene/FlashFXControl.h"
#include "support/GameWorldFixture.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;
using InputState = PlayerStateControl::EvaluateTurnInputState;

namespace {

// Helpers shared by the tests below: finding a hero, planning a path over heart tiles, and turning
// HUD objects into screen points to click. They keep no state of their own, so each test loads the
// scene and passes in the driver and the powers it works with.
class LevelZeroHealTest : public testing_support::GameWorldFixture {
protected:
    // Reads the level's turn list through MasterControl without a null check, so it may be called
    // once the level is up. Returns the first hero of that type, or null when none is listed,
    // which the tests assert on before going further.
    static PlayerStateControl* Hero(PlayerType type) {
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
        return nullptr;
    }

    // The path the player's step rule allows, up to `maxLength` tiles, that collects the most heart tiles.
    static std::vector<FieldElement*> HeartPath(PlayerStateControl* player, int maxLength) {
        // The path starts with the tile the hero stands on, and that tile counts towards
        // `maxLength`: a limit of 6 means at most five steps. `best` starts empty and stays so
        // when no heart can be reached.
        std::vector<FieldElement*> best, path{player->characterFieldElement.get()};
        int bestHearts = 0;
        auto rule = player->GetSelectionValidationDelegate();
        // Depth-first search with backtracking over one shared `path`. The heart count travels as
        // an argument, so going back a step needs no undo for it.
        std::function<void(int)> search = [&](int hearts) {
            // Strictly more hearts are needed to replace the best, so the first path found wins a
            // tie and a path is kept at the moment it steps on a heart. With hearts on the second
            // and fourth tiles of six, the path is saved at two tiles and again at four; the two
            // plain tiles after that are not kept.
            if (hearts > bestHearts) {
                best = path;
                bestHearts = hearts;
            }
            // Checked after the path has been recorded, so a path of full length still counts.
            // This limit also bounds the depth of the recursion.
            if (static_cast<int>(path.size()) >= maxLength) return;
            for (const auto& next : path.back()->borderElements) {
                FieldElement* tile = next.get();
                // Empty neighbour entries are skipped, and a tile already on the path may not be
                // stepped on twice, which also keeps the search from running in circles.
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                Collectible* c = tile->GetCollectible();
                // The step rule judges the candidate against the whole path so far, so the tile
                // must not be pushed before this call.
                if (!c || !rule(path, tile)) continue;
                path.push_back(tile);
                search(hearts + (c->type == CollectibleType::Health ? 1 : 0));
                // Undoes the push above, so the next neighbour is tried from the same path.
                path.pop_back();
            }
        };
        search(0);
        return best;
    }

    static engine::Vec2 CentreOf(engine::SceneObject* object) {
        engine::Vec3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 50) and
        // (300, 90) give (200, 70). The result goes straight to the pointer, which takes the world
        // corners of HUD objects as screen pixels.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Plays Rose's turns, dragging for hearts, until she starts a turn with her heal charged.
    bool ChargeRosesHeal(Driver& driver, PlayerStateControl* rose, SpecialPower* heal) {
        MasterControl* master = MasterControl::instance();
        // The limit counts passes of the loop, not frames: a drag over six tiles steps 13 frames
        // (one for the move, one for the press, two for each of five tiles, one for the release)
        // and uses up one pass.
        for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
            PlayerStateControl* player = Driver::WaitingPlayer();
            bool charged = heal->powerCollected() >= heal->powerCost;
            // A charged heal is not enough: her turn must still be untouched, because a caller
            // goes on to check the HUD as it looks before her first action.
            if (player == rose && charged && !rose->hasMadeActionThisTurn) return true;
            // Charged in the middle of a turn, she ends it with the end-turn key, and the loop
            // runs on until she is asked for input again.
            if (player == rose && charged) {
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
                Step();
                continue;
            }
            if (player == rose) {
                std::vector<FieldElement*> path = HeartPath(rose, 6);
                // With no heart in reach she walks up to two steps towards the nearest hostile
                // instead, which changes the tiles around her for the next search. Without a
                // hostile this path is empty too, and she falls through to the end-turn key.
                if (path.size() < 2) path = Driver::PathTowards(rose, Driver::NearestHostile(rose), 3);
                if (path.size() >= 2) {
                    driver.Drag(path);
                    continue;
                }
            }
            // Reached by a waiting Wolf and by Rose when she has no path; both end their turn.
            // When nobody waits for input, just a frame passes.
            if (player) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            Step();
        }
        // The level ended or the passes ran out before the heal was charged.
        return false;
    }

    void ClickScreen(engine::Vec2 at) {
        // Move, press and release are each followed by a step, so the game sees them in separate
        // frames. For points on the HUD; tiles are clicked through the driver, which finds their
        // screen point with the camera.
        engine::ScriptedInput::MouseMove(at);
        Step();
        engine::ScriptedInput::MouseDown(0, at);
        Step();
        engine::ScriptedInput::MouseUp(0, at);
        Step(2);
    }
};

TEST_F(LevelZeroHealTest, RosesHealChargesFromDraggedHeartsIsCancelledOnceThenAimedAtWolfByAClick) {
    // Set up before the scene loads, so that errors logged during loading and the intro count in
    // the check at the end.
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    SwitchLiveHelpOff();
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    Driver driver([this] { Step(); });
    // The condition does work as well as test: each time it is polled it lets the start card close
    // itself, without which the wait would depend on someone dismissing the card.
    ASSERT_TRUE(StepUntil(
        [] {
            testing_support::LetTheStartCardCloseItself();
            return MasterControl::instance() && MasterControl::instance()->turnLoopRunning();
        },
        64 * 60));
    MasterControl* master = MasterControl::instance();
    PlayerStateControl* rose = Hero(PlayerType::Rose);
    PlayerStateControl* wolf = Hero(PlayerType::Wolf);
    ASSERT_TRUE(rose && wolf);
    // Slots count from zero, so index 2 is the third one. The cast gives null if that slot is
    // empty or holds another kind of power, and the next line stops the test.
    auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_NE(heal, nullptr) << "the fresh save gives Rose her heal";
    // Starting from zero lets the hearts counted below account for the whole charge.
    ASSERT_EQ(heal->powerCollected(), 0);

    // Rose drags for hearts; Wolf keeps out of the fight, ending his turns.
    int hearts = 0, drags = 0;
    // Added before the first drag so that no heart is missed. The comparison adds 1 for a heart
    // tile and 0 for another kind.
    rose->collectiblePickedUpEvents.Add(
        [&](Collectible* c) { hearts += c->type == CollectibleType::Health; });
    bool roseReady = false;
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        PlayerStateControl* player = Driver::WaitingPlayer();
        // Unlike ChargeRosesHeal, this loop also stops in the middle of Rose's turn, so she may
        // already have spent actions. Her remaining ones are therefore read after the loop instead
        // of being assumed.
        if (player == rose && heal->powerCollected() >= heal->powerCost) {
            roseReady = true;
            break;
        }
        if (player == rose) {
            std::vector<FieldElement*> path = HeartPath(rose, 6);
            if (path.size() < 2) path = Driver::PathTowards(rose, Driver::NearestHostile(rose), 3);
            if (path.size() >= 2) {
                driver.Drag(path);
                ++drags;
                continue;
            }
        }
        if (player) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        Step();
    }
    ASSERT_TRUE(roseReady) << "Rose never charged her heal; hearts " << hearts << " in " << drags << " drags";
    // At least the cost, not exactly: the last drag can cross more hearts than were still missing.
    // The charge itself is expected to equal the cost further down.
    EXPECT_GE(hearts, heal->powerCost) << "the charge came from the heart tiles she walked";
    EXPECT_TRUE(heal->IsReady());

    // Activated as its button will do; the picking is cancelled with the cancel button.
    const int actions = rose->numActionsRemainThisTurn;
    // Starts the heal directly, without the HUD button or the power panel; the next test goes
    // through those.
    heal->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
    // The picking state comes first and the screen follows. These frames give the tint time to
    // reach exactly 1 and the cancel button time to arrive before it is located and clicked.
    Step(40);
    EXPECT_TRUE(wolf->characterFieldElement->IsShowingTargetIndicator());
    EXPECT_TRUE(UISpecialInfo::instance()->isShowing());
    EXPECT_EQ(FlashFXControl::instance()->tintAmount(), 1.0f);
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    ASSERT_TRUE(cancel && cancel->isActivated());
    engine::Vec3 corners[4];
    cancel->gameObject()
        ->FindChild("Panel/Button")
        ->GetComponent<engine::RectTransform>()
        ->GetWorldCorners(corners);
    ClickScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    // Waits for both conditions, because the heal is activated again below and Rose has to be
    // taking input by then.
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking() && Driver::WaitingPlayer() == rose; }, 30))
        << "the cancel button ended the picking";
    EXPECT_EQ(heal->powerCollected(), heal->powerCost) << "a cancel costs nothing";
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions);
    EXPECT_TRUE(UITransitionGame::instance()->isActivated());
    EXPECT_FALSE(wolf->characterFieldElement->IsShowingTargetIndicator());

    // Wolf has taken a beating (so the whole heal shows); a click on his tile aims the heal at him.
    const int amount = heal->GetHealAmount();
    const int hurt = std::max(1, wolf->currMaxHealth() - amount - 10);
    // Leaves room for the whole heal plus 10: with a maximum of 100 and a heal of 30 he is set to
    // 60, so from full health the change is -40. The floor of 1 keeps him alive when the heal is
    // nearly as large as his maximum. If he is already that low he is left alone, since a positive
    // change would heal him.
    if (wolf->currHealth > hurt) wolf->ModifyHealth(hurt - wolf->currHealth, false);
    // Read after the adjustment, so it holds whether or not his health was lowered.
    const int wolfBefore = wolf->currHealth;
    // Checks the amount against the formula on its own: a vitality of 20 gives 30. The health
    // check below then compares with a number already confirmed.
    ASSERT_EQ(amount, engine::Mathf::RoundToInt(1.5f * static_cast<float>(rose->GetVitality())));
    heal->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
    Step(40);
    driver.Click(wolf->characterFieldElement.get());
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking(); }, 30)) << "the click on Wolf chose him";
    EXPECT_EQ(heal->targetCharacter.get(), wolf);
    // The charge and the action points are taken when the target is chosen, before the heal has
    // run, so both are checked ahead of the wait for its end.
    EXPECT_EQ(heal->powerCollected(), 0) << "paid";
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions - heal->actionPointCost);
    // This flag stays set while the power runs. Wolf's health is compared after it clears, as the
    // heal may not have been applied sooner.
    ASSERT_TRUE(StepUntil([&] { return !rose->activateRequestedSpecialPower; }, 64 * 5))
        << "the heal ran to its end";
    EXPECT_EQ(wolf->currHealth, wolfBefore + amount);
    EXPECT_TRUE(UITransitionGame::instance()->isActivated()) << "the HUD is back";

    std::string errors;
    // Error texts are joined into one string, so a failure prints what was logged. Messages of
    // other levels do not fail the test.
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(LevelZeroHealTest, TheHealIsChargedOpenedFromItsButtonActivatedAndAimedAndACancelKeepsTheCharge) {
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Map"));
    SwitchLiveHelpOff();
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    Driver driver([this] { Step(); });
    ASSERT_TRUE(StepUntil(
        [] {
            testing_support::LetTheStartCardCloseItself();
            return MasterControl::instance() && MasterControl::instance()->turnLoopRunning();
        },
        64 * 60));
    PlayerStateControl* rose = Hero(PlayerType::Rose);
    PlayerStateControl* wolf = Hero(PlayerType::Wolf);
    ASSERT_TRUE(rose && wolf);
    auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_NE(heal, nullptr);
    UITransitionGame* hud = UITransitionGame::instance();
    // The size is checked before any index is used. Button `i` belongs to power slot `i`, which
    // the slot loop further down relies on.
    ASSERT_TRUE(hud && hud->uiSpecialPowers.size() == 5u);
    UISpecialPower* button = hud->uiSpecialPowers[2].get();
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(ChargeRosesHeal(driver, rose, heal)) << "Rose never charged her heal";
    Step(4);
    UICollectibleTrails* trails = UICollectibleTrails::instance();
    ASSERT_NE(trails, nullptr);
    EXPECT_GT(trails->pooledCount(), 0) << "the collected heart tiles flew to their button";

    // The HUD shows Rose: her panel, the turn order from her on, her pips and the charged button. Before
    // her first action only Wait is offered.
    EXPECT_TRUE(hud->isActivated());
    // Holds because ChargeRosesHeal returns at the start of a turn, before Rose has acted.
    // Returning in the middle of a turn would break these two checks.
    EXPECT_TRUE(hud->waitButtonShown);
    EXPECT_FALSE(hud->endTurnButtonShown);
    EXPECT_EQ(hud->uiActiveCharacter->shownCharacter(), rose);
    ASSERT_FALSE(hud->uiTurnListPortraits->portraits().empty());
    EXPECT_EQ(hud->uiTurnListPortraits->portraits()[0].get(), rose);
    EXPECT_LE(hud->uiTurnListPortraits->shownCount(), 4);
    auto* roseAvatar = dynamic_cast<Character*>(rose->characterModelRef.get());
    ASSERT_TRUE(roseAvatar && roseAvatar->uiHealthBar);
    UIHealthBar* bar = roseAvatar->uiHealthBar.get();
    EXPECT_TRUE(bar->actionsShown());
    int lit = 0;
    // Counts the pips drawn as ready; there should be one for each action she has left.
    for (auto pip : bar->pips()) lit += pip == UIHealthBar::ActionImage::Ready;
    EXPECT_EQ(lit, rose->numActionsRemainThisTurn);
    EXPECT_TRUE(button->isActive());
    EXPECT_EQ(button->specialPower(), heal);
    EXPECT_FLOAT_EQ(button->fillShown(), 1.0f);
    EXPECT_TRUE(button->readyShown());
    EXPECT_TRUE(button->trailsStarted() >= heal->powerCost) << "each heart flew to the heart button";
    // Rose also carries a hand and a mind power and her justice power; her eye slot stays empty.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(hud->uiSpecialPowers[i]->isActive(), rose->specialPowers()[i].get() != nullptr)
            << "slot " << i << ": a button only for a power";
    // The loop above compares buttons with powers and would also pass if both were missing. These
    // two lines pin down one slot that must be empty and one that must be filled.
    EXPECT_FALSE(hud->uiSpecialPowers[1]->isActive()) << "slot 1 is empty";
    EXPECT_TRUE(hud->uiSpecialPowers[4]->isActive()) << "slot 4 holds her justice power";

    // A click on the button opens the panel and pauses the level; Escape closes it again.
    ClickScreen(CentreOf(button->visual.get()));
    UITransitionPower* panel = UITransitionPower::instance();
    ASSERT_TRUE(panel && panel->isActivated()) << "the button opened the power's panel";
    EXPECT_EQ(panel->shownPower(), heal);
    EXPECT_TRUE(panel->activateInteractable());
    // Level time stands still while the panel is open, yet steps still process input, which is how
    // the Escape below gets through.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(hud->isActivated());
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(panel->isActivated());
    // Looks the options screen up afresh on each call, since it may not exist yet. Missing and
    // closed both count as shut.
    auto optionsShut = [] {
        const auto* options = engine::World::Current().FindObjectOfType<UITransitionOptions>();
        return !options || !options->isActivated();
    };
    EXPECT_TRUE(optionsShut()) << "the panel took Escape; the options stay shut";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(hud->isActivated());
    EXPECT_FALSE(heal->isPicking());

    // Its key opens it too; the activate button starts the choice, and Escape cancels it for free.
    const int actions = rose->numActionsRemainThisTurn;
    // The number keys count from one, so key 3 stands for the button at index 2.
    engine::ScriptedInput::KeyTap(engine::KeyCode::Alpha3);
    Step(2);
    ASSERT_TRUE(panel->isActivated()) << "\"Power 3\" pressed the third button";
    // Lets the panel settle before the centre of its button is measured; a click aimed while it
    // still moves could miss.
    Step(20);
    ClickScreen(CentreOf(panel->uiActivateButton->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10)) << "the activate button started the heal";
    EXPECT_FALSE(panel->isActivated());
    Step(40);
    EXPECT_TRUE(wolf->characterFieldElement->IsShowingTargetIndicator());
    EXPECT_FALSE(bar->actionsShown()) << "the pips leave with the HUD while the target is chosen";
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    // Rose must be waiting again and not just done picking, because the same turn goes on with a
    // second activation.
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking() && Driver::WaitingPlayer() == rose; }, 30))
        << "Escape ended the picking";
    EXPECT_TRUE(optionsShut()) << "the cancel took Escape; the options stay shut";
    EXPECT_EQ(heal->powerCollected(), heal->powerCost) << "a cancel keeps the charge";
    // Also matters for the payment check at the end, which subtracts the cost from this same
    // `actions` value.
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions);
    Step(2);
    EXPECT_TRUE(hud->isActivated());
    EXPECT_TRUE(button->isActive());
    EXPECT_FLOAT_EQ(button->fillShown(), 1.0f);

    // Opened by its key, activated with Return, aimed at Wolf by a click: paid, the fill empties.
    const int hurt = std::max(1, wolf->currMaxHealth() - heal->GetHealAmount() - 10);
    // Hurts Wolf as in the first test, so the heal has something to restore. His health is not
    // compared here; this test is about the HUD and the cost.
    if (wolf->currHealth > hurt) wolf->ModifyHealth(hurt - wolf->currHealth, false);
    engine::ScriptedInput::KeyTap(engine::KeyCode::Alpha3);
    Step(3);
    ASSERT_TRUE(panel->isActivated());
    // The keyboard's way to the activate button, which was clicked with the pointer earlier.
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10)) << "Return activated the heal";
    Step(40);
    driver.Click(wolf->characterFieldElement.get());
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking(); }, 30)) << "the click on Wolf chose him";
    EXPECT_EQ(heal->targetCharacter.get(), wolf);
    EXPECT_EQ(heal->powerCollected(), 0) << "paid";
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions - heal->actionPointCost);
    ASSERT_TRUE(StepUntil([&] { return !rose->activateRequestedSpecialPower; }, 64 * 5));
    Step(4);
    EXPECT_TRUE(hud->isActivated()) << "the HUD is back";
    // Works because she was charged at the start of her turn and the heal did not use up her
    // actions; otherwise the turn would pass on and this wait would run out.
    ASSERT_TRUE(StepUntil([&] { return Driver::WaitingPlayer() == rose; }, 64)) << "Rose has an action left";
    EXPECT_TRUE(button->isActive());
    // An empty charge drains the fill and the ready mark but leaves the button itself active.
    EXPECT_FLOAT_EQ(button->fillShown(), 0.0f) << "the emptied fill";
    EXPECT_FALSE(button->readyShown());

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace

namespace {

// The power panel and the character card in the first level: Rose's heal button opens the panel, which
// names the charge still missing with its button off and sends nothing from the close area; once her
// walks have charged it, the panel's button starts the heal and reports it once. The tab under her panel
// pulls her card down, pausing the level, and a release pulls it back.
TEST_F(LevelZeroHealTest, ThePanelNamesTheMissingChargeThenActivatesTheChargedHealAndTheCardPullsDown) {
    engine::LogCapture log;
    // Taken before the scene loads, so the counts below cover the whole run.
    engine::RecordingAnalyticsSink* analytics = engine::Analytics::Recording();
    ASSERT_TRUE(analytics);
    ASSERT_TRUE(world().LoadScene("Map"));
    SwitchLiveHelpOff();
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    Driver driver([this] { Step(); });
    PlayerStateControl* rose = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            testing_support::LetTheStartCardCloseItself();
            PlayerStateControl* player = Driver::WaitingPlayer();
            // Wolf's turn is ended by a direct request instead of the key, as the aim here is just
            // to reach Rose's first wait for input.
            if (player && player->playerType == PlayerType::Wolf) player->RequestEndTurn();
            // Set again on each poll and back to null when someone else is waiting, so after the
            // wait it is non-null exactly because Rose is the one being asked.
            rose = player && player->playerType == PlayerType::Rose ? player : nullptr;
            return rose != nullptr;
        },
        64 * 60))
        << "Rose never waited for input";
    Step(8);
    auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_TRUE(heal);
    // Needed for the first half of the test: with a full charge the panel would offer the heal
    // instead of showing what is missing.
    ASSERT_LT(heal->powerCollected(), heal->powerCost);
    UITransitionGame* hud = UITransitionGame::instance();
    UISpecialPower* button = hud->uiSpecialPowers[2].get();

    // Short of charge: what is held and the cost, upper case, the button off; the close area sends nothing.
    ClickScreen(CentreOf(button->visual.get()));
    UITransitionPower* panel = UITransitionPower::instance();
    ASSERT_TRUE(panel && panel->isActivated());
    Step(20);
    SpecialPower::ReadyStatusInfo info;
    heal->GetReadyStatus(info);
    // The expected caption comes from the panel's own function, so the test checks that it is
    // displayed, not how it is worded. The next line keeps two empty texts from passing as a
    // match.
    const std::string cost = UITransitionPower::CostCaption(info);
    ASSERT_FALSE(cost.empty());
    EXPECT_TRUE(panel->uiButtonCostGroup->activeSelf());
    EXPECT_EQ(panel->uiButtonTextCost->text(), cost);
    EXPECT_EQ(panel->uiButtonTextCollected->text(), std::to_string(heal->powerCollected()));
    EXPECT_FALSE(panel->activateInteractable());
    // Clicking the disabled button must neither start the heal nor fall through to the close area,
    // so the panel has to be still open afterwards.
    ClickScreen(CentreOf(panel->uiActivateButton->gameObject()));
    EXPECT_TRUE(panel->isActivated()) << "the disabled button does nothing";
    ClickScreen({20, 20});
    EXPECT_FALSE(panel->isActivated()) << "the close area";
    // Opening the panel, pressing the disabled button and closing it report nothing. This zero is
    // what lets the count of 1 below belong to the real activation.
    EXPECT_EQ(analytics->Count("gamePowerActivate"), 0);
    Step(4);

    // The tab pulls the card down; a release while it is open pulls it back.
    ExpandedPlayerInfo* card = ExpandedPlayerInfo::instance();
    ASSERT_TRUE(card && card->tabButton);
    // The card's tab has to be showing before its centre is measured and clicked.
    ASSERT_TRUE(card->tabButton->gameObject()->activeInHierarchy()) << "the tab shows with Rose's panel";
    ClickScreen(CentreOf(card->tabButton->gameObject()));
    ASSERT_TRUE(card->isExpanded);
    EXPECT_EQ(card->playerControl.get(), rose);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // `isExpanded` changes with the click, while the state reaches On when the card has finished
    // coming down. It gets there although the time scale is 0.
    ASSERT_TRUE(StepUntil([&] { return card->state == UITransition::State::On; }, 64));
    EXPECT_EQ(card->playerName->text(), rose->characterNameForDisplay());
    // It is the release at the end of this click that sends the card back up; the level's time
    // must run again at once.
    ClickScreen({640, 360});
    EXPECT_FALSE(card->isExpanded);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Gives the card time to leave the screen before the driver starts dragging over the board.
    Step(16);

    // Charged, the panel's button starts the heal and reports it once.
    ASSERT_TRUE(ChargeRosesHeal(driver, rose, heal)) << "Rose never charged her heal";
    // Lets the HUD catch up with the start of her turn before its button is measured.
    Step(4);
    ClickScreen(CentreOf(button->visual.get()));
    ASSERT_TRUE(panel->isActivated());
    Step(20);
    EXPECT_TRUE(panel->activateInteractable());
    EXPECT_TRUE(panel->uiButtonTextReady->gameObject()->activeSelf());
    ClickScreen(CentreOf(panel->uiActivateButton->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
    // Checked once picking has begun, so the report has been sent by then; a second one for the
    // same click would show as 2.
    EXPECT_EQ(analytics->Count("gamePowerActivate"), 1);
    // Leaves the target choice without using the heal, so the test does not end in the middle of a
    // pick.
    engine::ScriptedInput::KeyTap(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking(); }, 30));

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
