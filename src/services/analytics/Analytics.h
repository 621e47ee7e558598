#pragma once

#include "engine/base/Event.h"
#include "engine/base/Reflect.h"

#include <filesystem>

/// One line of the log.
struct AnalyticsEvent {
    std::string time;
    /// "design", "resource", "progression" or "business".
    std::string kind;
    /// The parts of its identity, joined by ":".
    std::string name;
    std::optional<int> value;
    RECORD(AnalyticsEvent, time, kind, name, value)
};

/// Game analytics that never leave the machine: JSON lines in a file of limited size.
namespace Analytics {

enum class Flow { Source, Sink };
enum class Progress { Start, Complete, Fail };

inline constexpr std::uintmax_t MaxFileBytes = 256 * 1024;
inline Event<AnalyticsEvent> OnRecorded;

void Design(const std::string& name, std::optional<int> value = {});
void Resource(Flow flow, std::string_view currency, int amount, std::string_view itemType, std::string_view itemId);
void Progression(Progress status, std::string_view first, std::string_view second, std::optional<int> score = {});
/// `amount` is in hundredths of the currency.
void Business(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
              std::string_view cartType);

/// When the file is full its older half is dropped. With an empty path nothing is written.
void WriteTo(std::filesystem::path file);

} // namespace Analytics
