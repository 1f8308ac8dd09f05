// Tests of stored settings on both platform paths and of the desktop file store.
#include "save/ZQPlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SaveFixture.h"
#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "save/TextEncoding.h"

using engine::Files;
using game::SaveControl;
using game::TextEncoding;
using game::ZQPlayerPrefs;

namespace {

class ZQPlayerPrefsTest : public save_test::SaveFixture {
protected:
    std::filesystem::path StoreFile() const { return saveFolder() / "VQZSave"; }

    // The file as it is once every requested write has reached the disk.
    engine::JsonHelpers::Value ReadFileDocument(const std::filesystem::path& file) const {
        ZQPlayerPrefs::WaitForWrites();
        auto bytes = Files::ReadBytes(file);
        EXPECT_TRUE(bytes.has_value());
        auto doc = bytes ? engine::JsonHelpers::FromBson(*bytes, "test") : std::nullopt;
        return doc ? *doc : engine::JsonHelpers::Value();
    }

    void WriteRaw(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

}  // namespace

TEST_F(ZQPlayerPrefsTest, ScramblingIsItsOwnInverseAndRepeatsTheKeyEvery13Units) {
    const std::u16string& key = *ZQPlayerPrefs::ScrambleKey();
    ASSERT_EQ(key.size(), 13u);
    std::string text = "ABCDEFGHIJKLMN";  // 14 units
    std::u16string scrambled = TextEncoding::Utf8ToUtf16(ZQPlayerPrefs::EncryptDecryptString(text));
    ASSERT_EQ(scrambled.size(), 14u);
    EXPECT_EQ(scrambled[0], char16_t(u'A' ^ key[0]));
    EXPECT_EQ(scrambled[13], char16_t(u'N' ^ key[0]));
    for (std::string sample :
         {text, std::string("Zo\xC3\xAB \xF0\x9F\x98\x80 \xE6\x97\xA5"), std::string(key.begin(), key.end())})
        EXPECT_EQ(ZQPlayerPrefs::EncryptDecryptString(ZQPlayerPrefs::EncryptDecryptString(sample)), sample);
}

TEST_F(ZQPlayerPrefsTest, DesktopStoreKeepsKeysPlainAndTextValuesScrambled) {
    ZQPlayerPrefs::SetInt("AUDIO_VOLUME", 500);
    ZQPlayerPrefs::SetString("k", "hello");
    // The key's own text scrambles to NUL units, which the file must carry.
    const std::u16string& key = *ZQPlayerPrefs::ScrambleKey();
    std::string keyText(key.begin(), key.end());
    ZQPlayerPrefs::SetString("nul", keyText);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();

    auto doc = ReadFileDocument(StoreFile());
    ASSERT_TRUE(doc.is_object());
    ASSERT_EQ(doc.begin().key(), "intValues");
    EXPECT_EQ(doc["intValues"]["AUDIO_VOLUME"], 500);
    EXPECT_EQ(doc["stringValues"]["k"], ZQPlayerPrefs::EncryptDecryptString("hello"));
    EXPECT_NE(doc["stringValues"]["k"], "hello");
    EXPECT_EQ(doc["stringValues"]["nul"], std::string(13, '\0'));

    Restart();
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", 0), 500);
    EXPECT_EQ(ZQPlayerPrefs::GetString("k", "x"), "hello");
    EXPECT_EQ(ZQPlayerPrefs::GetString("nul", "x"), keyText);
}

TEST_F(ZQPlayerPrefsTest, DesktopDefaultsDeletionAndFlushing) {
    ZQPlayerPrefs::SetString("k", "");
    EXPECT_EQ(ZQPlayerPrefs::GetString("k", "x"), "");
    EXPECT_EQ(ZQPlayerPrefs::GetString("absent", "x"), "x");

    ZQPlayerPrefs::SetInt("both", 3);
    ZQPlayerPrefs::SetString("both", "three");
    ZQPlayerPrefs::DeleteKey("both");
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("both"));

    ZQPlayerPrefs::SetInt("Version", 1);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    ZQPlayerPrefs::DeleteAll();
    EXPECT_EQ(ZQPlayerPrefs::GetInt("Version", 2), 2);
    EXPECT_EQ(ReadFileDocument(StoreFile())["intValues"]["Version"], 1);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_TRUE(ReadFileDocument(StoreFile())["intValues"].empty());
}

TEST_F(ZQPlayerPrefsTest, MobileUsesThePlatformStoreUnscrambled) {
    engine::PlatformFlagsOverride mobile(true, true);
    ZQPlayerPrefs::SetString("k", "hello");
    ZQPlayerPrefs::SetInt("n", 4);
    EXPECT_EQ(engine::StoredSettings::GetString("k"), "hello");
    EXPECT_EQ(ZQPlayerPrefs::GetInt("n", 0), 4);
    EXPECT_TRUE(ZQPlayerPrefs::Save());
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    {
        engine::LogCapture log;
        EXPECT_EQ(ZQPlayerPrefs::getInstance(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    Restart();
    EXPECT_EQ(ZQPlayerPrefs::GetString("k", ""), "hello");
}

TEST_F(ZQPlayerPrefsTest, DeviceSettingsDefaultsAndRules) {
    struct Volume {
        float set;
        int stored;
    };
    for (Volume v : {Volume{1.7f, 1000}, {-0.2f, 0}, {0.5004f, 500}, {0.0025f, 2}, {0.0035f, 4}}) {
        SaveControl::SetAudioVolume(v.set);
        EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", -1), v.stored) << v.set;
    }
    EXPECT_FLOAT_EQ(SaveControl::GetMusicVolume(), 1.0f);
    EXPECT_TRUE(SaveControl::GetAudioEnabled());
    EXPECT_EQ(SaveControl::GetSaveVersion(), 2);
    EXPECT_EQ(SaveControl::GetAntialiasingSetting(), SaveControl::AntialiasingSetting::Good);
    EXPECT_EQ(engine::EnumName(SaveControl::AntialiasingSetting::Fast), "Fast");
    EXPECT_FALSE(SaveControl::GetCameraZoomEnabled());
    {
        engine::PlatformFlagsOverride mobile(true, true);
        EXPECT_TRUE(SaveControl::GetCameraZoomEnabled());
    }
    ZQPlayerPrefs::SetString("GAMEPAD_DIR_MODE", "screen");
    EXPECT_EQ(ZQPlayerPrefs::GetGamepadDirectionMode(), game::GamepadDirectionMode::SCREEN);
    ZQPlayerPrefs::SetString("START_SCENE_CHAPTER", "chapter3");
    EXPECT_EQ(SaveControl::GetStartSceneChapter(), game::Chapter::Chapter3);
    EXPECT_TRUE(ZQPlayerPrefs::GetGooglePlayAutoConnect());

    // Camera blur flushes at once.
    SaveControl::DisableCameraBlur();
    EXPECT_EQ(ReadFileDocument(StoreFile())["intValues"]["CAMERA_BLUR_DISABLED"], 1);
}

TEST_F(ZQPlayerPrefsTest, TruncatedFileFallsBackToTheLastGoodSave) {
    ZQPlayerPrefs::SetString("progress", "first");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    ZQPlayerPrefs::SetString("progress", "second");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();

    auto size = std::filesystem::file_size(StoreFile());
    std::filesystem::resize_file(StoreFile(), size / 2);
    Restart();
    engine::LogCapture log;
    EXPECT_EQ(ZQPlayerPrefs::GetString("progress", ""), "first");
    EXPECT_TRUE(log.Contains("ZQPlayerPrefs: using the backup VQZSave.bak of the last good save"));
    // The damaged bytes are kept aside rather than overwritten.
    EXPECT_EQ(std::filesystem::file_size(saveFolder() / "VQZSave.broken"), size / 2);
}

TEST_F(ZQPlayerPrefsTest, UnreadableStoresGiveAnEmptyStoreWithoutLosingTheFile) {
    engine::JsonHelpers::Value wrongShape = {{"intValues", "not a document"}, {"stringValues", {}}};
    auto wrongShapeBytes = engine::JsonHelpers::ToBson(wrongShape);
    const std::string inputs[] = {"", "garbage that is not BSON",
                                  std::string(wrongShapeBytes.begin(), wrongShapeBytes.end())};
    for (const std::string& bytes : inputs) {
        Restart();
        WriteRaw(StoreFile(), bytes);
        engine::LogCapture log;
        EXPECT_FALSE(ZQPlayerPrefs::HasKey("anything"));
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        auto kept = Files::ReadBytes(saveFolder() / "VQZSave.broken");
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(std::string(kept->begin(), kept->end()), bytes);
    }
}

TEST_F(ZQPlayerPrefsTest, EntriesOfTheWrongTypeAreSkipped) {
    engine::JsonHelpers::Value doc = {
        {"intValues", {{"ok", 1}, {"big", 5000000000LL}, {"text", "x"}}},
        {"stringValues", {{"s", ZQPlayerPrefs::EncryptDecryptString("v")}, {"n", 3}}}};
    auto bytes = engine::JsonHelpers::ToBson(doc);
    Files::WriteAtomic(StoreFile(), bytes);
    Restart();
    engine::LogCapture log;
    EXPECT_EQ(ZQPlayerPrefs::GetInt("ok", 0), 1);
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("big"));
    EXPECT_EQ(ZQPlayerPrefs::GetString("s", ""), "v");
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("n"));
    EXPECT_TRUE(log.Contains("VQZSave: skipped 3 settings of the wrong type"));
}

TEST_F(ZQPlayerPrefsTest, WithoutTheScrambleKeySettingTheFileIsLeftAlone) {
    ZQPlayerPrefs::SetString("k", "kept");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    auto before = Files::ReadBytes(StoreFile());

    testing_support::TempFolder emptyContent;
    engine::Assets::SetContentRoot(emptyContent.path());
    Restart();
    engine::LogCapture log;
    ZQPlayerPrefs::SetString("k", "changed");
    EXPECT_FALSE(ZQPlayerPrefs::Save());
    EXPECT_EQ(Files::ReadBytes(StoreFile()), before);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}
