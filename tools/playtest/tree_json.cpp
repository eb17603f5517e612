/*
 * Turns lists of seen nodes into JSON and back. Both directions keep the order of the list,
 * because a parent and the node of a cover are places in it. Optional fields are written only when
 * they are set, and the reader takes a missing key as unset, so the two functions must change
 * together.
 */
#include "playtest/tree_json.hpp"

namespace lw {
namespace {

using Json = nlohmann::ordered_json;

double Tenths(float value) {
    // The work is done in double, so that 12.34 gives 123.4, then 123, then 12.3. A float result
    // would be written with a tail of stray digits.
    return std::round(double{value} * 10) / 10;
}

void PutArea(Json& json, const Rect& area) {
    json["x"] = Tenths(area.x);
    json["y"] = Tenths(area.y);
    json["w"] = Tenths(area.width);
    json["h"] = Tenths(area.height);
}

Rect AreaOf(const nlohmann::json& json) {
    return {json.at("x").get<float>(), json.at("y").get<float>(), json.at("w").get<float>(), json.at("h").get<float>()};
}

}  // namespace

Json TreeJson(std::span<const SeenNode> tree) {
    Json nodes = Json::array();
    for (const SeenNode& node : tree) {
        Json& json = nodes.emplace_back(Json{{"name", node.name}, {"text", node.text}});
        PutArea(json, node.area);
        json["tappable"] = node.tappable;
        if (node.parent) json["parent"] = *node.parent;
        if (node.letters) PutArea(json["letters"], *node.letters);
        if (node.catches) json["catches"] = true;
        if (node.coveredBy) {
            // An ordered_json object keeps its members in a vector, so a key added to json would
            // invalidate this reference. Nothing may be added to json while the cover is being
            // filled.
            Json& cover = json["coveredBy"];
            if (node.coveredBy->node) cover["node"] = *node.coveredBy->node;
            cover["name"] = node.coveredBy->name;
            PutArea(cover, node.coveredBy->area);
            cover["points"] = node.coveredBy->points;
            cover["takesTheCentre"] = node.coveredBy->takesTheCentre;
        }
    }
    return {{"nodes", std::move(nodes)}};
}

std::vector<SeenNode> TreeFromJson(const nlohmann::json& json) {
    std::vector<SeenNode> tree;
    for (const nlohmann::json& node : json.at("nodes")) {
        SeenNode& seen = tree.emplace_back(SeenNode{.name = node.at("name").get<std::string>(),
                                                    .text = node.at("text").get<std::string>(),
                                                    .area = AreaOf(node),
                                                    .tappable = node.at("tappable").get<bool>(),
                                                    .catches = node.value("catches", false)});
        // On a constant json, [] with a missing key is undefined behaviour, so contains is asked
        // first.
        if (node.contains("parent")) seen.parent = node["parent"].get<std::size_t>();
        if (node.contains("letters")) seen.letters = AreaOf(node["letters"]);
        if (node.contains("coveredBy")) {
            const nlohmann::json& cover = node["coveredBy"];
            seen.coveredBy = {cover.contains("node") ? std::optional(cover["node"].get<std::size_t>()) : std::nullopt,
                              cover.at("name").get<std::string>(), AreaOf(cover), cover.at("points").get<int>(),
                              cover.at("takesTheCentre").get<bool>()};
        }
    }
    return tree;
}

}  // namespace lw
