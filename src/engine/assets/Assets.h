#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Reflect.h"

#include <typeindex>

/// Something loaded by a path without extension, such as "Sprites/Coin". One path gives one shared object, which stays
/// for the life of the process. A `std::shared_ptr` to an asset is written as that path in markup and JSON.
///
/// An asset that is a RECORD is read from "<path>.json". Any other declares
///     static constexpr std::string_view Extension = ".svg";
///     static std::shared_ptr<T> LoadAsset(const std::string& path);  // null when missing
/// and leaves the costly work until it is first used, since a table may name hundreds.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for one made at run time.
    const std::string& AssetPath() const { return assetPath; }
    /// The last part of the path.
    std::string AssetName() const { return assetPath.substr(assetPath.rfind('/') + 1); }

    /// Called by Assets::Trim. An asset that can build its costly parts again when they are next needed frees them
    /// here; the asset itself stays, so a later Load gives the same object.
    virtual void Trim() const {}

private:
    friend class Assets;
    std::string assetPath;
};

class Assets {
public:
    /// Null when there is no such file. A broken file is logged as an error and gives null too.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        if (auto kept = Find(typeid(T), path))
            return std::static_pointer_cast<T>(kept);
        if constexpr (requires { T::LoadAsset(path); }) {
            std::shared_ptr<T> asset = T::LoadAsset(path);
            if (asset)
                Keep(typeid(T), path, asset);
            return asset;
        } else {
            auto asset = std::make_shared<T>();
            return ReadRecord(typeid(T), path, asset, TypeOf<T>(), asset.get()) ? asset : nullptr;
        }
    }

    /// Everything under a folder, sorted by path. The folder holds no other kind of asset with T's extension.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder)
    {
        std::string_view extension = ".json";
        if constexpr (requires { T::Extension; })
            extension = T::Extension;
        std::vector<std::shared_ptr<T>> all;
        for (const std::string& path : Resources::List(folder, extension))
            if (auto asset = Load<T>(path))
                all.push_back(std::move(asset));
        return all;
    }

    /// Lets every asset free what it can build again, then hands the freed heap back to the system. For the end of a
    /// stretch of play, such as a race, when much has just been let go.
    static void Trim();

private:
    static std::shared_ptr<Asset> Find(std::type_index type, const std::string& path);
    static void Keep(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset);
    static bool ReadRecord(std::type_index type, const std::string& path, std::shared_ptr<Asset> asset,
                           const ValueType& valueType, void* record);
};

template <std::derived_from<Asset> T>
struct ValueTraits<std::shared_ptr<T>> {
    static ValueType Describe()
    {
        return {.kind = ValueType::Kind::Asset,
                .parse =
                    [](void* value, std::string_view path) {
                        auto& asset = *static_cast<std::shared_ptr<T>*>(value);
                        asset = path.empty() ? nullptr : Assets::Load<T>(std::string(path));
                        return path.empty() || asset != nullptr;
                    },
                .format =
                    [](const void* value) {
                        const auto& asset = *static_cast<const std::shared_ptr<T>*>(value);
                        return asset ? asset->AssetPath() : std::string{};
                    }};
    }
};
