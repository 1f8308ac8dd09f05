// The shard row shows exactly the colours with shards left and answers whether it shows any; the enemy
// token shows a race's icon, and a special kind only for the exact words.
#include "campaign/hub/UIGemShardPreviewController.h"

#include <gtest/gtest.h>

#include "campaign/hub/UIEnemyTypeToken.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Covers two widgets of the mission preview. For the shard row, SetUp builds one icon per colour
// and adds the controller last; ShowShards then switches icons on or off by the counts it is
// given, hides the whole row when nothing is left, and returns whether it shows anything. The
// enemy token is built inside its own test and checked by which sprite its image holds.
class MissionPreviewWidgetsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* row = engine::SceneObject::Create("Row");
        for (GemColour colour : {GemColour::Red, GemColour::Green, GemColour::Blue, GemColour::Purple}) {
            engine::SceneObject* icon = engine::SceneObject::Create(engine::EnumName(colour));
            icon->transform().SetParent(&row->transform(), false);
            icon->AddComponent<UIGemShardPreview>()->col = colour;
            icons[colour] = icon;
        }
        icons[GemColour::Purple]->SetActive(false);  // inactive icons count too
        // Added after the icons are in place, because the controller collects them itself: the
        // test finds four in shardIcons without having assigned any.
        controller = row->AddComponent<UIGemShardPreviewController>();
    }
    // Reads each icon's own flag, whatever the row's state. The map is sorted by colour, so the
    // result follows the enum's order and not the order in which the icons were switched on.
    std::vector<GemColour> Shown() const {
        std::vector<GemColour> shown;
        for (auto& [colour, icon] : icons)
            if (icon->activeSelf()) shown.push_back(colour);
        return shown;
    }
    std::map<GemColour, engine::SceneObject*> icons;
    UIGemShardPreviewController* controller = nullptr;
};

TEST_F(MissionPreviewWidgetsTest, TheRowShowsTheColoursWithShardsLeft) {
    EXPECT_EQ(controller->shardIcons.size(), 4u);
    // Blue is listed with a count of 0 and Purple is not listed at all; both must end up hidden.
    EXPECT_TRUE(controller->ShowShards({{GemColour::Red, 2}, {GemColour::Blue, 0}, {GemColour::Green, 1}}));
    EXPECT_TRUE(controller->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<GemColour>{GemColour::Red, GemColour::Green}));
    // A second call replaces the first: Red and Green go off again, and Purple, inactive since
    // SetUp, comes on.
    EXPECT_TRUE(controller->ShowShards({{GemColour::Purple, 3}}));
    EXPECT_EQ(Shown(), std::vector<GemColour>{GemColour::Purple});
}

TEST_F(MissionPreviewWidgetsTest, NothingLeftHidesTheRow) {
    const std::vector<GemSpawn> zeros{{GemColour::Red, 0}, {GemColour::Green, 0}};
    const std::vector<GemSpawn> empty;
    for (const std::vector<GemSpawn>* spawns :
         {&zeros, &empty, static_cast<const std::vector<GemSpawn>*>(nullptr)}) {
        // The row is switched on before every call, or the hiding done by the previous case would
        // satisfy the check.
        controller->gameObject()->SetActive(true);
        EXPECT_FALSE(controller->ShowShards(spawns));
        EXPECT_FALSE(controller->gameObject()->activeSelf());
    }
}

TEST_F(MissionPreviewWidgetsTest, EnemyTokensPickTheirIconAndSpecialKindsMatchExactly) {
    auto* token = engine::SceneObject::Create("Token")->AddComponent<UIEnemyTypeToken>();
    token->TokenImage = token->gameObject()->AddComponent<engine::Image>();
    for (auto* sprite : {&token->OrganicSprite, &token->CyberSprite, &token->MutantSprite,
                         &token->ObstacleSprite, &token->freezingSprite, &token->sniperSprite})
        *sprite = std::make_shared<engine::Sprite>();
    const auto shown = [token] { return token->TokenImage->sprite(); };
    token->SetEnemyType(CharacterRace::ORGANIC);
    EXPECT_EQ(shown(), token->OrganicSprite);
    token->SetEnemyType(CharacterRace::CYBER);
    EXPECT_EQ(shown(), token->CyberSprite);
    token->SetEnemyType(CharacterRace::OUTSIDER);
    EXPECT_EQ(shown(), token->MutantSprite);
    // A value outside the named races falls back to the obstacle icon.
    token->SetEnemyType(static_cast<CharacterRace>(42));
    EXPECT_EQ(shown(), token->ObstacleSprite);
    token->SetSpecialType("sniper");
    EXPECT_EQ(shown(), token->sniperSprite);
    // Words that do not match leave the current icon alone, which shows because the sniper icon
    // was set just before. Case counts too: "Sniper" is not "sniper".
    for (const char* other : {"Sniper", "", "Freezing", "fire"}) {
        token->SetSpecialType(other);
        EXPECT_EQ(shown(), token->sniperSprite) << other;
    }
    token->SetSpecialType("freezing");
    EXPECT_EQ(shown(), token->freezingSprite);
}

}  // namespace
