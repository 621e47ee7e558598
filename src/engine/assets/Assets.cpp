#include "engine/assets/Assets.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Never destroyed: assets refer to each other in rings, and some hold GL or sound objects whose device closes first.
auto& Cache()
{
    static auto* cache = new std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>;
    return *cache;
}

} // namespace

std::shared_ptr<Asset> Assets::Find(std::type_index type, const std::string& path)
{
    const auto found = Cache().find({type, path});
    return found == Cache().end() ? nullptr : found->second;
}

void Assets::Keep(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset)
{
    asset->assetPath = path;
    Cache()[{type, path}] = std::move(asset);
}

bool Assets::ReadRecord(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset,
                        const ValueType& valueType, void* record)
{
    const auto text = Resources::Read(path + ".json");
    if (!text)
        return false;
    // Kept before it is read, so that the assets it names may name it in turn.
    Keep(type, path, std::move(asset));
    const auto problem = Json::Read(*text, valueType, record, Json::Members::RefuseUnknown);
    if (problem) {
        Log::Error("{}.json: {}", path, *problem);
        Cache().erase({type, path});
    }
    return !problem;
}

void Assets::Trim()
{
    for (const auto& [key, asset] : Cache())
        asset->Trim();
#ifdef __GLIBC__
    // Otherwise the allocator keeps the pages of a race that has been taken down.
    malloc_trim(0);
#endif
}
