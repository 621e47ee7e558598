#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// A key of the preference store together with how it is kept. Nothing is cached: each call goes to the store.

enum class Storage {
    /// On this device only.
    Local,
    /// Also sent to the backend, texts with their type tag.
    Mirrored
};

/// An int, a float or a text. A value of another type reads as if the key were absent.
template <class T>
struct StoredValue {
    std::string key;
    Storage storage = Storage::Local;

    bool Exists() const;
    T Get(const T& whenAbsent = {}) const;
    /// Nothing when the key is absent.
    std::optional<T> Find() const;
    /// Stores `initial` first when the key is absent.
    T GetOrCreate(const T& initial = {}) const;
    void Set(const T& value) const;
    void Delete() const;
};

extern template struct StoredValue<int>;
extern template struct StoredValue<float>;
extern template struct StoredValue<std::string>;

using StoredInt = StoredValue<int>;
using StoredFloat = StoredValue<float>;
using StoredText = StoredValue<std::string>;

/// The most that a stored count is read as: far beyond what play can earn, and far enough below an int's end that
/// what a race or a prize adds to a damaged save's huge count cannot overflow it.
inline constexpr int MostStoredCount = 1 << 30;

/// A stored count as play uses it. A negative one can only be damage, and reads as `whenNegative`.
constexpr int AsCount(int stored, int whenNegative = 0)
{
    return stored < 0 ? whenNegative : std::min(stored, MostStoredCount);
}

struct StoredFlag {
    /// Which stored values read as true.
    enum Form { IsOne, NotZero, YesNo };

    const char* key;
    Form form = NotZero;
    Storage storage = Storage::Local;
    bool whenAbsent = false;

    bool Get() const;
    void Set(bool value) const;
};

/// Texts joined by a separator.
struct StoredList {
    std::string key;
    char separator;
    Storage storage = Storage::Local;

    /// An absent or empty text gives one empty element, which then stays at the head of the list.
    std::vector<std::string> Get() const;
    void Set(const std::vector<std::string>& elements) const;
    bool Contains(const std::string& element) const;
    void Append(const std::string& element) const;
    /// These two write nothing when there is nothing to change.
    void AppendIfMissing(const std::string& element) const;
    void Remove(const std::string& element) const;
};
