// DifficultyChooser: how screens below the title's own reach the difficulty choice: the chooser registers
// itself while it is enabled, and a caller opens it with what to run when it closes.
#pragma once

#include <functional>

namespace game {

class DifficultyChooser {
public:
    // The enabled chooser, or null.
    static DifficultyChooser* Current() { return current; }
    // Opens the choice (Easy or Normal, saved at once); closedCallback runs once, when it closes.
    virtual void OpenChooser(std::function<void()> closedCallback) = 0;

protected:
    ~DifficultyChooser() {
        if (current == this) current = nullptr;
    }
    void RegisterChooser() { current = this; }
    void UnregisterChooser() {
        if (current == this) current = nullptr;
    }

private:
    static inline DifficultyChooser* current = nullptr;
};

}  // namespace game
