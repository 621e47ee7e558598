#pragma once

#include "engine/scene/Object.h"

/// Carries out Destroy and DestroyNow. Memory is released only by EndFrame, so whatever is running stays valid.
class Destroyer {
public:
    static void Remove(Object& object);
    static void Remove(Component& component);
    static void EndFrame();

private:
    static void RunDestroyHooks(Object& object);
    static void Expire(Object& object);
};
