// InputSession: what the input managers need to know of the running game without including the floors
// above them: whether a conversation is playing (the dialogue player installs the query) and where the run's
// input mode is recorded (the run-wide settings install the sink).
#pragma once

#include "board/Enumerations.h"

namespace game {

class InputSession {
public:
    using ConversationQuery = bool (*)();
    using InputModeSink = void (*)(InputMode mode);

    static bool ConversationPlaying() { return conversation && conversation(); }
    static void InstallConversationQuery(ConversationQuery query) { conversation = query; }

    // The run's input method; kept here too so that a settings object made later starts from it.
    static InputMode inputMode() { return mode; }
    static void RecordInputMode(InputMode m) {
        mode = m;
        if (sink) sink(m);
    }
    static void InstallInputModeSink(InputModeSink s) { sink = s; }

    // Whether the keyboard (the arrow keys, Tab, Return, Escape) or a pad gave the last input of the pad's
    // road: hints that name buttons name the keys or the pad's buttons after it.
    static bool keysDrive() { return keys; }
    static void RecordKeysDrive(bool byKeys) { keys = byKeys; }

private:
    static inline ConversationQuery conversation = nullptr;
    static inline InputModeSink sink = nullptr;
    static inline InputMode mode = InputMode::MOUSE_TOUCH;
    static inline bool keys = false;
};

}  // namespace game
