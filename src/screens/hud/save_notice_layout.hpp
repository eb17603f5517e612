#pragma once

namespace lw {

class Image;
class Label;
class Node;

struct SaveNoticeLayout {
    /// What it takes from the screen under the top bar.
    static constexpr float Height = 118;

    Image& strip;
    Label& problemText;
    Label& folderText;
};

/// A strip that hangs under the top bar, hidden until it is needed.
SaveNoticeLayout BuildSaveNoticeLayout(Node& topBar);

}  // namespace lw
