/*
 * Looks up the X functions by name in the X11 library and keeps them in one table, which the first
 * Get fills and later ones return as it is.
 */
#include "engine/input/Xlib.h"

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

template <typename Function>
void Load(void* library, Function& function, const char* name)
{
    // A name that the library lacks gives null for that function alone, so a caller tests each one
    // it needs.
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

} // namespace

const Xlib& Xlib::Get()
{
    // The language runs this once, even when several threads come here first together.
    static const Xlib xlib = [] {
        Xlib loaded;
        // The library stays loaded, because the pointers lead into it.
        if (void* library = SDL_LoadObject("libX11.so.6")) {
            Load(library, loaded.queryKeymap, "XQueryKeymap");
            Load(library, loaded.keysymToKeycode, "XKeysymToKeycode");
            Load(library, loaded.getMap, "XkbGetMap");
            Load(library, loaded.getNames, "XkbGetNames");
            Load(library, loaded.freeKeyboard, "XkbFreeKeyboard");
            Load(library, loaded.setErrorHandler, "XSetErrorHandler");
            Load(library, loaded.sync, "XSync");
            Load(library, loaded.setIoErrorHandler, "XSetIOErrorHandler");
            // Only in libraries since 2020; without it, a connection that breaks ends the process as before.
            Load(library, loaded.setIoErrorExitHandler, "XSetIOErrorExitHandler");
            Load(library, loaded.unlockDisplay, "XUnlockDisplay");
            Load(library, loaded.getGeometry, "XGetGeometry");
        }
        return loaded;
    }();
    return xlib;
}

#endif
