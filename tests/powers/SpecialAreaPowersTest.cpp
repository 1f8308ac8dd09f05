// The area powers: the flash's and the scream's damage by race, the scream's reach and its immune banners,
// the mind storm's readiness; and the group heals' amounts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/loc/Localization.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialAreaStatusPowers.h"
#include "powers/SpecialGroupHeals.h"

using namespace game;

namespace {

// Every test gets an empty board of nine by nine tiles, large enough to place units both inside
// and well outside a power's reach.
class SpecialAreaPowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(9, 9);
    }

    // Places an enemy with 40 health and records its banners together with the enemy that showed
    // them. Characters placed directly with Place are not recorded.
    EnemyStateControl* Enemy(const char* name, int col, int row, CharacterRace race) {
        auto* e = Place<EnemyStateControl>(name, col, row, 40);
        e->characterRace = race;
        e->bannerEvents.Add(e, [this](CharacterStateControl* c, const std::string& text, bool) {
            banners.emplace_back(c, text);
        });
        return e;
    }

    std::vector<std::pair<CharacterStateControl*, std::string>> banners;
};

TEST_F(SpecialAreaPowersTest, TheBlindingFlashHitsEveryHostileByRaceAndBlindsThem) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    // Strength 10 makes the race factor readable: the CYBER enemy takes the full 10, the OUTSIDER
    // three quarters of it, 7.5, rounded to 8.
    hero->modSTR = 10;
    auto* flash = Give<SpecialBlindingFlash>(hero);
    // The far corner from the hero shows that the flash has no limit of reach on this board.
    auto* cyber = Enemy("Cyber", 8, 8, CharacterRace::CYBER);
    auto* mutant = Enemy("Mutant", 4, 4, CharacterRace::OUTSIDER);
    auto* ally = Place<PlayerStateControl>("Ally", 1, 0);
    Run(flash->CharacterPowerActivated(), hero);
    EXPECT_EQ(cyber->currHealth, 40 - 10);
    EXPECT_EQ(mutant->currHealth, 40 - 8) << "7.5 rounds to the even 8";
    EXPECT_EQ(ally->currHealth, 30);
    EXPECT_TRUE(cyber->persistentStateControl->HasEffect(PersistentEffectType::Blind));
}

TEST_F(SpecialAreaPowersTest, TheScreamReachesThreeTilesDiagonallyAndImmuneUnitsAnywhereShowIt) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    hero->modAGL = 20;
    auto* scream = Give<SpecialPsychicScream>(hero);
    // Reach is the larger of the column and row differences: (3,3) is 3 away and gets hit, while
    // (4,0) is 4 away and is spared, although it lies in a straight line.
    auto* diagonal = Enemy("Diagonal", 3, 3, CharacterRace::ORGANIC);
    auto* far = Enemy("Far", 4, 0, CharacterRace::ORGANIC);
    auto* immuneFar = Enemy("ImmuneFar", 8, 8, CharacterRace::ORGANIC);
    // This enemy is far out of reach and yet must show the immune banner, so the banner does not
    // depend on the distance.
    immuneFar->immuneToPowers = true;
    Run(scream->CharacterPowerActivated(), hero);
    EXPECT_EQ(diagonal->currHealth, 40 - 5);
    EXPECT_TRUE(diagonal->persistentStateControl->HasEffect(PersistentEffectType::Stun));
    EXPECT_EQ(far->currHealth, 40) << "four away is out of reach";
    EXPECT_EQ(immuneFar->currHealth, 40);
    // Exactly one banner: neither the enemy that was hit nor the one out of reach may show any.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].first, immuneFar);
    EXPECT_EQ(banners[0].second, engine::Localization::Get("Combat/Immune"));
    EXPECT_EQ(scream->GetRangeString(), SpecialPower::FormatRangeString(3));
}

TEST_F(SpecialAreaPowersTest, TheMindStormNeedsAHostileThatIsNotImmune) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* storm = Give<SpecialMindStorm>(hero);
    auto* immune = Enemy("Immune", 3, 3, CharacterRace::ORGANIC);
    // An immune hostile does not count as a target, so the power reports NoTarget although an
    // enemy is on the board.
    immune->immuneToPowers = true;
    SpecialPower::ReadyStatusInfo info;
    storm->GetReadyStatus(info);
    EXPECT_FALSE(storm->IsReady());
    EXPECT_EQ(info.status, SpecialPower::ReadyStatus::NoTarget);
    Enemy("Plain", 4, 4, CharacterRace::ORGANIC);
    // Readiness is worked out from the board as it stands: adding one ordinary enemy changes the
    // answer with no frame in between.
    EXPECT_TRUE(storm->IsReady());
}

TEST_F(SpecialAreaPowersTest, HealAllHealsOneAndAHalfVitalityRoundedToEvenOverTheCastersSide) {
    // The two rows together pin the rounding: 1.5 x 5 = 7.5 becomes 8 and 1.5 x 7 = 10.5 becomes
    // 10. Rounding halves up would also give 8 for the first but 11 for the second.
    const struct { int vitality, heal; } table[] = {{5, 8}, {7, 10}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.vitality);
        auto* hero = Place<PlayerStateControl>("Hero", 0, 0, 100);
        hero->modVIT = row.vitality;
        auto* ally = Place<PlayerStateControl>("Ally", 1, 0, 100);
        auto* enemy = Place<EnemyStateControl>("Enemy", 5, 5, 100);
        // Everyone starts at half health, so a heal of up to 10 is not cut off by the maximum of
        // 100, and a heal given to the enemy by mistake would show.
        for (auto* c : std::vector<CharacterStateControl*>{hero, ally, enemy}) c->currHealth = 50;
        auto* heal = Give<SpecialHealAll>(hero);
        EXPECT_EQ(heal->GetHealAmount(), row.heal);
        Run(heal->CharacterPowerActivated(), hero);
        EXPECT_EQ(hero->currHealth, 50 + row.heal);
        EXPECT_EQ(ally->currHealth, 50 + row.heal);
        EXPECT_EQ(enemy->currHealth, 50);
        // The next row places its characters on the same tiles of the same board, so each tile is
        // freed before its character is destroyed. The turn list is emptied too, or it would still
        // name the old characters, and one frame passes before the next row begins.
        for (auto* c : std::vector<CharacterStateControl*>{hero, ally, enemy}) {
            c->characterFieldElement->RemoveObject();
            engine::Destroy(c->gameObject());
        }
        session->characterTurnList.clear();
        Step();
    }
}

TEST_F(SpecialAreaPowersTest, TheRegenPulseStaysArmedUntilTheThirdTurnStart) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0, 100);
    hero->modVIT = 4;
    auto* regen = Give<SpecialRegenPulse>(hero);
    Run(regen->CharacterPowerActivated(), hero);
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Regen));
    // The pulse must be active before each of the three turn starts, the third included, and is
    // over only once the third has run. The turn starts are called directly, so no level turn
    // order is needed.
    for (int start = 1; start <= 3; ++start) {
        EXPECT_TRUE(regen->IsActive()) << start;
        Run(regen->CharacterTurnBegins(), hero);
    }
    EXPECT_FALSE(regen->IsActive());
}

}  // namespace
