// The developer build's debug components in a running level: the power helper walks a hero's catalogue
// four powers a press, saved and made again, charged; the token key reaches whatever shows the counts.
#include <gtest/gtest.h>

#ifdef VQZ_DEVELOPER_BUILD
#include <memory>
#include <string>
#include <vector>

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "frontend/developer/DebugComponents.h"
#include "level/MasterControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"

namespace {

// Stands in for the talent screen: it shows the token counts and offers the refresh.
class TokenCountShown : public engine::Component {
public:
    // Counts the calls, so a test can tell one refresh from one for each hero.
    int refreshed = 0;
    void Refresh() { ++refreshed; }
};

}  // namespace

// Offers Refresh under the name that DebugGiveTokens defines, so the two share only that constant
// and the giver needs to know nothing of this type.
VQZ_COMPONENT(TokenCountShown, engine::Component) {
    r.Operation(game::DebugGiveTokens::kRefreshOperation, &TokenCountShown::Refresh);
}

namespace {

using namespace game;

class DebugComponentsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    // The world goes first, while the harness that loaded the level into it still exists; the base
    // class cleans up last.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    // The step after the release lets the key be seen as up, so calling this twice gives two
    // separate presses.
    void Press(engine::KeyCode key) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        engine::ScriptedInput::KeyUp(key);
        Step();
    }
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(DebugComponentsTest, ThePowerHelperStepsFourPowersAPressThroughTheCatalogueSavedAndCharged) {
    MasterControl* master =
        harness->LoadPuzzle("....\n", {{"Prefabs/PlayerControl/WolfPlayerControl", 0, 0},
                                       {"Prefabs/EnemyControl/EnemyZozeziControl", 3, 0}});
    ASSERT_TRUE(master);
    Step(2);
    PlayerStateControl* wolf = nullptr;
    // The turn list holds the enemy as well; the cast gives null for it, and only the hero is
    // kept.
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) wolf = p;
    ASSERT_TRUE(wolf);
    auto* helper = engine::SceneObject::Create("PowerHelper")->AddComponent<TestPowerHelper>();
    helper->playerStateControl = wolf;
    Step();
    EXPECT_EQ(helper->playerType, PlayerType::Wolf) << "taken from the character";

    const std::vector<std::string> names =
        SpecialPowerResourceControl::instance()->GetPowerResourcePaths(PlayerType::Wolf, false);
    // Six names are the least that need a second press, so stepping on from the first group is
    // always tried.
    ASSERT_GE(names.size(), 6u);
    SaveControl& save = *SaveControl::instance();
    engine::LogCapture log;
    int first = 0;
    // With six names the loop presses twice: the first press gives powers 0 to 3 to the four
    // slots, the second gives 4 and 5 to slots 0 and 1. After a press currentPowerIndex is the
    // index of the first power in the group just given.
    for (int press = 0; first < static_cast<int>(names.size()); ++press, first += 4) {
        Press(engine::KeyCode::T);
        EXPECT_EQ(helper->currentPowerIndex, first) << "press " << press;
        for (int slot = 0; slot < 4; ++slot) {
            const std::size_t index = static_cast<std::size_t>(first + slot);
            if (index >= names.size()) continue;
            // Checked in both places, the save and the living character, because the helper has to
            // change the two together.
            EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save, PlayerType::Wolf, slot), names[index]);
            SpecialPower* power = wolf->specialPowers()[slot].get();
            ASSERT_TRUE(power) << names[index];
            EXPECT_EQ(power->GetPowerID(), names[index]);
            // A power that costs nothing has no charge to fill and is let through.
            EXPECT_TRUE(power->powerCost == 0 || power->percentReadyToActivate() >= 1.0f)
                << names[index] << " charged at once";
        }
    }
    // Six names leave a last group of two, so the message is due; eight would fill both groups and
    // say nothing yet.
    EXPECT_EQ(log.Contains("At end of powers"), names.size() % 4 != 0)
        << "a short last group says so and leaves the other slots as they were";
    // One press beyond the end must leave the slots alone and not start again at the first power.
    const std::string lastSlot = CharacterKeys::GetPlayerSpecialPower(save, PlayerType::Wolf, 3);
    Press(engine::KeyCode::T);
    EXPECT_TRUE(log.Contains("At end of powers"));
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save, PlayerType::Wolf, 3), lastSlot);
}

TEST_F(DebugComponentsTest, GivenTokensAreSavedForEveryHeroAndTheShownCountsAreRefreshed) {
    SaveControl::SelectedPlayerProfile = "Mira";
    SaveControl& save = *SaveControl::instance();
    auto* shown = engine::SceneObject::Create("Talents")->AddComponent<TokenCountShown>();
    auto* giver = engine::SceneObject::Create("Tokens")->AddComponent<DebugGiveTokens>();
    Step();
    // Uses the component's own key, so a different binding needs no change here.
    Press(giver->giveTokensKey);
    for (PlayerType hero : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        EXPECT_EQ(CharacterKeys::GetTokenCount(save, hero), 10);
    // One refresh for the whole press, although four heroes were given tokens.
    EXPECT_EQ(shown->refreshed, 1);
}

}  // namespace
#endif
