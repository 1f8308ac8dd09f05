// XPointer: moves the pointer and presses its buttons on an X display through the server's test extension,
// so a program under test receives them as real device input. The X libraries are opened at run time;
// `reason` says why when they or the extension are missing.
#pragma once

#include <dlfcn.h>

#include <string>

namespace testing_support {

class XPointer {
public:
    explicit XPointer(const std::string& display) {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst) {
            reason = "libX11.so.6 or libXtst.so.6 is missing (scripts/install-deps.sh installs libxtst6)";
            return;
        }
        openDisplay = reinterpret_cast<OpenFn>(dlsym(x11, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<CloseFn>(dlsym(x11, "XCloseDisplay"));
        sync = reinterpret_cast<SyncFn>(dlsym(x11, "XSync"));
        motion = reinterpret_cast<MotionFn>(dlsym(xtst, "XTestFakeMotionEvent"));
        button = reinterpret_cast<ButtonFn>(dlsym(xtst, "XTestFakeButtonEvent"));
        if (!openDisplay || !closeDisplay || !sync || !motion || !button) {
            reason = "the X libraries lack the test extension's calls";
            return;
        }
        dpy = openDisplay(display.c_str());
        if (!dpy) reason = "could not connect to X display " + display;
    }
    ~XPointer() {
        if (dpy) closeDisplay(dpy);
        if (xtst) dlclose(xtst);
        if (x11) dlclose(x11);
    }
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    bool ok() const { return dpy != nullptr; }
    // Screen pixels from the top left.
    void MoveTo(int x, int y) {
        motion(dpy, -1, x, y, 0);
        sync(dpy, 0);
    }
    void Press(bool down) {
        button(dpy, 1, down ? 1 : 0, 0);
        sync(dpy, 0);
    }

    std::string reason;

private:
    using OpenFn = void* (*)(const char*);
    using CloseFn = int (*)(void*);
    using SyncFn = int (*)(void*, int);
    using MotionFn = int (*)(void*, int, int, int, unsigned long);
    using ButtonFn = int (*)(void*, unsigned int, int, unsigned long);
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* dpy = nullptr;
    OpenFn openDisplay = nullptr;
    CloseFn closeDisplay = nullptr;
    SyncFn sync = nullptr;
    MotionFn motion = nullptr;
    ButtonFn button = nullptr;
};

}  // namespace testing_support
