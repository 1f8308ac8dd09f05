// Tests of the power slots: which templates fill them for a player that keeps its template's statistics,
// with and without the level's power loadout.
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
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class SpecialPowerControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name :
             {"SlotTestStrike", "SlotTestShot", "SlotTestMend", "SlotTestFocus", "SlotTestVerdict"}) {
            engine::TemplateBuilder b(name);
            b.root()->AddComponent<SpecialPower>()->powerID = name;
            b.Register(std::string("Prefabs/SpecialPower/") + name);
        }
        SceneObject* object = SceneObject::Create("Hero");
        player = object->AddComponent<PlayerStateControl>();
        player->playerType = PlayerType::Rose;
        player->usePrefabStatsOnly = true;
        player->defaultPower0 = "SlotTestStrike";
        player->defaultPower1 = "SlotTestShot";
        player->defaultPower2 = "SlotTestMissing";
        player->defaultPowerJustice = "SlotTestVerdict";
        holder = SceneObject::Create("Powers", object)->AddComponent<SpecialPowerControl>();
    }

    static std::string Id(const engine::Ref<SpecialPower>& p) { return p ? p->powerID : "-"; }

    PlayerStateControl* player = nullptr;
    SpecialPowerControl* holder = nullptr;
};

TEST_F(SpecialPowerControlTest, TemplateDefaultsFillTheSlotsAndMissingOnesStayEmpty) {
    engine::LogCapture log;
    holder->InstantiatePowers(player);
    ASSERT_EQ(holder->specialPowers.size(), 5u);
    EXPECT_EQ(Id(holder->specialPowers[0]), "SlotTestStrike");
    EXPECT_EQ(Id(holder->specialPowers[1]), "SlotTestShot");
    EXPECT_EQ(Id(holder->specialPowers[2]), "-");
    EXPECT_EQ(Id(holder->specialPowers[3]), "-") << "no default, no power and no message";
    EXPECT_EQ(Id(holder->specialPowers[4]), "SlotTestVerdict");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(holder->specialPowers[0]->gameObject()->parent(), holder->gameObject());
    holder->Init(player);
    EXPECT_EQ(holder->specialPowers[0]->GetCharacterStateControl(), player);
    EXPECT_TRUE(holder->HasPower(holder->specialPowers[1].get()));
}

TEST_F(SpecialPowerControlTest, TheLevelsLoadoutReplacesTheDefaults) {
    auto* loop = SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    SceneObject* levelObject = SceneObject::Create("Level");
    loop->currLevelControl = levelObject->AddComponent<LevelControl>();
    auto* loadout = levelObject->AddComponent<LevelSpecificPowersForPlayer>();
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
    holder->InstantiatePowers(player);
    EXPECT_EQ(Id(holder->specialPowers[4]), "SlotTestStrike") << "the level names its own justice power";
}

}  // namespace
