#pragma once

#include "core/state/enums.hpp"

namespace lw {

class BottomPanelPresenter;
class MainScreenNavigationSystem;
class TextButton;
struct EggSlotData;
struct Services;

/// The egg that a visitor's popup is showing.
///
/// Every way out of such a popup leaves the egg in a free slot, so it goes there as soon as it is shown: neither a
/// quit nor a crash can then lose it. Opening it at once takes it out again.
class EggGift {
public:
    EggGift(const Services& services, MainScreenNavigationSystem& hub, BottomPanelPresenter& bottomPanel);

    /// The button is made to lead to the egg, or to say that there was no room for it.
    void Give(RarityType egg, TextButton& viewButton);
    bool IsStored() const { return slot_ != nullptr; }
    void OpenNow();

private:
    const Services& services_;
    MainScreenNavigationSystem& hub_;
    BottomPanelPresenter& bottomPanel_;
    RarityType egg_ = RarityType::Common;
    /// Null when all slots were full.
    EggSlotData* slot_ = nullptr;
};

}  // namespace lw
