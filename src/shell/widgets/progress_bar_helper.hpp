#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {

/// The game's one progress bar. Its fill either stretches, or slides in from the left behind the bar's edge.
class ProgressBarHelper : public Image {
public:
    enum class Mode { Width, Slide };

    ProgressBarHelper(Stage& stage, Tone tone, Mode mode = Mode::Width);

    /// Another bar over this one's fill, without a track of its own: this one can then show what is within reach.
    ProgressBarHelper& AddFrontBar(Tone tone);
    /// A text across the bar, sized for the bar's present height.
    Label& AddLabel(const std::string& labelName);
    /// A node that rides on the end of the fill, and trots when a change asks for the worker.
    Node& AddWorker();

    void Progress(float progress);
    /// Eases out towards the value over half a second.
    void AnimatedProgress(float progress, bool isWithWorkerAnim = false);
    float Value() const { return progress_; }

    Image& FillImage() { return fill_; }
    void Arrange() override;

private:
    Mode mode_;
    Node& window_;
    Image& fill_;
    Node* worker_ = nullptr;
    float progress_ = 0;
    Subscription change_;
};

}  // namespace lw
