// XKeyboard: presses and releases keys on an X display through the server's test extension, so a program
// under test receives them as a player's key presses (X, then SDL, then the game's input). Keys are named as
// X names them ("Return", "Escape", "Tab", "Left", "Page_Down", "a"). The X libraries are opened at run
// time; `reason` says why when they or the extension are missing.
#pragma once

#include <dlfcn.h>

#include <string>

namespace testing_support {

class XKeyboard {
public:
    explicit XKeyboard(const std::string& display) {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst) {
            reason = "libX11.so.6 or libXtst.so.6 is missing (scripts/install-deps.sh installs libxtst6)";
            return;
        }
        openDisplay = reinterpret_cast<OpenFn>(dlsym(x11, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<CloseFn>(dlsym(x11, "XCloseDisplay"));
        sync = reinterpret_cast<SyncFn>(dlsym(x11, "XSync"));
        keysym = reinterpret_cast<KeysymFn>(dlsym(x11, "XStringToKeysym"));
        keycode = reinterpret_cast<KeycodeFn>(dlsym(x11, "XKeysymToKeycode"));
        key = reinterpret_cast<KeyFn>(dlsym(xtst, "XTestFakeKeyEvent"));
        if (!openDisplay || !closeDisplay || !sync || !keysym || !keycode || !key) {
            reason = "the X libraries lack the test extension's calls";
            return;
        }
        dpy = openDisplay(display.c_str());
        if (!dpy) reason = "could not connect to X display " + display;
    }
    ~XKeyboard() {
        if (dpy) closeDisplay(dpy);
        if (xtst) dlclose(xtst);
        if (x11) dlclose(x11);
    }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool ok() const { return dpy != nullptr; }
    // False when the display has no key of that name.
    bool Press(const std::string& name, bool down) {
        const unsigned long sym = keysym(name.c_str());
        const unsigned char code = sym ? keycode(dpy, sym) : 0;
        if (!code) return false;
        key(dpy, code, down ? 1 : 0, 0);
        sync(dpy, 0);
        return true;
    }

    std::string reason;

private:
    using OpenFn = void* (*)(const char*);
    using CloseFn = int (*)(void*);
    using SyncFn = int (*)(void*, int);
    using KeysymFn = unsigned long (*)(const char*);
    using KeycodeFn = unsigned char (*)(void*, unsigned long);
    using KeyFn = int (*)(void*, unsigned int, int, unsigned long);
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* dpy = nullptr;
    OpenFn openDisplay = nullptr;
    CloseFn closeDisplay = nullptr;
    SyncFn sync = nullptr;
    KeysymFn keysym = nullptr;
    KeycodeFn keycode = nullptr;
    KeyFn key = nullptr;
};

}  // namespace testing_support
