// Tests of the power slots: which templates fill them for a player that keeps its template's statistics,
// with and without the level's power loadout, or from the save; swaps, their cost and the lookups.
#include "powers/SpecialPowerControl.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/LevelControl.h"
#include "level/TurnLoop.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/SpecialPower.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Registers five small power templates and a player who reads the names of his powers from his own
// fields. InstantiatePowers turns those names into slots; Id then shows each slot's content as a
// name, or a dash when it is empty.
class SpecialPowerControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name :
             {"SlotTestStrike", "SlotTestShot", "SlotTestMend", "SlotTestFocus", "SlotTestVerdict"}) {
            engine::TemplateBuilder b(name);
            // Each template carries its own name as its id, so a slot's content tells which
            // template it was made from.
            b.root()->AddComponent<SpecialPower>()->powerID = name;
            b.Register(std::string("Prefabs/SpecialPower/") + name);
        }
        SceneObject* object = SceneObject::Create("Hero");
        player = object->AddComponent<PlayerStateControl>();
        player->playerType = PlayerType::Rose;
        // This flag makes the player's default names count instead of the save, so these tests
        // need no saved data.
        player->usePrefabStatsOnly = true;
        player->defaultPower0 = "SlotTestStrike";
        player->defaultPower1 = "SlotTestShot";
        // No template is registered under this name, which gives the case of a default that cannot
        // be loaded. The fourth slot has no default at all, a different case.
        player->defaultPower2 = "SlotTestMissing";
        player->defaultPowerJustice = "SlotTestVerdict";
        holder = SceneObject::Create("Powers", object)->AddComponent<SpecialPowerControl>();
    }

    static std::string Id(const engine::Ref<SpecialPower>& p) { return p ? p->powerID : "-"; }

    PlayerStateControl* player = nullptr;
    SpecialPowerControl* holder = nullptr;
};

// Slots 0 to 2 take the numbered defaults, slot 3 has none here, and slot 4 is the justice power.
TEST_F(SpecialPowerControlTest, TemplateDefaultsFillTheSlotsAndMissingOnesStayEmpty) {
    engine::LogCapture log;
    holder->InstantiatePowers(player);
    ASSERT_EQ(holder->specialPowers.size(), 5u);
    EXPECT_EQ(Id(holder->specialPowers[0]), "SlotTestStrike");
    EXPECT_EQ(Id(holder->specialPowers[1]), "SlotTestShot");
    EXPECT_EQ(Id(holder->specialPowers[2]), "-");
    EXPECT_EQ(Id(holder->specialPowers[3]), "-") << "no default, no power and no message";
    EXPECT_EQ(Id(holder->specialPowers[4]), "SlotTestVerdict");
    // Two slots are empty but one warning is expected: for the name that led nowhere, not for the
    // slot without a name.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(holder->specialPowers[0]->gameObject()->parent(), holder->gameObject());
    // Making the powers and tying them to their owner are separate steps; the owner is checked
    // after Init.
    holder->Init(player);
    EXPECT_EQ(holder->specialPowers[0]->GetCharacterStateControl(), player);
    EXPECT_TRUE(holder->HasPower(holder->specialPowers[1].get()));
}

// The loadout replaces the defaults as a whole. It names no power for slot 0, and that slot stays
// empty instead of falling back on the player's default.
TEST_F(SpecialPowerControlTest, TheLevelsLoadoutReplacesTheDefaults) {
    auto* loop = SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    SceneObject* levelObject = SceneObject::Create("Level");
    // The level is reached through the turn loop's current level, and the loadout sits on the same
    // object as that level.
    loop->currLevelControl = levelObject->AddComponent<LevelControl>();
    auto* loadout = levelObject->AddComponent<LevelSpecificPowersForPlayer>();
    // The loadout is marked for the same player type as the hero.
    loadout->player = PlayerType::Rose;
    loadout->powerHealth = "SlotTestMend";
    loadout->powerWill = "SlotTestFocus";
    loadout->enableJusticePower = false;
    holder->InstantiatePowers(player);
    EXPECT_EQ(Id(holder->specialPowers[0]), "-");
    EXPECT_EQ(Id(holder->specialPowers[2]), "SlotTestMend");
    EXPECT_EQ(Id(holder->specialPowers[3]), "SlotTestFocus");
    EXPECT_EQ(Id(holder->specialPowers[4]), "-") << "the loadout switches justice off";

    loadout->enableJusticePower = true;
    loop->currLevelControl->specialPowerResourcePath = "Prefabs/SpecialPower/SlotTestStrike";
    // Filling the slots a second time must replace what the first call left, so the justice slot
    // goes from empty to the power the level names, not to the player's own default.
    holder->InstantiatePowers(player);
    EXPECT_EQ(Id(holder->specialPowers[4]), "SlotTestStrike") << "the level names its own justice power";
}

}  // namespace

namespace {

// Slots filled from the save, swaps and their cost, and the lookups.
class SpecialPowerSlotsTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        save = SaveControl::instance();
        ASSERT_NE(save, nullptr);
        // The first entry spells out std::pair so that the type of the whole list can be deduced
        // for the bare braces after it. These templates set a school but no id, which is why Id
        // below asks GetPowerID() for the name.
        for (auto [name, school] : {std::pair{"SwapTestStrike", SpecialType::Melee},
                                    {"SwapTestCleave", SpecialType::Melee},
                                    {"SwapTestShot", SpecialType::Ranged},
                                    {"SwapTestVerdict", SpecialType::Justice}}) {
            engine::TemplateBuilder b(name);
            b.root()->AddComponent<SpecialPower>()->powerType = school;
            b.Register(std::string("Prefabs/SpecialPower/") + name);
        }
        SceneObject* object = SceneObject::Create("Wolf");
        player = object->AddComponent<PlayerStateControl>();
        player->playerType = PlayerType::Wolf;
        holder = SceneObject::Create("Powers", object)->AddComponent<SpecialPowerControl>();
        // The link is needed both ways, because the swap tests collect coins through the player
        // and read the charge from the holder's slot.
        player->specialPowerControl = holder;
        // Slots 2 and 3 are given no name here; the tests work with slots 0, 1 and 4.
        Save(0, "SwapTestStrike");
        Save(1, "SwapTestShot");
        Save(4, "SwapTestVerdict");
    }

    // Writes a name into the same save entry that InstantiatePowers reads, so a test can change a
    // slot between two calls.
    void Save(int slot, const std::string& name) {
        CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Wolf, slot, name, false);
    }
    static std::string Id(const engine::Ref<SpecialPower>& p) { return p ? p->GetPowerID() : "-"; }

    SaveControl* save = nullptr;
    PlayerStateControl* player = nullptr;
    SpecialPowerControl* holder = nullptr;
};

TEST_F(SpecialPowerSlotsTest, SavedNamesFillTheSlotsAndOnlyPlainNamesAreLookedUp) {
    // A name becomes part of a resource path, so separators, double dots and control characters
    // are all refused, even where the path would lead to a real template. The \x01 literal is
    // split in two because the C of Cleave would otherwise be read as another hex digit.
    struct Case {
        const char* saved;
        bool filled;
    } cases[] = {
        {"SwapTestCleave", true},
        {"../SpecialPower/SwapTestCleave", false},
        {"Sub/SwapTestCleave", false},
        {"Sub\\SwapTestCleave", false},
        {"SwapTest..Cleave", false},
        {"SwapTestCleave\n", false},
        {"SwapTest\x01"
         "Cleave",
         false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Save(0, c.saved);
        // A new capture for each case keeps a refusal logged in one from being found in the next.
        engine::LogCapture log;
        holder->InstantiatePowers(player);
        EXPECT_EQ(Id(holder->specialPowers[0]), c.filled ? "SwapTestCleave" : "-");
        // An empty name is not a refusal: the slot stays empty and that message must not appear.
        bool refused = !c.filled && std::string(c.saved).size() > 0;
        EXPECT_EQ(log.ContainsSubstring("is not a plain template name; the slot stays empty"), refused);
        EXPECT_EQ(Id(holder->specialPowers[1]), "SwapTestShot") << "the other slots are not affected";
    }
    EXPECT_EQ(holder->specialPowers[4]->gameObject()->name, "SwapTestVerdict") << "named as its template";
    EXPECT_EQ(holder->GetPower("SwapTestShot"), holder->specialPowers[1].get());
    EXPECT_TRUE(holder->HasPower("SwapTestVerdict"));
    // The last case saved an empty name for slot 0, and the cases before it replaced the strike,
    // so no slot holds it any more.
    EXPECT_FALSE(holder->HasPower("SwapTestStrike"));
    EXPECT_FALSE(holder->HasPower(static_cast<const SpecialPower*>(nullptr)));
    EXPECT_FALSE(holder->IsBurningSoulActive()) << "no such power: false";
    EXPECT_EQ(SpecialPowerControl::PowerIDToResource("SwapTestShot"), "Prefabs/SpecialPower/SwapTestShot");
}

// The rule has two edges: a charge of 5 is kept whole, and a charge of 0 must not fall below zero.
// In between one charge goes, so 3 becomes 2 and 1 becomes 0.
TEST_F(SpecialPowerSlotsTest, ASwapCostsOneChargeOfAPartlyChargedJusticePowerOnly) {
    holder->InstantiatePowers(player);
    holder->Init(player);
    SpecialPower* justice = holder->specialPowers[4].get();
    ASSERT_NE(justice, nullptr);
    struct Case {
        int charge, want;
    } cases[] = {{3, 2}, {5, 5}, {0, 0}, {1, 0}};
    for (const Case& c : cases) {
        // Drained first so that each case starts from nothing, then charged coin by coin through
        // the player. The ASSERT makes sure the starting charge is right before the cost is
        // judged.
        justice->Drain();
        for (int i = 0; i < c.charge; ++i) player->JusticeCoinCollected();
        ASSERT_EQ(justice->powerCollected(), c.charge);
        holder->PayHotswapCost();
        EXPECT_EQ(justice->powerCollected(), c.want) << "from " << c.charge;
    }
    holder->specialPowers[4].Reset();
    holder->PayHotswapCost();  // no justice power: nothing to pay and nothing breaks
}

TEST_F(SpecialPowerSlotsTest, ASwappedHandPowerReplacesSlotZeroOnlyAndChargeAllSkipsJustice) {
    // The mastery level is set before the slots are filled because a fresh power gets its starting
    // charge from it.
    player->powerMasteryLevel = 1;
    holder->InstantiatePowers(player);
    holder->Init(player);
    SpecialPower* eye = holder->specialPowers[1].get();
    SpecialPower* justice = holder->specialPowers[4].get();
    eye->SetReadyInstantly();
    // Held as a Ref and not a raw pointer, since a Ref can be asked later whether its object still
    // exists. The old power is fully charged so that the fresh one's charge of 1 cannot have been
    // carried over.
    engine::Ref<SpecialPower> oldHand = holder->specialPowers[0];
    oldHand->SetReadyInstantly();

    // The saved names still match the slots, so this call must keep the very same object and not
    // make an equal one.
    holder->CheckForSwappedPowers(player);
    EXPECT_EQ(holder->specialPowers[0].get(), oldHand.get()) << "nothing swapped, nothing replaced";

    Save(0, "SwapTestCleave");
    // The saved justice name changes too, and slot 4 must still keep its object; the swap check
    // looks past that slot.
    Save(4, "SwapTestStrike");
    holder->CheckForSwappedPowers(player);
    // The replaced power is destroyed by the end of this frame, after which the Ref to it turns
    // false.
    Step();
    EXPECT_EQ(Id(holder->specialPowers[0]), "SwapTestCleave");
    EXPECT_FALSE(oldHand) << "the old power is gone";
    EXPECT_EQ(holder->specialPowers[0]->powerCollected(), 1) << "a fresh power at the mastery charge";
    EXPECT_EQ(holder->specialPowers[0]->GetCharacterStateControl(), player);
    EXPECT_EQ(holder->specialPowers[1].get(), eye);
    EXPECT_EQ(eye->powerCollected(), eye->powerCost) << "the other slots keep their charge";
    EXPECT_EQ(holder->specialPowers[4].get(), justice) << "justice is never swapped";

    // The fresh hand power goes from 1 to its full cost, while the justice power, never given a
    // coin in this test, stays at 0.
    holder->ChargeAllPowers();
    EXPECT_EQ(holder->specialPowers[0]->powerCollected(), holder->specialPowers[0]->powerCost);
    EXPECT_EQ(justice->powerCollected(), 0) << "the justice power keeps its charge";
}

}  // namespace
