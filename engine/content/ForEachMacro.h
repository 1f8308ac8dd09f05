// VQZ_FOR_EACH(macro, data, a, b, ...) expands macro(data, a) macro(data, b) ...; up to 40 items.
#pragma once

// Applies a macro to each item of a list by a chain of numbered macros, since the preprocessor has
// no loops. VQZ_FOR_EACH counts its items by letting them push a row of names through VQZ_FE_PICK,
// then calls the chain macro that was picked. That macro emits one call and hands the remaining
// items to the macro one lower, until this one ends the chain. The calls are set side by side with
// nothing between them, so the macro passed in must bring its own semicolon.
#define VQZ_FE_1(m, d, x) m(d, x)
// Peels off one item and passes the rest down: items a, b give m(d, a) and then VQZ_FE_1(m, d, b).
// Each length needs a macro of its own because a macro is not expanded again inside its own
// expansion.
#define VQZ_FE_2(m, d, x, ...) m(d, x) VQZ_FE_1(m, d, __VA_ARGS__)
#define VQZ_FE_3(m, d, x, ...) m(d, x) VQZ_FE_2(m, d, __VA_ARGS__)
#define VQZ_FE_4(m, d, x, ...) m(d, x) VQZ_FE_3(m, d, __VA_ARGS__)
#define VQZ_FE_5(m, d, x, ...) m(d, x) VQZ_FE_4(m, d, __VA_ARGS__)
#define VQZ_FE_6(m, d, x, ...) m(d, x) VQZ_FE_5(m, d, __VA_ARGS__)
#define VQZ_FE_7(m, d, x, ...) m(d, x) VQZ_FE_6(m, d, __VA_ARGS__)
#define VQZ_FE_8(m, d, x, ...) m(d, x) VQZ_FE_7(m, d, __VA_ARGS__)
#define VQZ_FE_9(m, d, x, ...) m(d, x) VQZ_FE_8(m, d, __VA_ARGS__)
#define VQZ_FE_10(m, d, x, ...) m(d, x) VQZ_FE_9(m, d, __VA_ARGS__)
#define VQZ_FE_11(m, d, x, ...) m(d, x) VQZ_FE_10(m, d, __VA_ARGS__)
#define VQZ_FE_12(m, d, x, ...) m(d, x) VQZ_FE_11(m, d, __VA_ARGS__)
#define VQZ_FE_13(m, d, x, ...) m(d, x) VQZ_FE_12(m, d, __VA_ARGS__)
#define VQZ_FE_14(m, d, x, ...) m(d, x) VQZ_FE_13(m, d, __VA_ARGS__)
#define VQZ_FE_15(m, d, x, ...) m(d, x) VQZ_FE_14(m, d, __VA_ARGS__)
#define VQZ_FE_16(m, d, x, ...) m(d, x) VQZ_FE_15(m, d, __VA_ARGS__)
#define VQZ_FE_17(m, d, x, ...) m(d, x) VQZ_FE_16(m, d, __VA_ARGS__)
#define VQZ_FE_18(m, d, x, ...) m(d, x) VQZ_FE_17(m, d, __VA_ARGS__)
#define VQZ_FE_19(m, d, x, ...) m(d, x) VQZ_FE_18(m, d, __VA_ARGS__)
#define VQZ_FE_20(m, d, x, ...) m(d, x) VQZ_FE_19(m, d, __VA_ARGS__)
#define VQZ_FE_21(m, d, x, ...) m(d, x) VQZ_FE_20(m, d, __VA_ARGS__)
#define VQZ_FE_22(m, d, x, ...) m(d, x) VQZ_FE_21(m, d, __VA_ARGS__)
#define VQZ_FE_23(m, d, x, ...) m(d, x) VQZ_FE_22(m, d, __VA_ARGS__)
#define VQZ_FE_24(m, d, x, ...) m(d, x) VQZ_FE_23(m, d, __VA_ARGS__)
#define VQZ_FE_25(m, d, x, ...) m(d, x) VQZ_FE_24(m, d, __VA_ARGS__)
#define VQZ_FE_26(m, d, x, ...) m(d, x) VQZ_FE_25(m, d, __VA_ARGS__)
#define VQZ_FE_27(m, d, x, ...) m(d, x) VQZ_FE_26(m, d, __VA_ARGS__)
#define VQZ_FE_28(m, d, x, ...) m(d, x) VQZ_FE_27(m, d, __VA_ARGS__)
#define VQZ_FE_29(m, d, x, ...) m(d, x) VQZ_FE_28(m, d, __VA_ARGS__)
#define VQZ_FE_30(m, d, x, ...) m(d, x) VQZ_FE_29(m, d, __VA_ARGS__)
#define VQZ_FE_31(m, d, x, ...) m(d, x) VQZ_FE_30(m, d, __VA_ARGS__)
#define VQZ_FE_32(m, d, x, ...) m(d, x) VQZ_FE_31(m, d, __VA_ARGS__)
#define VQZ_FE_33(m, d, x, ...) m(d, x) VQZ_FE_32(m, d, __VA_ARGS__)
#define VQZ_FE_34(m, d, x, ...) m(d, x) VQZ_FE_33(m, d, __VA_ARGS__)
#define VQZ_FE_35(m, d, x, ...) m(d, x) VQZ_FE_34(m, d, __VA_ARGS__)
#define VQZ_FE_36(m, d, x, ...) m(d, x) VQZ_FE_35(m, d, __VA_ARGS__)
#define VQZ_FE_37(m, d, x, ...) m(d, x) VQZ_FE_36(m, d, __VA_ARGS__)
#define VQZ_FE_38(m, d, x, ...) m(d, x) VQZ_FE_37(m, d, __VA_ARGS__)
#define VQZ_FE_39(m, d, x, ...) m(d, x) VQZ_FE_38(m, d, __VA_ARGS__)
// A longer list needs a new macro here, one more placeholder in VQZ_FE_PICK and the new name at
// the head of the row in VQZ_FOR_EACH, all changed together.
#define VQZ_FE_40(m, d, x, ...) m(d, x) VQZ_FE_39(m, d, __VA_ARGS__)
// Yields its 41st argument, whatever the forty before it are.
#define VQZ_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, \
                    _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, \
                    _39, _40, NAME, ...)                                                                       \
    NAME
// The items push the names to the right: with 3 items, VQZ_FE_40 to VQZ_FE_4 fill places 4 to 40
// and VQZ_FE_3 lands in the 41st. Pass at least one item, as an empty list counts as one empty
// item.
#define VQZ_FOR_EACH(m, d, ...)                                                                                \
    VQZ_FE_PICK(__VA_ARGS__, VQZ_FE_40, VQZ_FE_39, VQZ_FE_38, VQZ_FE_37, VQZ_FE_36, VQZ_FE_35, VQZ_FE_34,      \
                VQZ_FE_33, VQZ_FE_32, VQZ_FE_31, VQZ_FE_30, VQZ_FE_29, VQZ_FE_28, VQZ_FE_27, VQZ_FE_26,        \
                VQZ_FE_25, VQZ_FE_24, VQZ_FE_23, VQZ_FE_22, VQZ_FE_21, VQZ_FE_20, VQZ_FE_19, VQZ_FE_18,        \
                VQZ_FE_17, VQZ_FE_16, VQZ_FE_15, VQZ_FE_14, VQZ_FE_13, VQZ_FE_12, VQZ_FE_11, VQZ_FE_10,        \
                VQZ_FE_9, VQZ_FE_8, VQZ_FE_7, VQZ_FE_6, VQZ_FE_5, VQZ_FE_4, VQZ_FE_3, VQZ_FE_2, VQZ_FE_1)      \
    (m, d, __VA_ARGS__)
