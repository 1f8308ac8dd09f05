// InputTracker: the pointer reports and their order, click timing, picking by camera ray on the tappable
// layers, touch as the primary pointer, the tracking switch and RequireMouseUp, and what it asks of the
// installed selection (whose body is own, the gamepad path), driven through the engine's scripted device
// input over a real board.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/BoardFixture.h"
#include "ui/input/InputSelection.h"
#include "ui/input/InputTracker.h"

using engine::SceneObject;
using engine::ScriptedInput;
using engine::Vec2;
using engine::Vec3;
using game::InputTracker;

namespace input_tracker_test {

// A player's selection as the tracker sees it: which avatar is the player's, where each avatar's character
// stands, and a journal of the gamepad calls.
class FakeSelection : public engine::Component, public game::InputSelection {
public:
    game::FieldElementObject* own = nullptr;
    std::map<game::FieldElementObject*, game::FieldElement*> tiles;
    std::vector<std::string> journal;

    // The null check matters because own starts out null: without it a press on no avatar would
    // compare equal and count as the player's own body.
    bool IsOwnCharacter(game::FieldElementObject* avatar) const override { return avatar && avatar == own; }
    game::FieldElement* CharacterTile(game::FieldElementObject* avatar) const override {
        auto it = tiles.find(avatar);
        // An avatar that the test did not list has no known tile, and the caller gets null for it.
        return it == tiles.end() ? nullptr : it->second;
    }
    // The length, the path and the step rule give fixed answers; the tests vary only who is own
    // and where characters stand.
    int SelectionLength() const override { return 0; }
    std::vector<game::FieldElement*> CurrentSelection() const override { return {}; }
    bool AcceptsStep(const std::vector<game::FieldElement*>&, game::FieldElement*) override { return false; }
    void BeginGamepadSelection() override { journal.push_back("begin"); }
    engine::Routine GamepadSelectionDone() override { return Done(this); }

private:
    // A static coroutine that is handed the object: its frame holds a copy of the pointer, not of
    // the fake, so the fake must still exist when the body writes to the journal.
    static engine::Routine Done(FakeSelection* self) {
        self->journal.push_back("done");
        co_return;
    }
};

}  // namespace input_tracker_test

using input_tracker_test::FakeSelection;

VQZ_COMPONENT(FakeSelection, engine::Component) {}

namespace {

// Puts a tracker and a camera looking straight down over a 3 by 3 board, and writes down every
// report of six tracker events. The tests script the mouse or a finger at the pixel At gives for a
// tile, step frames, and compare the list of events, in which order counts as much as content.
// Holds are left out on purpose of the list, since listening to them is itself something a test
// switches on.
class InputTrackerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        board = CreateBoard("...\n...\n...\n");
        SceneObject* cameraObject = SceneObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        // Above the middle tile and turned to face down, so world x runs along the screen's x and
        // world z along its y; the drag test relies on that.
        cameraObject->transform().SetPosition({1, 8, 1});
        cameraObject->transform().SetRotation(engine::Quat::Euler(90, 0, 0));

        tracker = SceneObject::Create("Tracker")->AddComponent<InputTracker>();
        tracker->inputCamera = camera;
        // The move test's three-pixel and whole-tile movements are chosen to fall on either side
        // of this distance.
        tracker->moveUpdateDistance = 6;
        auto record = [this](const char* kind) {
            return [this, kind](SceneObject* object, Vec3 position) {
                // Both lists grow together, so positions[i] is where events[i] was reported; a
                // test that clears one has to clear the other before it reads positions.
                events.push_back(std::string(kind) + ":" + Name(object));
                positions.push_back({position.x, position.y});
            };
        };
        tracker->MouseDownEvent.Add(record("down"));
        tracker->MouseMoveEvent.Add(record("move"));
        tracker->MouseUpEvent.Add(record("up"));
        tracker->ClickEvent.Add(record("click"));
        tracker->DragStartEvent.Add(record("dragStart"));
        tracker->DragEndEvent.Add(record("dragEnd"));
        Step();
        tracker->SetActive(true);
    }

    // The way back from a tile to the screen: the pixel under which the tracker's ray should find
    // that tile.
    Vec2 At(int col, int row) const {
        Vec3 s = camera->WorldToScreenPoint(board->GetElement(col, row)->transform().position());
        return {s.x, s.y};
    }
    // Turns a reported object into text the tests can compare: "2,1" for the tile in column 2, row
    // 1, "none" for null, and the object's own name for anything else.
    std::string Name(SceneObject* object) const {
        if (!object) return "none";
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row)
                if (board->GetElement(col, row)->gameObject() == object)
                    return std::to_string(col) + "," + std::to_string(row);
        return object->name;
    }
    // Presses at a point, holds it for `frames` frames, and releases it there.
    void Tap(Vec2 at, int frames) {
        ScriptedInput::MouseDown(0, at);
        // With 0 frames no step runs between press and release, so the tracker meets both in the
        // same frame.
        Step(frames);
        ScriptedInput::MouseUp(0, at);
        Step();
    }

    game::GameField* board = nullptr;
    engine::Camera* camera = nullptr;
    InputTracker* tracker = nullptr;
    std::vector<std::string> events;
    std::vector<Vec2> positions;
};

}  // namespace

TEST_F(InputTrackerTest, AShortPressClicksBeforeThePointerUpAndALongOneDoesNot) {
    struct Case {
        int heldFrames;  // at 64 frames per second
        std::vector<std::string> expected;
    };
    // At 64 frames a second 19 frames are 0.297 s and 33 are 0.516 s, so the limit for a click has
    // to lie between the two.
    const Case cases[] = {
        {19, {"down:1,1", "click:1,1", "up:1,1"}},  // about 0.3 s
        {33, {"down:1,1", "up:1,1"}},               // over 0.5 s
    };
    for (const Case& c : cases) {
        events.clear();
        positions.clear();
        Tap(At(1, 1), c.heldFrames);
        EXPECT_EQ(events, c.expected) << c.heldFrames << " frames";
    }
}

TEST_F(InputTrackerTest, APressAndReleaseInOneFrameAreAClickEachWhereItHappened) {
    // A click shorter than a frame, then within one frame a release and a new press on another tile.
    ScriptedInput::MouseDown(0, At(0, 0));
    ScriptedInput::MouseUp(0, At(0, 0));
    // More than the one frame needed, to show that the pair is reported once and not again in the
    // frames after it.
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"down:0,0", "click:0,0", "up:0,0"}));
    events.clear();
    ScriptedInput::MouseDown(0, At(1, 1));
    Step();
    ScriptedInput::MouseUp(0, At(1, 1));
    // Release and new press fall into one frame, and by its end the pointer is at 2,2. The first
    // click and its pointer-up must still name 1,1, and must come before the second press.
    ScriptedInput::MouseDown(0, At(2, 2));
    Step();
    ScriptedInput::MouseUp(0, At(2, 2));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down:1,1", "click:1,1", "up:1,1", "down:2,2", "click:2,2",
                                                "up:2,2"}));
}

TEST_F(InputTrackerTest, APressOnTheInterfaceDoesNotReachTheBoard) {
    // A panel over the left column of tiles, as a card or a HUD button lies over the board.
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* panel = SceneObject::Create("Panel", canvas->gameObject())->AddComponent<engine::RectTransform>();
    // Halfway between the first two columns, as a fraction of the screen's width, because anchors
    // are given as fractions of the parent. The panel so covers column 0 and leaves column 1 free.
    const float edge = (At(0, 1).x + At(1, 1).x) * 0.5f / static_cast<float>(engine::Screen::width());
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({edge, 1});
    // With no size beyond the anchors the panel fills exactly the area between them, over the full
    // height.
    panel->SetSizeDelta({0, 0});
    panel->gameObject()->AddComponent<engine::Image>();

    // Three kinds of press on the panel: within one frame, held for three, and with the second
    // mouse button.
    Tap(At(0, 1), 0);
    Tap(At(0, 2), 3);
    ScriptedInput::MouseDown(1, At(0, 1));
    ScriptedInput::MouseUp(1, At(0, 1));
    Step();
    EXPECT_TRUE(events.empty()) << "presses on the panel stay on the panel";
    ScriptedInput::MouseDown(0, At(0, 0));
    Step();
    // Column 1 lies outside the panel, so from here on the pointer is over a bare tile; the press
    // still belongs to the panel, where it began.
    ScriptedInput::MouseMove(At(1, 0));
    Step();
    ScriptedInput::MouseUp(0, At(1, 0));
    Step();
    EXPECT_TRUE(events.empty()) << "also when the pointer leaves the panel before the release";

    // The counterpart: the same kind of press beside the panel goes through, so the silence above
    // is the panel's doing.
    Tap(At(2, 1), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"down:2,1", "click:2,1", "up:2,1"}))
        << "the board still works";
}

TEST_F(InputTrackerTest, MovesAreReportedOnlyBeyondTheMoveDistanceWithTheTileUnderThePointer) {
    Vec2 start = At(0, 1);
    ScriptedInput::MouseDown(0, start);
    Step();
    ScriptedInput::MouseMove(start + Vec2{3, 3});  // within 6 pixels on both axes, and no drag yet
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down:0,1"}));
    ScriptedInput::MouseMove(At(1, 2));
    Step();
    ScriptedInput::MouseMove(At(2, 2));
    Step();
    ScriptedInput::MouseUp(0, At(2, 2));
    Step();
    // The press was short, so its click still comes, before the drag end and the pointer-up.
    EXPECT_EQ(events, (std::vector<std::string>{"down:0,1", "dragStart:0,1", "move:1,2", "move:2,2",
                                                "click:0,1", "dragEnd:0,1", "up:2,2"}));
    // Index 4 is the click in the list above. The pointer was at 2,2 by then, so taking the
    // current position would give another x.
    EXPECT_FLOAT_EQ(positions[4].x, start.x);  // the click carries the press position
}

TEST_F(InputTrackerTest, OnlyObjectsOnTheTappableLayersUnderTheRayArePicked) {
    // From 1,1 to 2,2 is one tile along the diagonal; two more of them lead to where 4,4 would be,
    // well off the board.
    Vec2 offBoard = At(2, 2) + (At(2, 2) - At(1, 1)) * 2.0f;
    Tap(offBoard, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down:none", "up:none"}));

    events.clear();
    // No object in this test lies on layer 9, so the ray passes through the tile and finds
    // nothing. Press and release are still reported, with a null object, but no click.
    tracker->tappableLayerMask = 1u << 9;  // character bodies only: the tiles are not tappable now
    Tap(At(1, 1), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down:none", "up:none"}));
}

TEST_F(InputTrackerTest, TheFirstTouchDrivesThePrimaryPointer) {
    // The finger's id is 3, so being first on the screen is what makes it the pointer, not having
    // the number 0.
    ScriptedInput::TouchDown(3, At(0, 0));
    Step();
    ScriptedInput::TouchMove(3, At(1, 0));
    Step();
    ScriptedInput::TouchDown(4, At(2, 2));  // a second finger is not the pointer
    Step();
    // The second finger goes up in the same frame as the first, and only the first one's release
    // may appear.
    ScriptedInput::TouchUp(4, At(2, 2));
    ScriptedInput::TouchUp(3, At(1, 0));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down:0,0", "dragStart:0,0", "move:1,0", "click:0,0",
                                                "dragEnd:0,0", "up:1,0"}));
}

TEST_F(InputTrackerTest, AfterRequireMouseUpTheHeldButtonAndItsReleaseAreIgnored) {
    ScriptedInput::MouseDown(0, At(0, 0));
    Step();
    // From here the held button counts as not pressed: the move to another tile raises no drag,
    // and the release raises neither click nor pointer-up. The tap below shows that the next press
    // is whole again.
    tracker->RequireMouseUp();
    ScriptedInput::MouseMove(At(1, 1));
    Step(2);
    ScriptedInput::MouseUp(0, At(1, 1));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down:0,0"}));
    events.clear();
    Tap(At(2, 2), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down:2,2", "click:2,2", "up:2,2"}));
}

TEST_F(InputTrackerTest, SwitchingOffDuringADragEndsItWithAPointerUpAndIdleSwitchesRaiseNothing) {
    // Nothing is pressed, so switching off has nothing to end, and switching on twice is no
    // different from once.
    tracker->SetActive(false);
    tracker->SetActive(true);
    tracker->SetActive(true);
    EXPECT_TRUE(events.empty());

    ScriptedInput::MouseDown(0, At(0, 0));
    Step();
    ScriptedInput::MouseMove(At(1, 0));
    Step();
    events.clear();
    tracker->SetActive(false);
    // No frame runs after the switch, so both reports come from within SetActive itself. The drag
    // end names the tile of the press and the pointer-up the tile reached; there is no click,
    // although the press was short.
    EXPECT_EQ(events, (std::vector<std::string>{"dragEnd:0,0", "up:1,0"}));
    events.clear();
    ScriptedInput::MouseUp(0, At(1, 0));
    Step();
    EXPECT_TRUE(events.empty()) << "tracking is off";
}

TEST_F(InputTrackerTest, AHeldPressRaisesOneHoldOnlyWhenSomeoneListens) {
    int holds = 0;
    // Added by this test alone. The fixture listens to no hold, and the long press in the click
    // test accordingly lists only its down and up.
    tracker->MouseHoldEvent.Add([&](SceneObject*, Vec3) { ++holds; });
    // 40 frames run on well past the moment of the hold, so one that repeated would be counted
    // more than once.
    Tap(At(1, 1), 40);  // about 0.6 s
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down:1,1", "up:1,1"})) << "no click after a hold";
}

TEST_F(InputTrackerTest, ADragStartsOnGroundMovementAlongWorldXOnly) {
    Vec2 start = At(1, 1);
    // Neighbouring tiles are one world unit apart, so the distance between their pixels converts
    // world units to screen pixels.
    float pixelsPerUnit = At(2, 1).x - start.x;
    Vec2 alongZ = {0, At(1, 2).y - start.y};
    ScriptedInput::MouseDown(0, start);
    Step();
    // Almost a third of a tile along z, five times the x movement below, and still no drag.
    ScriptedInput::MouseMove(start + alongZ * 0.3f);
    Step();
    EXPECT_FALSE(tracker->isDragInProgress());
    // Measured from the press again, so z is back to where it began and the 0.06 units along x
    // alone must start the drag.
    ScriptedInput::MouseMove(start + Vec2{0.06f * pixelsPerUnit, 0});
    Step();
    EXPECT_TRUE(tracker->isDragInProgress());
}

TEST_F(InputTrackerTest, ThePressOnBodiesAsksTheSelectionWhoseBodyIsOwnAndWhereItsCharacterStands) {
    // Tracking is off while the collider mode and the selection are changed, so the tracker takes
    // them up when it is switched on again.
    tracker->SetActive(false);
    tracker->useCharacterColliders = true;
    auto* selection = SceneObject::Create("Selection")->AddComponent<FakeSelection>();
    tracker->SetSelection(selection);
    tracker->SetActive(true);
    // Two bodies on the ray to tile 1,1, the stranger's nearer the camera than the player's.
    const engine::Ray ray = camera->ScreenPointToRay({At(1, 1).x, At(1, 1).y, 0});
    // Makes a character as the tracker finds one: a logic object, and under it a model with an
    // avatar bound to that logic and a collider on the character layer. The box's centre lies on
    // the ray at the given distance, so the ray cannot miss it.
    auto body = [ray](const char* name, float distance) {
        auto* logic = SceneObject::Create(name)->AddComponent<game::EnemyStateControl>();
        SceneObject* model = SceneObject::Create(std::string(name) + "Model", logic->gameObject());
        auto* avatar = model->AddComponent<game::Enemy>();
        avatar->Init(logic);
        model->layer = 9;
        model->transform().SetPosition(ray.GetPoint(distance));
        model->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        return avatar;
    };
    game::Enemy* stranger = body("Stranger", 4);
    game::Enemy* mine = body("Mine", 6);
    // Neither tile is the one pressed, 1,1, so a report of 2,2 or 0,0 can only have come from
    // asking the selection.
    selection->tiles = {{stranger, board->GetElement(2, 2)}, {mine, board->GetElement(0, 0)}};

    struct Case {
        game::FieldElementObject* own;
        std::string expected;
    };
    // With nobody's body own, the stranger at distance 4 hides the player at 6; once the player's
    // is own it wins from behind.
    const Case cases[] = {{nullptr, "down:2,2"}, {mine, "down:0,0"}};
    for (const Case& c : cases) {
        selection->own = c.own;
        events.clear();
        positions.clear();
        Tap(At(1, 1), 2);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.expected) << "the own body wins; else the nearest";
        // Cuts off the five characters of "down:", leaving for example "2,2", whose first and
        // third characters are the column and row. This works for single digits only.
        const std::string tile = c.expected.substr(5);
        const Vec2 at = At(tile[0] - '0', tile[2] - '0');
        EXPECT_NEAR(positions.front().x, at.x, 0.01f) << "reported where the character's tile is";
        EXPECT_NEAR(positions.front().y, at.y, 0.01f);
    }

    // Destroyed while still installed, without SetSelection being called again, and with both
    // bodies still on the ray.
    engine::Destroy(selection);
    events.clear();
    Tap(At(1, 1), 2);
    EXPECT_EQ(events.front(), "down:1,1") << "without a selection no body is anyone's, and no tile is known";
}

TEST_F(InputTrackerTest, TheGamepadPathBeginsAndEndsInTheInstalledSelection) {
    tracker->SetActive(false);
    tracker->inputMode = InputTracker::InputMode::GAMEPAD;
    auto* selection = SceneObject::Create("Selection")->AddComponent<FakeSelection>();
    tracker->SetSelection(selection);
    // Switching on in gamepad mode begins the path at once, with no frame and no press in between.
    // SetUp had tracking on already, so it had to be switched off first for this call to be a
    // change.
    tracker->SetActive(true);
    EXPECT_TRUE(tracker->isDragInProgress());
    tracker->SelectionCompletedGamepad();
    EXPECT_EQ(selection->journal, (std::vector<std::string>{"begin", "done"}));
}
