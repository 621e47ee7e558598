#pragma once

#include "engine/base/Event.h"

enum class Service { Backend, Database, Ads, Store, Network };

/// What the embedded services share: their switches, and the queue that brings their answers back.
namespace Services {

/// All are up until switched off, which shows the game's failure paths.
void SetUp(Service service, bool up);
bool IsUp(Service service);
/// Up, and so is the network.
bool IsReachable(Service service);

/// Runs `answer` in the next DeliverAnswers, after those posted before it. One with an owner ends with it.
void Post(const Trackable* owner, Action answer);
void DeliverAnswers();

} // namespace Services
