#include "online/ServiceHost.h"

#include "online/cloud/PlayfabCloudStorageController.h"

#include "data/GameData.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "online/ads/HouseAd.h"
#include "services/Services.h"
#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"
#include "services/backend/Backend.h"
#include "services/clock/IndependentClock.h"
#include "services/database/RealtimeDatabase.h"
#include "services/share/ShareSheet.h"
#include "services/store/Store.h"
#include "services/store/StoreSheet.h"

namespace ServiceHost {
namespace {

using Children = RealtimeDatabase::Children;

TimeSpan FrameTime()
{
    return TimeSpan::FromSeconds(Time::PreciseRealNow());
}

/// The backend's day turns at midnight UTC by the independent clock, so that moving it on reaches the resets.
DateTime BackendNow()
{
    return IndependentClock::Now() - DateTime::LocalOffset();
}

void StartClocks(bool fixed, const std::filesystem::path& file)
{
    Backend::SetClock(&BackendNow);
    if (fixed) {
        DateTime::SetSource([start = DateTime{2025, 1, 6, 12}] { return start + FrameTime(); });
        IndependentClock::Start({.uptime = &FrameTime}, file);
    } else {
        DateTime::SetSource({});
        IndependentClock::Start(IndependentClock::ThisMachine(), file);
    }
}

/// The date goes in because it differs after a restart, which must not hand out the same identifiers again.
void SeedIdentifiers()
{
    RandomStream copy = Random::Play();
    Guid::Seed(copy.Next() ^ std::uint64_t(IndependentClock::Now().Ticks()));
}

BackendSeed ReadBackendSeed()
{
    constexpr char File[] = "Backend/Seed.json";
    BackendSeed seed;
    if (const auto fault = Json::Read(Resources::Read(File).value_or("{}"), TypeOf<BackendSeed>(), &seed,
                                      Json::Members::RefuseUnknown))
        Log::Error("{}: {}", File, *fault);
    return seed;
}

/// Nothing unless "Backend/<node>.json" holds an object; its members are the children.
std::optional<Children> AuthoredNode(std::string_view node)
{
    const auto members = Json::SplitObject(Resources::Read(fmt::format("Backend/{}.json", node)).value_or(""));
    return members ? std::optional(Children(members->begin(), members->end())) : std::nullopt;
}

/// The shipped stages, so that there is no second copy to keep; an authored node takes their place.
Children StageNode()
{
    if (auto authored = AuthoredNode("StageInfosNew"))
        return std::move(*authored);
    const auto stages = GameData::GetMissionScriptableObject();
    if (!stages)
        return {};
    return {{"OnboardingMission", Json::Write(stages->onboardingMission)},
            {"BossMission", Json::Write(stages->bossMission)},
            {"NormalMission", Json::Write(stages->missionInfos)}};
}

bool RunInMemory()
{
    StartClocks(true, {});
    Backend::Host({}, &ReadBackendSeed);
    RealtimeDatabase::Serve("StageInfosNew", &StageNode);
    RealtimeDatabase::Serve("RemoteConfig", [] { return AuthoredNode("RemoteConfig").value_or(Children{}); });
    return true;
}

[[maybe_unused]] const bool runsFromTheStart = RunInMemory();
const FrameSystem answers{Phase::Services, &Services::DeliverAnswers};

} // namespace

void Start(const Options& options)
{
    // Before identifiers are seeded, or two profiles with one seed would share an account.
    Device::KeepIdIn(options.deviceFolder.empty() ? options.profileFolder : options.deviceFolder);
    StartClocks(options.fixedClock, options.profileFolder / "clock.json");
    if (options.fixedClock)
        SeedIdentifiers();
    Backend::Host(options.backendFile, &ReadBackendSeed);
    Analytics::WriteTo(options.profileFolder / "analytics.jsonl");
    ShareSheet::SetClipboard(&Device::CopyToClipboard);
    Ads::SetPresenter(&HouseAd::Present);
    Store::SetPresenter(&StoreSheet::Present);
}

void Stop()
{
    PlayfabCloudStorageController::SendWaitingValues();
    IndependentClock::Stop();
    Backend::Host({}, &ReadBackendSeed);
    Analytics::WriteTo({});
    Ads::SetPresenter({});
    Store::SetPresenter({});
}

bool SetUp(std::string_view name, bool up)
{
    for (const Service service :
         {Service::Backend, Service::Database, Service::Ads, Service::Store, Service::Network}) {
        if (name == Text::Lower(EnumName(service))) {
            Services::SetUp(service, up);
            return true;
        }
    }
    return false;
}

void AdvanceClock(double hours)
{
    IndependentClock::Advance(TimeSpan::FromHours(hours));
}

} // namespace ServiceHost
