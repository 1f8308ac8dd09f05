// InputWording: texts that name how the player acts (click, tap, hold a finger) come in the words of the
// input the game is played with. A term is worded for the mouse; its touch wording, where it needs one,
// stands under the term's name followed by "_Touch" and is taken on phones and tablets.
#pragma once

#include <string>

namespace game {

class InputWording {
public:
    static constexpr const char* kTouchSuffix = "_Touch";

    // Touch is the input on the phone and tablet platform; elsewhere the pointer is a mouse.
    static bool TouchInUse();
    // The term to look up for `term` now.
    static std::string TermFor(const std::string& term);
    // The localised text of `term` in the words of the input in use.
    static std::string Get(const std::string& term);
};

}  // namespace game
