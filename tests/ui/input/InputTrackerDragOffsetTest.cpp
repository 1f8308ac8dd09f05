// InputTracker with character colliders: a press on the player's own body reports the character's tile
// at the tile's screen position, and the drag keeps that offset until the raw pointer is over a tile the
// player's step rule accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/PlayerTurnFixture.h"
#include "engine/physics/BoxCollider.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class InputTrackerDragOffsetTest : public testing_support::PlayerInputFixture {
protected:
    void SetUp() override {
        PlayerInputFixture::SetUp();
        board = CreateBoard("....\n....\n....\n");
        player = MakePlayer("Hero", 1, 1);
        MakeEnemy("Blocker", 1, 2);
        Colour(2, 1, game::CollectibleType::Melee);
        // A body standing up from the tile, on the character layer.
        SceneObject* model = player->characterModelRef->gameObject();
        model->layer = 9;
        auto* body = model->AddComponent<engine::BoxCollider>();
        body->size = {0.6f, 2, 0.6f};
        body->center = {0, 1, 0};

        tracker = player->GetComponent<game::InputTracker>();
        tracker->useCharacterColliders = true;
        auto record = [this](const char* kind) {
            return [this, kind](SceneObject* object, Vec3 position) {
                std::string where = "none";
                for (int col = 0; col < 4; ++col)
                    for (int row = 0; row < 3; ++row)
                        if (object == Tile(col, row)->gameObject())
                            where = std::to_string(col) + "," + std::to_string(row);
                reports.push_back({std::string(kind) + ":" + where, {position.x, position.y}});
            };
        };
        tracker->MouseDownEvent.Add(record("down"));
        tracker->MouseMoveEvent.Add(record("move"));
        Step();
        auto* selection = player->GetComponent<game::SelectionControl>();
        selection->SetActive(game::SelectionControl::ActiveState::ClickingAndDraging);
        selection->GetSelection([](const std::vector<game::FieldElement*>&) {},
                                player->GetSelectionValidationDelegate());
    }

    struct Report {
        std::string what;
        Vec2 at;
    };
    game::PlayerStateControl* player = nullptr;
    game::InputTracker* tracker = nullptr;
    std::vector<Report> reports;
};

}  // namespace

TEST_F(InputTrackerDragOffsetTest, TheOffsetFromTheBodyHoldsUntilTheRawPointerReachesATileThePathCanTake) {
    const Vec2 grab{12, 9};  // where on the body, relative to the tile's centre on screen
    engine::ScriptedInput::MouseDown(0, At(1, 1, grab));
    Step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].what, "down:1,1");
    EXPECT_NEAR(reports[0].at.x, At(1, 1).x, 0.01f) << "the character's tile position, not the finger's";
    EXPECT_NEAR(reports[0].at.y, At(1, 1).y, 0.01f);

    MoveTo(1, 2, grab);  // the enemy's tile: refused by the rule, so the offset still applies
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].what, "move:1,2");
    EXPECT_NEAR(reports[1].at.x, At(1, 2).x, 0.01f);

    MoveTo(2, 1, grab);  // a tile the path can take: the raw pointer takes over
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].what, "move:2,1");
    EXPECT_NEAR(reports[2].at.x, At(2, 1, grab).x, 0.01f);
    EXPECT_EQ(tracker->heldOffset().x, 0.0f);
    EXPECT_EQ(player->GetComponent<game::SelectionControl>()->GetSelectionLength(), 2);
}
