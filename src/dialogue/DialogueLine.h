// DialogueLine: one line of a conversation file, and the reading of conversation files in the comic and the
// older left/right formats, with the name-to-file resolution and the text macros every player shares.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DialogueLine {
    std::string CharacterPortrait = "Default";
    std::string CharacterName = "Default";
    std::string CharacterEmotion = "Default";
    bool LeftCharacterSpeaking = true;
    std::string Dialogue;
    double DurationSeconds = 3.0;
    std::string Command;
    std::string ZoomPreset = "Default";
    std::string PanelStyle = "LeftBattle";
    bool Masked = true;
    std::string Background = "Default";
    std::string Animation;
    bool ClearAll = false;
    bool Foreground = false;
    std::string BubbleStyle = "Default";
    std::string Music;
    std::string MovieBackground;
};

class DialogueFiles {
public:
    static constexpr const char* kFolder = "Dialogues/";
    static constexpr const char* kChapterOneFolder = "Dialogues/Comic/Ch1/";
    static constexpr const char* kErrorConversation = "Dialogues/Comic/ErrorMessage";

    // The lines of a comic-format file. A file that is not an array yields no lines; an element that is
    // not an object is left out; a member of the wrong type keeps its default. Each problem is logged with
    // `source`. `wellFormed` (when given) tells whether the file was an array of objects whose members all
    // have their types.
    static std::vector<DialogueLine> ParseComic(std::string_view text, std::string_view source,
                                                bool* wellFormed = nullptr);
    // The old left/right format: a line lacking a required member is left out, logged.
    static std::vector<DialogueLine> ParseLegacy(std::string_view text, std::string_view source);

    // "#TAPCLICKLOWERCASE" first, then "#TAPCLICK", by their localised texts.
    static std::string ReplaceMacros(std::string text);
    static void ReplaceAll(std::string& text, std::string_view what, std::string_view with);
    // An empty portrait, or "HIDE" anywhere in the portrait or the emotion (upper case only).
    static bool HidesPortrait(std::string_view portrait, std::string_view emotion);
    // Whether the portrait is one of the full-body portrait objects rather than a picture.
    static bool UseFullBodyComponent(std::string_view characterType, std::string_view emotion);
    // The part after the last "/": the name recorded as viewed and the fallback under chapter one.
    static std::string Tail(std::string_view name);

    // A conversation resource ("Dialogues/...") in the current language: "<path>.de" or "<path>.fr" when
    // such a file exists, else the path itself.
    static std::string LocalizedPath(std::string_view resourcePath);
    static std::optional<std::string> LoadConversationText(std::string_view resourcePath);

    // The text of the conversation called `name`: its own file, else chapter one's file of the same tail,
    // else the error conversation saying what is missing (logged). `found` (when given) tells whether a file
    // of the conversation was there.
    static std::string ResolveComic(std::string_view name, bool* found = nullptr);
};

}  // namespace game
