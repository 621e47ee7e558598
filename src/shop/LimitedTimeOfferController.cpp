/*
 * Fetches the limited-time offers and puts them in place for the rest of the game to read.
 * InitiliazeRemoteData asks the backend for one title-data record and hands its text to
 * ApplyOffers, which parses it and replaces the list held in GameData.
 */
#include "shop/LimitedTimeOfferController.h"

#include "data/GameData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "services/backend/Backend.h"

bool LimitedTimeOfferController::ApplyOffers(const std::string& text)
{
    auto offers = Json::ParseItems<LimitedTimeOfferData>(text);
    if (!offers) {
        Log::Warning("Failed Limited Time Offer Datas Initiliaze: {}", text);
        return false;
    }
    // Each id is filled in before the move below, which hands the whole list over and leaves
    // nothing here to edit.
    for (LimitedTimeOfferData& offer : *offers)
        offer._offerID = offer._offerAndroidId;
    GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas = std::move(*offers);
    IsRemoteDatasInitilized = true;
    return true;
}

void LimitedTimeOfferController::InitiliazeRemoteData(const Action& completed)
{
    Backend::GetTitleData({LimitedTimeOfferDatasPlayfabTableName},
                          {nullptr,
                           [completed](const DataRecords& answer) {
                               if (const auto found = answer.find(LimitedTimeOfferDatasPlayfabTableName);
                                   found != answer.end())
                                   ApplyOffers(found->second);
                               // An answer without the record changes no offers and logs nothing,
                               // but the caller is still told, so its start-up can go on.
                               if (completed)
                                   completed();
                           },
                           [completed](const BackendError&) {
                               Log::Warning("Failed Limited Time Offer Datas Initiliaze");
                               if (completed)
                                   completed();
                           }});
}
