// Utilities: colour conversion, transform copies, the stick's board direction, title casing, real-time waits.
#include <algorithm>
#include <cctype>

#include "board/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2 and 300 becomes 1. Written as x > 0, the test also
// sends a value that is not a number to 0.
engine::Color Utilities::RGBColor(float r, float g, float b, float a) {
    auto channel = [](float x) { return engine::Mathf::Clamp01(x > 0.0f ? x / 255.0f : 0.0f); };
    return {channel(r), channel(g), channel(b), channel(a)};
}

// Reads the first six characters only: further ones are ignored and alpha is always 1, so the
// output of ColorToHex is accepted but loses its alpha. A leading '#' is no digit and leads to
// white.
engine::Color Utilities::HEXColor(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int channels[3] = {0, 0, 0};
    // The length is settled before any character is read, and the loop stops at the first bad
    // pair, so no index passes the end.
    bool valid = hex.size() >= 6;
    for (int i = 0; valid && i < 3; ++i) {
        int hi = digit(hex[2 * i]);
        int lo = digit(hex[2 * i + 1]);
        valid = hi >= 0 && lo >= 0;
        channels[i] = hi * 16 + lo;
    }
    if (!valid) {
        engine::Log::Warning("Utilities.HEXColor(): '{}' is not a six-digit hexadecimal colour; using white.",
                             hex);
        return engine::Color::white();
    }
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1.0f};
}

std::string Utilities::ColorToHex(engine::Color color) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping first keeps v within 0 to 255, which two digits can hold: 0.2 becomes 51 and is
        // written "33".
        int v = engine::Mathf::RoundToInt(engine::Mathf::Clamp01(channel) * 255.0f);
        out += digits[(v >> 4) & 0xF];
        out += digits[v & 0xF];
    }
    return out;
}

// The parent is changed first, so that the position and rotation written afterwards are the final
// ones whatever the move did. Scale is copied as the local value, so under parents of different
// scale the two objects can differ in size.
void Utilities::CopyValuesBetweenTransforms(engine::Transform& from, engine::Transform& to,
                                            bool includeParent) {
    if (includeParent) to.SetParent(from.parent(), true);
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    to.SetLocalScale(from.localScale());
}

void Utilities::CopyValuesBetweenRectTransforms(engine::RectTransform& from, engine::RectTransform& to,
                                                bool includeParent) {
    // Fresh placements on both sides, so the copy reads where `from` really is and `to` adopts the write.
    from.SyncHierarchy();
    // The parent must change before `to` is synced, so that its placement is worked out under the
    // new parent. The shared copy below is then told to leave the parent alone.
    if (includeParent) to.transform().SetParent(from.transform().parent(), true);
    to.SyncHierarchy();
    CopyValuesBetweenTransforms(from.transform(), to.transform(), false);
    to.SyncTransform();
}

engine::Vec3 Utilities::CenterOfRenderHeirarchy(engine::SceneObject& rootObject) {
    std::vector<engine::Renderer*> renderers = rootObject.GetComponentsInChildren<engine::Renderer>(false);
    if (renderers.empty()) return rootObject.transform().position();
    // The box starts from the first renderer and not from an empty box, which could draw the
    // origin into the result. The answer is the middle of the whole extent, so many small
    // renderers on one side do not pull it over.
    engine::Bounds box = renderers.front()->bounds();
    for (size_t i = 1; i < renderers.size(); ++i) box.Encapsulate(renderers[i]->bounds());
    return box.center;
}

// The position is brought into the rectangle's own space, so the test holds when the rectangle is
// moved, turned or scaled. Depth is dropped, and only the object's position counts, not its size.
// Both sides are synced first so that neither placement is stale.
bool Utilities::IsObjectInRect(engine::SceneObject& obj, engine::RectTransform& rectToCheck) {
    rectToCheck.SyncHierarchy();
    if (auto* objRect = obj.GetComponent<engine::RectTransform>()) objRect->SyncHierarchy();
    engine::Vec3 local = rectToCheck.transform().InverseTransformPoint(obj.transform().position());
    return rectToCheck.rect().Contains({local.x, local.y});
}

engine::Vec3 Utilities::ScreenCenter() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("Utilities.ScreenCenter(): there is no main camera; using the world origin.");
        return engine::Vec3::zero();
    }
    // The third component is the depth: a camera at z = -10 asks for a point 10 units away. The
    // halves are whole pixels, so an odd width rounds down.
    engine::Vec3 screen{static_cast<float>(engine::Screen::width() / 2),
                        static_cast<float>(engine::Screen::height() / 2), -camera->transform().position().z};
    return camera->ScreenToWorldPoint(screen);
}

namespace {
// Adds each child before its own children and leaves out the starting transform. An inactive child
// is skipped together with everything below it.
void CollectActive(engine::Transform& parent, std::vector<engine::Transform*>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        out.push_back(child);
        CollectActive(*child, out);
    }
}
}  // namespace

std::vector<engine::Transform*> Utilities::SortTransforms(engine::Transform& transform) {
    std::vector<engine::Transform*> out;
    CollectActive(transform, out);
    // The sort is stable, so objects with equal names stay in hierarchy order.
    std::stable_sort(out.begin(), out.end(), [](engine::Transform* a, engine::Transform* b) {
        return a->gameObject()->name < b->gameObject()->name;
    });
    return out;
}

Position Utilities::GetPositionFromAxisInput(float horizontal, float vertical,
                                             GamepadDirectionMode directionMode) {
    // Each axis is judged on its own and half deflection counts. (0.6, 0.3) is therefore plain
    // right, (0.6, 0.6) is up-right, and a stick short of half on both axes gives CENTRE.
    const bool right = horizontal >= 0.5f, left = horizontal <= -0.5f;
    const bool up = vertical >= 0.5f, down = vertical <= -0.5f;
    // Index: 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left.
    int index = -1;
    // The diagonals must be tested first: up is also true for up-right, and a straight test placed
    // earlier would hide it.
    if (up && right)
        index = 1;
    else if (down && right)
        index = 3;
    else if (down && left)
        index = 5;
    else if (up && left)
        index = 7;
    else if (up)
        index = 0;
    else if (right)
        index = 2;
    else if (down)
        index = 4;
    else if (left)
        index = 6;
    if (index < 0) return Position::CENTRE;
    static const Position relative[8] = {
        Position::TOP_CENTRE,    Position::TOP_RIGHT,   Position::CENTRE_RIGHT, Position::BOTTOM_RIGHT,
        Position::BOTTOM_CENTRE, Position::BOTTOM_LEFT, Position::CENTRE_LEFT,  Position::TOP_LEFT};
    // Seen at 45 degrees, every stick direction turns one step anticlockwise on the board.
    static const Position screen[8] = {
        Position::TOP_LEFT,     Position::TOP_CENTRE,    Position::TOP_RIGHT,   Position::CENTRE_RIGHT,
        Position::BOTTOM_RIGHT, Position::BOTTOM_CENTRE, Position::BOTTOM_LEFT, Position::CENTRE_LEFT};
    // Both tables are read with the same index, so their entries must keep the order listed above.
    // Stick up is index 0: TOP_CENTRE when relative, TOP_LEFT for the screen mode.
    if (directionMode == GamepadDirectionMode::RELATIVE) return relative[index];
    if (directionMode == GamepadDirectionMode::SCREEN) return screen[index];
    return Position::CENTRE;
}

// Raises the first letter of each word and lowers the rest, so "HELLO world" becomes "Hello
// World". Letters are changed in place and the length in bytes stays the same.
std::string Utilities::CamelCase(std::string_view input) {
    std::string out(input);
    bool wordStart = true;
    for (size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        unsigned char u = static_cast<unsigned char>(c);
        // The accented letters of German and French titles (Latin-1 in UTF-8: 0xC3 and one more byte) are
        // letters too: "ÉCLUSE" reads "Écluse", not "ÉCluse".
        if (u == 0xC3 && i + 1 < out.size()) {
            auto next = static_cast<unsigned char>(out[i + 1]);
            // Capitals and small letters of this block lie 0x20 apart in the second byte: 0x89 (É)
            // becomes 0xA9 (é). The two exceptions are the multiplication and division signs. The
            // sharp s (0x9F) and ÿ (0xBF) have no partner here, so they stay as they are.
            const bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;
            const bool small = next >= 0xA0 && next <= 0xBE && next != 0xB7;
            if (wordStart && small) next = static_cast<unsigned char>(next - 0x20);
            if (!wordStart && capital) next = static_cast<unsigned char>(next + 0x20);
            out[i + 1] = static_cast<char>(next);
            if (capital || small) wordStart = false;
            // Steps over the second byte, which would otherwise be handled as a character of its
            // own.
            ++i;
            continue;
        }
        // The character functions need the unsigned value; a negative char passed to them is
        // undefined behaviour.
        if (std::isalpha(u)) {
            c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
            wordStart = false;
        } else {
            // A digit leaves the word state as it was: "A1B" becomes "A1b", but in "1B" the B is
            // still the first letter and stays a capital.
            c = static_cast<char>(std::tolower(u));
            // Apostrophes stay inside a word ("rose's"), everything else that is not a letter ends it; so do
            // the bytes of other letters outside ASCII ("cœur").
            if (c != '\'' && !std::isdigit(u) && u < 0x80) wordStart = true;
        }
    }
    return out;
}

bool Utilities::IsMobile() {
    return engine::PlatformFlags::isMobilePlatform();
}

// The elapsed time is checked once per frame, so the wait ends on the first frame at or after the
// requested time: 0.5 seconds with frames of 0.2 ends at about 0.6.
engine::Routine Utilities::WaitForRealSeconds(float time) {
    const double start = engine::Time::unscaledTime();
    if (time <= 0.0f) co_return;
    while (engine::Time::unscaledTime() - start < time) co_await engine::NextFrame{};
}

}  // namespace game
