/*
 * Builds a sprite from SVG text by searching for two attributes, without parsing the XML. A
 * missing attribute gives nothing, while one that does not hold four numbers throws.
 */
#include "engine/graphics/sprite.hpp"

#include <array>
#include <sstream>
#include <stdexcept>

namespace lw {
namespace {

std::optional<std::array<float, 4>> ReadFourNumbers(const std::string& svg, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    const std::size_t found = svg.find(opening);
    if (found == std::string::npos) return std::nullopt;
    const std::size_t start = found + opening.size();
    std::istringstream text(svg.substr(start, svg.find('"', start) - start));
    std::array<float, 4> numbers{};
    // Only whitespace may part the numbers, since a comma makes the stream fail. Whatever follows
    // the fourth is ignored.
    for (float& number : numbers) text >> number;
    if (!text) throw std::runtime_error(attribute + " must hold four numbers");
    return numbers;
}

}  // namespace

Sprite Sprite::Parse(std::string name, std::string svg) {
    const auto box = ReadFourNumbers(svg, "viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) throw std::runtime_error("it needs a viewBox with an area");
    if (svg.rfind("</svg>") == std::string::npos) throw std::runtime_error("it ends before </svg>");
    // Has to be read before the text is moved into the sprite.
    const auto cuts = ReadFourNumbers(svg, "data-slice");
    // The view box's own origin becomes the pivot: "-16 -16 32 32" puts it in the centre.
    Sprite sprite{std::move(name), std::move(svg), {(*box)[0], (*box)[1], (*box)[2], (*box)[3]}, {}};
    if (cuts) sprite.slices = {(*cuts)[0], (*cuts)[1], (*cuts)[2], (*cuts)[3]};
    return sprite;
}

}  // namespace lw
