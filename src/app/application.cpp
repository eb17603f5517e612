/*
 * Runs the game on top of one project scope that holds the services and the scenes. The
 * constructor requests the loading scene and builds it at once; after that, each frame ticks the
 * stage and then completes a scene change if one was requested. Focus drives sound, the scheduler
 * and file work, and Close goes through the same path.
 */
#include "app/application.hpp"

#include <nlohmann/json.hpp>

#include "app/loading_scene_installer.hpp"
#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"

namespace lw {

Application::Application(const Ports& ports) : project_(std::make_unique<ProjectContextInstaller>(ports)) {
    project_->scenes.LoadScene(Scenes::LoadingScene);
    ChangeScene();
}

// Defined here, where ProjectContextInstaller is a complete type, as the unique_ptr needs in order
// to delete it.
Application::~Application() = default;

Stage& Application::GetStage() {
    return project_->stage;
}

MainScene* Application::GetMainScene() {
    // The cast gives null for a scene of another type, which is how callers tell that the main
    // scene is not up.
    return dynamic_cast<MainScene*>(project_->scenes.ActiveScene());
}

void Application::Frame(double seconds) {
    project_->stage.Tick(seconds);
    // Comes after the tick, so a scene requested during it is not replaced under code that is
    // still running.
    ChangeScene();
}

void Application::ChangeScene() {
    project_->scenes.CompleteLoad([this](Scenes scene) {
        if (scene == Scenes::MainScene) return InstallMainScene(*project_);
        return InstallLoadingScene(*project_, [this] { RequestQuit(); });
    });
}

bool Application::HasFocus() const {
    return project_->scheduler.hasFocus.Get();
}

void Application::SetFocus(bool focused) {
    if (!focused) project_->stage.pointer.Cancel();
    project_->mixer.SetMuted(!focused);
    project_->scheduler.hasFocus.Set(focused);
    // Must follow hasFocus.Set, so that file work started by listeners to that change is waited
    // for too.
    if (!focused) FinishFileWork();
}

void Application::FinishFileWork() {
    project_->fileWorker.Finish();
}

void Application::Close() {
    // A write that failed waits for game time, which has stood still since the focus was lost.
    if (!HasFocus()) project_->player.SaveCurrentData();
    project_->preferencesFile.RetryNow();
    SetFocus(false);
}

nlohmann::ordered_json Application::StateJson() const {
    return {{"save", nlohmann::ordered_json::parse(project_->player.ToJson())},
            {"prefs", nlohmann::ordered_json::parse(project_->preferences.ToJson())}};
}

}  // namespace lw
