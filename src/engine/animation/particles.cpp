/*
 * Draws particle effects as a pure function of a seed and the time. Parsing turns JSON into
 * emitters; Play records a start time and a seed, and Stop records an end. Draw then works out
 * from these which particle numbers are alive and rebuilds each one from its own seeded generator.
 * At most two runs are drawn, the latest and the one before it.
 */
#include "engine/animation/particles.hpp"

#include <bit>

#include <nlohmann/json.hpp>

#include "engine/base/random.hpp"
#include "engine/base/saturate.hpp"
#include "engine/scene/stage.hpp"

namespace lw {
namespace {

using Emitter = ParticleRecipe::Emitter;
using nlohmann::json;

/// Effects stay within this of their node; beyond it they are skipped.
constexpr Rect Reach{-700, -700, 1400, 1400};

ParticleRecipe::Range ReadRange(const json& owner, const char* key, const json& usual = 0) {
    // A plain number serves as both ends, so 3 reads as the range 3 to 3.
    const json value = owner.value(key, usual);
    return value.is_array() ? ParticleRecipe::Range{value.at(0), value.at(1)} : ParticleRecipe::Range{value, value};
}

Emitter ReadEmitter(const json& source, Assets& assets) {
    Emitter emitter{.rate = source.value("rate", 0.0F),
                    .lifetime = ReadRange(source, "lifetime", 1),
                    .x = ReadRange(source, "x"),
                    .y = ReadRange(source, "y"),
                    .angle = ReadRange(source, "angle", {0, 360}),
                    .speed = ReadRange(source, "speed"),
                    .rotation = ReadRange(source, "rotation"),
                    .spin = ReadRange(source, "spin"),
                    .size = ReadRange(source, "size", 1),
                    .gravity = source.value("gravity", 0.0F),
                    .drag = source.value("drag", 0.0F),
                    .scale = Track::Parse(source, "scale"),
                    .alpha = Track::Parse(source, "alpha")};
    if (source.contains("count")) emitter.count = source["count"].get<int>();
    for (const json& name : source.at("sprites"))
        emitter.sprites.push_back(&assets.sprites.Get(name.get<std::string>()));
    for (const json& hex : source.value("colors", json::array({"#FFFFFF"}))) {
        emitter.colors.push_back(Color::Parse(hex.get<std::string>()).value());
    }
    // DrawEmitter reads the count without checking it when the rate is zero or less, and picks
    // from both lists, so an emitter that fails this must not get through.
    if (emitter.sprites.empty() || emitter.colors.empty() || (!emitter.count && emitter.rate <= 0)) {
        throw std::runtime_error("an emitter needs sprites, colors, and a count or a rate");
    }
    return emitter;
}

// The generator comes by value in the same state on every frame, so the order of the draws below
// decides which number becomes which property. Moving, adding or removing a draw changes the look
// of all that follow it.
void DrawParticle(Painter& painter, const Brush& brush, const Emitter& emitter, Random random, float age) {
    const auto draw = [&random](ParticleRecipe::Range range) { return random.Range(range.low, range.high); };
    const float life = age / draw(emitter.lifetime);
    // Put this way round, the test also turns away the NaN that comes of a zero age over a zero
    // lifetime.
    if (!(life < 1)) return;
    const Vec2 start{draw(emitter.x), draw(emitter.y)};
    const float angle = Radians(draw(emitter.angle));
    // Drag makes the speed decay exponentially, and this is the distance per unit of starting
    // speed. With drag 2 and age 1 it is (1 - e^-2) / 2, about 0.43 where it would be 1 without
    // drag. Gravity is added apart and is not slowed.
    const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    // Angle 0 points straight up and 90 to the right.
    const Vec2 thrown = Vec2{std::sin(angle), -std::cos(angle)} * (draw(emitter.speed) * travel);
    const Vec2 fallen{0, emitter.gravity * age * age / 2};
    const float firstRotation = draw(emitter.rotation);
    const float rotation = firstRotation + draw(emitter.spin) * age;
    const float scale = draw(emitter.size) * emitter.scale.At(life, 1);
    const Color color = random.Pick(emitter.colors).Faded(emitter.alpha.At(life, 1));
    painter.DrawSprite(
        *random.Pick(emitter.sprites),
        {brush.transform * Transform::Of(start + thrown + fallen, rotation, {scale, scale}), brush.color * color});
}

/// `elapsed` is the time since the run began, and `emitted` how much of it passed before the run was stopped.
void DrawEmitter(Painter& painter, const Brush& brush, const Emitter& emitter, std::uint64_t seed, double elapsed,
                 double emitted) {
    const bool burst = emitter.rate <= 0;
    if (burst && elapsed > emitter.lifetime.high) return;
    // Skips the particles that must have died even with the longest lifetime. With rate 10,
    // longest lifetime 2 and 5 seconds elapsed, it starts at number 30, which was born at 3
    // seconds.
    const int first = std::max(0, Saturate((elapsed - emitter.lifetime.high) * emitter.rate));
    // Number 0 is born at time 0, hence the one more: 5 seconds at rate 10 give 51, numbers 0 to
    // 50. A count, where there is one, caps this in the loop.
    const int born = burst ? *emitter.count : Saturate(emitted * emitter.rate + 1);
    for (int i = first; i < std::min(born, emitter.count.value_or(born)); ++i) {
        const double age = burst ? elapsed : elapsed - i / static_cast<double>(emitter.rate);
        // The particle's number goes into the seed, so it draws the same values on each frame,
        // whichever of its neighbours have died.
        DrawParticle(painter, brush, emitter, Random(Random(seed + i).Next()), static_cast<float>(age));
    }
}

}  // namespace

ParticleRecipe ParticleRecipe::Parse(const std::string& text, Assets& assets) {
    const json file = json::parse(text);
    ParticleRecipe recipe;
    for (const json& emitter : file.at("emitters")) recipe.emitters.push_back(ReadEmitter(emitter, assets));
    return recipe;
}

Particles::Particles(Stage& stage, std::string_view recipeName) : Node(stage) {
    SetRecipe(recipeName);
}

void Particles::SetRecipe(std::string_view recipeName) {
    recipe_ = &GetStage().assets.particles.Get(recipeName);
    // Runs keep no recipe of their own, so old ones would go on with the new emitters.
    runs_ = {};
}

void Particles::Play() {
    Stop();
    const double now = GetStage().scheduler.Time();
    // The place is mixed in so that effects started at the same moment in different places do not
    // look alike.
    const auto seed = std::bit_cast<std::uint64_t>(now) ^ std::bit_cast<std::uint64_t>(CanvasPosition());
    // The run that Stop has just ended moves to the front to live out its particles, and the one
    // that was there is dropped.
    runs_ = {runs_[1], Run{.startedAt = now, .seed = seed}};
}

void Particles::Stop() {
    // The minimum keeps the first stop, so stopping again later does not bring back particles that
    // were never emitted.
    if (runs_[1]) runs_[1]->stoppedAt = std::min(runs_[1]->stoppedAt, GetStage().scheduler.Time());
}

void Particles::Draw(Painter& painter, const Brush& brush, const Rect& /*bounds*/) {
    if (!runs_[1] || !painter.Clip().Overlaps(brush.transform(Reach))) return;
    const double now = GetStage().scheduler.Time();
    for (const auto& run : runs_) {
        if (!run) continue;
        // Rebuilt from the run's seed on each frame, so an emitter gets the same seed every time,
        // according to its position in the recipe.
        Random seeds(run->seed);
        for (const Emitter& emitter : recipe_->emitters) {
            // After a stop the elapsed time runs on while the emitted time stands still, so living
            // particles age and no new ones are born.
            DrawEmitter(painter, brush, emitter, seeds.Next(), now - run->startedAt,
                        std::min(now, run->stoppedAt) - run->startedAt);
        }
    }
}

}  // namespace lw
