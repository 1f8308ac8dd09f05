// DialogueLine: reading conversation files and resolving conversation names to files.
#include "dialogue/DialogueLine.h"

#include <array>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "ui/input/InputWording.h"

namespace game {

using Json = engine::JsonHelpers::Value;

namespace {

constexpr std::array<std::string_view, 32> kFullBodyNames = {
    "RoseFullBody",        "WolfFullBody",          "CrystalFullBody",    "DocFullBody",
    "Gangster02FullBody",  "GangsterFullBody",      "GovernorFullBody",   "SevenFullBody",
    "XenFullBody",         "ZeroFullBody",          "ZozeziFullBody",     "ZozeziRightFullBody",
    "MaladyFullBody",      "MaladyCoveredFullBody", "MadDogFullBody",     "MutantFullBody",
    "EvilSurgeonFullBody", "GhostThugFullBody",     "CortezFullBody",     "WolfFullBodySick1",
    "WolfFullBodySick2",   "WolfFullBodySick3",     "DocFullBodySick1",   "DocFullBodySick2",
    "DocFullBodySick3",    "RoseFullBodySick1",     "RoseFullBodySick2",  "RoseFullBodySick3",
    "SkipperHoloFullBody", "SkipperFullBody",       "ArenaChampFullBody", "PrimeFullBody"};

std::optional<Json> ParseArray(std::string_view text, std::string_view source, bool* wellFormed) {
    if (wellFormed) *wellFormed = false;
    std::optional<Json> doc = engine::JsonHelpers::Parse(text, source);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) {
        engine::Log::Error("{}: a conversation file holds an array of lines, not {}", source,
                           engine::JsonHelpers::TypeName(*doc));
        return std::nullopt;
    }
    if (wellFormed) *wellFormed = true;
    return doc;
}

}  // namespace

std::vector<DialogueLine> DialogueFiles::ParseComic(std::string_view text, std::string_view source,
                                                    bool* wellFormed) {
    std::vector<DialogueLine> lines;
    std::optional<Json> doc = ParseArray(text, source, wellFormed);
    if (!doc) return lines;
    for (size_t i = 0; i < doc->size(); ++i) {
        const Json& item = (*doc)[i];
        std::string where = std::string(source) + " line " + std::to_string(i);
        if (!item.is_object()) {
            engine::Log::Error("{}: a line is an object, not {}; left out", where,
                               engine::JsonHelpers::TypeName(item));
            if (wellFormed) *wellFormed = false;
            continue;
        }
        DialogueLine line;
        using engine::JsonHelpers;
        JsonHelpers::Read(item, "CharacterPortrait", line.CharacterPortrait, where);
        JsonHelpers::Read(item, "CharacterName", line.CharacterName, where);
        JsonHelpers::Read(item, "CharacterEmotion", line.CharacterEmotion, where);
        JsonHelpers::Read(item, "Dialogue", line.Dialogue, where);
        JsonHelpers::Read(item, "DurationSeconds", line.DurationSeconds, where);
        JsonHelpers::Read(item, "ZoomPreset", line.ZoomPreset, where);
        JsonHelpers::Read(item, "PanelStyle", line.PanelStyle, where);
        JsonHelpers::Read(item, "Masked", line.Masked, where);
        JsonHelpers::Read(item, "Background", line.Background, where);
        JsonHelpers::Read(item, "Animation", line.Animation, where);
        JsonHelpers::Read(item, "ClearAll", line.ClearAll, where);
        JsonHelpers::Read(item, "Foreground", line.Foreground, where);
        JsonHelpers::Read(item, "BubbleStyle", line.BubbleStyle, where);
        JsonHelpers::Read(item, "Music", line.Music, where);
        JsonHelpers::Read(item, "MovieBackground", line.MovieBackground, where);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<DialogueLine> DialogueFiles::ParseLegacy(std::string_view text, std::string_view source) {
    std::vector<DialogueLine> lines;
    std::optional<Json> doc = ParseArray(text, source, nullptr);
    if (!doc) return lines;
    for (size_t i = 0; i < doc->size(); ++i) {
        const Json& item = (*doc)[i];
        std::string where = std::string(source) + " line " + std::to_string(i);
        DialogueLine line;
        using engine::JsonHelpers;
        bool complete = item.is_object() &&
                        JsonHelpers::Read(item, "CharacterPortrait", line.CharacterPortrait, where) &&
                        JsonHelpers::Read(item, "CharacterName", line.CharacterName, where) &&
                        JsonHelpers::Read(item, "CharacterEmotion", line.CharacterEmotion, where) &&
                        JsonHelpers::Read(item, "LeftSpeaking", line.LeftCharacterSpeaking, where) &&
                        JsonHelpers::Read(item, "Dialogue", line.Dialogue, where) &&
                        JsonHelpers::Read(item, "DurationSeconds", line.DurationSeconds, where);
        if (!complete) {
            engine::Log::Error(
                "{}: a line needs CharacterPortrait, CharacterName, CharacterEmotion, "
                "LeftSpeaking, Dialogue and DurationSeconds; left out",
                where);
            continue;
        }
        JsonHelpers::Read(item, "Command", line.Command, where);
        lines.push_back(std::move(line));
    }
    return lines;
}

void DialogueFiles::ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string DialogueFiles::ReplaceMacros(std::string text) {
    if (text.find('#') == std::string::npos) return text;
    ReplaceAll(text, "#TAPCLICKLOWERCASE", InputWording::Get("UI/TapClickLowercase"));
    ReplaceAll(text, "#TAPCLICK", InputWording::Get("UI/TapClick"));
    return text;
}

bool DialogueFiles::HidesPortrait(std::string_view portrait, std::string_view emotion) {
    return portrait.empty() || portrait.find("HIDE") != std::string_view::npos ||
           emotion.find("HIDE") != std::string_view::npos;
}

bool DialogueFiles::UseFullBodyComponent(std::string_view characterType, std::string_view emotion) {
    if (characterType == "XenFullBody" && emotion == "Dumpster") return false;
    for (std::string_view name : kFullBodyNames)
        if (name == characterType) return true;
    return false;
}

std::string DialogueFiles::Tail(std::string_view name) {
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string DialogueFiles::LocalizedPath(std::string_view resourcePath) {
    const std::string& language = engine::Localization::CurrentLanguage();
    const char* suffix = language == "German" ? ".de" : language == "French" ? ".fr" : nullptr;
    if (suffix) {
        std::string variant = std::string(resourcePath) + suffix;
        if (engine::Assets::Exists(variant, ".json")) return variant;
    }
    return std::string(resourcePath);
}

std::optional<std::string> DialogueFiles::LoadConversationText(std::string_view resourcePath) {
    std::string path = LocalizedPath(resourcePath);
    if (!engine::Assets::Exists(path, ".json")) return std::nullopt;
    return engine::Assets::LoadFile(path, ".json");
}

std::string DialogueFiles::ResolveComic(std::string_view name) {
    std::string own = std::string(kFolder) + std::string(name);
    if (auto text = LoadConversationText(own)) return *text;
    if (auto text = LoadConversationText(std::string(kChapterOneFolder) + Tail(name))) return *text;
    engine::Log::Error("no asset found: {}", own);
    std::string error = LoadConversationText(kErrorConversation).value_or("[]");
    // The name is outside input: escaped, it can never break the error file's JSON.
    std::string message = engine::JsonHelpers::Dump(Json("Missing: " + std::string(name)), true);
    ReplaceAll(error, "<MESSAGE>", std::string_view(message).substr(1, message.size() - 2));
    return error;
}

}  // namespace game
