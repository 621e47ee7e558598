/*
 * Answers reads of named nodes by calling the content function registered for each name, and hands
 * results back through Services::Post.
 */
#include "services/database/RealtimeDatabase.h"

#include "services/Services.h"

namespace RealtimeDatabase {
namespace {

std::map<std::string, std::function<Children()>>& Nodes()
{
    static std::map<std::string, std::function<Children()>> nodes;
    return nodes;
}

} // namespace

void CheckDependencies(const Trackable* owner, std::function<void(int)> answer)
{
    Services::Post(
        owner, [answer = std::move(answer)] { answer(Services::IsUp(Service::Database) ? Available : Unavailable); });
}

std::shared_ptr<const Reading> Read(const std::string& node)
{
    auto reading = std::make_shared<Reading>();
    // The lambda shares ownership, so the caller may drop the reading early. Done is set before
    // the reachability test, so polling ends for a failed read too, with children left at nothing.
    Services::Post(nullptr, [reading, node] {
        reading->done = true;
        if (!Services::IsReachable(Service::Database))
            return;
        const auto found = Nodes().find(node);
        reading->children = found == Nodes().end() ? Children{} : found->second();
    });
    return reading;
}

void Serve(const std::string& node, std::function<Children()> content)
{
    Nodes()[node] = std::move(content);
}

} // namespace RealtimeDatabase
