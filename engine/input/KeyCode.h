// Keys, mouse buttons, game-controller buttons and axes by name (the names bindings files use).
#pragma once

#include "engine/content/Enum.h"

namespace engine {

VQZ_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
         UpArrow, DownArrow, RightArrow, LeftArrow, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6,
         Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
         Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
         KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod, F1, F2, F3, F4, F5,
         F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
         LeftCommand, RightCommand, Comma, Period, Slash, Backslash, Minus, Equals, Semicolon, Quote,
         LeftBracket, RightBracket, BackQuote, CapsLock, Pause, Print, Count)

// The buttons of a game controller in the standard layout (A at the bottom of the face buttons).
VQZ_ENUM(PadButton, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
         DPadUp, DPadDown, DPadLeft, DPadRight, Count)

// Stick axes run -1..1 with up and right positive; triggers 0..1.
VQZ_ENUM(PadAxis, LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count)

// Which kind of device the player used last.
VQZ_ENUM(InputMethod, MouseKeyboard, Touch, Gamepad)

VQZ_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);
constexpr int kPadAxisCount = static_cast<int>(PadAxis::Count);
constexpr int kMouseButtonCount = 7;

}  // namespace engine
