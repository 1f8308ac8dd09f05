// ZQInput: the names of every named input the game reads, the two menu buttons "Submit" and "Cancel", and
// the board's direction input (the stick, else the D-pad, else the arrow keys).
#pragma once

namespace game {

class ZQInput {
public:
    static constexpr const char* Mouse_X = "Mouse X";
    static constexpr const char* Mouse_Y = "Mouse Y";
    static constexpr const char* Mouse_ScrollWheel = "Mouse ScrollWheel";
    static constexpr const char* Keyboard_Submit = "Submit";
    static constexpr const char* Keyboard_Cancel = "Cancel";
    static constexpr const char* Keyboard_EndTurn = "End Turn";
    static constexpr const char* Keyboard_Power1 = "Power 1";
    static constexpr const char* Keyboard_Power2 = "Power 2";
    static constexpr const char* Keyboard_Power3 = "Power 3";
    static constexpr const char* Keyboard_Power4 = "Power 4";
    static constexpr const char* Keyboard_JusticePower = "Justice Power";
    static constexpr const char* Keyboard_Horizontal = "Horizontal";
    static constexpr const char* Keyboard_Vertical = "Vertical";
    // The arrow keys alone: the keyboard's road through menus and the board, beside the pad's stick.
    static constexpr const char* Keyboard_Arrows_Horizontal = "Arrows Horizontal";
    static constexpr const char* Keyboard_Arrows_Vertical = "Arrows Vertical";
    // Tab: the focus forward on menus, the power carousel on the board.
    static constexpr const char* Keyboard_Next = "Next";
    static constexpr const char* GamePad_Joystick_Horizontal = "Joystick Horizontal";
    static constexpr const char* GamePad_Joystick_Vertical = "Joystick Vertical";
    static constexpr const char* GamePad_DPad_Horizontal = "DPad Horizontal";
    static constexpr const char* GamePad_DPad_Vertical = "DPad Vertical";
    static constexpr const char* GamePad_Submit = "GamePad A";
    static constexpr const char* GamePad_Cancel = "GamePad B";
    static constexpr const char* GamePad_Puzzle_PowerSelect = "GamePad Y";
    static constexpr const char* GamePad_Puzzle_EndTurn = "GamePad X";
    static constexpr const char* GamePad_Puzzle_CharacterInfo = "GamePad Home";
    static constexpr const char* GamePad_Puzzle_Options = "GamePad Options";
    static constexpr const char* GamePad_Map_BumperL = "GamePad BumperL";
    static constexpr const char* GamePad_Map_BumperR = "GamePad BumperR";
    static constexpr const char* GamePad_Map_Y = "GamePad Y";
    static constexpr const char* GamePad_Map_Options = "GamePad Options";
    static constexpr const char* GamePad_Map_Home = "GamePad Home";

    static bool GetButton_Submit();
    static bool GetButtonDown_Submit();
    static bool GetButtonUp_Submit();
    static bool GetButton_Cancel();
    static bool GetButtonDown_Cancel();
    static bool GetButtonUp_Cancel();
    // The pad's own A and B, read beside "Submit" and "Cancel" by the board's pickers.
    static bool GetButtonDown_PadSubmit();
    static bool GetButtonDown_PadCancel();
    // "Submit" or the pad's A, "Cancel" or the pad's B: what the menus and pickers answer to.
    static bool GetButtonDown_AnySubmit();
    static bool GetButton_AnySubmit();
    static bool GetButtonDown_AnyCancel();
    // The stick when it is pushed half way, else the D-pad, else the arrow keys (-1, 0 or 1).
    static float GetBoardHorizontal();
    static float GetBoardVertical();
};

}  // namespace game
