#pragma once

#include "engine/base/Reflect.h"

// RECORD in two halves, for a record that refers to sprites, templates or other assets: only its own source file then
// needs those types complete, and only that file pays for compiling the field table.

/// Inside the struct, after its members.
#define DECLARE_RECORD(Name)                                                                                           \
    using RecordSelf = Name;                                                                                           \
    static const RecordType& FieldTable();                                                                             \
    template <class = void>                                                                                            \
    static const RecordType& Fields()                                                                                  \
    {                                                                                                                  \
        return FieldTable();                                                                                           \
    }

/// In its source file, with the members.
#define DEFINE_RECORD(Name, ...)                                                                                       \
    const RecordType& Name::FieldTable()                                                                               \
    {                                                                                                                  \
        using Self = Name;                                                                                             \
        static const RecordType recordType{#Name, {FIVELANE_EACH(FIVELANE_FIELD, __VA_ARGS__)}};                       \
        return recordType;                                                                                             \
    }
