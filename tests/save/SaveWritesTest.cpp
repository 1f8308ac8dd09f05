// When and how the save reaches the disk: a frame's requests and the start-up become one write made off the
// frame, a damaged file never replaces the good backup, entries that cannot be read are kept, a save file too
// large to be one is left alone, and the scramble keeps the stored bytes it always had.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SaveFixture.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "save/TextEncoding.h"

using engine::BackgroundWriter;
using engine::Files;
using game::SaveControl;
using game::TextEncoding;
using game::ZQPlayerPrefs;

namespace {

class SaveWritesTest : public save_test::SaveFixture {
protected:
    std::filesystem::path StoreFile() const { return saveFolder() / "VQZSave"; }
    std::optional<Files::Bytes> Read(const std::filesystem::path& file) const {
        ZQPlayerPrefs::WaitForWrites();
        return Files::ReadBytes(file);
    }
    // A run of the game: the start scene and a few frames, then the world goes as it does at quit.
    void Run(int frames) {
        Restart();
        ASSERT_TRUE(world().LoadScene("Map"));
        Step(frames);
    }
};

}  // namespace

TEST_F(SaveWritesTest, AFramesRequestsBecomeOneWriteAndTheFrameDoesNotWaitForIt) {
    save().SetInt("MONEY", 1);
    Step();
    ZQPlayerPrefs::WaitForWrites();
    auto before = BackgroundWriter::CompletedWrites();
    for (int i = 0; i < 10; ++i) {
        save().SetInt("MONEY", 10 + i);
        ASSERT_TRUE(save().Save());
    }
    // Nothing is written while the frame runs; the store already holds the packed texts.
    EXPECT_EQ(BackgroundWriter::CompletedWrites(), before);
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "").find("MONEY!19~"), std::string::npos);
    Step();
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_EQ(BackgroundWriter::CompletedWrites(), before + 1);
    Restart();
    EXPECT_EQ(save().GetInt("MONEY"), 19);
}

TEST_F(SaveWritesTest, AWriteAskedForBeforeQuittingIsOnDiskAfterIt) {
    save().SetInt("MONEY", 77);
    save().Save();
    worldPtr.reset();  // quitting waits for the write
    auto bytes = Files::ReadBytes(StoreFile());
    ASSERT_TRUE(bytes.has_value());
    Restart();
    EXPECT_EQ(save().GetInt("MONEY"), 77);
}

// A request only marks the save; the frame's end (or the next change, first) packs it as it was asked for
// and hands it to the writer, with no read of the store or wait in between.
TEST_F(SaveWritesTest, ARequestIsPackedAndWrittenAtTheEndOfItsFrame) {
    Step();
    ZQPlayerPrefs::WaitForWrites();
    const std::string storedBefore = ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "");
    auto before = BackgroundWriter::CompletedWrites();
    for (int money : {5, 6}) {
        save().SetInt("MONEY", money);
        ASSERT_TRUE(save().Save());
        EXPECT_TRUE(ZQPlayerPrefs::PackIsPending());
    }
    save().SetInt("UNSAVED", 1);  // packs the request as it was asked for first
    EXPECT_FALSE(ZQPlayerPrefs::PackIsPending());
    Step();
    EXPECT_FALSE(ZQPlayerPrefs::PackIsPending());
    BackgroundWriter::WaitForAll();  // not ZQPlayerPrefs::WaitForWrites, which would pack and flush itself
    EXPECT_EQ(BackgroundWriter::CompletedWrites(), before + 1);
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), ""), storedBefore);
    Restart();
    EXPECT_EQ(save().GetInt("MONEY"), 6);
    EXPECT_FALSE(save().ContainsKey("UNSAVED"));
}

// However the run goes on from the frame of a request, the request reaches the disk.
TEST_F(SaveWritesTest, ARequestIsKeptWhenTheGameQuitsChangesSceneOrIsLeftInItsFrame) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"quit", [this] { worldPtr.reset(); }},
        {"scene change",
         [this] {
             ASSERT_TRUE(world().LoadScene("Map"));
             Step();
             EXPECT_FALSE(ZQPlayerPrefs::PackIsPending());
             Step();  // the next scene's first frame hands the write over
         }},
        {"suspend", [this] { world().BroadcastPause(true); }},
        {"focus lost", [this] { world().BroadcastFocus(false); }},
    };
    int money = 40;
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Restart();
        save().SetInt("MONEY", ++money);
        ASSERT_TRUE(save().Save());
        leave();
        BackgroundWriter::WaitForAll();  // what reached the writer, without a flush of our own
        auto bytes = Files::ReadBytes(StoreFile());
        ASSERT_TRUE(bytes.has_value());
        auto stored = game::ZQPlayerPrefsData::FromBson(*bytes, "VQZSave");
        ASSERT_TRUE(stored.has_value());
        std::string ints =
            ZQPlayerPrefs::EncryptDecryptString(stored->stringValues[SaveControl::masterIntKey()]);
        EXPECT_NE(ints.find("MONEY!" + std::to_string(money) + "~"), std::string::npos);
        Restart();
        EXPECT_EQ(save().GetInt("MONEY"), money);
    }
}

// The start-up used to write four times, so the backup never held the previous run.
TEST_F(SaveWritesTest, AStartWritesAtMostOnceSoTheBackupHoldsThePreviousRun) {
    Run(3);
    save().SetInt("MONEY", 500);
    save().Save();
    worldPtr.reset();
    auto firstRun = Files::ReadBytes(StoreFile());
    ASSERT_TRUE(firstRun.has_value());

    auto before = BackgroundWriter::CompletedWrites();
    Run(3);
    worldPtr.reset();
    EXPECT_LE(BackgroundWriter::CompletedWrites(), before + 1);
    EXPECT_EQ(Files::ReadBytes(saveFolder() / "VQZSave.bak"), firstRun);
    Restart();
    EXPECT_EQ(save().GetInt("MONEY"), 500);
}

TEST_F(SaveWritesTest, AfterFallingBackToTheBackupTheDamagedFileNeverReplacesIt) {
    ZQPlayerPrefs::SetString("progress", "first");
    ZQPlayerPrefs::Save();
    ZQPlayerPrefs::WaitForWrites();
    ZQPlayerPrefs::SetString("progress", "second");
    ZQPlayerPrefs::Save();
    ZQPlayerPrefs::WaitForWrites();
    auto goodBackup = Files::ReadBytes(saveFolder() / "VQZSave.bak");
    std::filesystem::resize_file(StoreFile(), std::filesystem::file_size(StoreFile()) / 2);

    Restart();
    {
        engine::LogCapture log;
        EXPECT_EQ(ZQPlayerPrefs::GetString("progress", ""), "first");
    }
    ZQPlayerPrefs::SetString("progress", "third");
    ZQPlayerPrefs::Save();
    EXPECT_EQ(Read(saveFolder() / "VQZSave.bak"), goodBackup);
    Restart();
    EXPECT_EQ(ZQPlayerPrefs::GetString("progress", ""), "third");
    // From then on the backups rotate as usual.
    ZQPlayerPrefs::SetString("progress", "fourth");
    ZQPlayerPrefs::Save();
    auto rotated = Read(saveFolder() / "VQZSave.bak");
    ASSERT_TRUE(rotated.has_value());
    EXPECT_NE(rotated, goodBackup);
}

TEST_F(SaveWritesTest, EntriesThatCannotBeReadStayInTheFileAndItsBackup) {
    // Wrong types in the file store itself.
    engine::JsonHelpers::Value doc = {
        {"intValues", {{"ok", 1}, {"big", 5000000000LL}}},
        {"stringValues", {{"s", ZQPlayerPrefs::EncryptDecryptString("v")}, {"n", 3}}}};
    Files::WriteAtomic(StoreFile(), engine::JsonHelpers::ToBson(doc));
    // An entry of a packed text that is no number.
    Restart();
    {
        engine::LogCapture log;
        ZQPlayerPrefs::SetString(SaveControl::BuildMasterIntKey(SaveControl::defaultProfileID),
                                 "COUNT!lots~LEVEL!3~");
        EXPECT_FALSE(save().ContainsKey("COUNT"));
        EXPECT_EQ(save().GetInt("LEVEL"), 3);
    }
    for (int run = 0; run < 2; ++run) {  // two saves: the backup too has been rewritten by now
        save().SetInt("LEVEL", 4 + run);
        save().Save();
        Step();
        ZQPlayerPrefs::WaitForWrites();
    }
    for (const char* name : {"VQZSave", "VQZSave.bak"}) {
        auto bytes = Files::ReadBytes(saveFolder() / name);
        ASSERT_TRUE(bytes.has_value()) << name;
        auto stored = engine::JsonHelpers::FromBson(*bytes, name);
        ASSERT_TRUE(stored.has_value()) << name;
        EXPECT_EQ((*stored)["intValues"]["big"], 5000000000LL) << name;
        EXPECT_EQ((*stored)["stringValues"]["n"], 3) << name;
        std::string kept = ZQPlayerPrefs::EncryptDecryptString(
            (*stored)["stringValues"][SaveControl::UnreadableKey(SaveControl::masterIntKey())]
                .get<std::string>());
        EXPECT_EQ(kept, "COUNT!lots~") << name;
    }
}

TEST_F(SaveWritesTest, ASaveFileTooLargeToBeOneIsNeitherReadNorWrittenAndTheGameStops) {
    {
        std::ofstream out(StoreFile(), std::ios::binary);
        out << "x";
    }
    const auto size = ZQPlayerPrefs::maxStoreBytes + 1;
    std::filesystem::resize_file(StoreFile(), size);  // sparse: no disk space used
    Restart();
    engine::LogCapture log;
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(ZQPlayerPrefs::StoreRefused());
    EXPECT_TRUE(world().QuitRequested());
    EXPECT_TRUE(log.ContainsSubstring(StoreFile().string()));
    ZQPlayerPrefs::SetInt("k", 1);
    EXPECT_FALSE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    EXPECT_EQ(std::filesystem::file_size(StoreFile()), size);
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "VQZSave.bak"));
}

// The scramble no longer goes through UTF-16, but every stored byte stays what it was.
TEST(SaveScramble, WorkingOnTheTextGivesTheBytesOfTheUtf16Scramble) {
    auto throughUtf16 = [](std::string_view text, std::u16string_view key) {
        std::u16string units = TextEncoding::Utf8ToUtf16(text);
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(units[i] ^ key[i % key.size()]);
        return TextEncoding::Utf16ToUtf8(units);
    };
    // Plain runs of every length from 0 to 40 between wide characters, so that the key stands at every
    // unit where a run starts and ends.
    std::string mixed;
    for (int run = 0; run <= 40; ++run)
        mixed += std::string(run, static_cast<char>('a' + run % 26)) + "\xC3\xAB";
    const std::string samples[] = {
        "",
        "MONEY!250~TokensEarned_Rose!3~",
        "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\xF0\x9F\x98\x80 end",  // 2, 3 and 4 bytes
        "bad \xFF\xFE lead, cut \xE6\x97, lone \xED\xA0\x80 surrogate, overlong \xC0\xAF",
        std::string("nul\0inside", 10),
        "0123456789abc",
        mixed,
    };
    for (std::u16string_view key : {u"0123456789abc", u"k", u"xyz"})
        for (const std::string& text : samples)
            EXPECT_EQ(TextEncoding::XorUtf16Units(text, key), throughUtf16(text, key));
    EXPECT_EQ(TextEncoding::XorUtf16Units("a\xFF", u""), TextEncoding::SanitiseUtf8("a\xFF"));
}
