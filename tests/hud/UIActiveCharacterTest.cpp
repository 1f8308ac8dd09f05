// UIActiveCharacter: the attack strength in two digits, a pulse on a rise, and one attack-score
// subscription however often the panel is opened.
#include "hud/UIActiveCharacter.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Text.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

using namespace game;

namespace {

class UIActiveCharacterTest : public testing_support::BoardFixture {};

TEST_F(UIActiveCharacterTest, FormatAttackScoreShowsTwoDigitsCappedAt99) {
    const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {42, "42"}, {99, "99"}, {150, "99"}};
    for (auto [score, shown] : cases) EXPECT_EQ(UIActiveCharacter::FormatAttackScore(score), shown) << score;
}

TEST_F(UIActiveCharacterTest, ARisePulsesAndReopeningKeepsOneSubscription) {
    engine::EnsureMediaSystems(world());
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UIActiveCharacter>();
    panel->attackScoreText =
        engine::SceneObject::Create("Score", panel->gameObject())->AddComponent<engine::Text>();
    Step();
    hero->SetAttackScore(3);
    for (int i = 0; i < 3; ++i) panel->Activate(hero);
    EXPECT_EQ(panel->attackScoreText->text, "03");
    hero->SetAttackScore(12);
    EXPECT_EQ(panel->attackScoreText->text, "12");
    EXPECT_TRUE(panel->pulsing()) << "a rise pulses";
    Step(64);
    EXPECT_FALSE(panel->pulsing()) << "for half a second";
    hero->SetAttackScore(5);
    EXPECT_FALSE(panel->pulsing()) << "a fall does not";

    panel->Deactivate();
    hero->SetAttackScore(40);
    EXPECT_EQ(panel->attackScoreText->text, "05") << "no subscription is left behind by the reopenings";
}

}  // namespace
