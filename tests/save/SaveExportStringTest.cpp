// Tests of the export string: its format, the import rules, refused imports and escaped fields.
#include "save/SaveExportString.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SaveFixture.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"

using game::SaveControl;
using game::SaveExportString;
using game::ZQPlayerPrefs;
using save_test::SaveFixture;

namespace {

// Turns a save into one text and back, through GenerateSaveControlString and
// ImportSaveControlString. The text has five fields joined by "@&@": a date, the save version, and
// the packed flags, numbers and texts as Save() last stored them. An import is checked as a whole
// before it replaces anything, so the refusal tests look at the values in memory as well as at the
// store or the files on disk. The time passed by reference receives the date from the text, or the
// current time on refusal, which the fixture's fixed clock makes comparable.
class SaveExportTest : public SaveFixture {};

}  // namespace

TEST_F(SaveExportTest, ExportCarriesTheLastSavedTextsFlagsFirst) {
    ZQPlayerPrefs::SetString(SaveControl::BuildMasterIntKey(SaveControl::defaultProfileID), "MONEY!250~");
    ZQPlayerPrefs::SetString(SaveControl::BuildMasterStringKey(SaveControl::defaultProfileID),
                             "MissionHistory![]~");
    save();  // creation loads and saves
    // Set after the last save. The export is built from the stored texts, not from memory, so this
    // key must not show up in it.
    save().SetInt("UNSAVED", 1);
    SaveControl::Clock stamp{};
    std::string text = save().GenerateSaveControlString(stamp);
    EXPECT_EQ(stamp, now);
    std::string ints = ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "");
    EXPECT_EQ(ints.find("MONEY!250~"), 0u);
    EXPECT_EQ(ints.find("UNSAVED"), std::string::npos);
    EXPECT_EQ(text, "2024/03/05 14:07:09.120@&@2@&@" +
                        ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "") + "@&@" + ints + "@&@" +
                        ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), ""));
}

TEST_F(SaveExportTest, ImportAcceptsAndRefusesAsTheHeaderSays) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // A version that is no number or is negative still passes; only one above the current 2 is
    // refused. The field count must be exactly five, so a trailing separator, which adds an empty
    // sixth field, is refused too.
    const Case cases[] = {
        {"2024/03/05 14:07:09.120@&@2@&@F!1~@&@M!5~@&@S!x~", true},
        {"2024/03/05 14:07:09.120@&@abc@&@F!1~@&@M!5~@&@S!x~", true},  // not a number: version 0
        {"2024/03/05 14:07:09.120@&@ 2 @&@F!1~@&@M!5~@&@S!x~", true},
        {"2024/03/05 14:07:09.120@&@-4@&@F!1~@&@M!5~@&@S!x~", true},
        {"2024.03.05 14:07:09.120@&@1@&@F!1~@&@M!5~@&@S!x~", true},  // a locale's separators
        {"2024/03/05 14:07:09.120@&@3@&@F!1~@&@M!5~@&@S!x~", false},
        {"2024/03/05 14:07:09.120@&@2@&@F!1~@&@M!5~", false},            // four fields
        {"2024/03/05 14:07:09.120@&@2@&@F!1~@&@M!5~@&@S!x~@&@", false},  // six fields
        {"not a date@&@2@&@F!1~@&@M!5~@&@S!x~", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Restart();
        // An accepted import is upgraded and saved; start each case from an empty store.
        ZQPlayerPrefs::DeleteAll();
        engine::LogCapture log;
        save().SetInt("BEFORE", 7);
        SaveControl::Clock header{}, imported{};
        // The header check reaches the same verdict and the same date as the import but changes
        // nothing, so BEFORE must still be there afterwards.
        EXPECT_EQ(SaveControl::GetSaveControlStringHeader(c.text, header), c.accepted) << c.text;
        EXPECT_EQ(save().GetInt("BEFORE"), 7);
        EXPECT_EQ(save().ImportSaveControlString(c.text, imported), c.accepted) << c.text;
        EXPECT_EQ(header, imported);
        if (c.accepted) {
            EXPECT_EQ(imported, save_test::LocalTime(2024, 3, 5, 14, 7, 9, 120));
            EXPECT_EQ(save().GetInt("M"), 5);
            // An import replaces the values instead of merging into them, so a key set before it
            // is gone.
            EXPECT_FALSE(save().ContainsKey("BEFORE"));
        } else {
            // A refusal does not leave the caller's time unset: it receives the current time.
            EXPECT_EQ(imported, now);
            EXPECT_EQ(save().GetInt("BEFORE"), 7);
            EXPECT_FALSE(save().ContainsKey("M"));
        }
    }
}

TEST_F(SaveExportTest, EmptyFieldsGiveANewSave) {
    save().SetInt("MONEY", 3);
    SaveControl::Clock when{};
    // The three empty fields still count, so this text has its five fields. Nothing is loaded from
    // them, and the upgrade then fills in the defaults of a new save.
    ASSERT_TRUE(save().ImportSaveControlString("2024/03/05 14:07:09.120@&@2@&@@&@@&@", when));
    EXPECT_EQ(save().GetInt("MONEY"), 0);
    EXPECT_TRUE(save().GetBool("HAS_RESET_DOC_FOR_EPISODE2"));
    EXPECT_EQ(ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "x").find("MONEY!3~"), std::string::npos);
}

TEST_F(SaveExportTest, MalformedFieldsLeaveTheSaveAsItWas) {
    save().SetInt("MONEY", 250);
    save().Save();
    // Left unsaved on purpose: if a refused import restored the save by loading the store again,
    // this value would be lost.
    save().SetInt("UNSAVED", 9);
    std::string before = ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "");
    // One bad entry each: a number that does not parse, an entry without '!', and bytes that are
    // not valid UTF-8. Loading the game's own store skips such entries, but an import with a
    // single one is refused whole.
    const char* broken[] = {
        "2024/03/05 14:07:09.120@&@2@&@F!1~@&@MONEY!many~@&@S!x~",
        "2024/03/05 14:07:09.120@&@2@&@F!1~@&@M!1~@&@no separator~",
        "2024/03/05 14:07:09.120@&@2@&@F!1~@&@M!1~@&@S!\xFF\xFE~",
    };
    for (const char* text : broken) {
        engine::LogCapture log;
        SaveControl::Clock when{};
        EXPECT_FALSE(save().ImportSaveControlString(text, when)) << text;
        EXPECT_EQ(when, now);
        EXPECT_EQ(save().GetInt("MONEY"), 250);
        EXPECT_EQ(save().GetInt("UNSAVED"), 9);
        // The flags field was well formed, so finding F would mean that part of a refused text had
        // got in.
        EXPECT_FALSE(save().ContainsKey("F"));
        EXPECT_EQ(ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), ""), before);
        EXPECT_TRUE(ZQPlayerPrefs::HasKey(SaveControl::masterBoolKey()));
    }
}

TEST_F(SaveExportTest, FieldsHoldingTheSeparatorRoundTrip) {
    save().SetString("Name", "A@&@B");
    save().SetString("Tricky", "@&@&@ @&~@ @&~~@ wow!~");
    save().SetInt("MONEY", 12);
    save().Save();
    SaveControl::Clock when{};
    std::string text = save().GenerateSaveControlString(when);
    // Split gives a result only for exactly five fields. Unescaped, the "@&@" inside Name would
    // add another one.
    EXPECT_EQ(SaveExportString::Split(text).has_value(), true);

    save().DeleteAll();
    // Blanks and line breaks around the whole text are dropped before it is read.
    ASSERT_TRUE(save().ImportSaveControlString("\n " + text + " \r\n", when));
    EXPECT_EQ(save().GetString("Name"), "A@&@B");
    EXPECT_EQ(save().GetString("Tricky"), "@&@&@ @&~@ @&~~@ wow!~");
    EXPECT_EQ(save().GetInt("MONEY"), 12);
}

TEST_F(SaveExportTest, BlanksAtTheEdgesOfAPackedFieldAreKept) {
    // The first key and the last value of a field sit next to a separator: trimming there renamed the key.
    const char* text = "2024/03/05 14:07:09.120@&@2@&@ F!1~@&@\nM!5~@&@ S!x \n";
    SaveControl::Clock when{};
    ASSERT_TRUE(save().ImportSaveControlString(text, when));
    EXPECT_TRUE(save().GetBool(" F"));
    EXPECT_EQ(save().GetInt("\nM"), 5);
    // Would be found if the line break in front of the key had been trimmed.
    EXPECT_FALSE(save().ContainsKey("M"));
    EXPECT_EQ(save().GetString(" S"),
              "x");  // the blanks after the whole text are the paste's, not the save's
    // The second trip checks that the export writes these edge blanks out again as well.
    std::string exported = save().GenerateSaveControlString(when);
    save().DeleteAll();
    ASSERT_TRUE(save().ImportSaveControlString(exported, when));
    EXPECT_EQ(save().GetInt("\nM"), 5);
    EXPECT_TRUE(save().GetBool(" F"));
}

TEST(SaveExportString, EscapingIsExactAndLeavesOrdinaryFieldsAlone) {
    // Fields that already have tildes between "@&" and "@" must come back with the same number of
    // them, or they would be confused with an escaped separator.
    const std::string fields[] = {"", "@&@", "@&@&@", "@&~@", "@&~~@", "@&~~~@", "x@&@@&~~@y", "@&", "&@&"};
    for (const std::string& f : fields) {
        std::string escaped = SaveExportString::EscapeField(f);
        EXPECT_EQ(escaped.find("@&@"), std::string::npos) << f;
        EXPECT_EQ(SaveExportString::UnescapeField(escaped), f) << f;
    }
    // Full of near misses such as "@&~x" and "!@" but without a whole separator, so it must pass
    // through unchanged.
    const std::string ordinary = "Key!value@&~x~Other!@home & away@~";
    EXPECT_EQ(SaveExportString::EscapeField(ordinary), ordinary);
}

TEST_F(SaveExportTest, ImportedResourceNamesStillGoThroughTheResourceLoader) {
    SaveControl::Clock when{};
    ASSERT_TRUE(save().ImportSaveControlString(
        "2024/03/05 14:07:09.120@&@2@&@@&@@&@CurrentLevelControlResource!../../../etc/passwd~", when));
    std::string level = save().currentLevelControlResource();
    // The import keeps the name exactly as given; it is the template loader that turns it down, by
    // returning null.
    EXPECT_EQ(level, "../../../etc/passwd");
    engine::LogCapture log;
    EXPECT_EQ(engine::TemplateLoader::Load("Prefabs/LevelData/" + level), nullptr);
}

// Loading an import upgrades and saves it; a refused one must be found out before that, so neither the save
// nor its backup on disk ever holds a byte of it.
TEST_F(SaveExportTest, ARefusedImportWritesNothingToDisk) {
    save().SetInt("MONEY", 250);
    save().Save();
    Step();
    ZQPlayerPrefs::WaitForWrites();
    // The second save, with another value, leaves a backup file beside the save file, so both can
    // be compared.
    save().SetInt("MONEY", 300);
    save().Save();
    ZQPlayerPrefs::WaitForWrites();
    auto file = engine::Files::ReadBytes(saveFolder() / "VQZSave");
    auto backup = engine::Files::ReadBytes(saveFolder() / "VQZSave.bak");
    ASSERT_TRUE(file && backup);

    engine::LogCapture log;
    SaveControl::Clock when{};
    // The bad number "12x" sits between good flags and good texts, so a field-by-field import
    // would have taken something before or after it.
    EXPECT_FALSE(save().ImportSaveControlString(
        "2024/03/05 14:07:09.120@&@2@&@LIVE_HELP!1~@&@MONEY!12x~@&@IMPORTED_MARKER!yes~", when));
    // Gives a write that is still pending the frames and the time to reach the disk before the
    // files are compared.
    Step(3);
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_EQ(engine::Files::ReadBytes(saveFolder() / "VQZSave"), file);
    EXPECT_EQ(engine::Files::ReadBytes(saveFolder() / "VQZSave.bak"), backup);
    EXPECT_FALSE(save().ContainsKey("IMPORTED_MARKER"));
    EXPECT_EQ(save().GetInt("MONEY"), 300);
}

// The developer file pair lives in the save folder, wherever the game was started from.
TEST_F(SaveExportTest, TheDeveloperFilesAreWrittenAndReadInTheSaveFolder) {
    save().SetInt("MONEY", 42);
    save().Save();
    ASSERT_TRUE(save().WriteSaveToFile());
    for (const char* name : {"VQZSaveBools", "VQZSaveInts", "VQZSaveStrings"})
        EXPECT_TRUE(std::filesystem::exists(saveFolder() / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "VQZSaveInts"));
    // Changed in memory only, so the 42 below can only have come from the files.
    save().SetInt("MONEY", 1);
    ASSERT_TRUE(save().ImportSaveFromFile());
    EXPECT_EQ(save().GetInt("MONEY"), 42);
}
