#pragma once

#include "engine/signals/subscription.hpp"
#include "screens/hud/save_notice_layout.hpp"

namespace lw {

class LocalSaveController;
class MainSceneLayers;

/// While the save cannot be written, a calm strip under the top bar says so, why, and in which folder. It makes room
/// for itself rather than cover anything, takes no part in play, and goes once a write succeeds.
class SaveNotice {
public:
    SaveNotice(const LocalSaveController& saveFile, MainSceneLayers& layers);

private:
    SaveNoticeLayout view_;
    Subscription trouble_;
};

}  // namespace lw
