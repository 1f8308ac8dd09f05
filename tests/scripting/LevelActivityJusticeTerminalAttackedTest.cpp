// The generator's listener: only weapon blows of Rose and Prime ask for a conversation, each played once,
// one a turn, Rose's first.
#include "scripting/LevelActivityJusticeTerminalAttacked.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/core/SceneObject.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// The listener and the session live for one test, so which conversations have been played is
// remembered across the turns of that test and no further.
class LevelActivityJusticeTerminalAttackedTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        // Set before any blow, so that a started conversation reaches the journal as "talk" and
        // its file name.
        session->conversationPlayer = true;
        listener = SceneObject::Create("Listener")->AddComponent<LevelActivityJusticeTerminalAttacked>();
        listener->conversationFileRose = "Rose";
        listener->conversationFilePrime = "Prime";
    }
    // Builds a hero of the given type with a weapon on the same object. The listener receives only
    // the weapon, so characterControl must point back to the hero for it to learn whose blow it
    // was.
    Weapon* WeaponOf(PlayerType type) {
        auto* hero =
            SceneObject::Create(std::string(engine::EnumName(type)))->AddComponent<PlayerStateControl>();
        hero->playerType = type;
        auto* weapon = hero->gameObject()->AddComponent<Weapon>();
        weapon->characterControl = hero;
        return weapon;
    }
    // Runs the activity when due, as the turn loop does at the end of a turn.
    void EndOfTurn() {
        // A turn without a due request passes without starting the activity, so the journal holds
        // only what the listener asked for.
        if (!listener->CheckMidLevelActivation()) return;
        listener->StartRoutine(listener->StartActivity());
        // Closes the conversation at once, and the step after it lets the waiting routine finish
        // before the next blow.
        session->EndConversation();
        Step();
    }
    testing_support::ObjectiveSession* session = nullptr;
    LevelActivityJusticeTerminalAttacked* listener = nullptr;
};

TEST_F(LevelActivityJusticeTerminalAttackedTest, RoseAndPrimeInOneTurnPlayRosesThenPrimesAfterHisNextBlow) {
    Weapon* rose = WeaponOf(PlayerType::Rose);
    Weapon* prime = WeaponOf(PlayerType::Prime);
    Weapon* wolf = WeaponOf(PlayerType::Wolf);
    // Neither Wolf's weapon nor Rose's own character control may raise a request, so nothing is
    // due yet.
    listener->JusticEngineGeneratorAttacked(wolf);
    listener->JusticEngineGeneratorAttacked(rose->characterControl.get());  // a character is no weapon
    EXPECT_FALSE(listener->CheckMidLevelActivation());

    listener->JusticEngineGeneratorAttacked(rose);
    // Both requests fall in the same turn. Rose's is played, and Prime has to strike again in a
    // later turn to be heard.
    listener->JusticEngineGeneratorAttacked(prime);
    EndOfTurn();
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Rose"}));
    EXPECT_FALSE(listener->CheckMidLevelActivation()) << "Prime's request of that turn is dropped";

    listener->JusticEngineGeneratorAttacked(rose);
    EXPECT_FALSE(listener->CheckMidLevelActivation()) << "Rose has had her say";
    listener->JusticEngineGeneratorAttacked(prime);
    EndOfTurn();
    // Prime strikes once more after his conversation; the journal still ends with a single "talk
    // Prime".
    listener->JusticEngineGeneratorAttacked(prime);
    EndOfTurn();
    EXPECT_EQ(session->journal, (std::vector<std::string>{"talk Rose", "talk Prime"}));
}

}  // namespace
