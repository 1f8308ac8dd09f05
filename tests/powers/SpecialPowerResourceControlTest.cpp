// SpecialPowerResourceControl: the catalogue made from its template, paths, lists, colours, prices and the
// sort orders.
#include "powers/SpecialPowerResourceControl.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class SpecialPowerResourceControlTest : public testing_support::WorldFixture {};

// Nothing in this test places a catalogue in the scene, so the first call of instance() has to
// make it and the later call must return the same one.
TEST_F(SpecialPowerResourceControlTest, TheSceneWithoutACatalogueGetsTheOneOfTheTemplate) {
    SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->specialResourcePath, "Prefabs/SpecialPower/");
    // The template's lists, each hero's first power the heal.
    const std::vector<std::string> roseNames = catalogue->GetRoseSpecialPowers(false);
    ASSERT_FALSE(roseNames.empty());
    EXPECT_EQ(roseNames.front(), "SpecialHeal");
    // The argument chooses between bare names and full paths: false gives "SpecialHeal", true
    // gives the same entry with the resource folder in front.
    const std::vector<std::string> wolfPaths = catalogue->GetWolfSpecialPowers(true);
    ASSERT_FALSE(wolfPaths.empty());
    EXPECT_EQ(wolfPaths.front(), "Prefabs/SpecialPower/SpecialHeal");
    // Templates that fail to load are left out of this list, so equal sizes prove that each listed
    // name has one.
    std::vector<SpecialPower*> rose = catalogue->GetPowerResourceReferences(PlayerType::Rose);
    ASSERT_EQ(rose.size(), roseNames.size()) << "every listed power loads";
    EXPECT_EQ(rose[0]->GetPowerType(), SpecialType::Health);
    EXPECT_NE(catalogue->GetColForPowerType(SpecialType::Health),
              catalogue->GetColForPowerType(SpecialType::Will));
    EXPECT_EQ(catalogue->GetColForPowerType(SpecialType::Justice), engine::Color::white());
    EXPECT_EQ(SpecialPowerResourceControl::instance(), catalogue) << "one per scene";
}

// This catalogue is made by hand and given its own lists, so the expected counts do not depend on
// the template's content.
TEST_F(SpecialPowerResourceControlTest, PathsListsPricesAndSortOrders) {
    auto* catalogue = engine::SceneObject::Create("Catalogue")->AddComponent<SpecialPowerResourceControl>();
    // The second name has no template behind it. It counts among the paths, which gives 2, but not
    // among the loaded powers, which gives 1.
    catalogue->docSpecialPowers = {"SpecialHeal", "NoSuchPower"};
    catalogue->thesePowersLockedFromStart = {"SpecialHeal"};
    EXPECT_EQ(catalogue->GetFullResourcePath(""), "") << "an empty saved name never loads anything";
    EXPECT_EQ(catalogue->GetFullResourcePath("SpecialHeal"), "Prefabs/SpecialPower/SpecialHeal");
    // Levels beyond either end still get a price: -1 costs 200 and 9 costs 2500.
    EXPECT_EQ(catalogue->SpecialPowerLevelToCost(-1), 200);
    EXPECT_EQ(catalogue->SpecialPowerLevelToCost(2), 1000);
    EXPECT_EQ(catalogue->SpecialPowerLevelToCost(9), 2500);
    EXPECT_TRUE(catalogue->GetPowerResourcePaths(PlayerType::Servitor, true).empty());
    EXPECT_TRUE(catalogue->GetPowerResourcePaths(PlayerType::Prime, false).empty());
    EXPECT_EQ(catalogue->GetPowerResourcePaths(PlayerType::Doc, false).size(), 2u);
    EXPECT_EQ(catalogue->GetPowerResourceReferences(PlayerType::Doc).size(), 1u)
        << "a missing template is left out";
    EXPECT_NE(catalogue->GetSpecialPowerResource("SpecialHeal"), nullptr);
    EXPECT_EQ(catalogue->GetSpecialPowerResource(""), nullptr);
    EXPECT_TRUE(catalogue->KeepPowerLocked("SpecialHeal"));
    EXPECT_FALSE(catalogue->KeepPowerLocked("Other"));

    SpecialPower cheap, dear;
    cheap.costLevel = 1;
    dear.costLevel = 3;
    // The group contradicts the cost: by cost level the cheap power comes first (-1), by group it
    // comes after the other one (1), whose group is left at its default.
    cheap.sortingGroup = 2;
    EXPECT_EQ(SpecialPowerResourceControl::SortPowersByCostLevel(&cheap, &dear), -1);
    EXPECT_EQ(SpecialPowerResourceControl::SortPowersByCostLevel(&dear, &cheap), 1);
    EXPECT_EQ(SpecialPowerResourceControl::SortPowersByCostLevel(&dear, &dear), 0);
    EXPECT_EQ(SpecialPowerResourceControl::SortPowersByGroup(&cheap, &dear), 1);

    engine::LogCapture log;
    // A value outside the named types gives black and a log entry instead of failing. The capture
    // must exist before the call to see that entry.
    EXPECT_EQ(catalogue->GetColForPowerType(static_cast<SpecialType>(7)), engine::Color::black());
    EXPECT_TRUE(log.Contains("Unhandled colour type"));
}

}  // namespace
