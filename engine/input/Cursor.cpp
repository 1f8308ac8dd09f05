// Cursor state.
#include "engine/input/Cursor.h"

namespace engine {
namespace {
// Keeps one pointer state for the whole process, built on first use, which the setters change and
// a reader polls through a counter. Setting the same visibility or lock again leaves the counter
// alone, while SetCursor raises it on every call.
struct CursorState {
    bool visible = true;
    CursorLockMode lock = CursorLockMode::None;
    std::shared_ptr<Texture> texture;
    Vec2 hotspot;
    uint64_t version = 1;
};
CursorState& C() {
    static CursorState c;
    return c;
}
}  // namespace

bool Cursor::visible() {
    return C().visible;
}
void Cursor::SetVisible(bool v) {
    if (C().visible == v) return;
    C().visible = v;
    ++C().version;
}
CursorLockMode Cursor::lockState() {
    return C().lock;
}
void Cursor::SetLockState(CursorLockMode m) {
    if (C().lock == m) return;
    C().lock = m;
    ++C().version;
}
void Cursor::SetCursor(std::shared_ptr<Texture> t, Vec2 hotspot) {
    C().texture = std::move(t);
    C().hotspot = hotspot;
    ++C().version;
}
std::shared_ptr<Texture> Cursor::texture() {
    return C().texture;
}
Vec2 Cursor::hotspot() {
    return C().hotspot;
}
uint64_t Cursor::version() {
    return C().version;
}
void Cursor::ResetToDefaults() {
    // The count outlives the reset: 7 becomes 8, where a fresh state's 1 could hide the change.
    uint64_t v = C().version;
    C() = CursorState{};
    C().version = v + 1;
}

}  // namespace engine
