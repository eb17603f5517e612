#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/audio/synthesis/recipe.hpp"

namespace lw {

/// A named recipe and, once it has been rendered, its clip. Any thread may use it.
class Sound {
public:
    Sound(std::string name, SoundRecipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string& Name() const { return name_; }
    double Seconds() const { return recipe_.seconds; }
    /// Null until the clip has been rendered. Never blocks.
    const AudioClip* ReadyClip() const { return ready_ ? &clip_ : nullptr; }
    /// Renders the clip unless that has been done.
    const AudioClip& Render();

private:
    std::string name_;
    SoundRecipe recipe_;
    AudioClip clip_;
    std::once_flag once_;
    std::atomic<bool> ready_ = false;
};

/// The sounds of one folder by name: NAME.json is a recipe, and instruments.json holds what recipes share.
class SoundLibrary {
public:
    /// Reads every recipe and renders none. Throws std::runtime_error naming a file that is broken.
    explicit SoundLibrary(std::filesystem::path folder);

    /// Throws std::runtime_error naming a sound that does not exist.
    const std::shared_ptr<Sound>& Get(std::string_view name) const;
    /// Shortest first.
    const std::vector<std::shared_ptr<Sound>>& All() const { return sounds_; }
    /// Renders every clip on another thread, the effects before the music.
    void RenderInBackground();

private:
    std::filesystem::path folder_;
    std::vector<std::shared_ptr<Sound>> sounds_;
    std::jthread renderer_;
};

}  // namespace lw
