/*
 * Holds which services are switched off and the queue of answers waiting for the next
 * DeliverAnswers; both last for the whole program.
 */
#include "services/Services.h"

#include <set>
#include <utility>

namespace Services {
namespace {

std::set<Service> switchedOff;
std::vector<Action> answers;

} // namespace

void SetUp(Service service, bool up)
{
    if (up)
        switchedOff.erase(service);
    else
        switchedOff.insert(service);
}

bool IsUp(Service service)
{
    return !switchedOff.contains(service);
}

bool IsReachable(Service service)
{
    return IsUp(service) && IsUp(Service::Network);
}

void Post(const Trackable* owner, Action answer)
{
    if (!owner)
        return answers.push_back(std::move(answer));
    answers.push_back([owner = Ref<const Trackable>(owner), answer = std::move(answer)] {
        if (owner)
            answer();
    });
}

void DeliverAnswers()
{
    // Taking the whole queue out first lets an answer post another while these run: the new one
    // waits for the next call.
    for (const Action& answer : std::exchange(answers, {}))
        Guarded("service answer", answer);
}

} // namespace Services
