#pragma once

#include "core/game/rate_us.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/services.hpp"

namespace lw {

class MainSceneLayers;
class MinerGenerator;
struct WelcomeBackData;
struct WorkerSlotData;

/// The hub through which every popup of the main scene is opened. It owns one slot for each; the popup's own class
/// lays itself out in its slot and subscribes to the slot's show.
class MainScreenNavigationSystem : Pinned {
public:
    MainScreenNavigationSystem(const Services& services, NavigationSystem& navigation, MainSceneLayers& layers);

    // These are dropped while a transition runs. Where it matters, they answer whether the popup was shown.

    void ShowInstantProfitForRewardedPopup();
    void ShowUpgradeElevator();
    void ShowUpgradeShop();
    void ShowUpgradeModelPopup(MinerGenerator& minerGenerator);
    void ShowManagerPopup(const ManagerInfo& managerInfo);
    void ShowUfoRewardPopup(const UfoRewardInfo& rewardInfo) { Show(ufoRewardPopup, rewardInfo); }
    void ShowWorkerDetailsPopup(WorkerSlotData& data) { Show(workerDetailsPopup, &data); }
    void ShowSettingsPopup() { Show(settingsPopup); }
    void ShowX2ForeverOfferScreen() { Show(X2ForeverOfferScreen); }
    void ShowDailyDeliveryOfferScreen() { Show(dailyDeliveryOfferScreen); }
    void ShowThisMonthOfferScreen() { Show(thisMonthOfferScreen); }
    bool ShowTimeBoosterPopup() { return Show(timeBoosterPopup); }
    void ShowOfferInstantCashPopup() { Show(offerInstantCashPopup); }
    void ShowDeliveryX10Popup() { Show(deliveryX10Popup); }
    void ShowDiscountUpgradePopup() { Show(discountUpgradePopup); }
    void ShowCheatPopup() { Show(cheatPopup); }

    // These carry something that was earned, or that is announced only once, so they wait for their turn.

    void ShowWelcomeBack(const WelcomeBackData& welcomeBackData);
    void ShowToolsUnlockedPopup(const ToolsUnlockedData& data) { stack.ShowOrWait(toolsUnlockedPopup, data); }
    void ShowRateUsPopup(RateUsReason showReason) { stack.ShowOrWait(rateUsPopup, showReason); }
    /// Sends a new egg of any rarity to its incubator. It is saved at once and waits in the save until it is opened,
    /// so take its price or empty its slot first.
    void OpenEgg(RarityType egg);
    /// These two open an egg that is among the player's eggs to open already. Without one they hide again unseen.
    void ShowEggIncubatorPopup(RarityType type) { stack.ShowOrWait(eggIncubatorPopup, type); }
    void ShowBlackHoleIncubatorPopup() { stack.ShowOrWait(blackHoleIncubatorPopup); }
    void ShowSuccessPurchasePopup(const SettingsSO::ViewInfo& info, std::function<void()> onClose = {});
    /// The same popup, marked as having cost nothing.
    void ShowFreePurchasePopup(const SettingsSO::ViewInfo& info) {
        stack.ShowOrWait(successPurchasePopup, {.info = info, .isFree = true});
    }
    void ShowInterstitialRewardPopup() { stack.ShowOrWait(interstitialRewardPopup); }
    void ShowNewEventPopup() { stack.ShowOrWait(eventStartedPopup); }

    /// Waits for its turn when there are rewards to claim.
    void ShowEventRewardsPopup(const EventRewardsPopupInfo& info);

    void HideTimeBoosterPopup() { timeBoosterPopup.OnClose(); }
    void CloseCurrentScreen() { stack.ForceCloseCurrentScreen(); }
    bool AnyActiveScreen() const { return stack.AnyActiveScreen(); }
    /// The time booster does not count: it is a tab itself, and gives way to any other.
    bool AnyPopupOverTheTabs() const { return stack.AnyActiveScreenBut(timeBoosterPopup); }
    ScreenPresenter& GetLastScreenPresenter() const { return stack.GetLastScreen(); }

    NavigationSystem& stack;

private:
    using Transitions = ScreenPresenter::Transitions;

    template <class... Args>
    Screen<Args...> Slot(const char* name, Transitions transitions = Transitions::ShowAndHide) {
        return {stack, layer_, name, transitions};
    }

    template <class... Args>
    bool Show(Screen<Args...>& screen, const std::type_identity_t<Args>&... args) {
        return stack.Show(screen, NavigationSystem::Order::OnTop, args...);
    }

    void AddSettingsButton(MainSceneLayers& layers);
    void AddTestButtons(MainSceneLayers& layers);

    const Services& services_;
    Node& layer_;

public:
    Screen<> instantProfitForRewardedPopup = Slot("instantProfitForRewardedPopup");
    Screen<> upgradeElevatorPopup = Slot("upgradeElevatorPopup");
    Screen<> upgradeShopPopup = Slot("upgradeShopPopup");
    Screen<MinerGenerator*> upgradeCatwalkPopup = Slot<MinerGenerator*>("upgradeCatwalkPopup");
    Screen<ManagerInfo> managerPopup = Slot<ManagerInfo>("managerPopup");
    Screen<WelcomeBackData> welcomeBackPopup = Slot<WelcomeBackData>("welcomeBackPopup");
    Screen<UfoRewardInfo> ufoRewardPopup = Slot<UfoRewardInfo>("ufoRewardPopup");
    Screen<ToolsUnlockedData> toolsUnlockedPopup = Slot<ToolsUnlockedData>("toolsUnlockedPopup");
    Screen<RateUsReason> rateUsPopup = Slot<RateUsReason>("rateUsPopup");
    Screen<WorkerSlotData*> workerDetailsPopup = Slot<WorkerSlotData*>("workerDetailsPopup");
    Screen<RarityType> eggIncubatorPopup = Slot<RarityType>("eggIncubatorPopup");
    Screen<> settingsPopup = Slot("settingsPopup");
    Screen<SuccessPurchaseInfo> successPurchasePopup = Slot<SuccessPurchaseInfo>("successPurchasePopup");
    Screen<> blackHoleIncubatorPopup = Slot("blackHoleIncubatorPopup");
    Screen<> X2ForeverOfferScreen = Slot("X2ForeverOfferScreen", Transitions::None);
    Screen<> dailyDeliveryOfferScreen = Slot("dailyDeliveryOfferScreen", Transitions::None);
    Screen<> thisMonthOfferScreen = Slot("thisMonthOfferScreen", Transitions::None);
    Screen<> timeBoosterPopup = Slot("timeBoosterPopup", Transitions::ShowOnly);
    Screen<> offerInstantCashPopup = Slot("offerInstantCashPopup");
    Screen<> deliveryX10Popup = Slot("deliveryX10Popup");
    Screen<> discountUpgradePopup = Slot("discountUpgradePopup");
    Screen<> cheatPopup = Slot("cheatPopup", Transitions::None);
    Screen<> interstitialRewardPopup = Slot("interstitialRewardPopup");
    Screen<EventRewardsPopupInfo> eventRewardsPopup =
        Slot<EventRewardsPopupInfo>("eventRewardsPopup", Transitions::None);
    Screen<> eventStartedPopup = Slot("eventStartedPopup", Transitions::None);

private:
    Subscriptions subscriptions_;
};

}  // namespace lw
