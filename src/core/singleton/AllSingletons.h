#pragma once

#include "engine/base/Ref.h"

#include <vector>

class Object;

/// The objects on which a Singleton has woken, in that order.
class AllSingletons {
public:
    static void Add(Ref<Object> object);
    /// The list itself stays as it is.
    static void DestroyAllSingleton();

private:
    inline static std::vector<Ref<Object>> objects;
};
