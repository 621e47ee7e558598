/*
 * Writes the authored offers to a file as JSON, flushing before the stream is tested so that a
 * late write error still yields false.
 */
#include "data/shop/LimitedTimeOffersSO.h"

#include "engine/base/Json.h"
#include "engine/render/Sprite.h"

#include <fstream>

DEFINE_RECORD(LimitedTimeOffersSO, _offerDatas, _offerRewardIconSprites)

bool LimitedTimeOffersSO::CreateJson(const std::filesystem::path& file) const
{
    std::ofstream out(file);
    return bool(out << Json::WriteItems(_offerDatas) << std::flush);
}
