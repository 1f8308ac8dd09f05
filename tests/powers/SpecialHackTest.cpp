// The hack: only the justice engine's generator can be picked; a hack destroys it, a turret takes its tile
// and the generator's figure goes a second later; the hacks of one level play the four conversations in
// turn (a fifth plays none) and each records the justice terminal as done.
#include "powers/SpecialHack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "engine/loc/Localization.h"
#include "powers/FriendlyPowerFixture.h"
#include "save/SaveControl.h"

using namespace game;

namespace {

// A level that plays every conversation at once and hands out turrets made by the test.
class HackSession : public LevelSession {
public:
    std::vector<std::string> played;
    std::function<EnemyStateControl*()> makeTurret;

    bool HasConversationPlayer() const override { return true; }
    bool PlayConversation(const std::string& file, float, std::function<void()> onEnd) override {
        played.push_back(file);
        onEnd();
        return true;
    }
    EnemyStateControl* InstantiateEnemy(CharacterType type) override {
        return type == CharacterType::Turret && makeTurret ? makeTurret() : nullptr;
    }
};

class SpecialHackTest : public testing_support::FriendlyPowerFixture {
protected:
    void SetUp() override {
        FriendlyPowerFixture::SetUp();
        session->gameObject()->SetActive(false);
        hackSession = engine::SceneObject::Create("HackLevel")->AddComponent<HackSession>();
        hackSession->makeTurret = [this] {
            auto* turret = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Turret");
            turret->characterType = CharacterType::Turret;
            turret->didPreloadCharacterModel = true;
            turrets.push_back(turret);
            return turret;
        };
        session = hackSession;
        caster = Stand<PlayerStateControl>("Caster", 0, 0);
        ally = Stand<PlayerStateControl>("Ally", 1, 0);
        hack = Make<SpecialHack>();
        hack->convoHack1 = "Hack1";
        hack->convoHack2 = "Hack2";
        hack->convoHack3 = "Hack3";
        hack->convoHack4 = "Hack4";
        hack->Init(caster);
    }
    JusticeEngineGeneratorStateControl* Generator(int col, int row) {
        return Stand<JusticeEngineGeneratorStateControl>("Generator", col, row, 40);
    }

    HackSession* hackSession = nullptr;
    SpecialHack* hack = nullptr;
    std::vector<EnemyStateControl*> turrets;
};

TEST_F(SpecialHackTest, OnlyTheGeneratorCanBePickedWhateverItsFlags) {
    EXPECT_FALSE(hack->AnyValidTargetInRange()) << "no generator, no target";
    auto* enemy = Stand<EnemyStateControl>("Enemy", 2, 1);
    EXPECT_FALSE(hack->IsValidTarget(enemy));
    EXPECT_FALSE(hack->IsValidTarget(ally));
    JusticeEngineGeneratorStateControl* generator = Generator(2, 2);
    generator->immuneToPowers = true;
    generator->isPowerTarget = false;
    EXPECT_TRUE(hack->IsValidTarget(generator));
    EXPECT_TRUE(hack->AnyValidTargetInRange());
    EXPECT_EQ(hack->GetPowerName(), engine::Localization::Get("Power/Name/Hack"));
    EXPECT_EQ(hack->GetDescription(), engine::Localization::Get("Power/Desc/Hack"));
}

TEST_F(SpecialHackTest, EachHackLeavesATurretAndPlaysTheNextConversationTillTheFourAreDone) {
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->GetJusticeTerminalTutorialComplete());
    for (int i = 0; i < 5; ++i) {
        JusticeEngineGeneratorStateControl* generator = Generator(2 + i % 2, 1 + i % 2);
        FieldElement* tile = generator->characterFieldElement.get();
        engine::SceneObject* figure = generator->characterModelRef->gameObject();
        Run(hack, generator);
        EXPECT_FALSE(generator->IsAlive()) << "hack " << i + 1;
        ASSERT_EQ(turrets.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(turrets.back()->characterFieldElement.get(), tile)
            << "the turret takes the generator's tile";
        EXPECT_FALSE(figure->activeSelf()) << "the generator's figure has gone";
        EXPECT_TRUE(save->GetJusticeTerminalTutorialComplete()) << "hack " << i + 1;
    }
    EXPECT_EQ(hackSession->played, (std::vector<std::string>{"Hack1", "Hack2", "Hack3", "Hack4"}))
        << "a fifth hack plays none";
    EXPECT_EQ(hack->convoIndex(), 4);
    // A level started afresh makes its power afresh: the counter starts again.
    hack->Init(caster);
    EXPECT_EQ(hack->convoIndex(), 0);
}

}  // namespace
