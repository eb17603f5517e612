/*
 * Drives one egg slot as a state machine over slot_.eggState. A tap on an egg in Activate sets its
 * deadline and makes it InProgress, Tick turns it Ready once the deadline has passed, and a
 * further tap empties the slot and opens the egg. A watched ad skips the rest of the wait, or
 * stores a random egg if the slot is empty. The methods only set the state; the subscription to it
 * redraws the slot through ConfigureViews.
 */
#include "progression/eggs/egg_slot_presenter.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/state/rarity_data.hpp"
#include "core/time/time_text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {
namespace {

constexpr float StartVolume = 4;

}  // namespace

EggSlotPresenter::EggSlotPresenter(const Services& services, MainScreenNavigationSystem& hub, Node& list,
                                   EggSlotData& slot)
    : services_(services),
      hub_(hub),
      slot_(slot),
      view_(BuildEggSlotLayout(list, slot.id, services.art)),
      adsButtonHelper_(view_.watchAdButton, services.ads) {
    subscriptions_ += slot.eggState.Subscribe([this] { ConfigureViews(); });
    subscriptions_ += slot.eggState.Changed().Subscribe([this] { view_.fullSlotButton.GetAnimator().Play("pop"); });
    subscriptions_ += services.scheduler.Every(1, [this] { Tick(); });
    subscriptions_ += view_.fullSlotButton.clicked.Subscribe([this] { OnEggTapped(); });
    subscriptions_ += Extension::ActionWithThrottle(view_.watchAdButton, [this] { WatchAd(); });
}

void EggSlotPresenter::OnEggTapped() {
    if (Is(EggState::Ready)) return ReceiveEgg();
    if (Is(EggState::Activate)) StartTimer();
}

void EggSlotPresenter::StartTimer() {
    services_.sounds.PlaySound(SoundEffectKey::egg_start_timer, StartVolume);
    const std::chrono::hours wait(RarityData::GetEggOpenTime(slot_.rarityType));
    // Set before the state, because ConfigureViews reacts to InProgress by reading this deadline.
    // It is cut to whole seconds: a 3 hour wait begun at 10:00:00.7 ends at 13:00:00.
    slot_.timeToOpenEggSlot = std::chrono::floor<std::chrono::seconds>(services_.clock.UtcNow() + wait);
    slot_.eggState.Set(EggState::InProgress);
    services_.player.SaveCurrentData();
}

void EggSlotPresenter::Tick() {
    if (!Is(EggState::InProgress)) return;
    // Compares with the clock instead of counting ticks, so late or missed ticks do not lengthen
    // the wait.
    if (services_.clock.UtcNow() >= slot_.timeToOpenEggSlot) return slot_.eggState.Set(EggState::Ready);
    ShowTime();
}

void EggSlotPresenter::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ad_ = services_.ads.ShowAds(EventKeys::get_egg, [this] { OnAdWatched(); });
}

// Checks the state afresh, as it may have changed while the ad ran. An egg that became Ready
// meanwhile is left for a tap.
void EggSlotPresenter::OnAdWatched() {
    if (Is(EggState::InProgress)) return ReceiveEgg();
    if (Is(EggState::EmptyAdsAvailable)) services_.player.StoreEgg(RarityData::GetRandomType(services_.random));
}

void EggSlotPresenter::ReceiveEgg() {
    // rarityType is read after this change, so no listener to the state may alter it.
    slot_.eggState.Set(EggState::EmptyAdsAvailable);
    hub_.OpenEgg(slot_.rarityType);
}

void EggSlotPresenter::ConfigureViews() {
    const bool isEmpty = Is(EggState::EmptyAdsAvailable);
    view_.emptySlotView.visible = isEmpty;
    view_.fullSlotButton.visible = !isEmpty;
    // The prompt and the ad button stand in the same place, so exactly one of them is visible. The
    // ad button serves the empty slot and the hatching egg.
    view_.fullSlotButton.enabled = view_.prompt.visible = IsBadgeAvailable();
    view_.watchAdButton.visible = !IsBadgeAvailable();
    view_.watchAdButton.label.SetText(isEmpty ? "Get Egg" : "Open now");
    adsButtonHelper_.ConfigureAdsButtonView();
    if (!isEmpty) ShowEgg();
}

void EggSlotPresenter::ShowEgg() {
    const AssetsProvider::Eggs icons = services_.art.EggIcons();
    view_.eggIcon.SetSprite(icons.eggs.at(IndexOf(slot_.rarityType)));
    view_.backgroundImage.SetSprite(icons.backgrounds.at(IndexOf(slot_.rarityType)));
    view_.eggIcon.GetAnimator().Play(IsBadgeAvailable() ? "wiggle" : "beckon");
    view_.shine.visible = view_.cracks.visible = Is(EggState::Ready);
    view_.prompt.label.SetText(Is(EggState::Ready) ? "Open" : "Start");
    view_.stateText.SetText(Is(EggState::InProgress) ? "In progress" : NameOf(slot_.eggState.Get()));
    ShowTime();
}

void EggSlotPresenter::ShowTime() {
    const auto show = [this](const std::string& text, Color color) {
        view_.timeToOpenText.SetText(text);
        view_.timeToOpenText.SetColor(color);
    };
    if (Is(EggState::Ready)) return show("Collect!", ColorHelper::LightGreenColor);
    if (Is(EggState::Activate)) {
        return show(fmt::format("{}h", RarityData::GetEggOpenTime(slot_.rarityType)), ColorHelper::WhiteColor());
    }
    using std::chrono::milliseconds;
    // An egg may be drawn after its deadline but before the next Tick makes it Ready. The lower
    // bound then shows zero instead of a negative time.
    const auto left = std::chrono::floor<milliseconds>(slot_.timeToOpenEggSlot - services_.clock.UtcNow());
    show(Utils::GenerateTimeTextFromTs(std::max(left, milliseconds(0))), ColorHelper::YellowColor);
}

}  // namespace lw
