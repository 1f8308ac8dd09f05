// Small text helpers shared by the game's readers of names, level files and saves.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The suffix Instantiate appends to the name of every copy it makes.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// The text without leading and trailing spaces, tabs, line breaks, form feeds and vertical tabs.
std::string_view TrimWhitespace(std::string_view text);
// The name with every "(Clone)" taken out: the name of the template a copy was made from.
std::string WithoutCloneSuffix(std::string name);
// A name that is safe to append to a resource folder: not empty, no "/", "\\" or "..", no control
// characters. Names read from saves and imports are outside input and are checked with it.
bool IsPlainName(std::string_view name);
// Every occurrence of the marker replaced by the value (a value holding the marker is not searched again).
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value);
// The text with its ASCII letters in capitals (banners show power names this way).
std::string ToUpperAscii(std::string text);
// Each word's first letter in capitals and the rest in small letters; ASCII and the Latin letters of
// German and French (UTF-8) are changed, anything else is kept.
std::string ToTitleCase(std::string_view text);
// Every letter in capitals: ASCII and the Latin letters of German and French (UTF-8); sharp s and anything
// else is kept.
std::string ToUpperLatin(std::string_view text);

}  // namespace engine
