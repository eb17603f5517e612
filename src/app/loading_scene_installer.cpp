/*
 * Builds the loading scene as one object that owns its node, its layout and two presenters. The
 * consent presenter takes the quit callback, and the loading presenter takes the consent screen,
 * so control can pass from one to the other.
 */
#include "app/loading_scene_installer.hpp"

#include "app/project_context_installer.hpp"
#include "screens/loading/loading_screen_presenter.hpp"
#include "screens/loading/privacy_policy_popup_presenter.hpp"

namespace lw {
namespace {

// Members are built in the order of their declaration, and each uses those above it: the layout
// hangs under root_, and loading_ takes consent_.screen. Reordering them would hand out parts that
// are not built yet. They are destroyed in reverse, so the presenters go before the nodes they
// were given.
class LoadingSceneInstaller final : public Scene {
public:
    LoadingSceneInstaller(ProjectContextInstaller& project, std::function<void()> quit)
        : root_(project.stage.Canvas().Add({.anchor = Anchors::Fill})),
          view_(BuildLoadingLayout(*root_)),
          consent_(project.services, project.navigation, *root_, project.adProvider, std::move(quit)),
          loading_(project.services, view_,
                   {project.scenes, project.navigation, consent_.screen, project.notifications, project.social,
                    project.adProvider}) {}

private:
    ScopedNode root_;
    LoadingLayout view_;
    PrivacyPolicyPopupPresenter consent_;
    LoadingScreenPresenter loading_;
};

}  // namespace

std::unique_ptr<Scene> InstallLoadingScene(ProjectContextInstaller& project, std::function<void()> quit) {
    return std::make_unique<LoadingSceneInstaller>(project, std::move(quit));
}

}  // namespace lw
