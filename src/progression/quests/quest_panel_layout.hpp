#pragma once

#include "core/state/enums.hpp"

namespace lw {

class Image;
class Label;
class Node;
class Particles;
class ProgressBarHelper;

/// The canvas height of the quest panel's lower edge, under the wallet.
inline constexpr float QuestPanelBottom = 310;

struct QuestPanelLayout {
    Node& questPanel;
    Image& questIcon;
    Label& currentQuestField;
    ProgressBarHelper& progressBar;
    Label& currentAmountField;
    Image& doneMark;
    Particles& doneEffect;
};

QuestPanelLayout BuildQuestPanelLayout(Node& hud);

const char* QuestIcon(QuestType quest);

}  // namespace lw
