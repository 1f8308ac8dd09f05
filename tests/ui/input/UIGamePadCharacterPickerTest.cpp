// UIGamePadCharacterPicker: the attack targets nearest first and the wrapping stick, the held stick's
// repeat, Cancel delivering nothing, the unit choice of a power, the tile list, and the picker opened for
// nobody or over nothing.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "ui/input/BattlePadFixture.h"

using game::FieldElement;
using Mode = game::UIGamePadCharacterPicker::PickerMode;

namespace {

// Opens the character picker on a small board and steers it with the stick, the pad buttons and
// the Return key. Each way of opening it brings its own candidates: marked tiles for an attack, a
// given list of units or tiles for a power. The result comes back through an event or a receiver,
// which the tests record, while banners and cancels are read from a journal. After opening, a test
// waits some frames before it pushes the stick, because the picker ignores it during a short
// pause.
class UIGamePadCharacterPickerTest : public testing_support::BattlePadFixture {
protected:
    //  row 1:  .  .  .  .  .  .  .
    //  row 0:  M  .  P  N  .  F  .      P: the player; N one tile away, M two, F three
    void SetUp() override {
        BattlePadFixture::SetUp();
        // The banners and names read from the game's tables.
        if (!engine::Localization::HasTerm("UI/Pad/AttackATarget"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        board = CreateBoard(".......\n.......\n");
        player = MakePadPlayer("Hero", 2, 0);
        // The enemies are created in the order two, one, three tiles away, so starting on the
        // nearest cannot come from creation order.
        middle = MakeEnemy("AtTwo", 0, 0);
        near = MakeEnemy("AtOne", 3, 0);
        far = MakeEnemy("AtThree", 5, 0);
        // An attack finds its targets by these indicators; with them hidden it reports that none
        // are in range.
        for (auto* e : {middle, near, far}) e->characterFieldElement->ShowTargetIndicator();
        Step();
    }
    std::string Target() const {
        const auto& t = picker->targets();
        int i = picker->currentTargetIndex();
        // An index past the end, as with an empty list, or an entry without an avatar gives an
        // empty name.
        return i < int(t.size()) && t[i].avatar ? t[i].avatar->gameObject()->name : "";
    }
    // The stick pushed right for one frame, then a wait long enough for the next push.
    void Right() {
        // The push lasts one frame, so it moves one target. The 30 frames after it outlast the 22
        // between repeats, so the next push counts.
        Stick(1, 0);
        Step();
        Stick(0, 0);
        Step(30);
    }

    game::PlayerStateControl* player = nullptr;
    game::EnemyStateControl *middle = nullptr, *near = nullptr, *far = nullptr;
};

TEST_F(UIGamePadCharacterPickerTest, TheAttackStartsOnTheNearestAndTheStickWrapsThroughTheRest) {
    std::vector<FieldElement*> clicked;
    SelectionOf(player)->elementClickedEvent.Add([&](FieldElement* tile) { clicked.push_back(tile); });
    picker->ActivateForAttack(player->characterModelRef.get(), SelectionOf(player));
    ASSERT_TRUE(picker->isActivated());
    EXPECT_EQ(links->journal.back(), "banner Attack a target");
    EXPECT_EQ(Target(), near->characterModelRef->gameObject()->name);
    // 20 frames outlast the opening pause of 16; an earlier push would be lost.
    Step(20);
    Right();
    Right();
    EXPECT_EQ(Target(), far->characterModelRef->gameObject()->name) << "two rights reach the one at 3";
    Right();
    EXPECT_EQ(Target(), near->characterModelRef->gameObject()->name) << "a third wraps to the nearest";
    // The path was one, two, three tiles away and back to one. The picker's tile must follow its
    // target, since that tile is what the attack clicks.
    EXPECT_EQ(picker->currentTile(), near->characterFieldElement.get());

    PadTap(engine::PadButton::A);
    EXPECT_FALSE(picker->isActivated());
    EXPECT_EQ(clicked, (std::vector<FieldElement*>{near->characterFieldElement.get()}))
        << "the attack's click";
}

TEST_F(UIGamePadCharacterPickerTest, AHeldStickStepsEveryThirdOfASecondAfterTheOpeningPause) {
    picker->ActivateForAttack(player->characterModelRef.get(), SelectionOf(player));
    engine::LogCapture log;
    Stick(1, 0);
    std::vector<int> frames;
    for (int frame = 1; frame <= 64; ++frame) {
        // Only messages added by this step are looked at, so each move is noted with the frame in
        // which it happened.
        size_t before = log.Messages().size();
        Step();
        for (size_t i = before; i < log.Messages().size(); ++i)
            if (log.Messages()[i].text == "next target") frames.push_back(frame);
    }
    Stick(0, 0);
    // Opened with a quarter second to wait (16 frames), then one step per 0.33 s (22 frames).
    ASSERT_EQ(frames.size(), 3u);
    // A quarter second is exactly 16 frames at 64 a second, so the first step may fall on either
    // side of that limit. The interval of 0.33 s is 21.12 frames, which rounds up to 22. With the
    // first step at 16 the others come at 38 and 60, and a fourth at 82 lies beyond the loop.
    EXPECT_GE(frames[0], 16);
    EXPECT_LE(frames[0], 17);
    EXPECT_EQ(frames[1] - frames[0], 22);
    EXPECT_EQ(frames[2] - frames[1], 22);
}

TEST_F(UIGamePadCharacterPickerTest, APowersUnitChoiceIsDeliveredBySubmitAndNeverByCancel) {
    std::vector<std::string> chosen;
    auto receiver = [&](game::FieldElementObject* avatar) { chosen.push_back(avatar->gameObject()->name); };
    // The far unit is listed first on purpose: the picker starts on the one at column 0, not on
    // the first entry.
    std::vector<game::PadTarget> targets = {
        {far->characterModelRef.get(), far->characterFieldElement.get()},
        {middle->characterModelRef.get(), middle->characterFieldElement.get()}};
    picker->ActivateForPowerSelectUnit(receiver, player->characterModelRef.get(), targets);
    EXPECT_EQ(picker->pickerMode, Mode::POWER_SELECT_CHARACTER);
    EXPECT_EQ(Target(), middle->characterModelRef->gameObject()->name) << "leftmost first";
    Step(20);
    links->specialCancel = true;  // the power's own cancel button is open beside the picker
    PadTap(engine::PadButton::B);
    EXPECT_FALSE(picker->isActivated());
    EXPECT_TRUE(chosen.empty()) << "Cancel delivers nothing";
    EXPECT_EQ(links->journal.back(), "special cancel") << "and the power's choice ends with it";

    picker->ActivateForPowerSelectUnit(receiver, player->characterModelRef.get(), targets);
    Step(20);
    // One step right goes from column 0 to column 5, so Submit must deliver the far unit. This
    // also shows that the picker works again after a cancel.
    Right();
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);  // the keys' Submit
    Step();
    EXPECT_EQ(chosen, (std::vector<std::string>{far->characterModelRef->gameObject()->name}));
}

TEST_F(UIGamePadCharacterPickerTest, PickingOverNothingOrForNobodyClosesWithALine) {
    engine::LogCapture log;
    // With no tile to stand on, the picker is closed again by the time this call returns, without
    // waiting for input.
    picker->ActivateForPowerSelectLocationFromList(player->characterFieldElement.get(), {});
    EXPECT_FALSE(picker->isActivated()) << "an empty tile list closes at once";
    EXPECT_TRUE(log.Contains("UIGamePadCharacterPicker - no tiles to select from"));

    // Opened for a character that is no player: it may look, but Submit attacks with nobody.
    picker->ActivateForAttack(near->characterModelRef.get(), nullptr);
    ASSERT_TRUE(picker->isActivated());
    Step(20);
    PadTap(engine::PadButton::A);
    EXPECT_FALSE(picker->isActivated());
    EXPECT_TRUE(log.Contains("UIGamePadCharacterPicker - no player to attack with"));

    // The same attack that found targets before now finds none, because the tiles have lost their
    // marks.
    for (auto* e : {middle, near, far}) e->characterFieldElement->HideTargetIndicator();
    picker->ActivateForAttack(player->characterModelRef.get(), SelectionOf(player));
    EXPECT_FALSE(picker->isActivated());
    EXPECT_TRUE(log.Contains("no targets in range"));
}

TEST_F(UIGamePadCharacterPickerTest, TheTileListStepsAndRaisesTheChosenTile) {
    std::vector<FieldElement*> arrived, touched;
    // The handlers are attached before the picker opens, because reaching the first tile at the
    // start already counts as an arrival.
    picker->pickerArrivedEvent.Add([&](FieldElement* tile) { arrived.push_back(tile); });
    picker->elementTouchedEvent.Add([&](FieldElement* tile) { touched.push_back(tile); });
    picker->ActivateForPowerSelectLocationFromList(player->characterFieldElement.get(),
                                                   {Tile(1, 1), Tile(2, 1), Tile(3, 1)});
    EXPECT_EQ(picker->pickerMode, Mode::POWER_SELECT_FIELDELEMENT_FROMLIST);
    Step(20);
    // From the first tile the stick goes right to the second, left back to the first, and left
    // again around to the third. With the opening arrival that makes four entries.
    Right();
    Stick(-1, 0);
    Step();
    Stick(0, 0);
    Step(30);
    Stick(-1, 0);
    Step();
    Stick(0, 0);
    Step(30);
    EXPECT_EQ(arrived, (std::vector<FieldElement*>{Tile(1, 1), Tile(2, 1), Tile(1, 1), Tile(3, 1)}))
        << "left wraps from the first tile to the last";
    // Moving over tiles raises arrivals only; the touched event comes once, with Submit, for the
    // tile the picker stands on.
    PadTap(engine::PadButton::A);
    EXPECT_EQ(touched, (std::vector<FieldElement*>{Tile(3, 1)}));
    EXPECT_FALSE(picker->isActivated());
}

}  // namespace
