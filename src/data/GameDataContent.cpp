/*
 * Gives access to the game's authored content: missions, cities, bosses, events, shop offers,
 * speeches, tips, perks and version data. Single assets are requested by path on each call. Among
 * the folders, progress steps, cities, city infos and bosses are loaded once and kept in function
 * statics, while notifications and perks are loaded anew each time. Several getters return
 * references into an asset instead of copies, so callers rely on that asset staying loaded.
 */
#include "data/GameData.h"

#include "data/Rows.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/PerkScriptableObject.h"
#include "data/content/Speeches.h"
#include "data/content/Tips.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/events/EventsScriptsableObject.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "data/shop/ShopDiamondCarScriptableObject.h"
#include "data/stages/CityScriptableObject.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/assets/RequiredAsset.h"

namespace {

// Takes only the asset name and adds the folder, so moving the guide speeches means changing this
// one path.
std::shared_ptr<SpechScriptableObject> GuideSpeech(const std::string& name)
{
    return RequiredAsset<SpechScriptableObject>("Balance/RuzoveInfoSpeeches/" + name);
}

} // namespace

std::shared_ptr<ZorvathMissionScriptableObject> GameData::GetMissionScriptableObject()
{
    return RequiredAsset<ZorvathMissionScriptableObject>("Balance/ZorvathsProgress/ZorvathMissionScriptableObject");
}

const std::vector<MissionInfo>& GameData::GetlAllOnboardingMissionInfo()
{
    // The three mission getters return different lists of the same asset. The pointer fetched here
    // ends with the statement, so the reference is good only while something else holds the asset;
    // copy the list to keep it longer.
    return GetMissionScriptableObject()->onboardingMission;
}

const std::vector<MissionInfo>& GameData::GetAllBossMissionInfo()
{
    return GetMissionScriptableObject()->bossMission;
}

const std::vector<MissionInfo>& GameData::GetAllNormalMissionInfo()
{
    return GetMissionScriptableObject()->missionInfos;
}

// The steps are read from a Progress subfolder, while the mission asset sits one level above it.
// The list is loaded on the first call and the same one is returned from then on.
const GameData::List<ZorvathProgressScriptableObject>& GameData::GetAllZorvathsProgressScriptableObject()
{
    static const auto progress = Assets::LoadAll<ZorvathProgressScriptableObject>("Balance/ZorvathsProgress/Progress");
    return progress;
}

const GameData::List<CityScriptableObject>& GameData::GetAllCityScriptableObjects()
{
    // Loading and sorting both happen inside the initialiser, so they run once, and no caller can
    // see the list unsorted, even if two threads make the first call together.
    static const auto cities = [] {
        auto loaded = Assets::LoadAll<CityScriptableObject>("Balance/Cities");
        // Cities are ordered by orderIndex, and those with equal indexes keep the order in which
        // they were loaded.
        std::ranges::stable_sort(loaded, {}, &CityScriptableObject::orderIndex);
        return loaded;
    }();
    return cities;
}

std::shared_ptr<CityInfoScriptableObject> GameData::GetCityInfo(const std::string& cityId)
{
    // The folder is read on the first call, whichever city is asked for; later calls only search
    // the kept list.
    static const auto infos = Assets::LoadAll<CityInfoScriptableObject>("Balance/CityInfos");
    return Rows::FindShared(infos, cityId, &CityInfoScriptableObject::cityId);
}

std::shared_ptr<BossScriptableObject> GameData::GetBossScriptableObject(const std::string& bossCarId)
{
    static const auto bosses = Assets::LoadAll<BossScriptableObject>("Balance/Bosses");
    // A boss without a car is passed over, which also prevents a null dereference. If two bosses
    // share a car, the first loaded is returned, and an unknown car id gives null.
    for (const auto& boss : bosses)
        if (boss->bossCar && boss->bossCar->m_CarId == bossCarId)
            return boss;
    return nullptr;
}

// Fetches this boss directly by its path, with no car id and without the list that
// GetBossScriptableObject keeps.
std::shared_ptr<BossScriptableObject> GameData::GetRuzoveBossData()
{
    return RequiredAsset<BossScriptableObject>("Balance/Bosses/Ruzove");
}

std::shared_ptr<EventsScriptsableObject> GameData::GetEventsScriptsableObject()
{
    return RequiredAsset<EventsScriptsableObject>("Balance/Events/EventsScriptsableObject");
}

std::shared_ptr<LimitedTimeOffersSO> GameData::GetLimitedTimeOfferScriptsableObject()
{
    return RequiredAsset<LimitedTimeOffersSO>("Balance/LimitedTimeOffers/LimitedTimeOffersSO");
}

std::shared_ptr<ShopDiamondCarScriptableObject> GameData::GetShopDiamondCarScriptableObject()
{
    return RequiredAsset<ShopDiamondCarScriptableObject>("Balance/ShopCarDiamond/ShopDiamondCarScriptableObject");
}

std::shared_ptr<SpechScriptableObject> GameData::GetRuzoveGamePlayTutorialSpeech()
{
    return GuideSpeech("RuzoveGamePlayTutorialSpeech");
}

std::shared_ptr<SpechScriptableObject> GameData::GetRuzoveBossRacesOpenedSpeech()
{
    // The asset name differs from the method name, so a rename of either must not assume that they
    // match.
    return GuideSpeech("RuzoveBossesOpenedSpeech");
}

std::shared_ptr<SpechScriptableObject> GameData::GetRuzoveWelcomeSpeech()
{
    return GuideSpeech("RuzoveWelcomeSpeech");
}

std::shared_ptr<SpechScriptableObject> GameData::GetRuzoveFirstTimeLeagueOpened()
{
    return GuideSpeech("RuzoveFirstTimeLeagueOpenedSpeech");
}

// Comes from a different folder and type than the single speeches above, so it does not go through
// GuideSpeech.
std::shared_ptr<RuzoveAllSpeeches> GameData::GetRuzoveAllSpeechs()
{
    return RequiredAsset<RuzoveAllSpeeches>("Balance/Speeches/RuzoveAllSpeeches");
}

// Nothing is kept between calls, and each caller owns the returned list. Code that needs it often
// should hold on to the result.
GameData::List<RuzoveNotificationScriptableObject> GameData::GetAllRuzoveNotifications()
{
    return Assets::LoadAll<RuzoveNotificationScriptableObject>("Balance/RuzoveNotifications");
}

std::shared_ptr<GameTipsScriptableObject> GameData::GetGameTips()
{
    return RequiredAsset<GameTipsScriptableObject>("Balance/GameTips/GameTips");
}

// Returns the text by value, so it stays valid whatever happens to the asset.
std::string GameData::GetToolTip(const std::string& idOfToolTip)
{
    return RequiredAsset<ToolTipsScriptableObject>("Balance/ToolTips/ToolTips")->GetToolTip(idOfToolTip);
}

// Like the notifications, this asks for the whole folder on each call. The path is "Perks",
// outside the Balance folder used by most other content.
GameData::List<PerkScriptableObject> GameData::GetAllPerks()
{
    return Assets::LoadAll<PerkScriptableObject>("Perks");
}

// A reference into the version asset, not a snapshot: it shows later changes to that asset and
// must not outlive it.
const VersionData& GameData::GetCurrentVersionData()
{
    return RequiredAsset<VersionScriptaleObject>("VersionScriptableObject")->currentVersionData;
}
