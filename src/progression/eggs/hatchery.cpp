/*
 * Builds one of two egg machines out of child nodes and plays the hatching on it as often as
 * asked. BuildDome and BuildVortex sort their parts into glows_, debris_ and bursts_, so that
 * Reset and Burst can walk these lists without knowing the kind of machine. Hatch first resets
 * everything and then puts three cracks, the burst and the draw back on one sequence, held by
 * hatching_.
 */
#include "progression/eggs/hatchery.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr Vec2 VortexAt{0, -250};
/// The cracks come late, because the popup is still opening before.
constexpr float CrackSeconds = 0.05F;
// The machine draws back from 0.55 s to 0.95 s, so the burst is seen close up for a moment.
constexpr float DrawBackTime = Hatchery::BurstTime + 0.15F;
constexpr float DrawBackSeconds = 0.4F;

}  // namespace

Hatchery::Hatchery(Stage& stage, const AssetsProvider& art, Kind kind, Framing closeUp, Framing rest)
    : Node(stage), art_(art), closeUp_(closeUp), rest_(rest) {
    if (kind == Kind::Dome) {
        BuildDome();
    } else {
        BuildVortex();
    }
    // Places the three lights at x = -60, 0 and 60.
    for (float x = -60; Node * &light : lights_) {
        light = &Add<Image>({.at = {x, 124}}, "incubator/light");
        x += 60;
    }
}

Node& Hatchery::AddRays(Vec2 at) {
    auto& rays = Add({.at = at});
    AddMoving(rays, {.scale = 4}, "fx/glow", "beckon");
    AddMoving(rays, {.scale = 2.7F}, "fx/rays", "turn");
    AddTwinkle(rays, {.scale = 1.4F});
    return rays;
}

void Hatchery::BuildDome() {
    glows_.push_back(&AddRays({0, -340}));
    debris_.emplace_back(&Add<Image>({}, "incubator/dome-back"), "dome-lift");
    Add<Image>({}, "incubator/base");
    glows_.push_back(&Add<Image>({}, "incubator/beam"));
    // The egg goes between the dome's back and its front. BuildEgg also sets top_, which is null
    // before, so it must come before the shell joins the debris.
    BuildEgg({0, -126}, 2);
    debris_.emplace_back(top_, "shell-toss");
    debris_.emplace_back(&Add<Image>({}, "incubator/dome"), "dome-lift");
}

void Hatchery::BuildVortex() {
    glows_.push_back(&AddRays(VortexAt));
    Add<Image>({.at = VortexAt}, "incubator/vortex").GetAnimator().Play("whirl");
    Add<Image>({.at = VortexAt}, "incubator/void-core").GetAnimator().Play("throb");
    Add<Image>({.at = VortexAt}, "incubator/void-ring").GetAnimator().Play("turn");
    Add<Image>({}, "incubator/void-base");
    BuildEgg(VortexAt, 1.8F);
    debris_.emplace_back(top_, "shell-toss");
    // Here both halves of the shell fly off, whereas in the dome the bottom half is not debris and
    // stays on the cushion.
    debris_.emplace_back(bottom_, "shell-swallow");
}

// The halves and the cracks are children of egg_, so one clip on it shakes them together. The
// particles are added beside it and are not enlarged by eggScale.
void Hatchery::BuildEgg(Vec2 at, float eggScale) {
    egg_ = &Add({.at = at, .scale = eggScale});
    bottom_ = &egg_->Add<Image>();
    top_ = &egg_->Add<Image>();
    cracks_ = &egg_->Add<Image>();
    for (const char* recipe : {"egg-burst", "confetti"}) bursts_.push_back(&Add<Particles>({.at = at}, recipe));
}

void Hatchery::Hatch(RarityType egg, Color light) {
    Reset(egg, light);
    Sequence hatching;
    for (int count = 1; count <= std::ssize(lights_); ++count) {
        // The cracks come at 0.25, 0.30 and 0.35 s, the last one a step before the burst at 0.4 s.
        // The 4 is the number of lights plus one and has to change with it.
        hatching.At(BurstTime - CrackSeconds * static_cast<float>(4 - count), [this, count] { Crack(count); });
    }
    hatching_ = hatching.At(BurstTime, [this] { Burst(); })
                    .At(DrawBackTime, lw::MoveTo(*this, rest_.at, DrawBackSeconds, Ease::InOutSine))
                    .With(ScaleTo(*this, rest_.scale, DrawBackSeconds, Ease::InOutSine))
                    .Play(GetStage().scheduler);
}

void Hatchery::Reset(RarityType egg, Color light) {
    position = closeUp_.at;
    SetScale(closeUp_.scale);
    shell_ = art_.EggIcon(egg);
    // The bottom image shows the whole egg until Burst gives each half its own sprite, so the top
    // one stays empty.
    bottom_->SetSprite(shell_);
    top_->SetSprite({});
    cracks_->SetSprite({});
    egg_->GetAnimator().Play("egg-rattle");
    for (const auto& [node, clip] : debris_) node->GetAnimator().Stop();
    for (Node* lamp : lights_) lamp->visible = false;
    for (Node* glow : glows_) {
        glow->visible = false;
        glow->tint = light;
    }
}

// Counts from 1, as the crack sprites do, hence the shift by one for the lights.
void Hatchery::Crack(int count) {
    cracks_->SetSprite(fmt::format("eggs/crack-{}", count));
    lights_.at(count - 1)->visible = true;
}

void Hatchery::Burst() {
    // Every egg sprite needs two companions, named after it with "-bottom" and "-top".
    bottom_->SetSprite(shell_ + "-bottom");
    top_->SetSprite(shell_ + "-top");
    cracks_->SetSprite({});
    GetAnimator().Play("recoil");
    for (const auto& [node, clip] : debris_) node->GetAnimator().Play(clip);
    for (Particles* burst : bursts_) burst->Play();
    for (Node* glow : glows_) {
        glow->visible = true;
        glow->GetAnimator().Play("appear");
    }
}

}  // namespace lw
