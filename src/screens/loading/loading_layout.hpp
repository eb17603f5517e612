/*
 * Names the widgets that the loading screen and its consent popup work with, as references that
 * own nothing and must not outlive the widgets.
 */
#pragma once

namespace lw {

class Button;
class Label;
class Node;
class ProgressBarHelper;

struct LoadingLayout {
    ProgressBarHelper& loadingProgressBar;
};

LoadingLayout BuildLoadingLayout(Node& root);

struct PrivacyPolicyPopupView {
    Label& termsText;
    Button& privacyButton;
    Button& termsButton;
    Button& declineButton;
    Button& acceptButton;
};

PrivacyPolicyPopupView BuildPrivacyPolicyLayout(Node& root);

}  // namespace lw
