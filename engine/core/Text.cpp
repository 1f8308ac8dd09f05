// Small text helpers shared by the game's readers of names, level files and saves.
#include "engine/core/Text.h"

namespace engine {

// Text is handled byte by byte, without a locale. Trimming returns a view into the caller's
// characters, so that storage must outlive the result, while the replacing and case functions
// return strings of their own. The two Latin case functions share the letter tests below and
// change bytes in place, since a capital and its small letter take equally many bytes.
std::string_view TrimWhitespace(std::string_view text) {
    auto white = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && white(text.front())) text.remove_prefix(1);
    while (!text.empty() && white(text.back())) text.remove_suffix(1);
    return text;
}

std::string WithoutCloneSuffix(std::string name) {
    // Each search restarts at the front, so a suffix formed by joining the pieces around a removed
    // one goes too: "(Cl(Clone)one)" becomes "(Clone)", then empty.
    for (size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix))
        name.erase(at, kCloneSuffix.size());
    return name;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative where char is signed and
        // get refused as control characters.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value) {
    // An empty marker is found at every position, so the loop below might never end.
    if (marker.empty()) return text;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

namespace {
// Latin-1 letters in UTF-8 are 0xC3 followed by 0x80-0x9E (capitals) or 0xA0-0xBE (small); 0x97 and 0xB7
// are the multiplication and division signs, and 0x9F (sharp s) has no capital of its own.
bool LatinCapital(unsigned char b) {
    return b >= 0x80 && b <= 0x9E && b != 0x97;
}
bool LatinSmall(unsigned char b) {
    return b >= 0xA0 && b <= 0xBE && b != 0xB7;
}
}  // namespace

// Carries one flag along the bytes, set at the start and after a space, tab, line feed or hyphen:
// "don't-STOP" becomes "Don't-Stop", the apostrophe starting no new word.
std::string ToTitleCase(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c == 0xC3 && i + 1 < out.size()) {
            auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            // The two cases lie 0x20 apart in the second byte: 0xBC (small u umlaut) becomes 0x9C.
            if (wordStart && LatinSmall(next)) next = static_cast<unsigned char>(next - 0x20);
            if (!wordStart && LatinCapital(next)) next = static_cast<unsigned char>(next + 0x20);
            wordStart = false;
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            if (wordStart) out[i] = static_cast<char>(c - 'a' + 'A');
            wordStart = false;
        } else if (c >= 'A' && c <= 'Z') {
            if (!wordStart) out[i] = static_cast<char>(c - 'A' + 'a');
            wordStart = false;
        } else {
            wordStart = c == ' ' || c == '\t' || c == '\n' || c == '-';
            if (c >= 0x80) wordStart = false;
        }
    }
    return out;
}

std::string ToUpperLatin(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c == 0xC3 && i + 1 < out.size()) {
            auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            if (LatinSmall(next)) next = static_cast<unsigned char>(next - 0x20);
            // Steps over the second byte, changed or not, so it isn't examined as a character by
            // itself.
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace engine
