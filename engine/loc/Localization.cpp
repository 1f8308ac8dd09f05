// CSV table reading and term lookup.
#include "engine/loc/Localization.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Keeps the game's terms in one shared State() and answers lookups in the language in force.
// Loading goes from folder to file text to ReadCsv rows to State(), where `texts` finds a term and
// `order` remembers when it first came. One language index serves the names, codes, columns and
// texts; index 0, English, is the required column and the fallback. Switch changes the language
// silently: SetLanguage adds the announcement, LookupLanguage leaves it out.
constexpr std::size_t languageCount = Localization::languages.size();
// Same order as Localization::languages, since LanguageIndex uses one index for both.
constexpr std::array<const char*, languageCount> languageCodes = {"en", "de", "fr"};

struct Tables {
    std::unordered_map<std::string, std::array<std::string, languageCount>> texts;
    std::vector<std::string> order;
    std::unordered_set<std::string> warnedMissing;
    std::size_t language = 0;
    std::string languageName = Localization::languages[0];
};

Tables& State() {
    static Tables tables;
    return tables;
}

// Only A to Z change; the bytes of UTF-8 letters such as "Ä" pass through untouched, whatever the
// locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks; CRLF or LF ends a record.
// Returns nullopt (logged) for a quote that never closes.
std::optional<std::vector<Row>> ReadCsv(std::string_view text, std::string_view source) {
    // A byte order mark left in place would become part of the first field, and the header check
    // for "Term" would fail.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Row> rows;
    Row row{1, {}};
    std::string field;
    int line = 1;
    std::size_t i = 0;
    // Closes the last field and then the record; an empty line yields one empty field and is
    // dropped. At a line break `line` has already advanced, so the next row gets the number it
    // starts on.
    auto endRecord = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        bool blank = row.fields.size() == 1 && row.fields[0].empty();
        if (!blank) rows.push_back(std::move(row));
        row = Row{line, {}};
    };
    while (i < text.size()) {
        char c = text[i];
        // A quote opens a quoted field only at the field's start; in 5" pipe it is an ordinary
        // character.
        if (c == '"' && field.empty()) {
            int quoteLine = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // Two quotes in a row stand for one: "say ""hi""" reads as say "hi", the last
                    // of the three closing the field.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (!closed) {
                Log::Error("Localization: {}: the quote opened on line {} is never closed", source,
                           quoteLine);
                return std::nullopt;
            }
            continue;  // anything up to the next separator is kept as written
        }
        if (c == ',') {
            row.fields.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // CRLF counts as one break. A carriage return without a line feed goes to the last
            // branch and stays in the text.
            i += c == '\r' ? 2 : 1;
            ++line;
            endRecord();
        } else {
            field += c;
            ++i;
        }
    }
    // The last record may lack a line break. After a final break both are empty, so no extra row
    // appears.
    if (!field.empty() || !row.fields.empty()) endRecord();
    return rows;
}

// Tries the full name, then the code, per language. "de_DE" becomes "de_de", starts with "de" and
// has '_' at position 2, giving 1; "deutsch" has 'u' there and is refused.
std::optional<std::size_t> LanguageIndex(std::string_view nameOrCode) {
    std::string lower = Lower(nameOrCode);
    for (std::size_t i = 0; i < languageCount; ++i) {
        if (lower == Lower(Localization::languages[i])) return i;
        std::string_view code = languageCodes[i];
        // A region may follow the code ("en-US", "de_DE").
        if (lower.starts_with(code) &&
            (lower.size() == code.size() || lower[code.size()] == '-' || lower[code.size()] == '_'))
            return i;
    }
    return std::nullopt;
}

const std::array<std::string, languageCount>* Find(std::string_view term) {
    auto& state = State();
    auto it = state.texts.find(std::string(term));
    return it == state.texts.end() ? nullptr : &it->second;
}

const std::string& Text(const std::array<std::string, languageCount>& texts) {
    const std::string& text = texts[State().language];
    return text.empty() ? texts[0] : text;
}

}  // namespace

bool Localization::LoadFolder(const fs::path& folder) {
    // Old terms go first, so a folder that cannot be read leaves no terms at all.
    Clear();
    std::error_code ec;
    // Relative names in Files mean the app data folder; content folders are taken from the working folder.
    fs::path absolute = fs::absolute(folder, ec);
    std::vector<fs::path> tables;
    for (fs::directory_iterator it(absolute, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && Lower(it->path().extension().string()) == ".csv")
            tables.push_back(it->path());
    }
    if (ec) {
        Log::Error("Localization: cannot read the folder '{}': {}", folder.string(), ec.message());
        return false;
    }
    // Directory order is unspecified; sorting fixes which table wins: a term in both a.csv and
    // b.csv takes its texts from b.csv.
    std::sort(tables.begin(), tables.end());
    for (const auto& table : tables) {
        // A file that gives no text or a table that is refused is passed over, and the result is
        // still true.
        auto text = Files::ReadText(table);
        if (text) LoadTable(*text, table.filename().string());
    }
    return true;
}

bool Localization::LoadTable(std::string_view csv, std::string_view source) {
    auto rows = ReadCsv(csv, source);
    if (!rows) return false;
    if (rows->empty() || (*rows)[0].fields.empty() || (*rows)[0].fields[0] != "Term") {
        Log::Error("Localization: {}: the first row must be 'Term,English,German,French'", source);
        return false;
    }
    // Columns are found by header name, in any order and letter case. State() is not touched until
    // the header has passed, so a refused table leaves earlier terms alone.
    std::array<std::optional<std::size_t>, languageCount> columns;
    const auto& header = (*rows)[0].fields;
    for (std::size_t column = 1; column < header.size(); ++column) {
        for (std::size_t language = 0; language < languageCount; ++language)
            if (Lower(header[column]) == Lower(languages[language])) columns[language] = column;
    }
    if (!columns[0]) {
        Log::Error("Localization: {}: the first row must be 'Term,English,German,French'", source);
        return false;
    }
    for (std::size_t language = 1; language < languageCount; ++language)
        if (!columns[language])
            Log::Warning("Localization: {}: no column for {}", source, languages[language]);

    auto& state = State();
    for (std::size_t r = 1; r < rows->size(); ++r) {
        auto& row = (*rows)[r];
        if (row.fields[0].empty()) continue;
        // An unquoted comma inside a text splits it: the next language would show the rest of this one.
        if (row.fields.size() > header.size())
            Log::Warning(
                "Localization: {}:{}: term '{}' has {} fields for {} columns; a text with a comma needs "
                "quotes",
                source, row.line, row.fields[0], row.fields.size(), header.size());
        std::array<std::string, languageCount> texts;
        // A row shorter than the header leaves its remaining texts empty. Field 0 is never moved
        // from, because language columns start at 1.
        for (std::size_t language = 0; language < languageCount; ++language) {
            if (columns[language] && *columns[language] < row.fields.size())
                texts[language] = std::move(row.fields[*columns[language]]);
        }
        // A redefined term keeps its first place in `order`, so no term is listed twice.
        auto [it, added] = state.texts.try_emplace(row.fields[0]);
        if (added) {
            state.order.push_back(row.fields[0]);
        } else {
            Log::Warning("Localization: {}:{}: term '{}' is defined again; the later text wins", source,
                         row.line, row.fields[0]);
        }
        // All languages are replaced together: if the later row has no German text, the earlier
        // German one is gone too.
        it->second = std::move(texts);
        state.warnedMissing.erase(row.fields[0]);
    }
    return true;
}

void Localization::Clear() {
    auto& state = State();
    state.texts.clear();
    state.order.clear();
    state.warnedMissing.clear();
}

namespace {
// False (logged) for an unknown language; true when the language is now in force, and whether it changed.
bool Switch(std::string_view nameOrCode, bool& changed) {
    auto& state = State();
    auto language = LanguageIndex(nameOrCode);
    changed = false;
    if (!language) {
        Log::Warning("Localization: unknown language '{}'; keeping {}", nameOrCode, state.languageName);
        return false;
    }
    changed = state.language != *language;
    state.language = *language;
    state.languageName = Localization::languages[*language];
    return true;
}
}  // namespace

bool Localization::SetLanguage(std::string_view nameOrCode) {
    bool changed = false;
    if (!Switch(nameOrCode, changed)) return false;
    // Raised after Switch has stored the language, so handlers that call Get read the new texts.
    if (changed) LanguageChanged().Invoke();
    return true;
}

// `previous` must be a copy: the reference from CurrentLanguage() shows the new name once Switch
// has run. An unknown language leaves the current one in force.
LookupLanguage::LookupLanguage(std::string_view language) : previous(Localization::CurrentLanguage()) {
    bool changed = false;
    Switch(language, changed);
}

LookupLanguage::~LookupLanguage() {
    bool changed = false;
    Switch(previous, changed);
}

Event<>& Localization::LanguageChanged() {
    static Event<> changed;
    return changed;
}

// Stopping first keeps one handler per listener; otherwise the old id would be overwritten and
// Stop could no longer remove its handler.
void LanguageListener::Listen(const Object* owner, std::function<void()> onChange) {
    Stop();
    id = Localization::LanguageChanged().Add(owner, std::move(onChange));
}

void LanguageListener::Stop() {
    if (id != 0) Localization::LanguageChanged().Remove(id);
    id = 0;
}

const std::string& Localization::CurrentLanguage() {
    return State().languageName;
}

std::string Localization::Get(std::string_view term) {
    if (const auto* texts = Find(term)) return Text(*texts);
    if (State().warnedMissing.emplace(term).second) Log::Warning("Localization: missing term '{}'", term);
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    return Find(term) != nullptr;
}

bool Localization::TryGet(std::string_view term, std::string& out) {
    const auto* texts = Find(term);
    if (texts == nullptr) return false;
    out = Text(*texts);
    return true;
}

std::string Localization::Translation(std::string_view term, std::string_view language) {
    const auto* texts = Find(term);
    auto index = LanguageIndex(language);
    if (texts == nullptr || !index) return {};
    return (*texts)[*index];
}

std::string Localization::InCurrentLanguage(std::string_view text) {
    // An empty text would match the first term with a blank translation and return that term's
    // text.
    if (text.empty()) return {};
    auto& state = State();
    // The current language first: a text that reads the same in two languages stays as it is.
    for (std::size_t language : {state.language, std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        // Walks `order`, not the map, so that of two terms sharing a text the first loaded wins.
        // With French in force, a saved German text is sought in French, English, then German, and
        // answers in French.
        for (const std::string& term : state.order) {
            const auto& texts = state.texts.at(term);
            if (texts[language] == text) return Text(texts);
        }
    }
    return std::string(text);
}

std::vector<std::string> Localization::Terms() {
    return State().order;
}

}  // namespace engine
