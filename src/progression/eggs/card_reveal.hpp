#pragma once

#include "core/workers/egg_opening.hpp"
#include "engine/animation/tween.hpp"
#include "progression/eggs/incubator_layouts.hpp"

namespace lw {

struct Services;

/// The time line of an incubator's show, on which things spring into sight to the sound of the egg.
class RevealSequence : public Sequence {
public:
    static constexpr float ScaleSeconds = 0.2F;

    explicit RevealSequence(const Services& services) : services_(services) {}

    /// Hides the node until that time.
    RevealSequence& ScaleIn(float time, Node& node);
    RevealSequence& SoundsAt(std::initializer_list<float> times);

private:
    const Services& services_;
};

/// Presents cards that were already granted: the worker, then how many, then its count running up.
class CardReveal : Pinned {
public:
    CardReveal(const Services& services, const CardRevealLayout& view) : services_(services), view_(view) {}

    /// Replaces a reveal that is still running.
    void Play(const CardGrant& grant);
    void Stop() { playing_.Cancel(); }

private:
    void ConfigureViews(const CardGrant& grant);
    void AddWorker(RevealSequence& sequence);
    void AddAmount(RevealSequence& sequence);
    void AddCounter(RevealSequence& sequence, const CardGrant& grant);
    void ShowCount(const WorkerSlotData& worker, float cards);

    const Services& services_;
    CardRevealLayout view_;
    int shownCards_ = 0;
    Subscription playing_;
};

/// The fanfare with which either incubator opens.
void PlayCardsReceivedSound(const Services& services);

}  // namespace lw
