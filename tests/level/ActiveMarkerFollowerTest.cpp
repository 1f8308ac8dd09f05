// ActiveMarkerFollower: the marker hears the path selection of the player whose turn it is, one pair of
// handlers at a time however many turns pass, and nobody's during an enemy's turn.
#include "level/ActiveMarkerFollower.h"

#include <gtest/gtest.h>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/core/SceneObject.h"
#include "support/BoardFixture.h"
#include "support/RecordingTarget.h"

using namespace game;

namespace {

// Gives the test players that own a selection control and a count of the handlers on that
// control's two events, so subscriptions can be checked as numbers as well as by what the marker
// does.
class ActiveMarkerFollowerTest : public testing_support::BoardFixture {
protected:
    PlayerStateControl* Player(const std::string& name) {
        auto* player = CreateCharacter<PlayerStateControl, game::Player>(name);
        // A control is added on a child object only when the character came without one. Handlers
        // dereferences selectionControlRef unchecked, so a player must go through here first.
        if (!player->selectionControlRef)
            player->selectionControlRef = engine::SceneObject::Create("Selection", player->gameObject())
                                              ->AddComponent<SelectionControl>();
        return player;
    }
    // Adds both events together, so one started handler plus one ended handler reads as 2.
    static int Handlers(PlayerStateControl* p) {
        return p->selectionControlRef->SelectionStartedEvent.Count() +
               p->selectionControlRef->SelectionEndedEvent.Count();
    }
};

}  // namespace

TEST_F(ActiveMarkerFollowerTest, OnlyThePlayerWhoseTurnItIsHidesTheMarkerByDraggingAPath) {
    auto* session = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
    engine::SceneObject* markerObject = engine::SceneObject::Create("ActiveMarker");
    auto* ring =
        engine::SceneObject::Create("Ring", markerObject)->AddComponent<testing_support::RecordingTarget>();
    ring->completes = false;
    ring->held = true;
    auto* marker = markerObject->AddComponent<TriggerActiveObject>();
    ActiveMarkerFollower follower;
    follower.Follow(*session, marker);
    follower.Follow(*session, marker);  // a second call for the same marker adds nothing

    PlayerStateControl* rose = Player("Rose");
    PlayerStateControl* wolf = Player("Wolf");
    auto* foe = CreateCharacter<EnemyStateControl, Enemy>("Foe");
    // Taken before any turn starts, so handlers that were there already cancel out and the checks
    // below see just what the turns add.
    const int roseBase = Handlers(rose), wolfBase = Handlers(wolf);

    // Repeating the turns exposes handlers left behind: if a completed turn kept its pair, the
    // difference in round 1 would be 4 instead of 2.
    for (int round = 0; round < 3; ++round) {
        session->turnStartedEvents.Invoke(rose);
        EXPECT_EQ(Handlers(rose) - roseBase, 2) << "one pair of handlers in round " << round;
        session->turnCompletedEvents.Invoke(rose);
        EXPECT_EQ(Handlers(rose), roseBase);
        session->turnStartedEvents.Invoke(foe);
        EXPECT_EQ(Handlers(rose) + Handlers(wolf), roseBase + wolfBase) << "none during an enemy's turn";
        session->turnCompletedEvents.Invoke(foe);
    }

    // This turn is never completed, so Wolf stays the player being listened to for the rest of the
    // test.
    session->turnStartedEvents.Invoke(wolf);
    marker->Activate();
    Step(2);
    wolf->selectionControlRef->SelectionStartedEvent.Invoke();
    EXPECT_FALSE(marker->internalActive) << "hidden while the path is dragged";
    // Dragging hides the marker without deactivating it, which is why the end of the drag can show
    // it again with no new Activate call.
    EXPECT_TRUE(marker->isActivated);
    // Fired while the marker is hidden by Wolf's drag. If Rose were still heard, this would end
    // the hiding and internalActive would turn true.
    rose->selectionControlRef->SelectionEndedEvent.Invoke({});
    EXPECT_FALSE(marker->internalActive) << "another player's selection is not heard";
    wolf->selectionControlRef->SelectionEndedEvent.Invoke({});
    EXPECT_TRUE(marker->internalActive);
    // One activation comes from Activate and the second from the marker's return after the drag.
    EXPECT_EQ(ring->activations, 2);
}
