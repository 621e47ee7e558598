#pragma once

#include "engine/storage/Preferences.h"

#include <map>
#include <set>

/// The files of one profile: "save.db" and its last good copy, "save.good.db". While this lives, no other process can
/// open the folder. Failures throw std::runtime_error.
class SaveFolder {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;

    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    /// Sets aside a damaged save and falls back on the copy, adding a line to `notices` when it does.
    Values Load(std::vector<std::string>& notices) const;
    /// Brings the save up to `values`, of which only the keys in `changed` are news, in one transaction.
    void Store(const Values& values, const std::set<std::string>& changed) const;
    void StoreGoodCopy(const Values& values) const;

private:
    std::filesystem::path folder;
    std::filesystem::path saveFile;
    std::filesystem::path goodCopyFile;
    int lock = -1;
};
