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
// The text with every occurrence of `what` replaced by `with` (the inserted text is not searched again), as
// the "#" placeholders of localised texts are filled in.
std::string ReplaceEvery(std::string text, std::string_view what, std::string_view with);

}  // namespace engine
