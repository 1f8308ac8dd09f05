// SpecialPower: charging from tiles and coins, the starting charge, the ready status table, activation and
// payment, the first justice charge's conversation, and the text formatters and range test.
#include "powers/SpecialPower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "powers/SpecialPowerControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace special_power_test {
// A level that takes (or refuses) the conversations it is handed and hears of payments.
class RecordingSession : public game::LevelSession {
public:
    // Tests switch this to false to play a level that turns the conversation down. The return
    // value is how the power learns whether its conversation was taken.
    bool takesConversations = true;
    // Accepted conversations only, in order, as file and delay. A refused one returns before the
    // append, so an empty list can mean either that nothing was asked or that the level said no.
    std::vector<std::pair<std::string, float>> conversations;
    std::vector<game::SpecialPower*> paid;
    bool ShowMidTurnConversation(const std::string& file, float delay) override {
        if (!takesConversations) return false;
        conversations.emplace_back(file, delay);
        return true;
    }
    void SpecialPowerCostPaid(game::SpecialPower* power, game::PlayerStateControl*) override {
        paid.push_back(power);
    }
};

// A power that counts the deaths of its owner's model.
class ModelWatcher : public game::SpecialPower {
public:
    // A count and not a flag, because a second subscription to the same event would show up as 2.
    int modelDeaths = 0;
    void CharacterModelKilled() override { ++modelDeaths; }
};

// A power whose charge and armed flag a test sets directly.
class SetPower : public game::SpecialPower {
public:
    // Sets the charge without any tile, coin or perk, so a table row can start from exactly the
    // number it names. It must follow Init, which sets a starting charge of its own.
    void SetCharge(int charge) { SetPowerCollected(charge); }
    // Raises the flag directly, so the armed state can be looked at without running an activation
    // routine.
    void Arm(bool on) { isActive = on; }
};
}  // namespace special_power_test
using special_power_test::ModelWatcher;
using special_power_test::RecordingSession;
using special_power_test::SetPower;
VQZ_COMPONENT(RecordingSession, game::LevelSession) {}
VQZ_COMPONENT(SetPower, game::SpecialPower) {}
VQZ_COMPONENT(ModelWatcher, game::SpecialPower) {}

using namespace game;
using Status = SpecialPower::ReadyStatus;
using Info = SpecialPower::ReadyStatusInfo;

namespace {

// Gives each test a player with two actions left, an effect holder and an empty power control. No
// level session is made here: tests that listen for conversations or payments create a
// RecordingSession themselves, and its presence in the scene is enough for the power to reach it.
class SpecialPowerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Tests in the same process share the loaded terms, so the folder is read only when a
        // known term is still absent.
        if (!engine::Localization::HasTerm("Power/SelectATarget"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        save = SaveControl::instance();
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can dereference
        // save without checking it again.
        ASSERT_NE(save, nullptr);
        player = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
        player->playerType = PlayerType::Rose;
        player->numActionsRemainThisTurn = 2;
        // The blocked rows of the status table add their effect through this holder, so it has to
        // be initialised and linked to the player before they run.
        auto* holder = player->gameObject()->AddComponent<PersistentStateControl>();
        holder->Init(player);
        player->persistentStateControl = holder;
        powers =
            engine::SceneObject::Create("Powers", player->gameObject())->AddComponent<SpecialPowerControl>();
        player->specialPowerControl = powers;
    }

    // School, costs and slot are filled in before Init, because Init works out the starting charge
    // and the justice cost from them and from the player's perks and saved coins. Set perks and
    // coins before calling this. Using a slot twice replaces the pointer in it but does not
    // destroy the earlier power's object.
    SpecialPower* Give(int slot, SpecialType school, int cost = 5, int actions = 0) {
        auto* power =
            engine::SceneObject::Create("Power", powers->gameObject())->AddComponent<SpecialPower>();
        power->powerType = school;
        power->powerCost = cost;
        power->actionPointCost = actions;
        powers->specialPowers[slot] = power;
        power->Init(player);
        return power;
    }

    // Runs the player's pickup routine on a collectible that stands on no board tile. The tests
    // read the charge straight afterwards without stepping a frame, so they rely on the charging
    // happening before the routine first waits.
    void Collect(CollectibleType type) {
        auto* c = engine::SceneObject::Create("Tile")->AddComponent<Collectible>();
        c->type = type;
        player->StartRoutine(player->PickupCollected(c));
    }

    // Returns the status and its two numbers as one value, so a single comparison covers all
    // three. For a shortage the numbers are what is there and what is needed: {NeedHand, 3, 5} is
    // a charge of 3 against a cost of 5.
    static Info StatusOf(SpecialPower* power) {
        Info info;
        power->GetReadyStatus(info);
        return info;
    }

    SaveControl* save = nullptr;
    PlayerStateControl* player = nullptr;
    SpecialPowerControl* powers = nullptr;
};

TEST_F(SpecialPowerTest, MatchingTilesChargeUpToTheCostAndOnlyTheirSchool) {
    SpecialPower* heart = Give(2, SpecialType::Health);
    SpecialPower* hand = Give(0, SpecialType::Melee);
    SpecialPower* justice = Give(4, SpecialType::Justice);
    for (int i = 0; i < 4; ++i) Collect(CollectibleType::Health);
    EXPECT_EQ(heart->powerCollected(), 4);
    // Charge over cost: 4 / 5 = 0.8.
    EXPECT_FLOAT_EQ(heart->percentReadyToActivate(), 0.8f);
    Collect(CollectibleType::Health);
    Collect(CollectibleType::Health);
    EXPECT_EQ(heart->powerCollected(), 5) << "cost 5, charge 4, two tiles: 5, not 6";
    EXPECT_EQ(hand->powerCollected(), 0);
    Collect(CollectibleType::Zeridid);
    Collect(CollectibleType::Melee);
    EXPECT_EQ(hand->powerCollected(), 1) << "zeridid charges nothing";
    EXPECT_EQ(justice->powerCollected(), 0) << "justice never charges from tiles";
    // One coin does two things, both checked below: it adds 1 to the justice power's charge and 1
    // to the coins saved for this player type.
    player->JusticeCoinCollected();
    EXPECT_EQ(justice->powerCollected(), 1);
    EXPECT_EQ(heart->powerCollected(), 5) << "coins charge the justice power only";
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(*save, PlayerType::Rose), 1)
        << "the coin is saved for the player";

    // Charging goes on whether the power is revoked or not.
    heart->Drain();
    // Drain has just set the charge back to 0, so the 1 expected below can only come from the tile
    // collected while the power is revoked.
    heart->Revoke(true);
    Collect(CollectibleType::Health);
    EXPECT_EQ(heart->powerCollected(), 1);
    // A power without owner or charge answers 0 and needs no Init to be asked.
    EXPECT_FLOAT_EQ(SpecialPower().percentReadyToActivate(), 0.0f);
}

TEST_F(SpecialPowerTest, ASecondInitDoesNotChargeTwicePerTile) {
    SpecialPower* heart = Give(2, SpecialType::Health);
    SpecialPower* justice = Give(4, SpecialType::Justice);
    // Both the power and its control are initialised again. If Init added a second listener each
    // time, the single tile below would give 2 and the single coin would be saved twice.
    heart->Init(player);
    powers->Init(player);
    Collect(CollectibleType::Health);
    EXPECT_EQ(heart->powerCollected(), 1);
    player->JusticeCoinCollected();
    EXPECT_EQ(justice->powerCollected(), 1);
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(*save, PlayerType::Rose), 1) << "one coin saved once";
    // The charge is already 1 and the save holds 1 coin. Init sets the charge from the save and
    // does not add to it, so the result is 1 and not 2. The next coin then gives 2, which shows
    // that this Init added no second listener either.
    justice->Init(player);
    EXPECT_EQ(justice->powerCollected(), 1) << "the saved coin";
    player->JusticeCoinCollected();
    EXPECT_EQ(justice->powerCollected(), 2);

    // The watcher is put in no slot of the control, so its own Init is what ties it to the model's
    // death event.
    auto* watcher =
        engine::SceneObject::Create("Watcher", powers->gameObject())->AddComponent<ModelWatcher>();
    watcher->Init(player);
    watcher->Init(player);
    // The event is raised by hand. No damage is dealt and no character has to die for the power to
    // hear of it.
    player->characterModelRef->characterKilledEvents.Invoke();
    EXPECT_EQ(watcher->modelDeaths, 1) << "the model's death reaches the power once";
}

TEST_F(SpecialPowerTest, TheCasterIsLeftOutOfTheListOfEveryonesAvatars) {
    auto* session = engine::SceneObject::Create("Level")->AddComponent<RecordingSession>();
    auto* ally = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Ally");
    auto* foe = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Foe");
    // The list of avatars is built from the session's turn list, so the characters have to be
    // entered here before the power is asked.
    for (CharacterStateControl* c : std::vector<CharacterStateControl*>{player, ally, foe})
        session->characterTurnList.emplace_back(c);
    SpecialPower* hand = Give(0, SpecialType::Melee);
    // The expected entries are the objects of the character models, not of the characters
    // themselves. Comparing vectors also fixes the order: turn order with the caster taken out.
    std::vector<engine::SceneObject*> want = {ally->characterModelRef->gameObject(),
                                              foe->characterModelRef->gameObject()};
    EXPECT_EQ(hand->CreateListOfAllCharactersExceptCaster(), want);
}

TEST_F(SpecialPowerTest, ThePlayersPerksSetTheStartingChargeAndTheJusticeCost) {
    // The perks and the saved coins must be in place before Give, since Init reads them once.
    // Changing a level later affects only powers initialised after that, as with swiftJusticeLevel
    // further down.
    player->powerMasteryLevel = 3;
    player->swiftJusticeLevel = 2;
    CharacterKeys::AddJusticeCoins(*save, PlayerType::Rose, 4, 10);
    SpecialPower* hand = Give(0, SpecialType::Melee);
    SpecialPower* cheap = Give(1, SpecialType::Ranged, 2);
    SpecialPower* justice = Give(4, SpecialType::Justice, 5);
    EXPECT_EQ(hand->powerCollected(), 3);
    EXPECT_EQ(cheap->powerCollected(), 3) << "mastery may start a power above its cost";
    EXPECT_EQ(justice->powerCost, 3) << "swift justice 2 turns 5 into 3";
    // The lowered cost is 3, yet all 4 saved coins count: the starting charge is not cut down to
    // the cost, unlike charge gathered from tiles.
    EXPECT_EQ(justice->powerCollected(), 4) << "the saved coins, not mastery";
    player->swiftJusticeLevel = 9;
    // 5 - 9 would be -4, so the lower bound of 1 decides. A justice power therefore still needs at
    // least one coin.
    EXPECT_EQ(Give(4, SpecialType::Justice, 5)->powerCost, 1) << "never below 1";

    auto* enemy = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Thug");
    auto* owned =
        engine::SceneObject::Create("EnemyPower", enemy->gameObject())->AddComponent<SpecialPower>();
    // The power is filled before Init on purpose. Ending at 0 shows that Init resets the charge
    // for an enemy and does not merely leave it alone.
    owned->SetReadyInstantly();
    owned->Init(enemy);
    EXPECT_EQ(owned->powerCollected(), 0) << "an enemy's power starts empty";
}

TEST_F(SpecialPowerTest, TheReadyStatusTakesTheFirstMatchingLine) {
    // One row sets up a power and the player, then names the status and the answer of IsReady. The
    // last two are kept apart because they can disagree: a charged but revoked power reports
    // Revoked while IsReady is still true.
    struct Case {
        const char* what;
        SpecialType school;
        int charge;
        int actionsLeft;
        bool revoked;
        bool blocked;
        bool armed;
        Info want;
        bool ready;
    };
    // Several rows meet more than one condition, to fix which one is reported. Armed wins over
    // everything else, revoked wins over blocked, and missing charge wins over missing actions:
    // with charge 1 and no actions left the answer is {NeedHand, 1, 5} and not {NeedAction, 0, 1}.
    const Case cases[] = {
        {"ready", SpecialType::Melee, 5, 2, false, false, false, {Status::Ready, 0, 0}, true},
        {"short hand", SpecialType::Melee, 3, 2, false, false, false, {Status::NeedHand, 3, 5}, false},
        {"short eye", SpecialType::Ranged, 0, 2, false, false, false, {Status::NeedEye, 0, 5}, false},
        {"short heart", SpecialType::Health, 4, 2, false, false, false, {Status::NeedHeart, 4, 5}, false},
        {"short mind", SpecialType::Will, 1, 2, false, false, false, {Status::NeedMind, 1, 5}, false},
        {"short justice",
         SpecialType::Justice,
         2,
         2,
         false,
         false,
         false,
         {Status::NeedJustice, 2, 5},
         false},
        {"no actions", SpecialType::Melee, 5, 0, false, false, false, {Status::NeedAction, 0, 1}, false},
        {"charge before actions",
         SpecialType::Melee,
         1,
         0,
         false,
         false,
         false,
         {Status::NeedHand, 1, 5},
         false},
        {"revoked but ready", SpecialType::Melee, 5, 2, true, false, false, {Status::Revoked, 0, 0}, true},
        {"revoked before blocked",
         SpecialType::Melee,
         5,
         2,
         true,
         true,
         false,
         {Status::Revoked, 0, 0},
         false},
        {"blocked by an effect",
         SpecialType::Melee,
         5,
         2,
         false,
         true,
         false,
         {Status::BlockedByEffect, 0, 0},
         false},
        {"armed before all",
         SpecialType::Melee,
         0,
         0,
         true,
         true,
         true,
         {Status::AlreadyActive, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* power = engine::SceneObject::Create("Power", powers->gameObject())->AddComponent<SetPower>();
        // The power cost is not set, so the rows that expect a need of 5 rest on the class
        // default. Changing that default means changing those rows.
        power->powerType = c.school;
        power->actionPointCost = 1;
        powers->specialPowers[0] = power;
        power->Init(player);
        // Comes after Init, which would overwrite the charge with the starting one.
        power->SetCharge(c.charge);
        player->numActionsRemainThisTurn = c.actionsLeft;
        power->Revoke(c.revoked);
        auto* holder = player->persistentStateControl.get();
        if (c.blocked) {
            ASSERT_TRUE(holder->AddEffectToCharacter(PersistentEffectType::Stun, 2, false));
            // Whether an effect blocks powers is a flag on the effect, set here by hand, so the
            // row does not depend on what Stun does by default.
            holder->GetEffect(PersistentEffectType::Stun)->blocksPowers = true;
        }
        power->Arm(c.armed);
        EXPECT_EQ(StatusOf(power), c.want);
        EXPECT_EQ(power->IsReady(), c.ready);
        // The holder belongs to the player shared by all rows. An effect left on it would block
        // the power of the next row as well.
        if (c.blocked) holder->RemoveAllStatusEffects({});
        Step();
    }
    auto* ownerless = engine::SceneObject::Create("Loose")->AddComponent<SpecialPower>();
    // The power is fully charged, so the missing owner is the only reason left for it not to be
    // ready. It must answer without dereferencing that owner.
    ownerless->SetReadyInstantly();
    EXPECT_EQ(StatusOf(ownerless), (Info{Status::UnknownNotReady, 0, 0}));
    EXPECT_FALSE(ownerless->IsReady());
}

TEST_F(SpecialPowerTest, PayingEmptiesAllChargeSpendsTheActionsAndClearsTheSavedCoins) {
    auto* session = engine::SceneObject::Create("Level")->AddComponent<RecordingSession>();
    // Mastery 7 against a cost of 5 starts the power with a surplus of 2, which is what tells
    // emptying the charge apart from subtracting the cost.
    player->powerMasteryLevel = 7;
    SpecialPower* hand = Give(0, SpecialType::Melee, 5, 1);
    ASSERT_EQ(hand->powerCollected(), 7);
    hand->PayCost();
    EXPECT_EQ(hand->powerCollected(), 0) << "the surplus over the cost goes too";
    // The action cost of 1 comes off the two actions given in SetUp.
    EXPECT_EQ(player->numActionsRemainThisTurn, 1);
    EXPECT_TRUE(player->HasMadeAnAction());
    EXPECT_EQ(session->paid, std::vector<SpecialPower*>{hand});

    CharacterKeys::AddJusticeCoins(*save, PlayerType::Rose, 3, 10);
    // The coins were saved just before, so this power starts with 3 from the save and ignores the
    // mastery of 7.
    SpecialPower* justice = Give(4, SpecialType::Justice, 5, 0);
    EXPECT_EQ(justice->powerCollected(), 3);
    // PayCost does not ask whether the power is ready: with 3 of 5 coins it still goes through and
    // clears the save. Callers have to check readiness first. The action cost is 0 here, so the
    // player keeps the one action left.
    justice->PayCost();
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(*save, PlayerType::Rose), 0);
    EXPECT_EQ(player->numActionsRemainThisTurn, 1);
}

TEST_F(SpecialPowerTest, TheFirstJusticeChargeOfAFreshSaveQueuesItsConversationOnce) {
    auto* session = engine::SceneObject::Create("Level")->AddComponent<RecordingSession>();
    // Both flags are set explicitly, so the test does not depend on what the save held before.
    // Queuing the conversation turns the first to true and the second to false.
    save->SetHasDoneJusticeChargedConvo(false);
    save->SetCanNagJusticeCharged(true);
    // With a cost of 2 the first coin leaves the power at 1 of 2 and the second one makes it
    // ready, which is the moment the conversation is queued.
    SpecialPower* justice = Give(4, SpecialType::Justice, 2);
    player->JusticeCoinCollected();
    EXPECT_TRUE(session->conversations.empty()) << "not ready yet";
    player->JusticeCoinCollected();
    ASSERT_EQ(session->conversations.size(), 1u);
    EXPECT_EQ(session->conversations[0].first, "Comic/Ch1/0.00.D");
    EXPECT_EQ(session->conversations[0].second, 1.0f);
    EXPECT_TRUE(save->HasDoneJusticeChargedConvo());
    EXPECT_FALSE(save->GetCanNagJusticeCharged());

    justice->PayCost();
    // The nag flag is turned on again so that it cannot be what keeps the second charge quiet.
    // Only the flag for the finished conversation is left to do that.
    save->SetCanNagJusticeCharged(true);
    player->JusticeCoinCollected();
    player->JusticeCoinCollected();
    EXPECT_EQ(session->conversations.size(), 1u) << "later charges stay quiet";
}

TEST_F(SpecialPowerTest, TheSaveRemembersTheJusticeConversationOnlyOnceALevelHasTakenIt) {
    auto* session = engine::SceneObject::Create("Level")->AddComponent<RecordingSession>();
    session->takesConversations = false;
    save->SetHasDoneJusticeChargedConvo(false);
    save->SetCanNagJusticeCharged(true);
    // With a cost of 1 each coin fills the empty power, so one coin is one attempt to queue the
    // conversation.
    SpecialPower* justice = Give(4, SpecialType::Justice, 1);
    player->JusticeCoinCollected();
    EXPECT_FALSE(save->HasDoneJusticeChargedConvo()) << "no level played it, so the player has not seen it";
    // The power is full after the refused attempt. Emptying it lets the next coin make it ready
    // again and so repeat the attempt.
    justice->Drain();
    session->takesConversations = true;
    player->JusticeCoinCollected();
    EXPECT_TRUE(save->HasDoneJusticeChargedConvo());
    EXPECT_EQ(session->conversations.size(), 1u);
}

TEST_F(SpecialPowerTest, ActivationNeedsAReadyUnrevokedPowerTheOwnerAccepts) {
    SpecialPower* hand = Give(0, SpecialType::Melee);
    hand->SetReadyInstantly();
    // The owner's state and the charge are right at this point, so being revoked is the only thing
    // that can stop the activation. The later steps likewise break one condition at a time.
    player->state = CharacterStateControl::State::EvaluateTurn;
    hand->Revoke(true);
    engine::LogCapture log;
    hand->SpecialActivated();
    EXPECT_FALSE(player->activateRequestedSpecialPower) << "a revoked power is never started";
    EXPECT_TRUE(log.Contains("Power: a revoked power cannot be activated"));
    hand->Revoke(false);

    player->state = CharacterStateControl::State::Movement;
    hand->SpecialActivated();
    EXPECT_FALSE(player->activateRequestedSpecialPower) << "only while the owner evaluates";
    player->state = CharacterStateControl::State::EvaluateTurn;
    hand->Drain();
    hand->SpecialActivated();
    EXPECT_FALSE(player->activateRequestedSpecialPower) << "not ready";
    hand->SetReadyInstantly();
    hand->SpecialActivated();
    // Activation only leaves a request on the owner. The charge stays at 5 because paying is a
    // separate step.
    EXPECT_EQ(player->activateRequestedSpecialPower.get(), hand);
    EXPECT_EQ(hand->powerCollected(), 5) << "asking for the power pays nothing";
}

TEST_F(SpecialPowerTest, TheFormattersBuildTheirTextsFromTerms) {
    using engine::Localization;
    // The wording changes between 7 and 8: 7 is still written as a number of tiles, 8 already as
    // unlimited.
    EXPECT_EQ(SpecialPower::FormatRangeString(8), Localization::Get("Power/UnlimitedRange"));
    EXPECT_EQ(SpecialPower::FormatRangeString(7), "7 " + Localization::Get("Power/NumTileRadiusRange"));
    EXPECT_EQ(SpecialPower::FormatDamageString(12), "12 " + Localization::Get("Power/NumHPDamage"));
    EXPECT_EQ(SpecialPower::FormatDurationString(1),
              "1 " + Localization::Get("Power/NumTurnDurationSingular"));
    EXPECT_EQ(SpecialPower::FormatDurationString(3), "3 " + Localization::Get("Power/NumTurnDuration"));
    // A single round has a whole phrase of its own, so no number is put in front as the turn text
    // does.
    EXPECT_EQ(SpecialPower::FormatRoundDurationString(1), Localization::Get("Power/Duration/OneRound"));
    EXPECT_EQ(
        SpecialPower::FormatDamageAndSplashString(9, 3),
        "9 " + Localization::Get("Power/TargetDamage") + " / 3 " + Localization::Get("Power/SplashDamage"));
    // Made on the stack with no owner and no Init, so these getters have to work from the defaults
    // alone.
    SpecialPower bare;
    EXPECT_EQ(bare.GetPowerName(), "UNDEFINED!");
    EXPECT_EQ(bare.GetDescription(), "UNDEFINED!");
    EXPECT_EQ(bare.GetDetailedDamageString(), bare.GetDamageString()) << "no owner: the plain damage text";
    EXPECT_EQ(bare.GetDurationString(), Localization::Get("Power/InstantDuration"));
    EXPECT_EQ(bare.GetEffectivenessMutant(), AttackEffectiveness::Normal);
    engine::LogCapture log;
    // The cast makes a value outside the named schools, to reach the fallback: a fixed text and a
    // log line instead of a crash.
    EXPECT_EQ(SpecialPower::GetPowerTypeText(static_cast<SpecialType>(9)), "UNKNOWN!");
    EXPECT_TRUE(log.Contains(
        "Unhandled special power type! Investigate this, did a new value get added to the enum?"));
}

TEST_F(SpecialPowerTest, TheSquareRangeCoversEveryTileOnlyBeyondBothBoardSizes) {
    std::string rows;
    for (int row = 0; row < 9; ++row) rows += ".........\n";
    GameField* nine = CreateBoard(rows);
    ASSERT_EQ(nine->GameFieldCols(), 9);
    ASSERT_EQ(nine->GameFieldRows(), 9);
    FieldElement* corner = nine->GetElement(0, 0);
    FieldElement* far = nine->GetElement(8, 8);
    // The corners are 8 columns and 8 rows apart. Under the square rule 8 is the smallest range
    // that joins them and 7 falls one short.
    EXPECT_TRUE(SpecialPower::FieldElementInRange(far, corner, 10))
        << "range 10 covers the whole 9 x 9 board";
    EXPECT_FALSE(SpecialPower::FieldElementInRange(far, corner, 7));
    EXPECT_TRUE(SpecialPower::FieldElementInRange(far, corner, 8)) << "range 9 and less: the square rule";
    EXPECT_TRUE(SpecialPower::FieldElementInRange(nine->GetElement(1, 1), corner, 1)) << "diagonals count";
    // Two columns and one row away: the larger of the two distances counts, and 2 is more than 1.
    EXPECT_FALSE(SpecialPower::FieldElementInRange(nine->GetElement(2, 1), corner, 1));
}

TEST_F(SpecialPowerTest, TheCostTextColoursTheSchoolAndNamesTheActions) {
    SpecialPower* heart = Give(2, SpecialType::Health, 4, 2);
    std::string text = heart->CreateTileCostText();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. The colour value itself is left open.
    EXPECT_EQ(text.rfind("<color=#", 0), 0u);
    EXPECT_NE(text.find(">4 " + SpecialPower::GetPowerTypeText(SpecialType::Health) + "</color>"),
              std::string::npos);
    std::string actions = engine::Localization::Get("Power/TileCostMultipleAP");
    // The 5 is the length of the placeholder <NUM>. If the term lost it, find would return npos
    // and replace would throw std::out_of_range.
    actions.replace(actions.find("<NUM>"), 5, "2");
    // Compares the end of the text, one character longer than the action term to take in the space
    // that separates it from the coloured part.
    EXPECT_EQ(text.substr(text.size() - actions.size() - 1), " " + actions);
    heart->powerCost = 0;
    heart->actionPointCost = 1;
    // With no tile cost the coloured part drops out completely, but the separating space stays at
    // the front. One action uses a term of its own without a number.
    EXPECT_EQ(heart->CreateTileCostText(), " " + engine::Localization::Get("Power/TileCost1AP"));
}

}  // namespace
