#pragma once

#include "services/Services.h"

namespace Reachability {

/// Whether the services can be reached. They are embedded, so only the network's switch takes them away.
inline bool IsOnline()
{
    return Services::IsUp(Service::Network);
}

} // namespace Reachability
