// SelectionControl: dragged paths from scripted pointer input through the real tracker and board: the order
// of its events, neighbour steps under the player's rule, the retraction delay, move confirmation, clicks,
// the path sounds, gamepad steps under the same rule, and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/CharacterVision.h"
#include "characters/PlayerTurnFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "hud/UIMoveConfirm.h"
#include "save/SaveControl.h"

using game::CollectibleType;
using game::FieldElement;
using game::SelectionControl;
using Active = game::SelectionControl::ActiveState;

namespace {

class SelectionControlTest : public testing_support::PlayerInputFixture {
protected:
    void SetUp() override {
        PlayerInputFixture::SetUp();
        //  row 2:  R R G X
        //  row 1:  R P R R      P: the player at (1, 1)
        //  row 0:  G G . .
        board = CreateBoard("...X\n....\n....\n");
        player = MakePlayer("Hero", 1, 1);
        selection = player->selectionControlRef ? player->selectionControlRef.get()
                                                : player->GetComponent<SelectionControl>();
        for (auto [col, row] : {std::pair{0, 2}, {1, 2}, {0, 1}, {2, 1}, {3, 1}})
            Colour(col, row, CollectibleType::Melee);
        for (auto [col, row] : {std::pair{2, 2}, {0, 0}, {1, 0}}) Colour(col, row, CollectibleType::Ranged);
        selection->SelectionUpdatedEvent.Add([this](const std::vector<FieldElement*>& path) {
            events.push_back("updated:" + std::to_string(path.size()));
        });
        selection->SelectionStartedEvent.Add([this] { events.push_back("started"); });
        selection->SelectionEndedEvent.Add([this](const std::vector<FieldElement*>& path) {
            events.push_back("ended:" + std::to_string(path.size()));
        });
        selection->elementClickedEvent.Add([this](FieldElement* tile) { clicks.push_back(tile); });
        Step();
    }

    void Arm() {
        selection->SetActive(Active::ClickingAndDraging);
        selection->GetSelection(
            [this](const std::vector<FieldElement*>& path) {
                events.push_back("acquired:" + std::to_string(path.size()));
                acquired = path;
            },
            player->GetSelectionValidationDelegate());
    }
    std::vector<FieldElement*> Path() const { return selection->currSelection(); }
    std::vector<FieldElement*> Tiles(std::initializer_list<std::pair<int, int>> cells) const {
        std::vector<FieldElement*> tiles;
        for (auto [col, row] : cells) tiles.push_back(Tile(col, row));
        return tiles;
    }
    std::vector<std::string> PathSounds() {
        std::vector<std::string> sounds;
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        for (const auto& record : device.records()) {
            if (record.kind != engine::RecordingAudioDevice::Record::Kind::Start) continue;
            for (const char* name : {"PathDraw", "PathClear", "PathRemove"})
                if (record.clip.find(name) != std::string::npos) sounds.push_back(name);
        }
        return sounds;
    }

    game::PlayerStateControl* player = nullptr;
    SelectionControl* selection = nullptr;
    std::vector<std::string> events;
    std::vector<FieldElement*> clicks;
    std::vector<FieldElement*> acquired;
};

}  // namespace

TEST_F(SelectionControlTest, AnAcceptedDragRaisesItsEventsInOrderAndFollowsTheChainRule) {
    Arm();
    Press(1, 1);
    MoveTo(0, 2);  // diagonal neighbour, the first step takes any colour
    MoveTo(1, 2);  // same colour
    MoveTo(2, 2);  // another colour: refused
    MoveTo(3, 2);  // not a neighbour of the path's end (two columns away)
    Release(3, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"updated:0", "started", "updated:1", "updated:2", "updated:3",
                                                "ended:3", "acquired:3"}));
    EXPECT_EQ(acquired, Tiles({{1, 1}, {0, 2}, {1, 2}}));
    EXPECT_FALSE(selection->selectionInProgress());
    EXPECT_TRUE(clicks.empty()) << "a press on the character starts a drag, never a click";
    EXPECT_EQ(PathSounds(), (std::vector<std::string>{"PathDraw", "PathDraw"}));
}

TEST_F(SelectionControlTest, ATileTwoColumnsAwayIsRefusedEvenWhenItsColourMatches) {
    Arm();
    Press(1, 1);
    MoveTo(3, 1);  // the pointer jumped over (2, 1)
    EXPECT_EQ(Path(), Tiles({{1, 1}}));
    MoveTo(2, 1);
    MoveTo(3, 1);
    EXPECT_EQ(Path(), Tiles({{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(SelectionControlTest, MovingBackCutsThePathOnlyAfterThePointerStayedThereOverAFifthOfASecond) {
    Arm();
    Press(1, 1);
    MoveTo(2, 1);
    MoveTo(3, 1);
    MoveTo(2, 1);             // first report over a tile of the path: waits
    MoveTo(2, 1, {8, 0}, 6);  // about 0.1 s later
    EXPECT_EQ(Path().size(), 3u);
    MoveTo(2, 1, {0, 8}, 10);  // over 0.2 s since the first report
    MoveTo(2, 1, {-8, 0});
    EXPECT_EQ(Path(), Tiles({{1, 1}, {2, 1}}));
    EXPECT_EQ(PathSounds().back(), "PathRemove");

    MoveTo(1, 1, {}, 15);
    MoveTo(1, 1, {8, 8});
    EXPECT_EQ(Path(), Tiles({{1, 1}}));
    EXPECT_EQ(PathSounds().back(), "PathClear");
}

TEST_F(SelectionControlTest, MoveConfirmationHoldsThePathUntilAnsweredAndNoEmptiesIt) {
    game::SaveControl::SetMoveConfirmEnabled(true);
    auto* confirm = engine::SceneObject::Create("MoveConfirm")->AddComponent<game::UIMoveConfirm>();
    Arm();
    Drag({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_TRUE(confirm->isActivated());
    EXPECT_EQ(confirm->fieldElement(), Tile(3, 1)) << "the bubble opens over the last tile";
    EXPECT_EQ(selection->activeState(), Active::Disabled);
    Step(5);
    EXPECT_TRUE(acquired.empty());
    confirm->No();
    Step(2);
    EXPECT_TRUE(acquired.empty()) << "a refused move is not handed on";
    EXPECT_TRUE(Path().empty());
    EXPECT_EQ(selection->activeState(), Active::ClickingAndDraging);
    EXPECT_EQ(events.back(), "updated:0");
    EXPECT_EQ(confirm->result, game::UIMoveConfirm::MoveConfirmResult::INACTIVE);

    Drag({{1, 1}, {2, 1}});
    confirm->Yes();
    Step(2);
    EXPECT_EQ(acquired, Tiles({{1, 1}, {2, 1}}));
    game::SaveControl::SetMoveConfirmEnabled(false);
}

TEST_F(SelectionControlTest, AShortPressElsewhereIsAClickAndStartsNoDrag) {
    Arm();
    Press(2, 1, 5);
    Release(2, 1);
    EXPECT_EQ(clicks, Tiles({{2, 1}}));
    EXPECT_EQ(events, (std::vector<std::string>{"updated:0"}));

    clicks.clear();
    selection->SetActive(Active::Disabled);
    Press(2, 1, 5);
    Release(2, 1);
    EXPECT_TRUE(clicks.empty()) << "no clicks while disabled";
}

TEST_F(SelectionControlTest, GamepadStepsFollowTheSameRuleAsThePointer) {
    // A gamepad seeds its path before the player arms the selection; the arming must still bring the rule.
    selection->SetSelectionInProgress(true);
    selection->AddToSelection(Tile(1, 1));
    Arm();
    selection->AddToSelection(Tile(2, 1));  // any colour first
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 0) << "not on the first step";
    selection->AddToSelection(Tile(2, 2));  // another colour: refused
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 1) << "on a step from a two-tile path";
    selection->AddToSelection(Tile(0, 0));  // not a neighbour of the end
    selection->AddToSelection(Tile(3, 1));
    EXPECT_EQ(Path(), Tiles({{1, 1}, {2, 1}, {3, 1}}));

    selection->RetractLast();
    EXPECT_EQ(Path(), Tiles({{1, 1}, {2, 1}}));
    selection->AddToSelection(Tile(1, 1));  // back to the character: cuts the path there
    EXPECT_EQ(Path(), Tiles({{1, 1}}));
}

TEST_F(SelectionControlTest, AfterUnpauseAButtonHeldFromBeforeIsIgnoredUntilReleased) {
    Arm();
    selection->Pause();
    Press(1, 1);
    EXPECT_FALSE(selection->selectionInProgress());
    selection->UnPause();
    MoveTo(2, 1);
    Release(2, 1);
    EXPECT_TRUE(Path().empty());
    Press(1, 1);
    MoveTo(2, 1);
    EXPECT_EQ(Path(), Tiles({{1, 1}, {2, 1}}));
}

TEST_F(SelectionControlTest, TheRangeAreaFollowsTheDragAndGrowsWithItsTiles) {
    // The set-up the character's own set-up runs: its selection first, then its range area.
    player->SetupSelection();
    auto* vision =
        engine::SceneObject::Create("Vision", player->gameObject())->AddComponent<game::CharacterVision>();
    player->characterVision = vision;
    vision->InitForCharacter(player);
    vision->InitForCharacter(player);  // a second set-up must not subscribe twice
    vision->rangeBonus = {{CollectibleType::Melee, 0.5f}};
    Arm();
    Press(1, 1);
    MoveTo(0, 2);
    MoveTo(1, 2);
    EXPECT_FLOAT_EQ(vision->selectionViewBonus, 1.0f) << "two melee tiles on the path";
    EXPECT_FLOAT_EQ(vision->transform().position().x, Tile(1, 2)->transform().position().x)
        << "the area is centred on the path's end";
    Release(1, 2);
    EXPECT_FLOAT_EQ(vision->selectionViewBonus, 0.0f);
}
