#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>

/// Read-only nodes that the game fetches at start-up, such as "StageInfosNew" and "RemoteConfig".
namespace RealtimeDatabase {

/// Dependency statuses. A client may report any of 1 to 7 when it is unavailable.
inline constexpr int Available = 0;
inline constexpr int Unavailable = 1;

/// Keys and their value texts, in the database's child order.
using Children = std::map<std::string, std::string>;

/// A read in progress, to be polled: `co_await Until([read] { return read->done; });`
struct Reading {
    bool done = false;
    /// Nothing when the read failed. A node that does not exist has no children.
    std::optional<Children> children;
};

/// Unavailable only when the database itself is switched off; without a network it is the reads that fail.
void CheckDependencies(const Trackable* owner, std::function<void(int status)> answer);
std::shared_ptr<const Reading> Read(const std::string& node);

/// `content` is asked at each read.
void Serve(const std::string& node, std::function<Children()> content);

} // namespace RealtimeDatabase
