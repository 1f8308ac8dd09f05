// Rose's heal in the first level, headless from the start-up scene on, by scripted pointer input: her
// dragged paths collect heart tiles until the heal is charged; it is activated (as its button will), the
// picking is cancelled once with the cancel button, then aimed at Wolf by a click on his tile, paid and
// run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionSpecialCancel.h"
#include "items/Collectible.h"
#include "level/MasterControl.h"
#include "powers/SpecialHeal.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scene/FlashFXControl.h"
#include "support/WorldFixture.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;
using InputState = PlayerStateControl::EvaluateTurnInputState;

namespace {

class LevelZeroHealTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Files::SetAppDataFolder(saveFolder());
        engine::StoredSettings::SetStore(nullptr);
        ZQPlayerPrefs::Unload();
        SaveControl::SelectedPlayerProfile.clear();
        if (!engine::Localization::HasTerm("Power/SelectATarget"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Files::SetAppDataFolder({});
        WorldFixture::TearDown();
    }

    static PlayerStateControl* Hero(PlayerType type) {
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
        return nullptr;
    }

    // The path the player's step rule allows, up to `maxLength` tiles, that collects the most heart tiles.
    static std::vector<FieldElement*> HeartPath(PlayerStateControl* player, int maxLength) {
        std::vector<FieldElement*> best, path{player->characterFieldElement.get()};
        int bestHearts = 0;
        auto rule = player->GetSelectionValidationDelegate();
        std::function<void(int)> search = [&](int hearts) {
            if (hearts > bestHearts) {
                best = path;
                bestHearts = hearts;
            }
            if (static_cast<int>(path.size()) >= maxLength) return;
            for (const auto& next : path.back()->borderElements) {
                FieldElement* tile = next.get();
                if (!tile || std::find(path.begin(), path.end(), tile) != path.end()) continue;
                Collectible* c = tile->GetCollectible();
                if (!c || !rule(path, tile)) continue;
                path.push_back(tile);
                search(hearts + (c->type == CollectibleType::Health ? 1 : 0));
                path.pop_back();
            }
        };
        search(0);
        return best;
    }

    void ClickScreen(engine::Vec2 at) {
        engine::ScriptedInput::MouseMove(at);
        Step();
        engine::ScriptedInput::MouseDown(0, at);
        Step();
        engine::ScriptedInput::MouseUp(0, at);
        Step(2);
    }
};

TEST_F(LevelZeroHealTest, RosesHealChargesFromDraggedHeartsIsCancelledOnceThenAimedAtWolfByAClick) {
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("Boot"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
    Driver driver([this] { Step(); });
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    MasterControl* master = MasterControl::instance();
    PlayerStateControl* rose = Hero(PlayerType::Rose);
    PlayerStateControl* wolf = Hero(PlayerType::Wolf);
    ASSERT_TRUE(rose && wolf);
    auto* heal = dynamic_cast<SpecialHeal*>(rose->specialPowers()[2].get());
    ASSERT_NE(heal, nullptr) << "the fresh save gives Rose her heal";
    ASSERT_EQ(heal->powerCollected(), 0);

    // Rose drags for hearts; Wolf keeps out of the fight, ending his turns.
    int hearts = 0, drags = 0;
    rose->collectiblePickedUpEvents.Add(
        [&](Collectible* c) { hearts += c->type == CollectibleType::Health; });
    bool roseReady = false;
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        PlayerStateControl* player = Driver::WaitingPlayer();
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
    EXPECT_GE(hearts, heal->powerCost) << "the charge came from the heart tiles she walked";
    EXPECT_TRUE(heal->IsReady());

    // Activated as its button will do; the picking is cancelled with the cancel button.
    const int actions = rose->numActionsRemainThisTurn;
    heal->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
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
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking() && Driver::WaitingPlayer() == rose; }, 30))
        << "the cancel button ended the picking";
    EXPECT_EQ(heal->powerCollected(), heal->powerCost) << "a cancel costs nothing";
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions);
    EXPECT_TRUE(UITransitionGame::instance()->isActivated());
    EXPECT_FALSE(wolf->characterFieldElement->IsShowingTargetIndicator());

    // Wolf has taken a beating (so the whole heal shows); a click on his tile aims the heal at him.
    const int amount = heal->GetHealAmount();
    const int hurt = std::max(1, wolf->currMaxHealth() - amount - 10);
    if (wolf->currHealth > hurt) wolf->ModifyHealth(hurt - wolf->currHealth, false);
    const int wolfBefore = wolf->currHealth;
    ASSERT_EQ(amount, engine::Mathf::RoundToInt(1.5f * static_cast<float>(rose->GetVitality())));
    heal->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return heal->isPicking(); }, 10));
    Step(40);
    driver.Click(wolf->characterFieldElement.get());
    ASSERT_TRUE(StepUntil([&] { return !heal->isPicking(); }, 30)) << "the click on Wolf chose him";
    EXPECT_EQ(heal->targetCharacter.get(), wolf);
    EXPECT_EQ(heal->powerCollected(), 0) << "paid";
    EXPECT_EQ(rose->numActionsRemainThisTurn, actions - heal->actionPointCost);
    ASSERT_TRUE(StepUntil([&] { return !rose->activateRequestedSpecialPower; }, 64 * 5))
        << "the heal ran to its end";
    EXPECT_EQ(wolf->currHealth, wolfBefore + amount);
    EXPECT_TRUE(UITransitionGame::instance()->isActivated()) << "the HUD is back";

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
