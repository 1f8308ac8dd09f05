// The barricade yard played headless from its own start scene by scripted input: the heroes end their first
// turns crouched behind their barricades while the ghosts' pistols are about, one hero smashes the other's
// barricade and that hero stands up, the ghosts fall as ragdolls that are gone six seconds later, and
// Seven's head flares as her blows land and goes out when she is hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "avatars/DecorativeCharacter.h"
#include "avatars/DecorativeWalkOnStart.h"
#include "avatars/Player.h"
#include "avatars/PlayerSeven.h"
#include "avatars/Ragdoll.h"
#include "board/FieldElement.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Start brings the yard to its first running turn, and the static helpers answer questions about a
// character that the test asks on each pass: whether it is between turns, which avatar it wears
// and which barricade shelters it.
class BarricadePlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // Any failed stage gives null: the scene does not load, the start card never takes clicks, the
    // turn loop does not start, or a level other than Barricade01 is loaded. The caller therefore
    // needs a single assertion.
    MasterControl* Start() {
        if (!world().LoadScene("Barricade")) return nullptr;
        testing_support::BootIntroDriver pointer([this] { Step(); });
        if (!StepUntil([] {
                auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
                if (card && card->isActivated()) card->displaySeconds = 600;
                return card && card->currentState() == UITransition::State::On && card->acceptsClick();
            }))
            return nullptr;
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        pointer.Click(testing_support::BootIntroDriver::CentreOf(card->continueButton.get()));
        if (!StepUntil(
                [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); },
                64 * 60))
            return nullptr;
        MasterControl* master = MasterControl::instance();
        LevelControl* loaded = master->currLevelControl.get();
        return loaded && loaded->gameObject()->name == "Barricade01" ? master : nullptr;
    }

    // Between its own turns: its turn is over or it waits for the next.
    static bool Resting(const CharacterStateControl* c) {
        // Both states count, because a hero's pose at the end of its turn has to be seen whether
        // or not the turn has already passed on.
        return c->state == CharacterStateControl::State::WaitingForTurn ||
               c->state == CharacterStateControl::State::TurnComplete;
    }
    // Null for a null character and for a model that is not a Player, so callers test the result
    // before asking about cover.
    static Player* AvatarOf(CharacterStateControl* c) {
        return c ? dynamic_cast<Player*>(c->characterModelRef.get()) : nullptr;
    }
    // The barricade standing on a tile bordering the character's own, if any.
    static DestructibleBarrierStateControl* BarrierBeside(CharacterStateControl* c) {
        // A character without a tile has no neighbours to search.
        if (!c || !c->characterFieldElement) return nullptr;
        for (const auto& tile : c->characterFieldElement->borderElements) {
            CharacterView* view = tile ? CharacterView::On(tile.get()) : nullptr;
            // Goes from tile to view to state control and keeps only a living barricade; empty
            // tiles, other characters and fallen barricades are passed over. With several beside
            // the character, the first in border order wins.
            if (auto* b =
                    view ? dynamic_cast<DestructibleBarrierStateControl*>(view->characterStateControl.get())
                         : nullptr;
                b && b->IsAlive())
                return b;
        }
        return nullptr;
    }
};

TEST_F(BarricadePlaythroughTest, HeroesTakeCoverStandWhenTheirBarricadeFallsAndGhostsFallAsRagdolls) {
    MasterControl* master = Start();
    ASSERT_TRUE(master) << "the barricade yard never started";
    // Held as Ref because the test runs on while characters and ragdolls may be destroyed; the
    // checks below rely on a Ref testing false once its object is gone.
    std::vector<engine::Ref<PlayerStateControl>> heroes;
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) heroes.emplace_back(p);
    ASSERT_EQ(heroes.size(), 2u);
    engine::Ref<PlayerSeven> seven;
    for (const auto& h : heroes)
        if (auto* s = dynamic_cast<PlayerSeven*>(h->characterModelRef.get())) seven = s;
    ASSERT_TRUE(seven) << "Seven leads the party";
    auto* patrol = engine::World::Current().FindObjectOfType<DecorativeWalkOnStart>();
    ASSERT_TRUE(patrol) << "the scenery's scavenger";
    // A copy of the position, from which the scavenger's greatest distance is measured.
    engine::Vec3 scavengerStart = patrol->figure->transform().position();

    // What the heroes go through.
    bool crouchedAtTurnEnd = false, stoodOnBarrierDeath = false, sawFlare = false, sawFlameOut = false;
    engine::Ref<PlayerStateControl> sheltered;             // the hero whose barricade is smashed
    engine::Ref<DestructibleBarrierStateControl> shelter;  // that barricade
    bool shelterChosen = false;
    // Whether the sheltered hero was in cover when last seen with the barricade still up.
    bool coveredWhenStanding = false;
    std::map<Ragdoll*, double> launched;  // ragdolls and their launch times
    engine::Ref<Ragdoll> watchedRagdoll;
    // A launch of 0 means no ragdoll has been seen yet, and a gone time of -1 that none has
    // vanished; both are game times once set.
    double watchedLaunch = 0.0, watchedGone = -1.0;
    // Collected before the fight, while every link from character to ragdoll is in place. The raw
    // pointer serves only as a key and is not dereferenced later, so a character may disappear
    // without harm to the map.
    std::map<CharacterStateControl*, engine::Ref<Ragdoll>> ragdollOf;
    for (const auto& c : master->characterTurnList)
        if (auto* avatar = c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
            avatar && avatar->ragDoll)
            ragdollOf[c.get()] = avatar->ragDoll;
    ASSERT_FALSE(ragdollOf.empty()) << "the ghosts fall as ragdolls";

    LevelZeroDriver driver([this] { Step(); });
    int idle = 0;
    float scavengerTravel = 0.0f;
    // Runs once per pass, before any input. The results latch: a flare or a clear head that lasts
    // a few frames stays recorded.
    auto observe = [&] {
        if (seven) {
            sawFlare |= seven->headState == PlayerSeven::HeadState::Orange;
            sawFlameOut |= seven->headState == PlayerSeven::HeadState::Clear;
        }
        for (const auto& h : heroes) {
            Player* avatar = AvatarOf(h.get());
            if (avatar && Resting(h.get()) && avatar->InCover()) crouchedAtTurnEnd = true;
        }
        // The sheltered hero must have been crouched up to the frame the barricade fell, and stand without
        // a turn of its own.
        const bool shelterDown = shelterChosen && (!shelter || !shelter->IsAlive());
        // While the barricade stands, the hero's cover is copied on each pass. Once it is down,
        // cover true before and false now, with the hero still resting, proves that the fall made
        // it stand. If the hero's own turn begins first, the record is cleared, since standing up
        // would then prove nothing.
        if (Player* covered = sheltered ? AvatarOf(sheltered.get()) : nullptr) {
            if (!shelterDown) {
                coveredWhenStanding = covered->InCover();
            } else if (coveredWhenStanding && !covered->InCover() && Resting(sheltered.get())) {
                stoodOnBarrierDeath = true;
            } else if (!Resting(sheltered.get())) {
                coveredWhenStanding = false;
            }
        }
        // The maximum is kept, so a walk that turns back still counts at its farthest point.
        scavengerTravel = std::max(
            scavengerTravel, engine::Vec3::Distance(patrol->figure->transform().position(), scavengerStart));
        double now = engine::Time::time();
        // Only the first ragdoll found active is followed; later ones are ignored, even after the
        // first has gone.
        for (auto& [logic, rag] : ragdollOf)
            if (rag && rag->isActive && !watchedRagdoll && watchedGone < 0) {
                watchedRagdoll = rag;
                watchedLaunch = now;
            }
        // The Ref going empty after a launch marks the ragdoll's end. Launched at 100.0 and found
        // gone at 106.0, it gives the six seconds checked below.
        if (watchedLaunch > 0 && !watchedRagdoll && watchedGone < 0) watchedGone = now;
    };
    auto done = [&] {
        return crouchedAtTurnEnd && stoodOnBarrierDeath && sawFlare && sawFlameOut && watchedGone > 0;
    };
    // Stops as soon as all five observations are made, so the fight need not be won. The pass
    // limit and the level's end cover a run in which one never comes.
    for (int frame = 0; frame < 64 * 1500 && !master->levelEnded() && !done(); ++frame) {
        observe();
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            idle = 0;
            Step();
            continue;
        }
        bool acted = false;
        // Left empty on purpose: acted stays false, so the code below ends the turn and the heroes
        // stay where they are until one is seen crouching.
        if (!crouchedAtTurnEnd) {
            // The first turns are spent behind the barricades.
        } else if (!shelterChosen || (shelter && shelter->IsAlive())) {
            // The other hero smashes the barricade beside the first.
            for (const auto& h : heroes)
                if (!shelterChosen && h.get() != player && h->IsAlive() && BarrierBeside(h.get()) &&
                    AvatarOf(h.get())->InCover()) {
                    // Chosen once, from a living hero in cover who is not the one to move.
                    // shelterChosen stays true after the barricade is destroyed, which tells
                    // "fallen" apart from "not picked yet" when shelter is empty.
                    sheltered = h;
                    shelter = BarrierBeside(h.get());
                    shelterChosen = true;
                }
            if (player == sheltered.get()) {
                // The sheltered hero keeps its place; the other does the smashing.
            } else if (shelter && shelter->characterFieldElement->IsShowingTargetIndicator()) {
                // The tile is clicked only while it shows its target indicator; until then the
                // hero walks closer.
                driver.journal.push_back("smash the barricade");
                driver.Click(shelter->characterFieldElement.get());
                acted = true;
            } else if (shelter) {
                // A drag needs at least two tiles. With a shorter path nothing is done and the
                // turn is ended.
                std::vector<FieldElement*> path = LevelZeroDriver::PathTowards(player, shelter.get(), 6);
                if (path.size() >= 2) {
                    driver.journal.push_back("towards the barricade");
                    driver.Drag(path);
                    acted = true;
                }
            }
        } else {
            // With the barricade down the ordinary play resumes, which brings the blows, wounds
            // and ghost deaths still to be observed.
            acted = driver.Act(player);
        }
        if (acted) {
            // On idle passes in a row E is tapped at counts 1, 65 and 129, so a key press that had
            // no effect is repeated without being sent on each frame.
            idle = 0;
        } else if (++idle % 64 == 1) {
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    // Only the last 30 entries go into the failure text: 45 entries start at index 15. With 12 the
    // test picks 0, as the unsigned subtraction would wrap.
    for (size_t i = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0; i < driver.journal.size();
         ++i)
        journal += driver.journal[i] + "; ";
    EXPECT_TRUE(crouchedAtTurnEnd) << journal;
    EXPECT_TRUE(stoodOnBarrierDeath) << journal;
    EXPECT_TRUE(sawFlare) << journal;
    EXPECT_TRUE(sawFlameOut) << journal;
    // Fatal, because with watchedGone still -1 the difference below would mean nothing.
    ASSERT_GT(watchedGone, 0.0) << "a ghost fell as a ragdoll and it went; " << journal;
    // Both times are sampled once per pass, hence a tolerance of 3/64, about 0.047 seconds.
    EXPECT_NEAR(watchedGone - watchedLaunch, 6.0, 3.0 / 64.0);
    EXPECT_GT(scavengerTravel, 4.0f) << "the scavenger walks its path";
}

}  // namespace
