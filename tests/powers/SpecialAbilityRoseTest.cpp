// SpecialAbilityRose: the backstab bonus by level, only from behind, never against a destructible object,
// and only once the saved talent level is above 0.
#include "powers/SpecialAbilityRose.h"

#include <gtest/gtest.h>

#include "combat/WeaponMelee.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

using namespace game;

namespace {

// Sets up the pair the tests measure: Rose in row 0 and her victim one row further in the same
// column, so turning the victim is enough to switch between a backstab and a frontal attack.
// Banners shown by Rose are collected, because the bonus announces itself through one.
class SpecialAbilityRoseTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        rose = Stand<PlayerStateControl>("Rose", 1, 0);
        // A random critical hit would change the damage that the blow of twelve is checked
        // against.
        rose->canDoCriticalHit = false;
        victim = Stand<EnemyStateControl>("Victim", 1, 1);
        WatchBanners(rose);
    }

    // The victim looks away from Rose (north) or towards her (south).
    void Face(CharacterStateControl* c, bool awayFromRose) {
        // The model is turned rather than the logic object, since the ability is handed the
        // victim's view and judges the facing from that.
        c->characterModelRef->transform().SetRotation(
            engine::Quat::Euler(0, awayFromRose ? 0.0f : 180.0f, 0));
    }

    PlayerStateControl* rose = nullptr;
    EnemyStateControl* victim = nullptr;
};

TEST_F(SpecialAbilityRoseTest, FromBehindTheBonusGrowsWithTheLevelAndFromTheFrontThereIsNone) {
    auto* ability = Give<SpecialAbilityRose>(rose, 0);
    struct Case {
        int level;
        bool behind;
        // Level 5 repeats the 0.5 of level 3, which pins the bonus past the third level. The
        // frontal case comes last on purpose of order: it follows a successful backstab, so a flag
        // left over from that one would be noticed.
        float want;
    } cases[] = {{0, true, 0.0f}, {1, true, 0.1f}, {2, true, 0.25f},
                 {3, true, 0.5f}, {5, true, 0.5f}, {3, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.behind ? " behind" : " in front"));
        // The list keeps growing through the test, so it is emptied for each case to count that
        // case's banner alone.
        banners.clear();
        ability->DebugSetAbilityLevel(c.level);
        Face(victim, c.behind);
        // This call works out the bonus and also sets the backstab flag and shows the banner, so
        // it has to come before the two checks that follow.
        EXPECT_FLOAT_EQ(ability->CalculateAttackPercentBonus(victim->characterModelRef.get()), c.want);
        EXPECT_EQ(ability->GetDidBackstabAttack(), c.want > 0.0f);
        EXPECT_EQ(banners.size(), c.want > 0.0f ? 1u : 0u);
        // CalculateBonus depends on the level and not on the facing: for level 3 in front it still
        // gives 0.5, while the attack bonus above is 0.
        EXPECT_FLOAT_EQ(ability->CalculateBonus(), c.level > 0 ? (c.level == 1   ? 0.1f
                                                                  : c.level == 2 ? 0.25f
                                                                                 : 0.5f)
                                                               : 0.0f);
    }
}

TEST_F(SpecialAbilityRoseTest, AtLevelTwoABlowOfTwelveFromBehindDealsFifteen) {
    Give<SpecialAbilityRose>(rose, 2);
    auto* blade = engine::SceneObject::Create("Blade", rose->gameObject())->AddComponent<WeaponMelee>();
    blade->weaponImpactDelay = 0.0f;
    rose->weapon = blade;
    blade->Init(rose);
    Face(victim, true);
    // At level 2 the bonus is 0.25 x 12 = 3, so the blow deals 15 and the victim goes from 100 to
    // 85.
    rose->SetAttackScore(12);
    rose->numActionsRemainThisTurn = 1;
    rose->StartRoutine(rose->AttackActionCoroutine(victim->characterFieldElement, victim->characterModelRef));
    // Stepping stops at the first frame in which health has dropped, and an attack that never
    // lands fails here after 60 frames.
    ASSERT_TRUE(StepUntil([&] { return victim->currHealth < 100; }, 60));
    EXPECT_EQ(victim->currHealth, 85) << "12 + round(0.25 x 12)";
    EXPECT_EQ(banners, std::vector<std::string>{engine::Localization::Get("Combat/Flanking")});
}

TEST_F(SpecialAbilityRoseTest, ADestructibleObjectNeverGivesTheBonusNorTheBanner) {
    // Level 3 gives 0.5 for a backstab on a character, so the zero expected for the crate cannot
    // be put down to the level.
    auto* ability = Give<SpecialAbilityRose>(rose, 3);
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 1);
    crate->characterModelRef->transform().SetRotation(engine::Quat::Euler(0, 315, 0));
    EXPECT_FLOAT_EQ(ability->CalculateAttackPercentBonus(crate->characterModelRef.get()), 0.0f);
    EXPECT_TRUE(banners.empty());
    EXPECT_FALSE(ability->GetDidBackstabAttack());
}

TEST_F(SpecialAbilityRoseTest, TheSetUpGivesTheTemplatesAbilityTheSavedTalentLevel) {
    SaveControl& save = *SaveControl::instance();
    for (int level : {0, 1}) {
        CharacterInfo info;
        info.playerType = PlayerType::Rose;
        info.maxHealth = info.currentHealth = 100;
        info.specialAbilityLevel = level;
        // The level reaches the new character only through the save, so the stats and the flag
        // saying they exist must both be written before Init runs.
        CharacterKeys::SavePlayerStats(save, info, false);
        save.SetBool(CharacterKeys::HasStatsKey(PlayerType::Rose), true);
        // Both passes share this avatar, so it is registered only once. The character's own
        // template has the level in its path and gets a separate entry for each pass.
        if (!engine::TemplateLoader::Exists("Prefabs/Test/SavedRoseAvatar")) {
            engine::TemplateBuilder avatar("Avatar");
            avatar.root()->AddComponent<testing_support::NullCharacterView>();
            avatar.Register("Prefabs/Test/SavedRoseAvatar");
        }
        engine::TemplateBuilder b("SavedRose");
        auto* logic = b.root()->AddComponent<PlayerStateControl>();
        logic->characterModelResourcePath = "Prefabs/Test/SavedRoseAvatar";
        logic->playerType = PlayerType::Rose;
        logic->createCharacterVisionIfNull = false;
        b.root()->AddComponent<SpecialAbilityRose>();
        b.Register("Prefabs/Test/SavedRose" + std::to_string(level));
        auto* made = engine::Instantiate(
                         engine::TemplateLoader::Load("Prefabs/Test/SavedRose" + std::to_string(level)))
                         ->GetComponent<PlayerStateControl>();
        made->Init(nullptr);
        // The test never assigns specialAbility; Init has to find the component that the template
        // carries on the same object.
        ASSERT_TRUE(made->specialAbility);
        EXPECT_EQ(made->specialAbility->GetPowerLevel(), level);
        // The owner must be the instantiated copy, not the template it was made from.
        EXPECT_EQ(made->specialAbility->characterStateControl.get(), made);
        banners.clear();
        WatchBanners(made);
        // The ability receives only the victim's view, so the attacker's position has to come from
        // the attacker. Borrowing Rose's view puts the copy behind the victim once Face has turned
        // it away.
        made->characterModelRef = rose->characterModelRef;  // stands where Rose stands
        Face(victim, true);
        made->specialAbility->CalculateAttackPercentBonus(victim->characterModelRef.get());
        EXPECT_EQ(banners.size(), level > 0 ? 1u : 0u) << "the flanking banner needs a talent level above 0";
    }
}

}  // namespace
