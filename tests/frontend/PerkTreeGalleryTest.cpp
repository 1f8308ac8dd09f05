// The talent tree gallery, headless through its real scene: four trees from the save, a click on a node
// selects it and fills the info panel, and a character not yet known keeps its nodes unpressable.
#include "frontend/PerkTreeGallery.h"

#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "items/PerkControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "ui/UILineRenderer.h"
#include "ui/screens/UIButtonSimpleAnim.h"

using namespace game;

namespace {

// Opens the gallery scene on a fresh save and inspects the four perk trees it builds, then clicks
// nodes with a simulated pointer. A click travels from the pointer to the node's button, on to the
// tree's active perk, and from there to the gallery's text fields. Whether a node reacts depends
// on its character being known in the save, so each test must start from a new save. Localization
// is loaded when its terms are absent, because the panel texts are compared word for word.
class PerkTreeGalleryTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        if (!engine::Localization::HasTerm("Perk/Gallery/Title"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }
    void TearDown() override {
        testing_support::ForgetSave();
        WorldFixture::TearDown();
    }
};

TEST_F(PerkTreeGalleryTest, FourTreesFromTheSaveAndAClickedNodeShowsItsTexts) {
    engine::LogCapture log;
    ASSERT_TRUE(world().LoadScene("PerkTreeGallery"));
    Step(2);
    auto* gallery = engine::World::Current().FindObjectOfType<PerkTreeGallery>();
    ASSERT_TRUE(gallery);
    ASSERT_EQ(gallery->trees.size(), 4u);
    // The order matters beyond this loop: the checks further down take Rose from index 0 and Seven
    // from index 3.
    const PlayerType heroes[] = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven};
    for (size_t i = 0; i < 4; ++i) {
        PerkControl* tree = gallery->trees[i].get();
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->playerType, heroes[i]);
        EXPECT_EQ(tree->GetTotalPerks(), 11);
        int open = 0;
        // Counts the unlocked perks: 3 of the 11 in each tree, leaving 8 locked until something is
        // bought.
        for (Perk* perk : tree->GetPerks()) open += perk->locked ? 0 : 1;
        EXPECT_EQ(open, 3) << "only the roots are open on a fresh save";
        // This perk hangs below two others, so it shows that a connecting line is made for each
        // dependency and not just for the first.
        Perk* channel = tree->GetPerks()[4];
        ASSERT_EQ(channel->dependantConnections.size(), 2u) << "lines made for both dependencies";
        EXPECT_TRUE(channel->dependantConnections[0]);
    }
    // Checked once the scene is up and all trees are built, so an error logged while loading or
    // connecting them fails the test.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Rose is always known: her first node answers a click.
    PerkControl* rose = gallery->trees[0].get();
    Perk* hp = rose->GetPerk(Perk::PerkType::HP, 1);
    ASSERT_TRUE(hp);
    testing_support::BootIntroDriver pointer([this] { Step(); });
    // Clicks the node's centre on the screen instead of calling a handler, so its layout and its
    // button take part in the check.
    pointer.Click(testing_support::BootIntroDriver::CentreOf(hp->gameObject()));
    EXPECT_EQ(rose->currentActivePerk(), hp);
    EXPECT_EQ(gallery->titleText->text(), "Hit Point Boost I");
    EXPECT_EQ(gallery->descriptionText->text(), "Rose gains 10 maximum health.");
    EXPECT_NE(gallery->detailsText->text().find("Maximum health:"), std::string::npos);
    // The first HP perk is a root, so the way to the top holds that node alone and a single line
    // is lit. A perk further down would have a longer path.
    EXPECT_EQ(rose->pathToTopTransforms().size(), 1u);
    EXPECT_EQ(rose->highlightedLines().size(), 1u) << "the root's line to the top";

    // Seven is not known on a fresh save: the click does nothing.
    PerkControl* seven = gallery->trees[3].get();
    Perk* sevenHp = seven->GetPerk(Perk::PerkType::HP, 1);
    // The button itself is disabled, so the click that follows must leave the tree without an
    // active perk.
    EXPECT_FALSE(sevenHp->buttonSimpleAnim->interactable());
    pointer.Click(testing_support::BootIntroDriver::CentreOf(sevenHp->gameObject()));
    EXPECT_EQ(seven->currentActivePerk(), nullptr);
}

}  // namespace
