// Tests of the stored settings: typed values, persistence across a restart, damaged files.
#include "engine/storage/StoredSettings.h"

#include "TempAppDataFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace engine
