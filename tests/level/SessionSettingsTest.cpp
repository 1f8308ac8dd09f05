// Tests of the run-wide settings: the notch-display decision, the cost text of powers, and the level and
// power caches.
#include "level/SessionSettings.h"

#include <gtest/gtest.h>

#include "board/VQZColors.h"
#include "characters/CharacterStateControl.h"
#include "engine/ar/FakeARSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/services/ServiceLocator.h"
#include "level/LevelControl.h"
#include "powers/SpecialHeal.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "scripting/MissionObjective.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using engine::SceneObject;

namespace {

// The fixture registers small level templates, which the static level cache then loads by path.
// The power tests instead place a resource control in the world, let the settings build their
// lists from its names and read records back with GetPower. The level cache is static, so its size
// is compared with a starting count and the tests register levels under different names. The
// current language is shared state too, which the language test sets back to English at its end.
class SessionSettingsTest : public testing_support::WorldFixture {
protected:
    // A level template under "Prefabs/LevelData/Test/<name>" with a primary and two optional objectives.
    static void RegisterLevel(const std::string& name) {
        engine::TemplateBuilder b(name);
        auto* level = b.root()->AddComponent<LevelControl>();
        level->levelNameKey = name + "Key";
        level->missionType = MissionType::Justice;
        level->allowedCharacters = {PlayerType::Rose, PlayerType::Doc};
        level->supportARReplay = true;
        auto add = [&](const char* id, bool primary, bool secret, int tokens) {
            auto* o = b.root()->AddComponent<MissionObjective>();
            o->missionID = id;
            o->isPrimaryObjective = primary;
            o->secret = secret;
            o->rewardTokens = tokens;
        };
        // The order here differs from the expected one on purpose: "Main" is added last but must
        // come first in the cached record, and "Hidden" with its 7 tokens must not appear in it.
        add("Bonus", false, false, 2);
        add("Hidden", false, true, 7);
        add("Main", true, false, 5);
        // "Test/<name>" is the short form of this path; the tests pass it with true as second
        // argument, and the full path or the bare name with false.
        b.Register("Prefabs/LevelData/Test/" + name);
    }
};

TEST(SessionSettingsNotch, WideScreensFromTwoToOneCount) {
    // The limit is inclusive: 2000 / 1000 is exactly 2 and counts, 1999 / 1000 is 1.999 and does
    // not. The real screen sizes below give about 2.17 and 1.78.
    EXPECT_TRUE(SessionSettings::IsNotchDisplay(2000, 1000));
    EXPECT_FALSE(SessionSettings::IsNotchDisplay(1999, 1000));
    EXPECT_TRUE(SessionSettings::IsNotchDisplay(2436, 1125));
    EXPECT_FALSE(SessionSettings::IsNotchDisplay(1920, 1080));
    // A height of zero must give false; a plain floating-point division would give infinity here
    // and pass as a very wide screen.
    EXPECT_FALSE(SessionSettings::IsNotchDisplay(800, 0));
}

TEST_F(SessionSettingsTest, CostTextShowsTilesInTheSchoolColourAndActionPoints) {
    CachedSpecialPowerInformation power;
    power.actionPointCost = 1;
    // The leading space belongs to the action point part, so it stays even when no tile cost
    // stands before it. One point uses a term of its own instead of the one with a number in it.
    EXPECT_EQ(power.CreateTileCostText(), " " + engine::Localization::Get("Power/TileCost1AP"));

    power.powerType = SpecialType::Melee;
    power.powerCost = 3;
    power.actionPointCost = 0;
    std::string hex = VQZColors::instance()->GetSpecialColorHex(SpecialType::Melee);
    // With no action points the text ends right after the closing colour tag, without a trailing
    // space. The hex value is asked from VQZColors, so a changed palette does not break the test.
    EXPECT_EQ(power.CreateTileCostText(),
              "<color=#" + hex + ">3 " + SpecialPower::GetPowerTypeText(SpecialType::Melee) + "</color>");

    // The plural term carries a <NUM> placeholder that is replaced by the cost: "<NUM> AP" with 2
    // points becomes "2 AP", after the leading space.
    engine::Localization::LoadTable(
        "Term,English,German,French\nPower/TileCostMultipleAP,<NUM> AP,<NUM> AP,<NUM> PA\n", "test");
    // The school is still Melee, but a tile cost of 0 drops the whole coloured part.
    power.powerCost = 0;
    power.actionPointCost = 2;
    EXPECT_EQ(power.CreateTileCostText(), " 2 AP");
}

TEST_F(SessionSettingsTest, LevelInformationIsCachedOncePerTemplateByNameOrPath) {
    RegisterLevel("CachedYard");
    int before = SessionSettings::CachedLevelInformationCount();
    const CachedLevelInformation* info = SessionSettings::GetCachedLevelInformation("Test/CachedYard", true);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->levelName, "CachedYard");
    EXPECT_EQ(info->levelNameKey, "CachedYardKey");
    // Names and tokens are parallel lists: index 0 is "Main" with 5 tokens, index 1 is "Bonus"
    // with 2. A change to the order of one must be made in the other.
    EXPECT_EQ(info->uiMissionNames, (std::vector<std::string>{"Main", "Bonus"}));
    EXPECT_EQ(info->missionTokensAwarded, (std::vector<int>{5, 2}));
    EXPECT_EQ(info->missionType, MissionType::Justice);
    EXPECT_EQ(info->allowedPlayers, (std::vector<PlayerType>{PlayerType::Rose, PlayerType::Doc}));
    EXPECT_TRUE(info->supportArReplay);

    // Pointers are compared, not contents: a second look-up must return the very same record,
    // because callers may hold on to it.
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("Test/CachedYard", true), info);
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("CachedYard", false), info) << "by its bare name";
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("Prefabs/LevelData/Test/CachedYard", false), info);
    // The same full path is asked for twice so that the count below would also show a record added
    // by the first of the two calls.
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("Prefabs/LevelData/Test/CachedYard", false), info);
    EXPECT_EQ(SessionSettings::CachedLevelInformationCount(), before + 1)
        << "repeated look-ups never grow it";

    // A failed look-up returns null and leaves no empty record behind, so the count stays where it
    // was.
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("Test/NoSuchLevel", true), nullptr);
    EXPECT_EQ(SessionSettings::CachedLevelInformationCount(), before + 1);
}

TEST_F(SessionSettingsTest, PowerListsAreBuiltOnceAndSkipPowersThatDoNotLoad) {
    engine::TemplateBuilder bolt("Bolt");
    auto* power = bolt.root()->AddComponent<SpecialPower>();
    power->powerID = "BOLT";
    power->powerCost = 4;
    power->actionPointCost = 1;
    power->goldCost = 250;
    bolt.Register("Prefabs/SpecialPower/TestBolt");

    SessionSettings* settings = SessionSettings::instance();
    ASSERT_NE(settings, nullptr);
    // GetPower only reads: it returns null instead of building the lists on demand, so
    // BuildCachedPowerInfo has to run first.
    EXPECT_EQ(settings->GetPower(PlayerType::Rose, "TestBolt"), nullptr) << "before the lists are built";

    SceneObject* holder = SceneObject::Create("Powers");
    auto* resources = holder->AddComponent<SpecialPowerResourceControl>();
    resources->roseSpecialPowers = {"TestBolt", "TestMissing"};
    // The capture has to exist before the build, since the message about the missing template is
    // logged during it.
    LogCapture log;
    settings->BuildCachedPowerInfo();
    EXPECT_TRUE(log.Contains(
        "SessionSettings.CreatePowerInfo(): Unable to load/cache the special power: TestMissing"));
    const CachedSpecialPowerInformation* cached = settings->GetPower(PlayerType::Rose, "TestBolt");
    ASSERT_NE(cached, nullptr);
    // Three names are in play: the list and GetPower use the template name "TestBolt",
    // transformName is the root object's "Bolt", and the power's own ID is "BOLT".
    EXPECT_EQ(cached->transformName, "Bolt");
    EXPECT_EQ(cached->GetPowerID(), "BOLT");
    EXPECT_EQ(cached->powerCost, 4);
    EXPECT_EQ(cached->goldCost, 250);
    // Two names were listed and one loaded; the failed one leaves no null entry in the list.
    EXPECT_EQ(settings->rosePowers->size(), 1u);
    EXPECT_EQ(settings->GetPower(PlayerType::Servitor, "TestBolt"), nullptr);

    // The source list now has three names, two of which load. A rebuild would give two records, so
    // a size of 1 shows that the second call left the list alone.
    resources->roseSpecialPowers.push_back("TestBolt");
    settings->BuildCachedPowerInfo();
    EXPECT_EQ(settings->rosePowers->size(), 1u) << "a built list is never rebuilt";
}

// The caches outlive scenes, and the title's language dialog may be used between two visits of the map: the
// cached names follow the language, and a screen holding a record keeps a valid one.
TEST_F(SessionSettingsTest, CachedNamesReadAgainInANewLanguageWhereTheyAre) {
    // The level term is "LevelName/" followed by the levelNameKey, which RegisterLevel makes by
    // appending "Key" to the name: "TongueYard" gives "LevelName/TongueYardKey".
    engine::Localization::LoadTable(
        "Term,English,German,French\nLevelName/TongueYardKey,The Yard,Der Hof,La Cour\n"
        "Power/Name/Heal,Heal,Heilen,Soin\n",
        "Fixture.csv");
    RegisterLevel("TongueYard");
    engine::TemplateBuilder heal("Heal");
    heal.root()->AddComponent<SpecialHeal>();
    heal.Register("Prefabs/SpecialPower/TestTongueHeal");
    SessionSettings* settings = SessionSettings::instance();
    SceneObject* holder = SceneObject::Create("Powers");
    holder->AddComponent<SpecialPowerResourceControl>()->docSpecialPowers = {"TestTongueHeal"};
    settings->BuildCachedPowerInfo();
    const CachedLevelInformation* level = SessionSettings::GetCachedLevelInformation("Test/TongueYard", true);
    const CachedSpecialPowerInformation* power = settings->GetPower(PlayerType::Doc, "TestTongueHeal");
    ASSERT_TRUE(level && power);
    EXPECT_EQ(level->levelNameDisplayText, "The Yard");
    EXPECT_EQ(power->GetPowerName(), "Heal");

    engine::Localization::SetLanguage("German");
    // Both pointers were taken while the language was English and must still be the cached
    // records. Each text is read after a new look-up, so the test does not settle whether the
    // switch or the look-up refreshes it.
    EXPECT_EQ(SessionSettings::GetCachedLevelInformation("Test/TongueYard", true), level);
    EXPECT_EQ(level->levelNameDisplayText, "Der Hof");
    EXPECT_EQ(settings->GetPower(PlayerType::Doc, "TestTongueHeal"), power);
    EXPECT_EQ(power->GetPowerName(), "Heilen");
    // The language outlasts this test, so later ones would read German texts without this line. It
    // is reached whenever German was set, because the checks after the switch are EXPECTs, which
    // do not return early.
    engine::Localization::SetLanguage("English");
}

TEST_F(SessionSettingsTest, TheSettingsObjectOutlivesSceneChanges) {
    SessionSettings* settings = SessionSettings::instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->gameObject()->scene(), &world().KeptScene());
    EXPECT_EQ(settings->currentChapter, Chapter::Chapter1) << "from its template";
    EXPECT_FALSE(settings->isARSupported()) << "the desktop session runs no AR";
    {
        // The fake session is installed only inside these braces. The answer must change both on
        // entry and on exit, so isARSupported may not remember an earlier result.
        engine::ScopedService<engine::ARSession, engine::FakeARSession> ar;
        EXPECT_TRUE(settings->isARSupported()) << "the installed session decides";
    }
    EXPECT_FALSE(settings->isARSupported());
    settings->aSyncLevelLoad = "Puzzle";
    // The name is handed over once: the call returns "Puzzle" and leaves the field empty, so a
    // second reader would not load the level again.
    EXPECT_EQ(settings->GetAsyncLevelAndClear(), "Puzzle");
    EXPECT_EQ(settings->aSyncLevelLoad, "");
#ifdef VQZ_DEVELOPER_BUILD
    // The field exists only in a developer build, so every use of it needs the same guard or the
    // other build does not compile.
    settings->cheatUnlockAll = true;
#endif
    settings->currentChapter = Chapter::Chapter3;
    settings->ResetAll();
#ifdef VQZ_DEVELOPER_BUILD
    EXPECT_FALSE(settings->cheatUnlockAll);
#endif
    EXPECT_EQ(settings->currentChapter, Chapter::Chapter1);
}

}  // namespace

namespace {

// The cheat switches are a developer build's; a player's build has no such fields to set from a file.
TEST(SessionSettingsFields, ThePlayersBuildHasNoCheatSwitches) {
    // Fields are looked up by their text name, so the test compiles in both builds even where the
    // member itself does not exist.
    const engine::TypeInfo* type = engine::TypeRegistry::Find("SessionSettings");
    ASSERT_NE(type, nullptr);
#ifdef VQZ_DEVELOPER_BUILD
    EXPECT_NE(type->FindField("cheatUnlockAll"), nullptr);
#else
    EXPECT_EQ(type->FindField("cheatUnlockAll"), nullptr);
    EXPECT_EQ(type->FindField("cheatUnlockRefinery"), nullptr);
#endif
    // An ordinary field must be found in both builds; this shows that the nulls above mean absent
    // fields and not a type registered without any.
    EXPECT_NE(type->FindField("currentChapter"), nullptr);
}

}  // namespace
