/*
 * Gives typed access to single preference keys. Reads go to the preference store whatever the
 * storage kind, while writes and deletions branch on it and reach the backend through SaveSystem.
 * Flags and lists write through StoredInt and StoredText, and a list is one joined text that each
 * change reads, splits and writes back whole.
 */
#include "core/save/StoredValue.h"

#include "core/save/SaveSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

template <class T>
bool StoredValue<T>::Exists() const
{
    return Preferences::HasKey(key);
}

template <class T>
std::optional<T> StoredValue<T>::Find() const
{
    const auto stored = Preferences::Get(key);
    const T* value = stored ? std::get_if<T>(&*stored) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
T StoredValue<T>::Get(const T& whenAbsent) const
{
    return Find().value_or(whenAbsent);
}

template <class T>
T StoredValue<T>::GetOrCreate(const T& initial) const
{
    // Exists looks at the key and not at the type: a text under an int's key is left as it is, and
    // Get then falls back to the initial value.
    if (!Exists())
        Set(initial);
    return Get(initial);
}

template <class T>
void StoredValue<T>::Set(const T& value) const
{
    if (storage == Storage::Local)
        Preferences::Set(key, value);
    else if constexpr (std::is_same_v<T, int>)
        SaveSystem::SetInt(key, value, true);
    else if constexpr (std::is_same_v<T, float>)
        SaveSystem::SetFloat(key, value, true);
    else
        SaveSystem::SetString(key, value, true, true);
}

template <class T>
void StoredValue<T>::Delete() const
{
    if (storage == Storage::Local)
        SaveSystem::RemoveJustLocal(key);
    else
        SaveSystem::DeleteKey(key);
}

// The bodies of the template are in this file, so a further type needs a line here, an extern one
// in the header and its own branch in Set, whose last case takes a text.
template struct StoredValue<int>;
template struct StoredValue<float>;
template struct StoredValue<std::string>;

bool StoredFlag::Get() const
{
    if (form == YesNo)
        return Preferences::GetString(key, whenAbsent ? "Yes" : "No") == "Yes";
    // whenAbsent turns into 0 or 1, which both numeric forms read back as the same flag. A stored
    // 2 is true for NotZero and false for IsOne.
    const int stored = Preferences::GetInt(key, whenAbsent);
    return form == IsOne ? stored == 1 : stored != 0;
}

void StoredFlag::Set(bool value) const
{
    if (form == YesNo)
        StoredText{key, storage}.Set(value ? "Yes" : "No");
    else
        StoredInt{key, storage}.Set(value);
}

std::vector<std::string> StoredList::Get() const
{
    return Text::Split(Preferences::GetString(key), separator);
}

void StoredList::Set(const std::vector<std::string>& elements) const
{
    // An element must not hold the separator: with ',' the single element "a,b" comes back from
    // Get as two.
    StoredText{key, storage}.Set(Text::Join(elements, {&separator, 1}));
}

bool StoredList::Contains(const std::string& element) const
{
    return Lists::Contains(Get(), element);
}

void StoredList::Append(const std::string& element) const
{
    std::vector<std::string> elements = Get();
    // On an absent key the list starts as one empty element, so appending "a" with ',' stores
    // ",a".
    elements.push_back(element);
    Set(elements);
}

void StoredList::AppendIfMissing(const std::string& element) const
{
    if (!Contains(element))
        Append(element);
}

void StoredList::Remove(const std::string& element) const
{
    std::vector<std::string> elements = Get();
    // Takes out every equal element, not just the first.
    if (std::erase(elements, element) > 0)
        Set(elements);
}
