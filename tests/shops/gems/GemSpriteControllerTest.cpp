// The gem picture table: a listed colour and size give its picture, anything else none.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "shops/gems/GemSpriteController.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

// Checks the lookup from a gem's colour and size to its picture against a table with a single row,
// so each miss differs from that row in a known way.
class GemSpriteControllerTest : public testing_support::GameWorldFixture {};

TEST_F(GemSpriteControllerTest, OnlyAListedColourAndSizeHaveAPicture) {
    auto* table = engine::SceneObject::Create("Gems")->AddComponent<GemSpriteController>();
    auto red = engine::Assets::Get<engine::Sprite>("Sprites/Gems/ShardRed");
    // A null sprite would let the first lookup pass by comparing null with null.
    ASSERT_TRUE(red);
    table->gemSpriteData = {{GemSize::Shard, GemColour::Red, red}};
    GemInfo gem;
    gem.SetGemInfo(GemColour::Red, GemSize::Shard, GemMode::Offensive, 5, 5);
    EXPECT_EQ(table->GetSpriteFor(gem), red);
    // The colour still matches and only the size differs, so a lookup by colour alone would fail
    // here.
    gem.SetGemInfo(GemColour::Red, GemSize::Crystal, GemMode::Offensive, 5, 5);
    EXPECT_EQ(table->GetSpriteFor(gem), nullptr);
    gem.SetGemInfo(GemColour::Unknown, GemSize::Unknown, GemMode::Inactive, 5, 5);
    EXPECT_EQ(table->GetSpriteFor(gem), nullptr);
    EXPECT_EQ(GemSpriteController::instance(), table);
}

}  // namespace
