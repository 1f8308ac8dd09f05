// Tests of the stored settings: typed values, persistence across a restart, damaged files.
#include "engine/storage/StoredSettings.h"

#include "TempAppDataFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempAppDataFolder;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { StoredSettings::SetStore(nullptr); }
    void TearDown() override { StoredSettings::SetStore(nullptr); }

    static void WriteRaw(const fs::path& file, std::string_view text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    TempAppDataFolder folder;
};

TEST_F(StoredSettingsTest, SavedValuesSurviveARestart) {
    StoredSettings::SetInt("GAMEPAD_DIR_MODE", 2);
    StoredSettings::SetFloat("MusicVolume", 0.35f);
    StoredSettings::SetString("MasterString", "a \"quoted\" text\nwith ünïcode");
    StoredSettings::SetInt("Unsaved", 1);
    StoredSettings::DeleteKey("Unsaved");
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("NotSaved", 9);

    // A fresh store is what the next start of the program sees.
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    EXPECT_EQ(StoredSettings::GetInt("GAMEPAD_DIR_MODE", -1), 2);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVolume", -1.0f), 0.35f);
    EXPECT_EQ(StoredSettings::GetString("MasterString"), "a \"quoted\" text\nwith ünïcode");
    EXPECT_FALSE(StoredSettings::HasKey("Unsaved"));
    EXPECT_FALSE(StoredSettings::HasKey("NotSaved"));
    EXPECT_TRUE(fs::exists(folder / "settings.json"));
}

TEST_F(StoredSettingsTest, GettersOfAnotherTypeAnswerTheirDefault) {
    StoredSettings::SetInt("count", 3);
    StoredSettings::SetString("name", "Rose");
    EXPECT_EQ(StoredSettings::GetString("count", "none"), "none");
    EXPECT_EQ(StoredSettings::GetInt("name", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("missing", 5), 5);
    EXPECT_EQ(StoredSettings::GetFloat("count", 1.5f), 3.0f);  // an integer also reads as a float

    StoredSettings::SetString("count", "three");  // one type per key: the text replaces the number
    EXPECT_EQ(StoredSettings::GetInt("count", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("count"), "three");
}

TEST_F(StoredSettingsTest, ReloadDropsUnsavedChangesAndDeleteAllEmptiesTheFile) {
    StoredSettings::SetInt("kept", 1);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("kept", 2);
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("kept"), 1);

    StoredSettings::DeleteAll();
    EXPECT_FALSE(StoredSettings::HasKey("kept"));
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Reload();
    EXPECT_FALSE(StoredSettings::HasKey("kept"));
}

TEST_F(StoredSettingsTest, DamagedFileUsesTheBackupWithAWarning) {
    StoredSettings::SetInt("level", 4);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("level", 5);
    ASSERT_TRUE(StoredSettings::Save());
    WriteRaw(folder / "settings.json", "{\"level\": 5, \"na");  // cut off by a crash of a careless writer

    LogCapture capture;
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    EXPECT_EQ(StoredSettings::GetInt("level"), 4);
    EXPECT_TRUE(capture.Contains(fmt::format("Files: '{}' is damaged; using its backup '{}'",
                                             (folder / "settings.json").string(),
                                             (folder / "settings.json.bak").string())));
}

TEST_F(StoredSettingsTest, DamagedFileWithoutBackupGivesDefaults) {
    for (const char* text : {"not json at all", "[1, 2, 3]", "\xff\xfe\x00"}) {
        SCOPED_TRACE(text);
        WriteRaw(folder / "settings.json", text);
        LogCapture capture;
        StoredSettings::SetStore(std::make_unique<SettingsStore>());
        EXPECT_EQ(StoredSettings::GetInt("level", 1), 1);
        EXPECT_TRUE(capture.Contains(fmt::format("Files: '{}' is damaged and has no usable backup",
                                                 (folder / "settings.json").string())));
    }
}

TEST_F(StoredSettingsTest, ValuesOfOtherKindsInTheFileAreIgnored) {
    WriteRaw(folder / "settings.json", R"({"ok": 1, "flag": true, "big": 5000000000, "list": [1]})");
    LogCapture capture;
    EXPECT_EQ(StoredSettings::GetInt("ok"), 1);
    EXPECT_FALSE(StoredSettings::HasKey("flag"));
    EXPECT_FALSE(StoredSettings::HasKey("big"));
    EXPECT_TRUE(
        capture.Contains(fmt::format("StoredSettings: ignoring 'flag' in '{}': true is not an int, float "
                                     "or string",
                                     "settings.json")));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
}

// The platform store keeps a damaged file's bytes aside as the desktop store does, keeps the backup it read
// from, and keeps entries it cannot read in the file.
TEST_F(StoredSettingsTest, ADamagedFileIsKeptAsideAndItsGoodBackupIsNotReplaced) {
    StoredSettings::SetInt("level", 4);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("level", 5);
    ASSERT_TRUE(StoredSettings::Save());
    const std::string damaged = "{\"level\": 5, \"na";
    WriteRaw(folder / "settings.json", damaged);
    std::ifstream backupBefore(folder / "settings.json.bak", std::ios::binary);
    std::string goodBackup((std::istreambuf_iterator<char>(backupBefore)), std::istreambuf_iterator<char>());

    LogCapture capture;
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    EXPECT_EQ(StoredSettings::GetInt("level"), 4);
    auto kept = Files::ReadText(folder / "settings.json.broken");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, damaged);
    StoredSettings::SetInt("level", 6);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(Files::ReadText(folder / "settings.json.bak"), goodBackup);
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    EXPECT_EQ(StoredSettings::GetInt("level"), 6);
}

TEST_F(StoredSettingsTest, ValuesOfOtherKindsStayInTheFileThroughSaves) {
    WriteRaw(folder / "settings.json", R"({"ok": 1, "flag": true, "list": [1]})");
    {
        LogCapture capture;
        EXPECT_EQ(StoredSettings::GetInt("ok"), 1);
    }
    StoredSettings::SetInt("ok", 2);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Store().SaveInBackground();
    BackgroundWriter::WaitForAll();
    for (const char* name : {"settings.json", "settings.json.bak"}) {
        auto text = Files::ReadText(folder / name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_NE(text->find("\"flag\": true"), std::string::npos) << name << ": " << *text;
        EXPECT_NE(text->find("\"list\""), std::string::npos) << name;
    }
}

// A value written as another type is read when it means the same; one that does not answers the default with
// its key and file named, and the file as it was is kept aside before the caller writes the default over it.
TEST_F(StoredSettingsTest, AValueOfAnotherTypeIsReadWhenItCanBeAndOtherwiseKeptAsideAndNamed) {
    WriteRaw(
        folder / "settings.json",
        R"({"MUSIC_ENABLED": "0", "AUDIO_VOLUME": 500.0, "SFX": true, "LIMIT": "0.25", "MODE": "fast"})");
    LogCapture capture;
    EXPECT_EQ(StoredSettings::GetInt("MUSIC_ENABLED", 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("AUDIO_VOLUME", 1000), 500);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("LIMIT", 1.0f), 0.25f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1)
        << "only the flag, which no getter reads, is named (on load)";
    EXPECT_EQ(StoredSettings::GetInt("MODE", 2), 2);
    EXPECT_EQ(StoredSettings::GetInt("MODE", 2), 2);
    EXPECT_TRUE(
        capture.Contains("StoredSettings: 'MODE' in 'settings.json' is \"fast\", not an integer; the default "
                         "2 is used instead"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << "named once";
    // Two writes of the default later, file and backup hold it; the wrong-typed value is still on disk.
    for (int write = 0; write < 2; ++write) {
        StoredSettings::SetInt("MODE", 2);
        ASSERT_TRUE(StoredSettings::Save());
    }
    auto kept = Files::ReadText(folder / "settings.json.broken");
    ASSERT_TRUE(kept.has_value());
    EXPECT_NE(kept->find("\"MODE\": \"fast\""), std::string::npos) << *kept;
}

// Damaged file and damaged backup: both sets of bytes are kept aside, since the second save from now replaces
// the backup too.
TEST_F(StoredSettingsTest, WhenFileAndBackupAreDamagedBothAreKeptAside) {
    WriteRaw(folder / "settings.json", "{\"level\": 5, \"na");
    WriteRaw(folder / "settings.json.bak", "[not the backup]");
    LogCapture capture;
    EXPECT_EQ(StoredSettings::GetInt("level", 1), 1);
    for (int write = 0; write < 2; ++write) {
        StoredSettings::SetInt("level", 2 + write);
        ASSERT_TRUE(StoredSettings::Save());
    }
    EXPECT_EQ(Files::ReadText(folder / "settings.json.broken"), "{\"level\": 5, \"na");
    EXPECT_EQ(Files::ReadText(folder / "settings.json.bak.broken"), "[not the backup]");
}

// The game never writes a store without a setting but when it wipes them: an empty one beside a backup is
// damaged, and a wipe takes the backup with it, so a wiped store stays wiped.
TEST_F(StoredSettingsTest, AnEmptyFileBesideABackupIsDamagedButAWipeStaysWiped) {
    StoredSettings::SetInt("level", 4);
    ASSERT_TRUE(StoredSettings::Save());
    ASSERT_TRUE(StoredSettings::Save());
    WriteRaw(folder / "settings.json", "{}");
    {
        LogCapture capture;
        StoredSettings::SetStore(std::make_unique<SettingsStore>());
        EXPECT_EQ(StoredSettings::GetInt("level"), 4);
        EXPECT_TRUE(capture.ContainsSubstring("is damaged; using its backup"));
        ASSERT_TRUE(StoredSettings::Save());
        EXPECT_EQ(Files::ReadText(folder / "settings.json.broken"), "{}");
    }
    StoredSettings::DeleteAll();
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(fs::exists(folder / "settings.json.bak"));
    LogCapture capture;
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    EXPECT_FALSE(StoredSettings::HasKey("level"));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
}

// Files larger than a stored file may be are neither read nor written, the backup too; a store that cannot
// keep a damaged file's bytes, or whose folder cannot be written, writes nothing and says it cannot save.
TEST_F(StoredSettingsTest, AStoreThatCannotKeepItsBytesWritesNothingAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"too large",
         [&] {
             WriteRaw(folder / "settings.json", "{}");
             fs::resize_file(folder / "settings.json", Files::maxStoredBytes + 1);  // sparse
         }},
        {"backup too large",
         [&] {
             WriteRaw(folder / "settings.json", R"({"level": 1})");
             WriteRaw(folder / "settings.json.bak", "{}");
             fs::resize_file(folder / "settings.json.bak", Files::maxStoredBytes + 1);
         }},
        {"damaged bytes that cannot be kept",
         [&] {
             WriteRaw(folder / "settings.json", "{\"cut");
             fs::create_directories(folder / "settings.json.broken" / "in the way");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        c.arrange();
        const auto before = Files::ReadBytes(folder / "settings.json");
        LogCapture capture;
        StoredSettings::SetStore(std::make_unique<SettingsStore>());
        StoredSettings::SetInt("level", 9);
        EXPECT_FALSE(StoredSettings::Save());
        StoredSettings::Store().SaveInBackground();
        BackgroundWriter::WaitForAll();
        EXPECT_TRUE(StoredSettings::Store().CannotSave());
        EXPECT_EQ(Files::ReadBytes(folder / "settings.json"), before) << "the file is as it was";
        EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
        EXPECT_GE(capture.Count(LogLevel::Error), 1);
    }
    EXPECT_FALSE(StoredSettings::Store().Refused());
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    WriteRaw(folder / "settings.json", "{}");
    fs::resize_file(folder / "settings.json", Files::maxStoredBytes + 1);
    LogCapture capture;
    EXPECT_FALSE(StoredSettings::HasKey("level"));
    EXPECT_TRUE(StoredSettings::Store().Refused());
    EXPECT_TRUE(capture.ContainsSubstring("more than the 67108864 a stored file may hold"));

    // A folder that cannot be made (a file stands where it should be).
    WriteRaw(folder / "file", "x");
    Files::SetAppDataFolder(folder / "file" / "vqz");
    StoredSettings::SetStore(std::make_unique<SettingsStore>());
    StoredSettings::SetInt("level", 1);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_TRUE(StoredSettings::Store().CannotSave());
    Files::SetAppDataFolder(folder.Path());
}

}  // namespace
}  // namespace engine
