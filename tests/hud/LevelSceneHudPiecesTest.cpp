// The level scene's smaller HUD pieces over the first level, headless: the overcharge and harvester swipes
// show their caption over the path's last tile and put it away again, the gem flash plays on a gem's
// revival, the move confirmation shows the attack of the path in question, and the expanded card lists the
// hero's powers.
#include <gtest/gtest.h>

#include <cmath>

#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "hud/ExpandedPlayerInfo.h"
#include "hud/UIExpandedSpecialPower.h"
#include "hud/UIHarvesterSwipe.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UIOverchargeSwipe.h"
#include "hud/UISingleShotGems.h"
#include "hud/UISmallWidgets.h"
#include "level/MasterControl.h"
#include "powers/SpecialPower.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"

using namespace game;

namespace {

class LevelSceneHudPiecesTest : public testing_support::GameWorldFixture {
protected:
    PlayerStateControl* StartLevelZero() {
        if (!testing_support::PlayLevel("Prefabs/LevelData/Level0")) return nullptr;
        PlayerStateControl* rose = nullptr;
        StepUntil([&rose] { return (rose = testing_support::RoseWaiting()) != nullptr; }, 64 * 60);
        return rose;
    }
};

TEST_F(LevelSceneHudPiecesTest, TheLevelsHudPiecesAnswerTheirMoments) {
    engine::LogCapture log;
    PlayerStateControl* rose = StartLevelZero();
    ASSERT_TRUE(rose) << "Rose never waited for input";
    FieldElement* tile = rose->characterFieldElement.get();
    ASSERT_TRUE(tile && tile->GetLocator());
    const engine::Vec3 over = tile->GetLocator()->position() + engine::Vec3{0, 1, 0};

    // The two swipes: a caption over the tile, in the player's language, gone once its time is up.
    struct SwipeCase {
        const char* name;
        UITileSwipe* swipe;
        const char* term;
    };
    for (const SwipeCase& k : {SwipeCase{"overcharge", UIOverchargeSwipe::instance(), "HUD/OverchargeSwipe"},
                               SwipeCase{"harvester", UIHarvesterSwipe::instance(), "HUD/HarvesterSwipe"}}) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(k.swipe) << "the level scene holds the swipe";
        auto* caption = k.swipe->GetComponentInChildren<engine::TextMesh>(true);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->enabled()) << "hidden until shown";
        EXPECT_EQ(caption->text, engine::Localization::Get(k.term));
        k.swipe->ActivateOnFieldElement(tile);
        Step(2);
        EXPECT_TRUE(caption->enabled());
        EXPECT_LT((k.swipe->transform().position() - over).magnitude(), 0.01f) << "over the tile";
        EXPECT_EQ(k.swipe->targetFieldElement(), tile);
        Step(64 * 2);
        EXPECT_FALSE(caption->enabled()) << "put away once its time is up";
    }

    // The gem flash: opened and closed at once by a revival, so only its animation is seen.
    UISingleShotGems* flash = UISingleShotGems::instance();
    ASSERT_TRUE(flash);
    rose->gemRevivalEvents.Invoke(rose, nullptr);
    EXPECT_EQ(flash->flashesShown(), 1);
    EXPECT_EQ(flash->character(), rose);
    EXPECT_EQ(flash->currentState(), UITransition::State::TransitionOff) << "closing from the start";
    Step(64 * 2);
    EXPECT_EQ(flash->currentState(), UITransition::State::Off);

    // The move confirmation names the attack the path would make.
    UIMoveConfirm* confirm = UIMoveConfirm::instance();
    ASSERT_TRUE(confirm && confirm->roundDamage);
    confirm->ActivateOnFieldElement(tile);
    Step(2);
    ASSERT_TRUE(confirm->roundDamage->textElement);
    EXPECT_EQ(confirm->roundDamage->textElement->text(),
              std::to_string(rose->CalculateCurrSelectionAttackStrength()));
    confirm->ClickNo();
    Step(2);

    // The expanded card: one row per power Rose carries, by name.
    ExpandedPlayerInfo* card = ExpandedPlayerInfo::instance();
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->powerRows.empty());
    card->ExpandButtonClicked(rose);
    Step(30);
    const auto& powers = rose->specialPowers();
    for (size_t i = 0; i < card->powerRows.size(); ++i) {
        UIExpandedSpecialPower* row = card->powerRows[i].get();
        ASSERT_TRUE(row);
        SpecialPower* power = i < powers.size() ? powers[i].get() : nullptr;
        EXPECT_EQ(row->gameObject()->activeSelf(), power != nullptr) << "row " << i;
        if (power) EXPECT_EQ(row->powerTitle->text(), power->GetPowerName()) << "row " << i;
    }
    card->Contract();
}

}  // namespace
