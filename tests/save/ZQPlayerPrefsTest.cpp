// Tests of stored settings on both platform paths and of the desktop file store.
#include "save/ZQPlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SaveFixture.h"
#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "save/TextEncoding.h"

using engine::Files;
using game::SaveControl;
using game::TextEncoding;
using game::ZQPlayerPrefs;

namespace {

// The tests drive the store through its static calls and then look at the files behind it. The
// usual path is a set, Save(), WaitForWrites(), a look at the bytes on disk, then Restart() and a
// read that has to come from the file again. Damaged input is put in place behind the store's
// back, between Restart() and the first access.
class ZQPlayerPrefsTest : public save_test::SaveFixture {
protected:
    // The store's other files are siblings of this one: VQZSave.bak is the previous good save, and
    // a .broken suffix on either name marks bytes kept aside.
    std::filesystem::path StoreFile() const { return saveFolder() / "VQZSave"; }

    // The file as it is once every requested write has reached the disk.
    engine::JsonHelpers::Value ReadFileDocument(const std::filesystem::path& file) const {
        // A write may still be running after Save() returns, so reading without this wait could
        // see the previous file.
        ZQPlayerPrefs::WaitForWrites();
        auto bytes = Files::ReadBytes(file);
        // A fatal ASSERT cannot be used in a function that returns a value. A missing file fails
        // here, but bytes that do not decode only give a default Value, so the caller's own checks
        // have to catch that.
        EXPECT_TRUE(bytes.has_value());
        auto doc = bytes ? engine::JsonHelpers::FromBson(*bytes, "test") : std::nullopt;
        return doc ? *doc : engine::JsonHelpers::Value();
    }

    // Goes past the store, so neither its backup nor its checks take part. Binary mode and a
    // std::string of known length carry NUL bytes and line ends through unchanged, and the stream
    // is closed on return, before the store next looks at the file.
    void WriteRaw(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

}  // namespace

TEST_F(ZQPlayerPrefsTest, ScramblingIsItsOwnInverseAndRepeatsTheKeyEvery13Units) {
    const std::u16string& key = *ZQPlayerPrefs::ScrambleKey();
    ASSERT_EQ(key.size(), 13u);
    // One unit longer than the key, so the last letter, at index 13, meets key[13 % 13], which is
    // key[0] again.
    std::string text = "ABCDEFGHIJKLMN";  // 14 units
    // The scrambled text comes back as UTF-8, where a unit may take several bytes. It has to be
    // UTF-16 again before single units can be counted or compared.
    std::u16string scrambled = TextEncoding::Utf8ToUtf16(ZQPlayerPrefs::EncryptDecryptString(text));
    ASSERT_EQ(scrambled.size(), 14u);
    EXPECT_EQ(scrambled[0], char16_t(u'A' ^ key[0]));
    EXPECT_EQ(scrambled[13], char16_t(u'N' ^ key[0]));
    // The samples cover a two-byte letter, an emoji that is a surrogate pair in UTF-16, a
    // three-byte character, and the key itself, which scrambles to NULs only.
    for (std::string sample :
         {text, std::string("Zo\xC3\xAB \xF0\x9F\x98\x80 \xE6\x97\xA5"), std::string(key.begin(), key.end())})
        EXPECT_EQ(ZQPlayerPrefs::EncryptDecryptString(ZQPlayerPrefs::EncryptDecryptString(sample)), sample);
}

TEST_F(ZQPlayerPrefsTest, DesktopStoreKeepsKeysPlainAndTextValuesScrambled) {
    ZQPlayerPrefs::SetInt("AUDIO_VOLUME", 500);
    ZQPlayerPrefs::SetString("k", "hello");
    // The key's own text scrambles to NUL units, which the file must carry.
    const std::u16string& key = *ZQPlayerPrefs::ScrambleKey();
    // Copies unit by unit into char, which gives the key's text as UTF-8 only as long as the key's
    // units are ASCII.
    std::string keyText(key.begin(), key.end());
    ZQPlayerPrefs::SetString("nul", keyText);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();

    auto doc = ReadFileDocument(StoreFile());
    ASSERT_TRUE(doc.is_object());
    ASSERT_EQ(doc.begin().key(), "intValues");
    EXPECT_EQ(doc["intValues"]["AUDIO_VOLUME"], 500);
    EXPECT_EQ(doc["stringValues"]["k"], ZQPlayerPrefs::EncryptDecryptString("hello"));
    // Guards the line above: if scrambling returned its input unchanged, that comparison would
    // still hold.
    EXPECT_NE(doc["stringValues"]["k"], "hello");
    // The length is given explicitly because a plain literal would end at its first NUL. Each unit
    // XORed with itself is 0, hence 13 of them.
    EXPECT_EQ(doc["stringValues"]["nul"], std::string(13, '\0'));

    // Drops the values held in memory, so the reads below prove that the file is loaded and its
    // texts are unscrambled.
    Restart();
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", 0), 500);
    EXPECT_EQ(ZQPlayerPrefs::GetString("k", "x"), "hello");
    EXPECT_EQ(ZQPlayerPrefs::GetString("nul", "x"), keyText);
}

TEST_F(ZQPlayerPrefsTest, DesktopDefaultsDeletionAndFlushing) {
    // An empty text is a stored value like any other: the default is for absent keys only.
    ZQPlayerPrefs::SetString("k", "");
    EXPECT_EQ(ZQPlayerPrefs::GetString("k", "x"), "");
    EXPECT_EQ(ZQPlayerPrefs::GetString("absent", "x"), "x");

    ZQPlayerPrefs::SetInt("both", 3);
    ZQPlayerPrefs::SetString("both", "three");
    // Integers and texts live in separate members of the file, so a key has to be gone from both
    // before HasKey() is false.
    ZQPlayerPrefs::DeleteKey("both");
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("both"));

    ZQPlayerPrefs::SetInt("Version", 1);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    // Clears memory only. The default 2 comes back at once, while the file still says 1 until the
    // next Save().
    ZQPlayerPrefs::DeleteAll();
    EXPECT_EQ(ZQPlayerPrefs::GetInt("Version", 2), 2);
    EXPECT_EQ(ReadFileDocument(StoreFile())["intValues"]["Version"], 1);
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    // The wiped store is still written as a document, with its intValues member present but empty.
    EXPECT_TRUE(ReadFileDocument(StoreFile())["intValues"].empty());
}

TEST_F(ZQPlayerPrefsTest, MobileUsesThePlatformStoreUnscrambled) {
    // Stays in force to the end of the test, so the Restart() below is a restart on mobile too.
    engine::PlatformFlagsOverride mobile(true, true);
    ZQPlayerPrefs::SetString("k", "hello");
    ZQPlayerPrefs::SetInt("n", 4);
    // Read straight from the platform store, past ZQPlayerPrefs, to show that the text lies there
    // as it was given.
    EXPECT_EQ(engine::StoredSettings::GetString("k"), "hello");
    EXPECT_EQ(ZQPlayerPrefs::GetInt("n", 0), 4);
    EXPECT_TRUE(ZQPlayerPrefs::Save());
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    {
        // The desktop store object does not exist on this path: asking for it gives null and
        // exactly one error. The capture has its own block so that it covers this call alone.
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
    // The volume is clamped to 0..1 and stored in thousandths, with ties going to the even
    // neighbour: 1.7 becomes 1000, 0.5004 becomes 500, while 0.0025 (2.5) becomes 2 and 0.0035
    // (3.5) becomes 4.
    for (Volume v : {Volume{1.7f, 1000}, {-0.2f, 0}, {0.5004f, 500}, {0.0025f, 2}, {0.0035f, 4}}) {
        SaveControl::SetAudioVolume(v.set);
        // The default -1 lies outside the stored range, so a volume that was not written cannot
        // pass for one.
        EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", -1), v.stored) << v.set;
    }
    // Still the default although the audio volume was just set: the two are stored apart.
    EXPECT_FLOAT_EQ(SaveControl::GetMusicVolume(), 1.0f);
    EXPECT_TRUE(SaveControl::GetAudioEnabled());
    EXPECT_EQ(SaveControl::GetSaveVersion(), 2);
    EXPECT_EQ(SaveControl::GetAntialiasingSetting(), SaveControl::AntialiasingSetting::Good);
    EXPECT_EQ(engine::EnumName(SaveControl::AntialiasingSetting::Fast), "Fast");
    EXPECT_FALSE(SaveControl::GetCameraZoomEnabled());
    {
        // The default for the zoom depends on the platform at the time of the call. The read above
        // must not have stored its answer, or this one would be false as well.
        engine::PlatformFlagsOverride mobile(true, true);
        EXPECT_TRUE(SaveControl::GetCameraZoomEnabled());
    }
    // Enumerations are stored as text and matched without regard to case: "screen" gives SCREEN,
    // and "chapter3" below gives Chapter3.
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
    // The second save is what creates the backup: the file holding "first" becomes VQZSave.bak
    // when "second" is written.
    ZQPlayerPrefs::SetString("progress", "second");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();

    auto size = std::filesystem::file_size(StoreFile());
    // A BSON document starts with its own total length, so half of it can no longer be decoded.
    std::filesystem::resize_file(StoreFile(), size / 2);
    Restart();
    engine::LogCapture log;
    // The backup is one save behind, so "second" is lost and "first" returns.
    EXPECT_EQ(ZQPlayerPrefs::GetString("progress", ""), "first");
    EXPECT_TRUE(log.Contains("ZQPlayerPrefs: using the backup VQZSave.bak of the last good save"));
    // The damaged bytes are kept aside rather than overwritten.
    EXPECT_EQ(std::filesystem::file_size(saveFolder() / "VQZSave.broken"), size / 2);
}

TEST_F(ZQPlayerPrefsTest, UnreadableStoresGiveAnEmptyStoreWithoutLosingTheFile) {
    // Decodes as BSON, but its members are not the documents the store expects, so the check of
    // the shape has to refuse it, not the decoder.
    engine::JsonHelpers::Value wrongShape = {{"intValues", "not a document"}, {"stringValues", {}}};
    auto wrongShapeBytes = engine::JsonHelpers::ToBson(wrongShape);
    const std::string inputs[] = {"", "garbage that is not BSON",
                                  std::string(wrongShapeBytes.begin(), wrongShapeBytes.end())};
    for (const std::string& bytes : inputs) {
        // The store loads at its first use, not in Restart(), so a file put in place after the
        // restart is still the one that HasKey() reads below.
        Restart();
        WriteRaw(StoreFile(), bytes);
        engine::LogCapture log;
        EXPECT_FALSE(ZQPlayerPrefs::HasKey("anything"));
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        auto kept = Files::ReadBytes(saveFolder() / "VQZSave.broken");
        ASSERT_TRUE(kept.has_value());
        // Compared with the bytes of this round, so a copy left from an earlier round would fail.
        // The empty input counts too: its copy exists and is empty.
        EXPECT_EQ(std::string(kept->begin(), kept->end()), bytes);
    }
}

TEST_F(ZQPlayerPrefsTest, EntriesOfTheWrongTypeAreSkipped) {
    // Three entries do not fit: 5000000000 is above the 32-bit limit of 2147483647, "x" is no
    // number, and 3 is no text. The other two must load all the same.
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
    // Each is named with its member and key.
    EXPECT_TRUE(log.ContainsSubstring("VQZSave: intValues 'big' is 5000000000, not an integer in range"));
    EXPECT_TRUE(log.ContainsSubstring("VQZSave: intValues 'text' is \"x\", not an integer in range"));
    EXPECT_TRUE(log.ContainsSubstring("VQZSave: stringValues 'n' is 3, not a text"));
    // They stay in the file until their key is set; the bytes they came in outlive that.
    EXPECT_EQ(Files::ReadBytes(saveFolder() / "VQZSave.broken"), std::optional(bytes));
}

// A known setting written as another type that means the same (music off as "0") is read as what it says,
// so the next save does not turn it into its default.
TEST_F(ZQPlayerPrefsTest, AnIntegerWrittenAsAnotherTypeIsReadAsWhatItSays) {
    // All three have a plain integer meaning: "0" and false are 0, and 250.0 is 250, which as
    // thousandths is a volume of 0.25.
    engine::JsonHelpers::Value doc = {
        {"intValues", {{"MUSIC_ENABLED", "0"}, {"AUDIO_ENABLED", false}, {"AUDIO_VOLUME", 250.0}}},
        {"stringValues", engine::JsonHelpers::Value::object()}};
    Files::WriteAtomic(StoreFile(), engine::JsonHelpers::ToBson(doc));
    Restart();
    engine::LogCapture log;
    EXPECT_FALSE(SaveControl::GetMusicEnabled());
    EXPECT_FALSE(SaveControl::GetAudioEnabled());
    EXPECT_FLOAT_EQ(SaveControl::GetAudioVolume(), 0.25f);
    EXPECT_TRUE(log.Contains("VQZSave: intValues 'MUSIC_ENABLED' is \"0\", not an integer; it is read as 0"));
    save().Save();
    // The entry is now a real integer: the text "0" would not compare equal to 0.
    EXPECT_EQ(ReadFileDocument(StoreFile())["intValues"]["MUSIC_ENABLED"], 0);
}

// The file and its backup both damaged: both sets of bytes are kept aside, since the second save from now
// replaces the backup. A valid document without a single setting beside a good backup is damaged too: the
// game never writes one but when it wipes the store, and a wipe takes the backup with it.
TEST_F(ZQPlayerPrefsTest, DamagedOrEmptyFilesAreKeptAsideAndAGoodBackupIsKept) {
    ZQPlayerPrefs::SetString("progress", "first");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    ZQPlayerPrefs::SetString("progress", "second");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    // Holds "first". The bytes are kept so that a rewritten backup is noticed even if it would
    // load to the same value.
    const auto goodBackup = Files::ReadBytes(saveFolder() / "VQZSave.bak");

    auto empty = engine::JsonHelpers::ToBson({{"intValues", engine::JsonHelpers::Value::object()},
                                              {"stringValues", engine::JsonHelpers::Value::object()}});
    WriteRaw(StoreFile(), std::string(empty.begin(), empty.end()));
    Restart();
    {
        engine::LogCapture log;
        EXPECT_EQ(ZQPlayerPrefs::GetString("progress", ""), "first");
        EXPECT_TRUE(log.Contains("ZQPlayerPrefs: VQZSave holds no setting at all; it is taken as damaged"));
        EXPECT_TRUE(
            log.Contains("ZQPlayerPrefs: VQZSave cannot be read; its bytes are kept as VQZSave.broken"));
    }
    ZQPlayerPrefs::SetString("progress", "third");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    // A save normally turns the file it replaces into the backup. Here that file was the damaged
    // one, and moving it over would have destroyed the only good copy.
    EXPECT_EQ(Files::ReadBytes(saveFolder() / "VQZSave.bak"), goodBackup) << "the good backup is kept";

    WriteRaw(StoreFile(), "garbage");
    WriteRaw(saveFolder() / "VQZSave.bak", "more garbage");
    Restart();
    {
        engine::LogCapture log;
        EXPECT_FALSE(ZQPlayerPrefs::HasKey("progress"));
        EXPECT_TRUE(log.Contains(
            "ZQPlayerPrefs: VQZSave.bak cannot be read; its bytes are kept as VQZSave.bak.broken"));
    }
    // Two saves, because the first leaves a new good file and the second makes that file the
    // backup. Only then are both damaged originals gone from their places, leaving just the
    // copies.
    for (int write = 0; write < 2; ++write) {
        ZQPlayerPrefs::SetInt("n", write);
        ASSERT_TRUE(ZQPlayerPrefs::Save());
        ZQPlayerPrefs::WaitForWrites();
    }
    EXPECT_EQ(Files::ReadText(saveFolder() / "VQZSave.broken"), "garbage");
    EXPECT_EQ(Files::ReadText(saveFolder() / "VQZSave.bak.broken"), "more garbage");

    // A wiped store stays wiped at the next start, without a word.
    ZQPlayerPrefs::DeleteAll();
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    // The file again holds no setting, as in the damaged case above, but now no backup stands
    // beside it, and that is what marks it as a real wipe.
    Restart();
    engine::LogCapture log;
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("n"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

// Bytes that cannot be kept aside are not claimed to be: the store is then not written in this session, and
// the session says it cannot save. The same for a folder that cannot be made and for a missing scramble key.
TEST_F(ZQPlayerPrefsTest, ASessionThatCannotSaveLeavesTheFileAloneAndSaysSo) {
    struct Case {
        const char* what;
        // Runs after Restart() and before the first access, so the session meets the obstacle
        // while it loads.
        std::function<void()> arrange;
    } cases[] = {
        {"damaged bytes that cannot be kept",
         [&] {
             WriteRaw(StoreFile(), "garbage");
             // A directory that is not empty takes the name of the copy, so no file can be written
             // or moved there.
             std::filesystem::create_directories(saveFolder() / "VQZSave.broken" / "in the way");
         }},
        {"a folder that cannot be made",
         [&] {
             WriteRaw(saveFolder() / "file", "x");
             // The parent of this folder is a regular file, so the folder cannot be created.
             Files::SetAppDataFolder(saveFolder() / "file" / "vqz");
         }},
        {"no scramble key", [&] { engine::Assets::SetContentRoot(saveFolder() / "no content"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.arrange();
        // Empty in the cases without a file, and the comparison below then also proves that none
        // was created.
        const auto before = Files::ReadBytes(StoreFile());
        engine::LogCapture log;
        ZQPlayerPrefs::SetInt("k", 1);
        EXPECT_TRUE(ZQPlayerPrefs::ProgressCannotBeSaved());
        EXPECT_FALSE(ZQPlayerPrefs::Save());
        ZQPlayerPrefs::WaitForWrites();
        // Asked only after the wait, when the outcome of any write is known.
        EXPECT_TRUE(ZQPlayerPrefs::SaveWasLost());
        EXPECT_FALSE(log.ContainsSubstring("its bytes are kept as"));
        // Asking uses the notice up, so the second call is false. Restart() makes it due again, as
        // the next round expects true once more.
        EXPECT_TRUE(ZQPlayerPrefs::CannotSaveNoticeDue());
        EXPECT_FALSE(ZQPlayerPrefs::CannotSaveNoticeDue()) << "once a run";
        // Both locations are global settings and outlive the case. They are put back before the
        // comparison, so the next round starts from a working setup.
        Files::SetAppDataFolder(saveFolder());
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        EXPECT_EQ(Files::ReadBytes(StoreFile()), before);
        // In the first case this is a directory with content, which plain remove() would refuse.
        // Neither call minds a missing path.
        std::filesystem::remove_all(saveFolder() / "VQZSave.broken");
        std::filesystem::remove(StoreFile());
    }
    // The failure belongs to the session: with the obstacles gone, a restart clears all the flags
    // and saving works again.
    Restart();
    ZQPlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_FALSE(ZQPlayerPrefs::ProgressCannotBeSaved());
    EXPECT_FALSE(ZQPlayerPrefs::SaveWasLost());
    EXPECT_FALSE(ZQPlayerPrefs::CannotSaveNoticeDue());
}

TEST_F(ZQPlayerPrefsTest, WithoutTheScrambleKeySettingTheFileIsLeftAlone) {
    ZQPlayerPrefs::SetString("k", "kept");
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    auto before = Files::ReadBytes(StoreFile());

    testing_support::TempFolder emptyContent;
    // An existing but empty content folder, so the key is missing from the restarted session on.
    // Without it the stored text can be neither read nor written, and saving would replace "kept".
    engine::Assets::SetContentRoot(emptyContent.path());
    Restart();
    engine::LogCapture log;
    ZQPlayerPrefs::SetString("k", "changed");
    EXPECT_FALSE(ZQPlayerPrefs::Save());
    EXPECT_EQ(Files::ReadBytes(StoreFile()), before);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}
