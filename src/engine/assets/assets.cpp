/*
 * Ties each kind of asset to its folder, extension and parser. Rigs and particles are parsed with
 * the whole Assets at hand, so that other assets can be looked up meanwhile.
 */
#include "engine/assets/assets.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/rig_data.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {

Assets::Assets(const std::filesystem::path& folder, Font& typeface)
    : sprites(folder / "sprites", ".svg",
              [](std::string_view name, std::string text) {
                  return std::make_shared<Sprite>(Sprite::Parse(std::string(name), std::move(text)));
              }),
      rigs(folder / "rigs", ".json",
           [this](std::string_view name, const std::string& text) {
               // The loader keeps `this`, so the Assets must stay at one address. It runs only
               // from Get, not during construction.
               return std::make_shared<RigData>(RigData::Parse(name, text, *this));
           }),
      clips(folder / "clips", ".json",
            [](std::string_view, const std::string& text) { return std::make_shared<Clip>(Clip::Parse(text)); }),
      particles(folder / "particles", ".json",
                [this](std::string_view, const std::string& text) {
                    return std::make_shared<ParticleRecipe>(ParticleRecipe::Parse(text, *this));
                }),
      font(typeface) {}

void Assets::LoadAll() {
    sprites.LoadAll();
    clips.LoadAll();
    particles.LoadAll();
    for (const std::string& name : rigs.Names()) {
        // A base may be incomplete, so it is not loaded as a figure in its own right.
        if (!RigData::IsBase(name)) rigs.Get(name);
    }
}

}  // namespace lw
