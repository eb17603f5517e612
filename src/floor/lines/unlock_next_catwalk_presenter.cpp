/*
 * Runs the offers on a locked line, which can be opened with cash or, on some lines, with a number
 * of watched ads. Changes of the money set the state of the cash button, while changes of the ads
 * counter and of the bottom panel choose which offers show. Both ways take their payment first and
 * end in OpenCatwalk, which ends the subscriptions, opens the line and then shows the popups.
 */
#include "floor/lines/unlock_next_catwalk_presenter.hpp"

#include <fmt/core.h>

#include "core/mining/miner_generator.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "engine/animation/animator.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

// Ids count from 0, so ads are offered from the third line on, and ids 2 to 5 bring a tool.
constexpr int FirstLineForAds = 2;
constexpr int FirstLineWithTool = 2;
constexpr int LastLineWithTool = 5;

}  // namespace

UnlockNextCatwalkPresenter::UnlockNextCatwalkPresenter(const LineContext& context, MinerGenerator& line,
                                                       Node& lockedGroup)
    : context_(context), line_(line), view_(BuildLineUnlockLayout(lockedGroup, context.services.art)) {
    PlayerData& player = context.services.player;
    view_.unlockButton.price.amount.SetText(Utils::LNToString(line.Settings().rigBaseCost));
    subscriptions_ += player.CurrentState().playerMoney.Subscribe([this](LargeNumber money) {
        view_.unlockButton.SetAffordable(money >= line_.Settings().rigBaseCost);
        // The animation follows the button's interactable flag, so it is set only after
        // SetAffordable has judged the new amount.
        view_.unlockButton.GetAnimator().SetPlaying("beckon", view_.unlockButton.interactable);
    });
    subscriptions_ += player.CurrentState().viewedAdsCounter.Subscribe([this] { ConfigureInactivePanelView(); });
    subscriptions_ += WhenTrue(player.IsBottomPanelAvailable(), [this] { ConfigureInactivePanelView(); });
    subscriptions_ += view_.unlockButton.clicked.Subscribe([this] { UnlockWithCash(); });
    subscriptions_ += view_.unlockWithAdsButton.clicked.Subscribe([this] { UnlockWithAds(); });
}

Button& UnlockNextCatwalkPresenter::GetButton() const {
    return view_.unlockButton;
}

// Zero means that the line has no ads offer: it is one of the first two, the tutorial or the
// bottom panel is not that far yet, or no settings exist for it.
int UnlockNextCatwalkPresenter::AdsToUnlock() const {
    const PlayerData& player = context_.services.player;
    if (line_.MinerId() < FirstLineForAds || !player.IsTutorFinishedAndBottomPanelAvailable()) return 0;
    const auto* settings = player.GetUnlockConveyorSettings(line_.MinerId());
    return settings ? settings->adsToUnlock : 0;
}

void UnlockNextCatwalkPresenter::ConfigureInactivePanelView() {
    const int needed = AdsToUnlock();
    const int watched = context_.services.player.CurrentState().viewedAdsCounter.Get();
    const bool hasOffer = needed > 0;
    // With 3 ads needed and 1 watched, the cash button, the "or" and the ads panel show, with 1/3
    // on the bar. At 3 watched the free button takes the place of the cash button and the "or"
    // goes, while the panel stays. With none needed only the cash button is left.
    const bool isFree = hasOffer && watched >= needed;
    view_.unlockWithAdsPanel.visible = hasOffer;
    view_.unlockWithAdsButton.visible = isFree;
    view_.unlockWithCashButton.visible = !isFree;
    view_.unlockWithCashPanel.visible = view_.adsIcon.visible = hasOffer && !isFree;
    // Past this point needed is above zero, which the division for the progress bar relies on.
    if (!hasOffer) return;
    view_.watchAdsLabelText.SetText(fmt::format("Watch any <color=#B57AFF>{} ADS</color> to unlock for free!", needed));
    view_.adsCounterText.SetText(fmt::format("{}/{}", watched, needed));
    view_.adsProgress.Progress(static_cast<float>(watched) / static_cast<float>(needed));
}

void UnlockNextCatwalkPresenter::UnlockWithCash() {
    GameState& state = context_.services.player.CurrentState();
    const LargeNumber price = line_.Settings().rigBaseCost;
    // Id 1 is the second line. The flag is set before the line opens, so whatever responds to the
    // opening finds it in place.
    if (line_.MinerId() == 1) state.secondLineUnlocked = 1;
    state.DecrementAmount(price);
    OpenCatwalk();
    context_.services.reporter.ReportEvent(
        EventKeys::unlocked_new_line,
        {{EventKeys::line_number, std::to_string(line_.MinerId() + 1)}, {EventKeys::cost, price.ToString()}});
}

void UnlockNextCatwalkPresenter::UnlockWithAds() {
    Property<int>& watched = context_.services.player.CurrentState().viewedAdsCounter;
    // Only the ads this line needs are taken and the rest count towards another line: with 7
    // watched and 5 needed, 2 remain.
    watched.Set(watched.Get() - AdsToUnlock());
    OpenCatwalk();
}

void UnlockNextCatwalkPresenter::OpenCatwalk() {
    const Services& services = context_.services;
    // The presenter lives on after the line has opened. Ending the subscriptions first stops
    // changes of money and ads from updating offers that are gone, and further clicks from opening
    // the line again.
    subscriptions_.Clear();
    services.sounds.PlaySound(SoundEffectKey::line_unlocked);
    line_.Open();
    services.player.CheckToolsUpgradeStatus();
    services.ads.ShowInterstitialWithReward(EventKeys::conveyor_opened);

    const int id = line_.MinerId();
    if (id == 0) services.reporter.ReportTutorialEvent(TutorialAction::Unlocked1StLine);
    if (id == 1) services.reporter.ReportTutorialEvent(TutorialAction::Unlocked2NdLine);
    // The task is completed here, while the capture is initialised, and only its result is kept.
    // The lambda holds the hub and that result but not this presenter, so it can run later, when a
    // popup hides.
    const auto announce = [&hub = context_.hub, isTaskDone = CompleteMoonTask()] {
        if (isTaskDone) hub.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards});
    };
    // Lines without a tool have no popup to wait for, so the reward is announced at once. For the
    // others the tool's type is the id less 1: id 2 gives 1 and id 5 gives 4.
    if (id < FirstLineWithTool || id > LastLineWithTool) return announce();
    context_.hub.ShowToolsUnlockedPopup({.ToolType = id - 1, .OnHide = announce});
}

// It is not left until the tools popup hides, because a player who quit before that would lose the task for good.
bool UnlockNextCatwalkPresenter::CompleteMoonTask() {
    PlayerData& player = context_.services.player;
    // The location is checked first, so away from the Moon the task is not even tried.
    return player.CurrentLocation() == LocationType::Moon && player.TryToCompleteEventBuildLineTask(line_.MinerId());
}

}  // namespace lw
