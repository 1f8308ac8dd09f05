// Tests of the app data folder, atomic writes and the fallback to the backup file.
#include "engine/storage/Files.h"

#include "TempAppDataFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempAppDataFolder;

// The tests write and read through Files inside a temporary app data folder, and use WriteRaw to
// plant the damaged or leftover files that Files itself would not produce. WriteAtomic moves the
// previous file to ".bak" and leaves no ".tmp" behind; ReadWithBackup takes a check, here
// Complete, and turns to the backup when the main file is missing or fails it. LogCapture holds
// the messages, as part of what is tested is whether a problem is reported or passes silently.
void WriteRaw(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string TextOf(const std::optional<Files::Bytes>& bytes) {
    // The marker keeps a missing result apart from an empty file, and shows up readably when a
    // comparison fails.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// A complete record in these tests starts with "GOOD" and ends with a full stop.
bool Complete(const Files::Bytes& bytes) {
    // Both ends are checked so that either kind of damage is caught: "GOOD tw" lacks the full
    // stop, and a record with stray bytes in front does not start with "GOOD".
    std::string text(bytes.begin(), bytes.end());
    return text.starts_with("GOOD") && text.ends_with(".");
}

TEST(Files, WriteAtomicKeepsThePreviousFileAsBackup) {
    TempAppDataFolder folder;
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD one.")));
    // The first write has no earlier file to keep, so there is no backup yet.
    EXPECT_FALSE(fs::exists(folder / "save.json.bak"));
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD two.")));

    EXPECT_EQ(Files::ReadText("save.json"), "GOOD two.");
    EXPECT_EQ(Files::ReadText("save.json.bak"), "GOOD one.");
    EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));
    // Sub-folders are created on demand and absolute paths are used as given.
    ASSERT_TRUE(Files::WriteAtomic("cloud/slot.bson", Files::Bytes{1, 2, 0, 3}));
    // The zero byte in the middle shows that data is stored by its length and not cut off like a C
    // string.
    EXPECT_EQ(Files::ReadBytes(folder / "cloud" / "slot.bson"), (Files::Bytes{1, 2, 0, 3}));
    EXPECT_EQ(Files::ReadBytes("missing.json"), std::nullopt);
}

TEST(Files, UnusableMainFileFallsBackToBackupWithWarning) {
    struct Case {
        const char* what;
        std::optional<std::string> main;  // nullopt: the file is missing
        const char* state;
    };
    const Case cases[] = {
        {"truncated", std::string("GOOD tw"), "damaged"},
        {"garbled", std::string("\x01\xff\x7fGOOD two"), "damaged"},
        {"empty", std::string(), "damaged"},
        {"missing", std::nullopt, "missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempAppDataFolder folder;
        WriteRaw(folder / "save.json.bak", "GOOD one.");
        // For the "missing" case nothing is written, so only the backup exists.
        if (c.main) WriteRaw(folder / "save.json", *c.main);

        LogCapture capture;
        auto bytes = Files::ReadWithBackup("save.json", Complete);
        EXPECT_EQ(TextOf(bytes), "GOOD one.");
        // The message names both full paths and tells a missing file from a damaged one.
        EXPECT_TRUE(capture.Contains(fmt::format("Files: '{}' is {}; using its backup '{}'",
                                                 (folder / "save.json").string(), c.state,
                                                 (folder / "save.json.bak").string())));
        // The damaged file stays on disk: reading never deletes anything.
        EXPECT_EQ(fs::exists(folder / "save.json"), c.main.has_value());
    }
}

TEST(Files, ReadWithBackupWithoutUsableFile) {
    TempAppDataFolder folder;
    {
        LogCapture capture;
        EXPECT_EQ(Files::ReadWithBackup("save.json", Complete), std::nullopt);
        EXPECT_TRUE(capture.Messages().empty());  // a first run is no problem
    }
    // Neither text ends with a full stop, so both the file and its backup fail the check.
    WriteRaw(folder / "save.json", "GOOD bu");
    WriteRaw(folder / "save.json.bak", "GOOD on");
    LogCapture capture;
    EXPECT_EQ(Files::ReadWithBackup("save.json", Complete), std::nullopt);
    EXPECT_TRUE(capture.Contains(
        fmt::format("Files: '{}' is damaged and has no usable backup", (folder / "save.json").string())));
}

TEST(Files, InterruptedWriteNeverLosesTheLastGoodFile) {
    TempAppDataFolder folder;
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD one.")));
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD two.")));
    // A write that died half-way leaves only its temporary file behind.
    WriteRaw(folder / "save.json.tmp", "GOOD thr");

    // The main file is complete, so the read must not touch the stray temporary or warn about
    // anything.
    LogCapture capture;
    EXPECT_EQ(TextOf(Files::ReadWithBackup("save.json", Complete)), "GOOD two.");
    EXPECT_TRUE(capture.Messages().empty());

    // The next write replaces the stray temporary and rotates the backup as usual.
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD four.")));
    EXPECT_EQ(Files::ReadText("save.json"), "GOOD four.");
    // The backup moves from "one" to "two", the last complete save; the cut-off "thr" never gets
    // into it.
    EXPECT_EQ(Files::ReadText("save.json.bak"), "GOOD two.");
    EXPECT_FALSE(fs::exists(folder / "save.json.tmp"));
}

TEST(Files, FailedWriteIsReportedAndKeepsTheOldFile) {
    TempAppDataFolder folder;
    ASSERT_TRUE(Files::WriteAtomic("save.json", std::string_view("GOOD one.")));
    // "blocker" is a plain file, so the folder needed for "blocker/save.json" cannot be made and
    // the write has to fail.
    WriteRaw(folder / "blocker", "a file where a folder should be");

    LogCapture capture;
    EXPECT_FALSE(Files::WriteAtomic("blocker/save.json", std::string_view("GOOD two.")));
    EXPECT_TRUE(capture.ContainsSubstring("Files: cannot write"));
    EXPECT_EQ(Files::ReadText("save.json"), "GOOD one.");
}

TEST(Files, NamesMayNotLeaveTheAppDataFolder) {
    TempAppDataFolder folder;
    // "cloud/../../evil.json" goes down one level and up two, so it ends outside although it
    // begins with a sub-folder. The backslash is refused on every platform, even where it is an
    // ordinary character in a name.
    for (const char* name :
         {"/tmp/evil.json", "../evil.json", "cloud/../../evil.json", "..", "cloud\\evil.json", ""}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        EXPECT_EQ(Files::AppDataPath(name), std::nullopt);
        // Absolute paths are the program's own and only AppDataPath refuses them; relative ones never escape.
        if (name[0] != '/') {
            EXPECT_FALSE(Files::WriteAtomic(name, std::string_view("x")));
        }
        EXPECT_TRUE(
            capture.Contains(fmt::format("Files: refusing the name '{}': it must stay inside the app "
                                         "data folder (no absolute path, '..' or backslash)",
                                         name)));
    }
    // This is where "../evil.json" would have landed.
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "evil.json"));
    // A single "." does not leave the folder, so it is accepted, and the path keeps it as written.
    EXPECT_EQ(Files::AppDataPath("cloud/./slot.json"), folder / "cloud/./slot.json");
}

TEST(Files, DefaultFolderFollowsXdgDataHomeAndIsCreated) {
    TempAppDataFolder folder;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    // An empty path drops the folder set by the fixture and returns to the default one, which is
    // worked out from the variable just set.
    Files::SetAppDataFolder({});

    EXPECT_EQ(Files::AppDataFolder(), folder / "vqz");
    EXPECT_TRUE(fs::is_directory(folder / "vqz"));

    // A variable that was not set is removed again, since an empty value is not the same as none.
    if (previous)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// A relative folder used to be resolved a second time for every name in it: "rel/dir/rel/dir/VQZSave".
TEST(Files, ARelativeAppDataFolderIsMadeAbsoluteOnce) {
    test::TempAppDataFolder temp;
    std::error_code ec;
    auto previous = std::filesystem::current_path();
    // Makes the temporary folder the base for the relative path, so "rel/dir" must become a folder
    // inside it.
    std::filesystem::current_path(temp.Path());
    Files::SetAppDataFolder("rel/dir");
    auto path = Files::AppDataPath("VQZSave");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, temp.Path() / "rel" / "dir" / "VQZSave");
    EXPECT_TRUE(Files::WriteAtomic("VQZSave", std::string_view("x")));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "rel" / "dir" / "VQZSave"));
    // A second "rel" inside the folder would mean that the relative part had been applied twice.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "rel" / "dir" / "rel"));
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folder goes away. The form with an error code does not throw if that fails.
    std::filesystem::current_path(previous, ec);
    Files::SetAppDataFolder(temp.Path());
}

}  // namespace
}  // namespace engine
