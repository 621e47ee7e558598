#pragma once

#include "engine/assets/Assets.h"

/// An asset that the game cannot do without: throws when it is missing or broken, and tries again at the next call.
/// Assets stay loaded, so a reference to one stays good.
template <class T>
std::shared_ptr<T> RequiredAsset(const std::string& path)
{
    std::shared_ptr<T> asset = Assets::Load<T>(path);
    if (!asset)
        throw std::runtime_error("the asset " + path + " is missing");
    return asset;
}
