#pragma once

#include "screens/loading/loading_layout.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "shell/services.hpp"

namespace lw {

class IAdMediation;
class ISocialService;
class LocalNotificationManager;
class MySceneManager;

/// Gets the player's consent, starts the outside services, and leads to the main scene once its bar is full and the
/// player's data is ready.
class LoadingScreenPresenter : Pinned {
public:
    struct Collaborators {
        MySceneManager& scenes;
        NavigationSystem& navigation;
        Screen<std::function<void()>>& consentPopup;
        LocalNotificationManager& notifications;
        ISocialService& social;
        IAdMediation& mediation;
    };

    LoadingScreenPresenter(const Services& services, const LoadingLayout& view, const Collaborators& collaborators);

private:
    void StartServices();
    void Tick(float seconds);

    const Services& services_;
    LoadingLayout view_;
    Collaborators with_;
    double elapsed_ = 0;
    Subscription ticking_;
};

}  // namespace lw
