/*
 * Reads and writes the account's values straight in the store, each under its own key. Events are
 * raised after the write, so a listener that reads the value back gets the new one. A nickname may
 * carry an id in front, which SetNickNameWithId puts on and RealName takes off. The censored name
 * is the exception to all this: it stays in memory and raises no event.
 */
#include "core/profile/ProfileAccount.h"

#include "core/util/LogHelper.h"
#include "engine/base/Guid.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "online/names/SwearWordCensorer.h"
#include "services/clock/IndependentClock.h"

namespace {

// SetNickNameWithId and RealName must agree on this length. Names already saved carry ids of this
// size, so after a change RealName would cut them in the wrong place.
constexpr size_t NameIdLength = 10;
constexpr char DefaultFlag[] = "us";

const StoredText Name{C::NICKNAME, Storage::Mirrored};
const StoredText Flag{C::FLAGNAME, Storage::Mirrored};
const StoredText VipCycle{C::VipCycleNumberConstant, Storage::Mirrored};
const StoredText LastVipDate{C::VipCycleDate, Storage::Mirrored};
const StoredText LastNotification{"lastRespondedNotificationId"};
const StoredInt OpenedByNotification{"appOpenedWithPushNotificationCount", Storage::Mirrored};

} // namespace

std::string ProfileAccount::NickName()
{
    return Name.GetOrCreate("Player");
}

void ProfileAccount::SetNickName(const std::string& value)
{
    if (value.empty())
        return;
    Name.Set(value);
    OnNickNameChanged.SafeInvoke();
    OnRibbonValuesChanged.SafeInvoke();
}

void ProfileAccount::SetNickNameWithId(const std::string& name)
{
    // An empty name is still saved here, because the id in front keeps the joined text from being
    // empty.
    SetNickName(Guid::New().substr(0, NameIdLength) + name);
}

std::string ProfileAccount::RealName()
{
    // Counts decoded characters, not bytes, so the cut cannot fall inside a letter that takes
    // several bytes. "0a1b2c3d-4Max" gives "Max", while "Player", with no more than ten
    // characters, comes back whole.
    const std::u32string name = Text::Decode(NickName());
    return Text::Encode(name.size() > NameIdLength ? name.substr(NameIdLength) : name);
}

void ProfileAccount::SetCencoredRealName(const std::string& value)
{
    _cencoredRealName = SwearWordCensorer::Censor(value);
}

std::string ProfileAccount::FlagName()
{
    // The first read stores the default and announces it. The write comes before the event, so a
    // listener that calls FlagName again finds the flag there and does not start this over.
    if (!Flag.Exists()) {
        Flag.Set(DefaultFlag);
        OnFlagChange.SafeInvoke();
    }
    return Flag.Get(DefaultFlag);
}

void ProfileAccount::SetFlagName(const std::string& value)
{
    if (value.empty()) {
        LogHelper::LogWarning("PLAYER PROFILE NULL OR EMPTY FlagName");
        return;
    }
    Flag.Set(value);
    OnFlagChange.SafeInvoke();
    OnRibbonValuesChanged.SafeInvoke();
}

void ProfileAccount::SetNOADS(bool value)
{
    noAds.Set(value);
    OnNoAdsStateChanged.SafeInvoke();
}

std::string ProfileAccount::GetVipCycle()
{
    // The fallback is worked out anew on each call, so two calls made before a date is stored can
    // give different texts.
    return VipCycle.Get(IndependentClock::Now().ToString());
}

void ProfileAccount::SetVipCycle(const std::string& value)
{
    VipCycle.Set(value);
}

std::string ProfileAccount::GetLastVipDate()
{
    return LastVipDate.Get(IndependentClock::Now().ToString());
}

void ProfileAccount::SetLastVipDate(const std::string& value)
{
    LastVipDate.Set(value);
}

std::string ProfileAccount::GetLastRespondedNotificationId()
{
    return LastNotification.Get();
}

void ProfileAccount::SetLastRespondedNotificationId(const std::string& value)
{
    LastNotification.Set(value);
}

int ProfileAccount::AppOpenedWithPushNotificationCount()
{
    return OpenedByNotification.Get();
}

void ProfileAccount::SetAppOpenedWithPushNotificationCount(int value)
{
    OpenedByNotification.Set(value);
}

void ProfileAccount::ResetPlayerProfile()
{
    Log::Info("RESET PLAYER PROFILE");
    // None of this class's events is raised, so a screen that shows an old value has to read it
    // again by itself.
    Preferences::DeleteAll();
    Preferences::Flush();
}
