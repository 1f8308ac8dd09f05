// Tests of the shared enumerations' stored names and numbers, and their display texts.
#include "board/Enumerations.h"

#include <gtest/gtest.h>

#include "board/CharacterStat_Text.h"
#include "board/MissionObjectiveType_Text.h"
#include "board/PlayerTypeText.h"
#include "engine/loc/Localization.h"

using namespace game;

TEST(Enumerations, StoredNamesAndNumbersStayFixed) {
    // A count of 91 with the last value at 90 fits numbering from 0 without gaps. A value inserted
    // in the middle would move the later ones, which the fixed pair 37 and Six_Boss would also
    // show.
    EXPECT_EQ(engine::EnumValues<CharacterType>().size(), 91u);
    EXPECT_EQ(static_cast<int>(engine::EnumValues<CharacterType>().back()), 90);
    EXPECT_EQ(engine::EnumName(CharacterType::DestructibleLifeSupport), "DestructibleLifeSupport");
    EXPECT_EQ(engine::EnumName(static_cast<CharacterType>(37)), "Six_Boss");
    EXPECT_EQ(static_cast<int>(PlayerType::Undefined), 4);
    EXPECT_EQ(engine::EnumValues<TileCommandKey>().size(), 14u);
    EXPECT_EQ(engine::EnumParse<TileCommandKey>("GEM_SINGLE"), TileCommandKey::GEM_SINGLE);
    // Chapter numbers have a gap: 6 is undefined although Demo sits at 99, so a range check could
    // not replace this lookup.
    EXPECT_FALSE(engine::EnumIsDefined<Chapter>(6));
    EXPECT_EQ(static_cast<int>(Chapter::Demo), 99);
    // Parsing respects case unless the second argument is true, and a mismatch gives an empty
    // optional rather than a default.
    EXPECT_EQ(engine::EnumParse<Chapter>("chapter1"), std::nullopt);
    // The two settings read back ignoring case.
    EXPECT_EQ(engine::EnumParse<GamepadDirectionMode>("screen", true), GamepadDirectionMode::SCREEN);
    EXPECT_EQ(engine::EnumParse<Chapter>("CHAPTER3", true), Chapter::Chapter3);
}

TEST(Enumerations, DisplayTextsComeFromTheLocalisationTables) {
    // The tables are shared by the whole process, so they are emptied before and after the test,
    // and the language is set back to English at the end.
    engine::Localization::Clear();
    engine::Localization::LoadTable(
        "Term,English,German,French\nCharacterName/Rose,Rose,Rose,Rose\nCharacterName/Docs,Doc's,Docs,de "
        "Doc\n"
        "Stats/Will,Will,Wille,Volonte\nMissionObjectiveType/UNDEFINED,Mission,Einsatz,Mission\n",
        "test");
    EXPECT_EQ(PlayerTypeText::GetPlayerName(PlayerType::Rose), "Rose");
    EXPECT_EQ(PlayerTypeText::GetPlayerNamePossessive(PlayerType::Doc), "Doc's");
    // These three have no name of their own and give the literal text, not a table entry.
    for (PlayerType p : {PlayerType::Undefined, PlayerType::Servitor, PlayerType::Prime}) {
        EXPECT_EQ(PlayerTypeText::GetPlayerName(p), "Undefined");
        EXPECT_EQ(PlayerTypeText::GetPlayerNamePossessive(p), "Undefined");
    }
    EXPECT_EQ(CharacterStat_Text::GetStatName(CharacterStat::Willpower), "Will");
    EXPECT_EQ(CharacterStat_Text::GetStatName(CharacterStat::Undefined), "Undefined");
    // Here even UNDEFINED has a table entry, unlike the undefined stat above.
    EXPECT_EQ(MissionObjectiveType_Text::GetText(MissionObjectiveType::UNDEFINED), "Mission");
    engine::Localization::SetLanguage("German");
    // The same call now gives the German column, so texts are looked up on each call and not kept.
    EXPECT_EQ(CharacterStat_Text::GetStatName(CharacterStat::Willpower), "Wille");
    engine::Localization::SetLanguage("English");
    engine::Localization::Clear();
}
