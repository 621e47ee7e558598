#pragma once

class Object;

/// A system whose objects depend on their parents sets this, as the interface does. It is called for an object that was
/// copied or moved under a parent, before any world pose is given to it and before any hook runs.
inline void (*parentWatcher)(Object& object) = nullptr;
