/*
 * Plays the reveal of one card grant as a timed sequence: the worker leaps out of the egg, the
 * number of cards pops up, and a progress bar counts them in. Play first sets the views to the
 * state before the grant, then lets three helpers add their steps to one sequence, and hands that
 * to the scheduler. The steps run long after Play has returned, so what they capture must still be
 * alive then.
 */
#include "progression/eggs/card_reveal.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/state/progress_records.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/base/saturate.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr float FanfareVolume = 3;
constexpr float StageVolume = 4;

// Seconds from the start of the show.
constexpr float WorkerTime = Hatchery::BurstTime;
constexpr float AmountTime = 1;
constexpr float BarTime = 1.6F;
// The bar starts at 1.6 and is filled by 2.1, just before the count begins; the count ends at 3.2.
constexpr float CounterTime = 2.2F;

constexpr float LeapSeconds = 0.55F;
constexpr float FillSeconds = 0.5F;
constexpr float CounterSeconds = 1;

// The grant is already part of the worker's amount: with 12 cards held after a grant of 5, the
// count starts from 7.
float CardsBefore(const CardGrant& grant) {
    return static_cast<float>(grant.worker->currentCardsAmount.Get() - grant.cards);
}

}  // namespace

// The node shrinks to nothing at once, while the sequence is being built, and so stays unseen
// until its time comes.
RevealSequence& RevealSequence::ScaleIn(float time, Node& node) {
    node.SetScale(0);
    At(time, ScaleTo(node, 1, ScaleSeconds, Ease::OutBack));
    return *this;
}

RevealSequence& RevealSequence::SoundsAt(std::initializer_list<float> times) {
    for (const float time : times) {
        // Captures the sounds and not the sequence, which is a local object in Play and gone by
        // the time this runs.
        At(time,
           [&sounds = services_.sounds] { sounds.PlaySound(SoundEffectKey::egg_opening_animation, StageVolume); });
    }
    return *this;
}

void CardReveal::Play(const CardGrant& grant) {
    ConfigureViews(grant);
    RevealSequence sequence(services_);
    AddWorker(sequence);
    AddAmount(sequence);
    AddCounter(sequence, grant);
    playing_ = sequence.SoundsAt({WorkerTime, AmountTime, BarTime}).Play(services_.scheduler);
}

void CardReveal::ConfigureViews(const CardGrant& grant) {
    const WorkerSlotData& worker = *grant.worker;
    view_.workerImage.SetSprite(services_.art.MinionIcon(worker.type));
    view_.cardsImage.SetSprite(CardSprite(worker.type));
    view_.cardsAmountText.SetText(fmt::format("x{}", grant.cards));
    ShowLevel(view_.levelText, worker, ColorOf(worker.type));
    // Starting from the old amount keeps the count silent until it reaches a new whole number.
    shownCards_ = Saturate(CardsBefore(grant));
    view_.cardsProgress.Show(worker, CardsBefore(grant));
}

void CardReveal::AddWorker(RevealSequence& sequence) {
    // Each step puts the icon back on the egg and moves it from there, so the leap starts from
    // where the egg is now and the steps do not add up. It ends exactly at the resting place.
    const auto leap = [this](float t) {
        view_.workerIcon.SetCanvasPosition(view_.egg.CanvasPosition());
        view_.workerIcon.position = Lerp(view_.workerIcon.position, view_.workerRest, t);
    };
    view_.workerImage.GetAnimator().Stop();
    sequence.ScaleIn(WorkerTime, view_.workerIcon)
        .At(WorkerTime, Animate(LeapSeconds, leap, Ease::OutQuad))
        .At(AmountTime, [this] { view_.workerImage.GetAnimator().Play("rejoice"); });
}

void CardReveal::AddAmount(RevealSequence& sequence) {
    // An earlier reveal in this row left the icon at its final place.
    view_.cardsIcon.position.x = view_.cardsStartX;
    const Vec2 rest{view_.cardsFinalPosX, view_.cardsIcon.position.y};
    sequence.ScaleIn(AmountTime, view_.cardsAmountText)
        .ScaleIn(AmountTime, view_.cardsIcon)
        .At(AmountTime, [this] { view_.sparks.Play(); })
        .At(BarTime, ScaleTo(view_.cardsAmountText, 0, RevealSequence::ScaleSeconds))
        .At(BarTime, MoveTo(view_.cardsIcon, rest, RevealSequence::ScaleSeconds));
}

void CardReveal::AddCounter(RevealSequence& sequence, const CardGrant& grant) {
    // The bar's value must be read before it is cleared. A bar at 0.6 is emptied, then filled back
    // up to 0.6 before the new cards are counted.
    const float filled = view_.cardsProgress.Value();
    view_.cardsProgress.Progress(0);
    const auto fillUp = [this, filled](float t) { view_.cardsProgress.Progress(filled * t); };
    // The grant is copied because this outlives the call, but the worker it points to must remain.
    // From 7 cards with 5 granted, halfway through shows 9.5.
    const auto count = [this, grant, before = CardsBefore(grant)](float t) {
        ShowCount(*grant.worker, before + static_cast<float>(grant.cards) * t);
    };
    sequence.ScaleIn(BarTime, view_.background)
        .ScaleIn(BarTime, view_.levelText)
        .ScaleIn(BarTime, view_.cardsProgress)
        .At(BarTime, Animate(FillSeconds, fillUp, Ease::OutQuad))
        .At(CounterTime, Animate(CounterSeconds, count))
        .At(CounterTime + CounterSeconds, [this] { view_.sparks.Play(); });
}

// The bar moves with fractions of a card, while the sound and the pop wait for the whole number to
// change. If one frame passes several cards, they share one sound.
void CardReveal::ShowCount(const WorkerSlotData& worker, float cards) {
    view_.cardsProgress.Show(worker, cards);
    const int whole = Saturate(cards);
    if (std::exchange(shownCards_, whole) == whole) return;
    services_.sounds.PlaySound(SoundEffectKey::card_count, StageVolume);
    view_.cardsImage.GetAnimator().Play("pop");
}

// Separate from CardReveal, so that a popup with several rows can play it once.
void PlayCardsReceivedSound(const Services& services) {
    services.sounds.PlaySound(SoundEffectKey::card_received, FanfareVolume);
}

}  // namespace lw
