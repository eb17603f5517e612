#pragma once

#include <functional>
#include <string>

#include "screens/messages/message_layouts.hpp"
#include "screens/navigation/screen_presenter.hpp"

namespace lw {

class SoundsManager;

/// A message with one button. Show its `screen` through the navigation stack.
class InfoPopup : Pinned {
public:
    struct Data {
        std::string Title;
        std::string Text;
        std::string Cta;
        /// Run when the player dismisses the message, by the button or beside the panel. It may be empty.
        std::function<void()> Action;
    };

    InfoPopup(SoundsManager& sounds, NavigationSystem& navigation, Node& layer);

    Screen<Data> screen;

private:
    void Show(const Data& data);
    void Dismiss();

    InfoLayout view_;
    std::function<void()> action_;
    Subscriptions subscriptions_;
};

}  // namespace lw
