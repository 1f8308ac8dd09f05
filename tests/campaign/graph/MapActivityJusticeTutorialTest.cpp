// The justice tutorials' evaluation: Rose's starting powers and justice power on every evaluation, the refill
// of empty slots once complete, the conversation per school, and the engine room's flash completing it.
#include "campaign/graph/MapActivityJusticeTutorial.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "campaign/hub/MapScreens.h"
#include "engine/core/Log.h"
#include "save/CharacterKeys.h"

using namespace game;

namespace {

// Runs the tutorials against a real save and reads the results back through CharacterKeys. Rose
// has slots 0 to 3 for her starting powers and slot 4 for the justice power. The map here lacks
// the screens the tutorials would use, so what is tested is the evaluation and the passing on, not
// the lesson itself.
class MapActivityJusticeTutorialTest : public campaign_test::MapFixture {
protected:
    // Each roseInitialPower goes with the slot of the same number. The last is left empty on
    // purpose: it stands for a slot without a starting power, which must be neither bought nor
    // refilled.
    MapActivityJusticeTutorial* Tutorial() {
        auto* t = Add<MapActivityJusticeTutorial>("JusticeTutorial");
        t->roseInitialPower0 = "SpecialCoreStrike";
        t->roseInitialPower1 = "SpecialShockDart";
        t->roseInitialPower2 = "SpecialFireBlade";
        t->roseInitialPower3 = "";
        return t;
    }
    std::string Slot(int n) const { return CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Rose, n); }
};

TEST_F(MapActivityJusticeTutorialTest, EveryEvaluationBuysTheStartingPowersAndSetsTheJusticeSlot) {
    MapActivityJusticeTutorial* tutorial = Tutorial();
    // A different power is put in slot 4 first, so that the check below sees it overwritten and
    // not merely filled.
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, "SpecialSomethingElse", false);
    engine::LogCapture log;  // without the loadout on this map, the launched tutorial passes itself
    Open(tutorial);
    // The list is optional, so value_or turns a save without one into an empty list and the checks
    // fail plainly.
    const auto bought = CharacterKeys::GetPurchasedSpecialPowers(*save, PlayerType::Rose)
                            .value_or(std::vector<std::string>{});
    for (const char* p : {"SpecialCoreStrike", "SpecialShockDart", "SpecialFireBlade"})
        EXPECT_NE(std::find(bought.begin(), bought.end(), p), bought.end()) << p;
    EXPECT_EQ(std::count(bought.begin(), bought.end(), std::string()), 0) << "empty names buy nothing";
    EXPECT_EQ(Slot(4), "SpecialBladesOfJustice");
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, "SpecialSomethingElse", false);
    // Evaluates the one activity directly, without the map, as the second of the two evaluations
    // compared here.
    tutorial->EvaluateStatus();
    EXPECT_EQ(Slot(4), "SpecialBladesOfJustice") << "whatever the slot held";
    const auto again = CharacterKeys::GetPurchasedSpecialPowers(*save, PlayerType::Rose)
                           .value_or(std::vector<std::string>{});
    // Adding the three powers a second time would make the list longer, so equal sizes show that
    // no duplicates came in.
    EXPECT_EQ(again.size(), bought.size()) << "the grants are idempotent";
}

TEST_F(MapActivityJusticeTutorialTest, OnceCompleteOnlyEmptySlotsAreRefilled) {
    MapActivityJusticeTutorial* tutorial = Tutorial();
    auto* child = Add<campaign_test::TestAutoActivity>("After", tutorial);
    engine::LogCapture log;
    Open(tutorial);
    // Completion has to come before the slots are changed: while incomplete, an evaluation
    // overwrites slot 4 whatever it holds, but afterwards only an empty slot is filled.
    save->SetMapActivityComplete(tutorial, true, true);
    // Slot 1 gets a power that is not its starting one, to tell "keep what is there" from "restore
    // the default". The other four are emptied.
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 0, "", false);
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 1, "SpecialHealMyself", false);
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 2, "", false);
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 3, "", false);
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, "", false);
    sequence->EvaluateMap();
    Step();
    EXPECT_EQ(Slot(0), "SpecialCoreStrike");
    EXPECT_EQ(Slot(1), "SpecialHealMyself") << "a slot holding any power is left alone";
    EXPECT_EQ(Slot(2), "SpecialFireBlade");
    EXPECT_EQ(Slot(3), "") << "no starting power for slot 3";
    EXPECT_EQ(Slot(4), "SpecialBladesOfJustice");
    // At least one rather than exactly one, because the tutorial may already have passed itself
    // when the map was opened.
    EXPECT_GE(child->launches, 1) << "complete, it passes the evaluation on";
}

// The function is static and needs no map. Justice has no conversation and gives an empty name.
TEST_F(MapActivityJusticeTutorialTest, EachSchoolHasItsConversation) {
    const std::pair<SpecialType, const char*> cases[] = {
        {SpecialType::Health, "Comic/Ch1/1.03.F"},
        {SpecialType::Will, "Comic/Ch1/1.03.G"},
        {SpecialType::Melee, "Chapter1-JusticeTutorialPowerMelee"},
        {SpecialType::Ranged, "Comic/Ch1/1.03.E"},
        {SpecialType::Justice, ""}};
    for (const auto& [school, name] : cases)
        EXPECT_EQ(MapActivityJusticeTutorial::GetDialogueNameForPower(school), name)
            << engine::EnumName(school);
}

TEST_F(MapActivityJusticeTutorialTest, TheEngineRoomEndsWithTheFlashAndCompletes) {
    auto* engineRoom = Add<MapActivityInsideJusticeEngine>("InsideJusticeEngine");
    engineRoom->conversationName = "Comic/Ch1/1.03.I";
    auto* child = Add<campaign_test::TestAutoActivity>("After", engineRoom);
    // The flash is made on its own and never handed to the activity, which has to find it in the
    // scene.
    engine::SceneObject* flashObject = engine::SceneObject::Create("Flash");
    flashObject->AddComponent<engine::RectTransform>();
    auto* flash = flashObject->AddComponent<UITransitionWhiteFlash>();
    engine::LogCapture log;  // the map here has no conversation player: the conversation ends at once
    Open(engineRoom);
    EXPECT_TRUE(StepUntil([&] { return engineRoom->IsCompleted(); }, 64 * 5));
    EXPECT_FALSE(flash->isActivated()) << "the flash closes again";
    // The child is checked one frame after completion, to leave time for the evaluation that
    // launches it.
    Step();
    EXPECT_EQ(child->launches, 1);
}

}  // namespace
