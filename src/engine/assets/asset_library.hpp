#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/pinned.hpp"

namespace lw {

/// An asset is missing or broken. The message names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files of one kind under one folder. An asset's name is its path there, without the extension.
class AssetFolder : Pinned {
public:
    AssetFolder(std::filesystem::path folder, std::string extension);

    bool Has(std::string_view name) const;

    /// In alphabetical order.
    const std::vector<std::string>& Names() const { return names_; }

    /// Hands the file's text to `use`. Whatever goes wrong, there or in reading, is thrown as an AssetError.
    void Read(std::string_view name, const std::function<void(std::string)>& use) const;

private:
    std::filesystem::path folder_;
    std::string extension_;
    std::vector<std::string> names_;
};

/// Loads each asset of a folder on first need, and keeps it at one address from then on.
template <class T>
class AssetLibrary : public AssetFolder {
public:
    using Loader = std::function<std::shared_ptr<const T>(std::string_view name, std::string text)>;

    AssetLibrary(std::filesystem::path folder, std::string extension, Loader loader)
        : AssetFolder(std::move(folder), std::move(extension)), loader_(std::move(loader)) {}

    const T& Get(std::string_view name) {
        auto found = loaded_.find(name);
        if (found == loaded_.end()) {
            Read(name, [&](std::string text) { found = loaded_.emplace(name, loader_(name, std::move(text))).first; });
        }
        return *found->second;
    }

    void LoadAll() {
        for (const std::string& name : Names()) Get(name);
    }

private:
    Loader loader_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> loaded_;
};

}  // namespace lw
