#pragma once

#include "engine/model/Surface.h"

#include <map>

struct XmlElement;

/// The names that one element of a model gives to what lies inside it. Inner names hide outer ones, and a defined shape
/// or an included model sees the names of the place that uses it.
struct ModelScope {
    struct Variable {
        std::string text;
        /// Set when the text was arithmetic, which is worked out where it was written.
        std::optional<float> number;
        mutable bool wasRead = false;
    };

    template <class T>
    using Names = std::map<std::string, T, std::less<>>;

    const ModelScope* outer = nullptr;
    Names<Variable> variables;
    Names<Surface> surfaces;
    Names<const XmlElement*> definitions;

    /// `scope.Find(&ModelScope::surfaces, "glass")`; null when no scope has the name.
    template <class T>
    const T* Find(Names<T> ModelScope::*kind, std::string_view name) const
    {
        for (const ModelScope* scope = this; scope; scope = scope->outer)
            if (const auto found = (scope->*kind).find(name); found != (scope->*kind).end())
                return &found->second;
        return nullptr;
    }
};
