// UITurnTarget: the label names the avatar whose turn begins for a while; raised while the round banner is
// up it shows once the banner has closed; it never shows once the level is decided; it stays findable
// after a turn with nobody to name.
#include "hud/UITurnTarget.h"

#include "avatars/AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/TextMesh.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionRoundCounter.h"

namespace ui_turn_target_test {
class DecidedLevel : public game::LevelSession, public game::HudLevel {
public:
    bool decided = false;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return true; }
    bool LevelCompletedOrFailed() override { return decided; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
};
}  // namespace ui_turn_target_test
using ui_turn_target_test::DecidedLevel;
VQZ_COMPONENT(DecidedLevel, game::LevelSession) {}

using avatar_test::AvatarFixture;

class UITurnTargetTest : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        engine::EnsureMediaSystems(world());
        level = engine::SceneObject::Create("Level")->AddComponent<DecidedLevel>();
        engine::SceneObject* object = engine::SceneObject::Create("TurnTarget");
        engine::SceneObject* label = engine::SceneObject::Create("Label", object);
        marker = object->AddComponent<game::UITurnTarget>();
        marker->label = label;
        marker->nameText = label->AddComponent<engine::TextMesh>();
        // Awake comes after label and nameText are set, so it runs with both in place.
        marker->Awake();
        banner = engine::SceneObject::Create("Banner")->AddComponent<game::UITransitionRoundCounter>();
        Step();
    }
    DecidedLevel* level = nullptr;
    game::UITurnTarget* marker = nullptr;
    game::UITransitionRoundCounter* banner = nullptr;
};

TEST_F(UITurnTargetTest, TheLabelNamesTheAvatarAfterTheBannerAndNeverOnceTheLevelIsDecided) {
    game::Enemy* brute = MakeAvatar<game::Enemy>(nullptr, "Brute", 10);
    brute->characterStateControl->characterNameKey = "Brute";
    game::UITurnTarget::instance()->Activate(nullptr);
    Step();
    ASSERT_EQ(game::UITurnTarget::instance(), marker) << "still found after a turn with nobody to name";

    // The banner must be raised first: the marker then goes to waiting instead of showing its
    // label straight away.
    banner->Activate(2, "", nullptr);
    marker->Activate(brute);
    EXPECT_TRUE(marker->waitingForBanner());
    EXPECT_FALSE(marker->isShowing());
    ASSERT_TRUE(StepUntil([&] { return !banner->isActivated(); }, 400));
    // The marker gets two more steps after the banner closes, since it shows itself while the
    // world steps and not through a call from this test.
    Step(2);
    EXPECT_TRUE(marker->isShowing()) << "once the banner has closed";
    EXPECT_EQ(marker->target(), brute);
    EXPECT_EQ(marker->nameText->text, "Brute");
    marker->DeactivateIfActive();
    EXPECT_FALSE(marker->isShowing());

    // With no banner up, the label shows within the Activate call itself, so no step stands
    // between the call and the check.
    marker->Activate(brute);
    EXPECT_TRUE(marker->isShowing());
    EXPECT_TRUE(StepUntil([&] { return !marker->isShowing(); }, 200)) << "it goes by itself";

    level->decided = true;
    marker->Activate(brute);
    // The step gives a label that was merely postponed the chance to appear, so the check covers a
    // late show as well as an immediate one.
    Step();
    EXPECT_FALSE(marker->isShowing()) << "never after the level is won or lost";
}
