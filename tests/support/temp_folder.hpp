/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, with its
 * contents, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/base/pinned.hpp"

namespace lw {

/// A new, empty folder that is deleted with its owner.
class TempFolder : Pinned {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "launchworks-XXXXXX";
        // Replaces the six X's in name itself, so path_ can only be set afterwards.
        if (!::mkdtemp(name.data())) throw std::runtime_error("Cannot create the folder " + name);
        path_ = name;
    }

    ~TempFolder() {
        // Takes the error instead of a throw, which would end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lw
