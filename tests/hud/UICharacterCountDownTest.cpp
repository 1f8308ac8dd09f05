// UICharacterCountDown: a bomb bot's count shows over it as it counts, from the first count on, and the
// number goes when the bot does.
#include "hud/UICharacterCountDown.h"

#include "avatars/AvatarTestSupport.h"
#include "avatars/Bots.h"
#include "enemies/BombBotStateControl.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "hud/CharacterHudListeners.h"
#include "hud/UIInfo.h"

using avatar_test::AvatarFixture;

// Raises a bomb bot's countdown event by hand and follows it to the number on screen.
// CharacterHudListeners has to be attached to the bot first; it turns the event into a
// UICharacterCountDown below the UIInfo object, which follows the bot's health bar anchor. A
// second event must reuse that counter.
class UICharacterCountDownTest : public AvatarFixture {};

TEST_F(UICharacterCountDownTest, ABombBotsCountShowsOverItAndGoesWithIt) {
    auto* info = engine::SceneObject::Create("Info")->AddComponent<game::UIInfo>();
    game::BombBot* avatar = MakeAvatar<game::BombBot, game::BombBotStateControl>(nullptr, "Bomb", 10);
    // The anchor has to be set before the first count, since the counter is expected to follow it
    // and not the bot itself.
    avatar->uiHealthBarPosition = engine::SceneObject::Create("Anchor", avatar->gameObject());
    auto* bomb = static_cast<game::BombBotStateControl*>(avatar->characterStateControl.get());
    game::CharacterHudListeners::ListenTo(*bomb);
    Step();
    EXPECT_EQ(info->GetComponentInChildren<game::UICharacterCountDown>(), nullptr)
        << "nothing before a count";

    bomb->countDownEvents.Invoke(bomb, 2);
    auto* counter = info->GetComponentInChildren<game::UICharacterCountDown>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->followed(), avatar->uiHealthBarPosition.get());
    EXPECT_EQ(counter->text->text, "2");
    bomb->countDownEvents.Invoke(bomb, 1);
    EXPECT_EQ(counter->text->text, "1");
    EXPECT_EQ(info->GetComponentsInChildren<game::UICharacterCountDown>().size(), 1u) << "one counter a bot";
    EXPECT_TRUE(counter->text->gameObject()->activeSelf());

    // Health is set directly, with no death event, so the counter has to notice it within the next
    // frame.
    bomb->currHealth = 0;
    Step();
    EXPECT_FALSE(counter->text->gameObject()->activeSelf());
}
