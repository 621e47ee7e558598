#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

#include <X11/XKBlib.h>

/// The few functions of the X library that the engine calls itself. SDL has loaded the library already; they are asked
/// for by name, so that a game without X runs. Each is null where the library is not there.
struct Xlib {
    int (*queryKeymap)(Display*, char*) = nullptr;
    KeyCode (*keysymToKeycode)(Display*, KeySym) = nullptr;
    XkbDescPtr (*getMap)(Display*, unsigned int, unsigned int) = nullptr;
    Status (*getNames)(Display*, unsigned int, XkbDescPtr) = nullptr;
    void (*freeKeyboard)(XkbDescPtr, unsigned int, Bool) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    XIOErrorHandler (*setIoErrorHandler)(XIOErrorHandler) = nullptr;
    void (*setIoErrorExitHandler)(Display*, XIOErrorExitHandler, void*) = nullptr;
    void (*unlockDisplay)(Display*) = nullptr;
    Status (*getGeometry)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                          unsigned int*) = nullptr;

    static const Xlib& Get();
};

#endif
