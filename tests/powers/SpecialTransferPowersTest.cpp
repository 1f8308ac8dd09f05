// Transfer energy and transfusion: who may receive them, the amounts handed over, the swipe, and the
// running health messages of the pour.
#include "powers/SpecialTransferPowers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "powers/FriendlyPowerFixture.h"

namespace transfer_powers_test {
// A view that keeps its running messages and whether one still shows.
class MessageView : public testing_support::NullCharacterView {
public:
    // Kept in order, so the first and last entries give the health at the start and at the end of
    // a pour.
    std::vector<std::string> messages;
    // Follows the latest call: true after a message is shown, false once it is hidden. Hiding
    // leaves the recorded messages alone.
    bool messageShown = false;
    int attackPoses = 0;
    void ShowSpecialCaseMessage(const std::string& text) override {
        messages.push_back(text);
        messageShown = true;
    }
    void HideSpecialCaseMessage() override { messageShown = false; }
    void AttackInit(CharacterView*) override { ++attackPoses; }
};
}  // namespace transfer_powers_test
using transfer_powers_test::MessageView;
VQZ_COMPONENT(MessageView, testing_support::NullCharacterView) {}

using namespace game;

namespace {

// Caster and ally each carry a MessageView for the running messages and attack poses. The ally's
// banners are collected apart from these, in banners, through WatchBanners.
class SpecialTransferPowersTest : public testing_support::FriendlyPowerFixture {
protected:
    void SetUp() override {
        FriendlyPowerFixture::SetUp();
        caster = WithView<MessageView>(Stand<PlayerStateControl>("Caster", 0, 0));
        ally = WithView<MessageView>(Stand<PlayerStateControl>("Ally", 3, 2));
        WatchBanners(ally);
    }
    static MessageView* ViewOf(CharacterStateControl* c) {
        return FriendlyPowerFixture::ViewOf<MessageView>(c);
    }
};

TEST_F(SpecialTransferPowersTest, TransferEnergyGoesOnlyToAnotherHero) {
    auto* transfer = Make<SpecialTransferEnergy>();
    // With anyone allowed by the setting, the refusals of the caster and the foe come from the
    // power's own rule.
    transfer->target = SpecialPowerSelectUnit::Target::Anyone;
    auto* foe = Stand<EnemyStateControl>("Foe", 4, 0);
    EXPECT_TRUE(transfer->IsValidTarget(ally));
    EXPECT_FALSE(transfer->IsValidTarget(caster));
    EXPECT_FALSE(transfer->IsValidTarget(foe));
    // The ally was accepted a moment ago, so immunity alone explains the refusal.
    ally->immuneToPowers = true;
    EXPECT_FALSE(transfer->IsValidTarget(ally));
    EXPECT_FALSE(transfer->IsValidTarget(nullptr));
}

TEST_F(SpecialTransferPowersTest, TheWholeScoreGoesOverCappedByTheAllysWeaponAndTheSwipeShowsIt) {
    auto* transfer = Make<SpecialTransferEnergy>();
    ally->weapon = engine::SceneObject::Create("Gun", ally->gameObject())->AddComponent<Weapon>();
    ally->weapon->maxDamage = 16;
    // The base is measured with no melee points, because the transfer also clears them and the
    // caster's score has to end on this value.
    caster->roundMeleePoints = 0;
    const int base = caster->CalculateCurrentAttackStrength();
    // Were the base 14 as well, a caster who kept the score would pass the check after the run.
    ASSERT_NE(base, 14);
    caster->SetAttackScore(14);
    // Set after the base is taken, and above zero so that the reset to 0 can be seen.
    caster->roundMeleePoints = 4;
    ally->SetAttackScore(5);
    Run(transfer, ally);
    // 5 + 14 would be 19, and the weapon's maxDamage of 16 cuts it.
    EXPECT_EQ(ally->attackScore(), 16);
    EXPECT_EQ(caster->attackScore(), base);
    EXPECT_EQ(caster->roundMeleePoints, 0);
    // The banner names the 14 handed over, not the 11 that the ally gained under the cap.
    EXPECT_EQ(banners, std::vector<std::string>{"+14 ATTACK"});
    EXPECT_EQ(ViewOf(caster)->attackPoses, 1);
}

TEST_F(SpecialTransferPowersTest, TransfusionPoursUntilTheAllyIsWholeOrTheCasterIsAtOne) {
    auto* transfusion = Make<SpecialTransfusion>();
    struct Case {
        int casterHealth, allyMissing, casterAfter, allyGain;
    };
    // In turn: the caster stops at 1 after giving 29 of the 40 wanted; the ally is whole after 5;
    // a whole ally takes nothing; a caster at 1 has nothing to give.
    for (const Case& c : {Case{30, 40, 1, 29}, Case{30, 5, 25, 5}, Case{30, 0, 30, 0}, Case{1, 10, 1, 0}}) {
        caster->currHealth = c.casterHealth;
        // Set as a distance from the maximum, so the cases hold whatever the ally's maximum is, as
        // long as it exceeds 40.
        ally->currHealth = ally->currMaxHealth() - c.allyMissing;
        const int allyBefore = ally->currHealth;
        // The view lives through all the cases, and front() below must be this pour's first
        // message.
        ViewOf(ally)->messages.clear();
        Run(transfusion, ally);
        EXPECT_EQ(caster->currHealth, c.casterAfter) << c.casterHealth << " into " << c.allyMissing;
        EXPECT_EQ(ally->currHealth - allyBefore, c.allyGain) << c.casterHealth << " into " << c.allyMissing;
        // Even a pour of nothing shows a message, in which case first and last carry the same
        // number. The check also guards front() and back(), which need a filled list.
        ASSERT_FALSE(ViewOf(ally)->messages.empty());
        EXPECT_EQ(ViewOf(ally)->messages.front(), std::to_string(allyBefore) + " HP!");
        EXPECT_EQ(ViewOf(ally)->messages.back(), std::to_string(ally->currHealth) + " HP!");
        // The last text stays in the record, but neither character may still be showing one when
        // the action ends.
        EXPECT_FALSE(ViewOf(ally)->messageShown);
        EXPECT_FALSE(ViewOf(caster)->messageShown);
    }
}

TEST_F(SpecialTransferPowersTest, BothTemplatesLoadWithTheirTexts) {
    for (const char* name : {"SpecialTransferEnergy", "SpecialTransfusion"}) {
        engine::SceneObject* loaded =
            engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name);
        ASSERT_NE(loaded, nullptr) << name;
        auto* power = loaded->GetComponent<SpecialPowerSelectUnit>();
        ASSERT_NE(power, nullptr) << name;
        EXPECT_EQ(power->TypeName(), name);
        EXPECT_EQ(power->GetPowerName().find("Power/"), std::string::npos) << name;
        EXPECT_EQ(power->GetDescription().find("Power/"), std::string::npos) << name;
    }
}

}  // namespace
