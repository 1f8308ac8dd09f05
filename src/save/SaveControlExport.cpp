// The save export string, its import, and the developer file pair.
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "save/SaveControl.h"
#include "save/SaveExportString.h"
#include "save/SavePacking.h"
#include "save/TextEncoding.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {

// Turns the three packed save texts into one export string or three developer files, and reads
// either form back. Both import routes end in ImportPackedTexts, which checks the texts, takes a
// Snapshot, writes them under the master keys and calls CreateDictionaries, with RestoreSnapshot
// undoing a failed load. CheckHeader serves both the import and the header query, so the two apply
// the same header rules. Exports take the texts stored under the master keys, not the dictionaries
// in memory.
constexpr const char* kBoolsFile = "VQZSaveBools";
constexpr const char* kIntsFile = "VQZSaveInts";
constexpr const char* kStringsFile = "VQZSaveStrings";

// Carries the parsed date beside the split fields, so the import does not have to parse it a
// second time.
struct CheckedHeader {
    SaveExportString::Fields fields;
    SaveControl::Clock date;
};

// Steps shared by the import and the header check: five fields, a readable date, a version below 3.
std::optional<CheckedHeader> CheckHeader(std::string_view text) {
    auto fields = SaveExportString::Split(text);
    if (!fields) return std::nullopt;
    auto date = SaveControl::SaveStringToDateTime(fields->date);
    if (!date) return std::nullopt;
    // ReadVersion gives 0 for a field that is not a number, so such a header passes like version
    // 0; 2 passes too, and 3 is refused.
    if (SaveExportString::ReadVersion(fields->version) >= 3) return std::nullopt;
    return CheckedHeader{std::move(*fields), *date};
}

// The developer files live in the save folder: the working directory is wherever the game was started from.
std::filesystem::path DeveloperFile(const char* name) {
    return engine::Files::AppDataFolder() / name;
}

// Whether a stored text exists, and its value.
struct StoredText {
    bool present = false;
    std::string value;
};

StoredText ReadStored(const std::string& key) {
    StoredText t;
    // The presence is asked for separately because GetString with an empty default gives the same
    // result for a missing key and for a stored empty text.
    t.present = ZQPlayerPrefs::HasKey(key);
    if (t.present) t.value = ZQPlayerPrefs::GetString(key, "");
    return t;
}

void WriteStored(const std::string& key, const StoredText& t) {
    if (t.present) {
        ZQPlayerPrefs::SetString(key, t.value);
    } else {
        // A key that was absent is deleted again; writing an empty text instead would leave a key
        // that HasKey reports as present.
        ZQPlayerPrefs::DeleteKey(key);
    }
}

}  // namespace

// Everything an import may change, so a refused one can put it all back.
struct SaveControl::Snapshot {
    OrderedDictionary<std::string> stringValues;
    OrderedDictionary<int> intValues;
    OrderedDictionary<bool> boolValues;
    std::int64_t totalPlayTime = 0;
    std::vector<std::string> missionsCompleted;
    std::vector<std::string> missionsSkipped;
    // The stored texts are kept beside the dictionaries because ImportPackedTexts has already
    // overwritten them by the time a load can fail.
    StoredText bools, ints, strings;
};

SaveControl::Snapshot SaveControl::TakeSnapshot() const {
    Snapshot s;
    s.stringValues = stringValues;
    s.intValues = intValues;
    s.boolValues = boolValues;
    s.totalPlayTime = totalPlayTime;
    s.missionsCompleted = missionsCompleted;
    s.missionsSkipped = missionsSkipped;
    s.bools = ReadStored(masterBoolKey());
    s.ints = ReadStored(masterIntKey());
    s.strings = ReadStored(masterStringKey());
    return s;
}

// The master keys are worked out again here, so they must still be the ones in force when the
// snapshot was taken. Both halves go back together, stored texts and memory, so that they match as
// they did before.
void SaveControl::RestoreSnapshot(const Snapshot& s) {
    WriteStored(masterBoolKey(), s.bools);
    WriteStored(masterIntKey(), s.ints);
    WriteStored(masterStringKey(), s.strings);
    stringValues = s.stringValues;
    intValues = s.intValues;
    boolValues = s.boolValues;
    totalPlayTime = s.totalPlayTime;
    missionsCompleted = s.missionsCompleted;
    missionsSkipped = s.missionsSkipped;
}

// Returns true only when the new texts were loaded. The two early refusals happen before any write
// and need no restore; only a failure of CreateDictionaries does.
bool SaveControl::ImportPackedTexts(const std::string& bools, const std::string& ints,
                                    const std::string& strings) {
    for (const std::string* text : {&bools, &ints, &strings}) {
        if (!TextEncoding::IsValidUtf8(*text)) {
            engine::Log::Warning(
                "SaveControl: the imported save is not valid UTF-8 text; nothing was changed");
            return false;
        }
    }
    // Read into scratch dictionaries first: loading the import for real upgrades and saves it, so a refused
    // one must be found out before anything, in memory or on disk, is touched.
    {
        OrderedDictionary<bool> b;
        OrderedDictionary<int> i;
        OrderedDictionary<std::string> s;
        // The counts of all three texts are added up, so a single malformed entry in any of them
        // refuses the whole import.
        int malformed = SavePacking::Read(bools, b, "the imported flags") +
                        SavePacking::Read(ints, i, "the imported numbers") +
                        SavePacking::Read(strings, s, "the imported texts");
        if (malformed > 0) {
            engine::Log::Warning(
                "SaveControl: the imported save holds malformed entries; the previous save is kept");
            return false;
        }
    }
    // Must stand before the first SetString; taken later, the snapshot would hold the import
    // instead of the previous save.
    Snapshot before = TakeSnapshot();
    ZQPlayerPrefs::SetString(masterBoolKey(), bools);
    ZQPlayerPrefs::SetString(masterIntKey(), ints);
    ZQPlayerPrefs::SetString(masterStringKey(), strings);
    // CreateDictionaries takes no arguments and works from what is stored, which is why the three
    // texts are written first.
    if (CreateDictionaries()) return true;
    engine::Log::Warning("SaveControl: the imported save holds malformed entries; the previous save is kept");
    RestoreSnapshot(before);
    return false;
}

std::string SaveControl::GenerateSaveControlString(Clock& timeStamp) {
    // The caller receives the same moment that is written into the string, so a displayed export
    // time and the text agree.
    timeStamp = engine::Time::Now();
    SaveExportString::Fields fields;
    fields.date = DateTimeToSaveString(timeStamp);
    fields.version = std::to_string(GetSaveVersion());
    fields.bools = ZQPlayerPrefs::GetString(masterBoolKey(), "");
    fields.ints = ZQPlayerPrefs::GetString(masterIntKey(), "");
    fields.strings = ZQPlayerPrefs::GetString(masterStringKey(), "");
    return SaveExportString::Build(fields);
}

// The output date is set on every path: the export's own date on success, the present time on any
// refusal, even when the header itself was good.
bool SaveControl::ImportSaveControlString(std::string_view text, Clock& dateTime) {
    auto header = CheckHeader(text);
    // The order of the test matters: the header is dereferenced only after it is known to exist.
    if (!header || !ImportPackedTexts(header->fields.bools, header->fields.ints, header->fields.strings)) {
        dateTime = engine::Time::Now();
        return false;
    }
    dateTime = header->date;
    return true;
}

// Changes nothing in the save. True speaks for the header alone; the packed texts are not
// examined, so a later import of the same string can still be refused.
bool SaveControl::GetSaveControlStringHeader(std::string_view text, Clock& dateTime) {
    auto header = CheckHeader(text);
    dateTime = header ? header->date : engine::Time::Now();
    return header.has_value();
}

bool SaveControl::WriteSaveToFile() {
    bool ok = true;
    const std::pair<const char*, std::string> files[] = {
        {kBoolsFile, ZQPlayerPrefs::GetString(masterBoolKey(), "")},
        {kIntsFile, ZQPlayerPrefs::GetString(masterIntKey(), "")},
        {kStringsFile, ZQPlayerPrefs::GetString(masterStringKey(), "")},
    };
    for (const auto& [name, text] : files) {
        // A failed write is remembered in the result, but the loop goes on, so the remaining files
        // are still written.
        if (!engine::Files::WriteAtomic(DeveloperFile(name), text + "\n")) {
            engine::Log::Error("Could not write the file: {}", name);
            ok = false;
        }
    }
    return ok;
}

bool SaveControl::ImportSaveFromFile() {
    auto read = [](const char* name) {
        // A file that cannot be read is logged and counts as an empty text; the import then goes
        // on with the others.
        auto text = engine::Files::ReadText(DeveloperFile(name));
        if (!text) {
            engine::Log::Warning("Could not Open the file: {} for reading.", name);
            return std::string();
        }
        std::string_view view = *text;
        // Trimming takes off the newline that WriteSaveToFile appends, and also a carriage return
        // an editor may have added.
        auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!view.empty() && white(view.front())) view.remove_prefix(1);
        while (!view.empty() && white(view.back())) view.remove_suffix(1);
        // The view points into the local text, so a copy has to be made before the lambda returns.
        return std::string(view);
    };
    std::string bools = read(kBoolsFile), ints = read(kIntsFile), strings = read(kStringsFile);
    return ImportPackedTexts(bools, ints, strings);
}

}  // namespace game
