#pragma once

#include "progression/map/planet_presenter.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"
#include "shell/services.hpp"

namespace lw {

class BottomPanelPresenter;
class MainScreenNavigationSystem;
class StartPopupsController;
class TabBarScreensNavigationSystem;
class TutorScreenController;
class WalletPresenter;

/// The tab from which the player travels. Shown or not, it also keeps the Moon event's clock: it announces the event
/// when it opens, and ends it when it closes.
class MapScreenPresenter final : public ITabBarScreenPresenter, Pinned {
public:
    struct Collaborators {
        MainScreenNavigationSystem& hub;
        TabBarScreensNavigationSystem& tabs;
        BottomPanelPresenter& bottomPanel;
        WalletPresenter& wallet;
        TutorScreenController& tutor;
        StartPopupsController& startPopups;
    };

    MapScreenPresenter(const Services& services, const Collaborators& collaborators);

    void OnShow(const TabRequest& request) override;
    void OnPlace(const TabRequest& request) override;
    void OnClose() override;

    /// Points at the Moon.
    void OnEventTutor();

private:
    void OnClickedPlanet(LocationType location);
    void OnClickedJoin();
    bool AskToClaimFirst();

    void Tick();
    void ShowEventState();
    void AnnounceEvent();
    void EndEvent();
    bool IsOnMoon() const;

    const Services& services_;
    Collaborators with_;
    MapLayout view_;
    PlanetPresenter earth_;
    EventPlanetPresenter eventPlanet_;
    bool lastMoonEventAvailable_;
    Subscriptions subscriptions_;
};

}  // namespace lw
