// Tests of perks and talent trees: a line's costs by level, what a purchase adds to the stored record, save
// names, the tree's save string, its lock rules, its paths to the roots and its cheapest open node.
#include "items/Perk.h"

#include <gtest/gtest.h>

#include "board/triggers/TargetVisibility.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/ui/Image.h"
#include "items/PerkControl.h"
#include "items/PickupBoard.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "ui/UILineRenderer.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace pickup_tests {
namespace {

using game::Perk;
using PT = game::Perk::PerkType;
using game::CharacterKeys;
using game::PlayerType;

class PerkTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"H"});
        // Record dereferences the loaded statistics without a check, so the default characters
        // have to be in the save first.
        game::CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(save());
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }
    // Returns a copy, so a record taken before a purchase keeps its old numbers for comparison.
    game::CharacterInfo Record(PlayerType p) { return *CharacterKeys::LoadPlayerStats(save(), p); }
    // A null parent makes a loose node outside any tree, which is enough for tests of a single
    // perk.
    Perk* Node(engine::SceneObject* parent, const char* name, PT type, int level) {
        auto* perk = engine::SceneObject::Create(name, parent)->AddComponent<Perk>();
        perk->perkType = type;
        perk->perkLevel = level;
        return perk;
    }
};

TEST_F(PerkTest, ALinesCostFollowsTheCharactersLevelAndStaysAtItsLastEntry) {
    Perk* hp = Node(nullptr, "HP", PT::HP, 1);
    game::CharacterInfo info;
    std::vector<int> costs;
    for (int level = 0; level <= 6; ++level) {
        // Only the character's level changes while the node stays at level 1, so the rising cost
        // cannot come from the node. From level 3 on it is 5, and higher levels keep that last
        // entry.
        info.hpBoostLevel = level;
        costs.push_back(hp->GetPurchaseCost(info));
    }
    EXPECT_EQ(costs, (std::vector<int>{3, 4, 4, 5, 5, 5, 5}));
    Perk* will = Node(nullptr, "Will", PT::ChannelWill, 2);
    EXPECT_EQ(will->PerkName(), "CHANNEL WILL II");
    // The record still has an HP level of 6, which would cost 5; the answer 4 shows that each line
    // reads its own level.
    EXPECT_EQ(will->GetPurchaseCost(info), 4);
    // Levels that have no Roman numeral, such as 0 and 6, are written as digits.
    EXPECT_EQ(Perk::FormatPerkLevel(6), "6");
    EXPECT_EQ(Perk::FormatPerkLevel(0), "0");
    EXPECT_EQ(Perk::GetCategory(PT::Harvester), game::PerkCategory::Grid);
}

TEST_F(PerkTest, PurchasesRaiseTheRecordsStatisticsAndLevels) {
    const game::CharacterInfo before = Record(PlayerType::Wolf);
    Node(nullptr, "HP", PT::HP, 1)->ApplyPerkEffects(PlayerType::Wolf, true);
    Node(nullptr, "Agi", PT::BoostAgility, 1)->ApplyPerkEffects(PlayerType::Wolf, false);
    Node(nullptr, "Melee", PT::ChannelStrength, 3)->ApplyPerkEffects(PlayerType::Wolf, false);
    Node(nullptr, "Trick", PT::SpecialWolf, 1)->ApplyPerkEffects(PlayerType::Wolf, false);
    const game::CharacterInfo after = Record(PlayerType::Wolf);
    // Each purchase does two things: it raises the statistic, here health by 10 and agility by 3,
    // and it moves the line's level up by one. The strength node of level 3 also adds just one
    // level.
    EXPECT_EQ(after.maxHealth, before.maxHealth + 10);
    EXPECT_EQ(after.hpBoostLevel, before.hpBoostLevel + 1);
    EXPECT_EQ(after.agi, before.agi + 3);
    EXPECT_EQ(after.agilityBoostLevel, before.agilityBoostLevel + 1);
    EXPECT_EQ(after.meleeTileAffinity, before.meleeTileAffinity + 1);
    EXPECT_EQ(after.strengthAffinityLevel, before.strengthAffinityLevel + 1);
    EXPECT_EQ(after.specialAbilityLevel, before.specialAbilityLevel + 1);
    // No character belongs to Undefined, so the call has nothing to change and must simply return.
    Node(nullptr, "None", PT::HP, 1)->ApplyPerkEffects(PlayerType::Undefined, true);

    save().SetDifficulty(game::SaveControl::Difficulty::Easy);
    // Read after the difficulty is switched, so that both readings are made under Easy and the
    // difference is the purchase alone: 30 for the second HP node.
    const int easyHealth = Record(PlayerType::Wolf).maxHealth;
    Node(nullptr, "HP2", PT::HP, 2)->ApplyPerkEffects(PlayerType::Wolf, false);
    EXPECT_EQ(Record(PlayerType::Wolf).maxHealth, easyHealth + 30);
}

TEST_F(PerkTest, TheFirstHarvesterTurnsTheHarvestSwitchOnAndALaterOneLeavesIt) {
    Perk* harvester = Node(nullptr, "Harvester", PT::Harvester, 1);
    // The switch is forced off first, otherwise a default of on would hide whether the purchase
    // did anything.
    CharacterKeys::SetPlayerHarvestEnabled(save(), PlayerType::Doc, false);
    harvester->ApplyPerkEffects(PlayerType::Doc, false);
    EXPECT_TRUE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Doc));
    EXPECT_EQ(Record(PlayerType::Doc).harverstorLevel, 1);
    // This stands for a player who turned harvesting off again. The second purchase raises the
    // level to 2 but must respect that choice.
    CharacterKeys::SetPlayerHarvestEnabled(save(), PlayerType::Doc, false);
    harvester->ApplyPerkEffects(PlayerType::Doc, false);
    EXPECT_FALSE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Doc));
    EXPECT_EQ(Record(PlayerType::Doc).harverstorLevel, 2);
}

// Two roots (hp1, regen1); hp2 below hp1; str1 below hp2 and regen1.
// The talent screen's texts: the details follow the character's level in the line and whether the node is
// bought, with the numbers highlighted and the character's name put in.
TEST_F(PerkTest, DescriptionsFollowTheLevelThePurchaseAndTheCharacter) {
    // This is the opening colour tag; the expected texts close it themselves after each number.
    const std::string hi = Perk::perkHighlightColorString;
    game::CharacterInfo wolf = Record(PlayerType::Wolf);
    // The statistics are fixed here so that the expected texts do not depend on the default
    // characters: 95 + 10 gives 105, 15 + 3 gives 18 and 10 + 3 gives 13.
    wolf.maxHealth = 95;
    wolf.agi = 15;
    wolf.str = 10;
    wolf.swiftJusticeLevel = 2;
    wolf.willTileAffinity = 0;
    struct Case {
        PT type;
        int level;
        bool purchased;
        std::string details;
    };
    // An open node describes what the next purchase would bring, a bought one what holds now. With
    // Swift Justice at level 2 that is a coin every 7 tiles against every 8.
    const std::vector<Case> cases = {
        {PT::HP, 1, false, "Maximum health: 95 → " + hi + "105</color>."},
        {PT::HP, 1, true, "Maximum health is now " + hi + "95</color>."},
        {PT::SwiftJustice, 1, true, "A justice coin every " + hi + "8</color> tiles."},
        {PT::SwiftJustice, 1, false, "A justice coin every " + hi + "7</color> tiles."},
        {PT::ChannelWill, 2, false, "Will tiles will give " + hi + "+1</color>."},
        {PT::Harvester, 2, false, "Paths needed shrink to " + hi + "9</color> tiles."},  // Wolf starts at 1
        {PT::ZerididResistance, 1, false, "Zeridid damage: " + hi + "-5</color> → -3."},
        {PT::SpecialWolf, 1, false, "Next: Chance of a second hit: " + hi + "10%</color>."},
        {PT::BoostAgility, 1, false,
         "Agility: 15 → " + hi + "18</color>. Bonus to ranged damage becomes " + hi +
             "+2</color>.\n\nEvery point of agility counts towards the bonus tables of the character's "
             "attacks "
             "and defences."},
        {PT::BoostStrength, 1, false,
         "Strength: 10 → " + hi +
             "13</color>.\n\nEvery point of strength counts towards the bonus tables of the character's "
             "attacks "
             "and defences."},
    };
    auto* node = engine::SceneObject::Create("Node")->AddComponent<Perk>();
    for (const Case& c : cases) {
        node->perkType = c.type;
        node->perkLevel = c.level;
        node->purchased = c.purchased;
        std::string title, description, details;
        Perk::GetPerkDescription(*node, wolf, title, description, details);
        EXPECT_EQ(details, c.details) << engine::EnumName(c.type) << (c.purchased ? " bought" : " open");
        EXPECT_FALSE(title.empty());
        // The translated text carries a placeholder for the character, and none may be left once
        // the name is put in.
        EXPECT_EQ(description.find("<PLAYER"), std::string::npos) << description;
    }
    // The level of 1 and the open state remain from the last case, so the description promises 10
    // health. The title leaves out the level numeral.
    node->perkType = PT::HP;
    std::string title, description, details;
    Perk::GetPerkDescription(*node, wolf, title, description, details);
    EXPECT_EQ(title, "Hit Point Boost") << "the name only";
    EXPECT_EQ(description, "Wolf gains 10 maximum health.");

    engine::LogCapture log;
    // The three strings still hold the HP texts, so finding them empty proves that an unknown type
    // clears them and does not just return.
    node->perkType = static_cast<PT>(40);
    Perk::GetPerkDescription(*node, wolf, title, description, details);
    EXPECT_TRUE(title.empty() && description.empty() && details.empty());
    EXPECT_TRUE(log.Contains("Unhandled PerkType when attempting to retrieve perk name!"));
}

TEST_F(PerkTest, TheNameCheckReportsEveryLineWhoseTranslationDiffersFromItsSaveName) {
    engine::LogCapture log;
    Perk::DebugComparePerkNamestoLocalized();
    EXPECT_TRUE(log.Contains("testing HP"));
    EXPECT_TRUE(log.Contains("testing SpecialSeven"));
    EXPECT_TRUE(
        log.Contains("!!! mismatch in perk name/localized name:\nbase HP BOOST I\nloc Hit Point Boost I"));
    // The comparison minds upper and lower case, and each line logs one error. A new line of perks
    // therefore changes this number.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 19)
        << "the save names are upper case, so every line differs";
}

// The nodes are children of the tree's object, and dependencies point upwards to what must be
// bought first; a node without any is a root. Init reads the save, so a test stores its text
// before calling it.
class PerkTreeTest : public PerkTest {
protected:
    void SetUp() override {
        PerkTest::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Tree");
        tree = root->AddComponent<game::PerkControl>();
        tree->playerType = PlayerType::Rose;
        hp1 = Node(root, "hp1", PT::HP, 1);
        regen1 = Node(root, "regen1", PT::Regen, 1);
        hp2 = Node(root, "hp2", PT::HP, 2);
        str1 = Node(root, "str1", PT::BoostStrength, 1);
        hp2->dependencies = {hp1};
        // The order of this list matters: the paths to the roots and the connecting lines come out
        // in the same order.
        str1->dependencies = {hp2, regen1};
    }
    // Replaces the character's whole list of bought perks; the tree does not show it until the
    // next Init.
    void Saved(const std::string& text) {
        CharacterKeys::SetPlayerPurchasedPerks(save(), PlayerType::Rose, text, false);
    }
    // The flags stand in the order hp1, regen1, hp2, str1, which the expected lists below follow.
    std::vector<bool> Locked() { return {hp1->locked, regen1->locked, hp2->locked, str1->locked}; }
    game::PerkControl* tree = nullptr;
    Perk *hp1 = nullptr, *regen1 = nullptr, *hp2 = nullptr, *str1 = nullptr;
};

TEST_F(PerkTreeTest, AnEmptySaveOpensOnlyTheRootsAndEitherDependencyOpensANode) {
    tree->Init();
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, true, true}));
    // With only the two roots open, the cheapest choice is 3.
    EXPECT_EQ(tree->GetCostOfCheapestAvailablePerk(), 3);

    // The unknown name is passed over without harm. Regen alone opens str1 although hp2 is still
    // locked, so one bought dependency is enough.
    Saved("GRID HEALING I*NO SUCH PERK*");
    tree->Init();
    EXPECT_TRUE(regen1->purchased);
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, true, false}));

    // A save can name a node whose dependencies were not bought. hp2 is then opened but not
    // counted as bought, which keeps the way up from str1 usable.
    Saved("MUSCULAR ENHANCEMENT I*");
    tree->Init();
    EXPECT_TRUE(str1->purchased);
    EXPECT_FALSE(hp2->purchased);
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false, false}))
        << "a bought node opens its dependencies";
}

TEST_F(PerkTreeTest, BuyingWritesTheNamesEachFollowedByAStarAndEverythingBoughtLeavesNoCost) {
    tree->Init();
    EXPECT_EQ(tree->GetPurchasedPerksCount(), 0);
    EXPECT_FALSE(tree->GetIsPerkSavedPurchased(hp1));
    // SetCurrentPerkPurchased buys the node that was clicked last, so each purchase needs its
    // click first. The order keeps every node open by the time it is bought.
    for (Perk* perk : {hp1, hp2, regen1, str1}) {
        tree->PerkClicked(perk);
        tree->SetCurrentPerkPurchased();
    }
    // The names are written in the order of the tree's children and not in the order of purchase:
    // regen1 was bought third but stands second.
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose),
              "HP BOOST I*GRID HEALING I*HP BOOST II*MUSCULAR ENHANCEMENT I*");
    EXPECT_EQ(tree->GetPurchasedPerksCount(), 4);
    // One million stands for "nothing left to buy"; being far above real costs, it fails any test
    // of whether points suffice.
    EXPECT_EQ(tree->GetCostOfCheapestAvailablePerk(), 1000000);
    EXPECT_TRUE(tree->GetIsPerkSavedPurchased(hp2)) << "answered from the save";
    // Two nodes of the HP line were bought, and each raised the level by one.
    EXPECT_EQ(Record(PlayerType::Rose).hpBoostLevel, 2);
}

TEST_F(PerkTreeTest, ANodeBelowAForkHasAPathThroughEachDependency) {
    tree->Init();
    // Each path begins with the asked node and ends at a root. The fork at str1 gives one path by
    // way of hp2 and a shorter one through regen1.
    const auto paths = tree->BuildPerkPathToTopFromPerk(str1);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], (std::vector<Perk*>{str1, hp2, hp1}));
    EXPECT_EQ(paths[1], (std::vector<Perk*>{str1, regen1}));
    // Health takes in the regeneration line as well, and the nodes are grouped by line: hp2 comes
    // before regen1, although it was created after it.
    EXPECT_EQ(tree->GetPerksForCategory(game::PerkCategory::Health), (std::vector<Perk*>{hp1, hp2, regen1}));
    EXPECT_EQ(tree->GetPerk(PT::HP, 2), hp2);
}

// The tree on screen: lines made from the template, their colours, the node looks and the path markers.
class PerkTreeViewTest : public PerkTreeTest {
protected:
    // The line template, the marker pool and the node images are put in place before a test calls
    // Init, which builds the visible tree from them.
    void SetUp() override {
        PerkTreeTest::SetUp();
        engine::SceneObject* root = tree->gameObject();
        auto* lines = engine::SceneObject::Create("Lines", root);
        lineTemplate = engine::SceneObject::Create("Line", lines)->AddComponent<game::UILineRenderer>();
        tree->uiLineRendererTemplate = lineTemplate;
        // The marker's dot is there before its trigger gathers its targets.
        engine::SceneObject* marker = engine::SceneObject::Create("Marker", root);
        engine::SceneObject::Create("Dot", marker)->AddComponent<game::TargetVisibility>();
        auto* markerTemplate = marker->AddComponent<game::TriggerStandard>();
        pool = engine::SceneObject::Create("Markers", root)->AddComponent<game::TriggerPool>();
        // The pool needs its template before the tree asks it for markers.
        pool->Init(markerTemplate);
        tree->pathToTopTriggerPool = pool;
        int i = 0;
        // This order has to match kPlaces, since the running index hands out the positions.
        for (Perk* perk : {hp1, regen1, hp2, str1}) {
            perk->transform().SetPosition(kPlaces[i++]);
            auto* back =
                engine::SceneObject::Create("Back", perk->gameObject())->AddComponent<engine::Image>();
            auto* icon =
                engine::SceneObject::Create("Icon", perk->gameObject())->AddComponent<engine::Image>();
            auto* selected =
                engine::SceneObject::Create("Selected", perk->gameObject())->AddComponent<engine::Image>();
            perk->imageBackground = back;
            perk->imageIcon = icon;
            perk->imageBackgroundSelected = selected;
            perk->buttonSimpleAnim = perk->gameObject()->AddComponent<game::UIButtonSimpleAnim>();
        }
    }
    // The pool's list may hold empty entries, so each is checked before its state is read.
    int ActiveMarkers() {
        int n = 0;
        for (const auto& m : pool->triggerList)
            if (m && m->isActivated) ++n;
        return n;
    }
    // The four points differ, so a path can be recognised by its positions alone. They belong to
    // hp1, regen1, hp2 and str1.
    static constexpr engine::Vec3 kPlaces[4] = {{0, 0, 0}, {10, 0, 0}, {0, -10, 0}, {5, -20, 0}};
    game::UILineRenderer* lineTemplate = nullptr;
    game::TriggerPool* pool = nullptr;
};

TEST_F(PerkTreeViewTest, EachDependencyGetsALineColouredByWhetherBothEndsAreOpen) {
    // One purchase gives all three looks at once: hp1 is bought, hp2 and regen1 are open, and str1
    // is locked.
    Saved("HP BOOST I*");
    tree->Init();
    EXPECT_FALSE(lineTemplate->gameObject()->activeSelf()) << "the template is hidden again";
    // A line belongs to the lower node, one for each dependency, so the root hp1 has none.
    ASSERT_EQ(hp2->dependantConnections.size(), 1u);
    ASSERT_EQ(str1->dependantConnections.size(), 2u);
    EXPECT_TRUE(hp1->dependantConnections.empty());
    EXPECT_EQ(str1->GetDependentPathAsTransforms(1), (std::vector<engine::Vec3>{kPlaces[3], kPlaces[1]}));
    // An index past the end is brought back to the last dependency, so 7 acts as 1. A node without
    // dependencies has nothing to fall back on and gives an empty path.
    EXPECT_EQ(str1->GetDependentPathAsTransforms(7), str1->GetDependentPathAsTransforms(1)) << "clamped";
    EXPECT_TRUE(hp1->GetDependentPathAsTransforms(0).empty());
    // Both hp1 and hp2 are open, so their line is too. The line from str1 to hp2 has one open end
    // and still counts as locked.
    EXPECT_EQ(hp2->dependantConnections[0]->color(), tree->lineColorUnlocked);
    EXPECT_EQ(str1->dependantConnections[0]->color(), tree->lineColorLocked) << "str1 is still locked";

    // Bought, open and locked nodes.
    EXPECT_EQ(hp1->imageBackground->color(), hp1->colorHP);
    EXPECT_EQ(hp1->imageIcon->color(), engine::Color::white());
    const engine::Color hp = hp2->colorHP;
    // An open node not yet bought shows its line's colour at half strength with the opacity
    // unchanged, and its icon is almost transparent.
    EXPECT_EQ(hp2->imageBackground->color(), (engine::Color{hp.r * 0.5f, hp.g * 0.5f, hp.b * 0.5f, hp.a}));
    EXPECT_FLOAT_EQ(hp2->imageIcon->color().a, 0.15f);
    EXPECT_EQ(str1->imageBackground->color(), str1->colorLocked);
    EXPECT_FALSE(str1->imageBackgroundSelected->gameObject()->activeSelf());
    str1->dependantConnections[0]->Rebuild();
    // The path has two points and so one segment; two triangles of three corners make six
    // vertices.
    EXPECT_EQ(str1->dependantConnections[0]->mesh().size(), 6u) << "one band of two triangles";
}

TEST_F(PerkTreeViewTest, ANodeBelowAForkSendsAMarkerUpEachPathUntilTheSelectionMoves) {
    tree->Init();
    std::vector<Perk*> clicked;
    // The listener keeps a reference to the local list, so the list has to live as long as nodes
    // are being clicked.
    tree->perkClickedEvents.Add([&clicked](Perk* p) { clicked.push_back(p); });
    tree->PerkClicked(str1);
    EXPECT_EQ(clicked, (std::vector<Perk*>{str1}));
    EXPECT_TRUE(str1->imageBackgroundSelected->gameObject()->activeSelf());
    ASSERT_EQ(tree->pathToTopTransforms().size(), 2u);
    // The selected node's position stands twice at the start of the marker's route, followed by
    // the points further up. The other route ends at hp1.
    EXPECT_EQ(tree->pathToTopTransforms()[1],
              (std::vector<engine::Vec3>{kPlaces[3], kPlaces[3], kPlaces[1]}));
    EXPECT_EQ(tree->pathToTopTransforms()[0].back(), kPlaces[0]);
    // The three lines are str1 to hp2, hp2 to hp1, and str1 to regen1.
    EXPECT_EQ(tree->highlightedLines().size(), 3u);
    for (const auto& line : tree->highlightedLines()) EXPECT_EQ(line->color(), tree->lineColorHightlighted);
    // There is one marker for each path, so the fork sends out two.
    EXPECT_EQ(ActiveMarkers(), 2);
    Step(8);
    EXPECT_EQ(ActiveMarkers(), 2) << "they keep going round while the node stays selected";

    tree->PerkClicked(str1);
    EXPECT_TRUE(str1->imageBackgroundSelected->gameObject()->activeSelf()) << "clicking again keeps it shown";
    tree->PerkClicked(hp1);
    EXPECT_FALSE(str1->imageBackgroundSelected->gameObject()->activeSelf());
    // The steps give the old markers time to stop before they are counted. A root's path is just
    // the root itself, and it still gets a marker.
    Step(3);
    EXPECT_EQ(ActiveMarkers(), 1) << "the old markers stop; the root has one path of its own";

    // Focus drops the selection, and with it the highlighted lines and the markers.
    tree->Focus();
    EXPECT_EQ(tree->currentActivePerk(), nullptr);
    Step(3);
    EXPECT_EQ(ActiveMarkers(), 0);
    EXPECT_TRUE(tree->highlightedLines().empty());
}

TEST_F(PerkTreeViewTest, ACharacterNotYetKnownHasItsNodesUnpressable) {
    // The character is changed before Init so that the tree is built for Doc and not for Rose.
    tree->playerType = PlayerType::Doc;
    tree->Init();
    save().SetPlayerIsKnownToUser(PlayerType::Doc, false, false);
    // The buttons follow the save only when the tree gets focus, so Focus is called after each
    // change of the known flag.
    tree->Focus();
    EXPECT_FALSE(hp1->buttonSimpleAnim->interactable());
    save().SetPlayerIsKnownToUser(PlayerType::Doc, true, false);
    tree->Focus();
    EXPECT_TRUE(hp1->buttonSimpleAnim->interactable());
}

}  // namespace
}  // namespace pickup_tests
