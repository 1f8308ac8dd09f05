// HudLevel::Current: the HUD side of the running level session, found again whenever the session is replaced
// (by one in the same place in memory too) and none for a session without a HUD side.
#include "hud/HudLevel.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

namespace hud_level_test {
class ShownLevel : public game::LevelSession, public game::HudLevel {
public:
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return true; }
    bool LevelCompletedOrFailed() override { return false; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
};
}  // namespace hud_level_test
using hud_level_test::ShownLevel;
VQZ_COMPONENT(ShownLevel, game::LevelSession) {}

namespace {

using HudLevelTest = testing_support::WorldFixture;

TEST_F(HudLevelTest, TheCurrentLevelFollowsEveryReplacementOfTheSession) {
    EXPECT_EQ(game::HudLevel::Current(), nullptr) << "no session";
    for (int replacement = 0; replacement < 3; ++replacement) {
        auto* shown = engine::SceneObject::Create("Level")->AddComponent<ShownLevel>();
        EXPECT_EQ(game::HudLevel::Current(), static_cast<game::HudLevel*>(shown)) << replacement;
        engine::Destroy(shown->gameObject());
        Step();
        EXPECT_EQ(game::HudLevel::Current(), nullptr) << "destroyed " << replacement;

        auto* plain = engine::SceneObject::Create("Plain")->AddComponent<game::LevelSession>();
        EXPECT_EQ(game::HudLevel::Current(), nullptr) << "a session without a HUD side " << replacement;
        engine::Destroy(plain->gameObject());
        Step();
    }
}

}  // namespace
