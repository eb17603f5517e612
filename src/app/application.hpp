#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/stage.hpp"

namespace lw {

class Clock;
class FileSystem;
class IAudioOutput;
class IBrowser;
class INotificationService;
class Log;
class MainScene;
struct ProjectContextInstaller;

/// The whole game, as both the window and scripted play run it. Destroying it without Close is a crash: nothing is
/// saved.
class Application : Pinned {
public:
    /// All that the game knows of the world outside. What is referred to must outlive it.
    struct Ports {
        Clock& clock;
        Font& font;
        FileSystem& files;
        Log& log;
        IBrowser& browser;
        INotificationService& notifications;
        /// The game owns its output, which plays from the game's own clips.
        std::function<std::unique_ptr<IAudioOutput>()> openAudio;
        std::uint64_t seed = 0;
        std::filesystem::path dataFolder;
        std::filesystem::path assetsFolder;
        float canvasHeight = Stage::DefaultHeight;
    };

    explicit Application(const Ports& ports);
    ~Application();

    Stage& GetStage();
    ProjectContextInstaller& Project() { return *project_; }
    /// Null while the loading scene is shown.
    MainScene* GetMainScene();

    void Frame(double seconds);

    bool HasFocus() const;
    /// No frames run without focus, so losing it also finishes the file work.
    void SetFocus(bool focused);

    /// Blocks until whatever is being read or written is done.
    void FinishFileWork();

    /// Ends the game as a player would: a loss of focus, with everything saved.
    void Close();

    /// Asks whoever runs the game to close it after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    /// `{"save": ..., "prefs": {...}}`: the live state in the save file's form, and the preferences by key.
    nlohmann::ordered_json StateJson() const;

private:
    void ChangeScene();

    std::unique_ptr<ProjectContextInstaller> project_;
    bool quitRequested_ = false;
};

}  // namespace lw
