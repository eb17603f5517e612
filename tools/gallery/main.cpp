#include <regex>

#include <fmt/core.h>

#include "app/command_line.hpp"
#include "gallery/sitting.hpp"
#include "gallery/tours.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: gallery [--only PATTERN] FOLDER

Pictures every screen and popup on both locations, on the shortest and the tallest screen, and with
the smallest and the largest amounts. Each series is named like moon-short-rich/popups; a regular
expression picks some of them.
)";

constexpr PixelSize ShortScreen{562, 1000};
constexpr PixelSize TallScreen{562, 1311};

std::string FolderOf(const Variant& variant) {
    return fmt::format("{}-{}-{}", variant.location == LocationType::Moon ? "moon" : "earth",
                       variant.size.height == ShortScreen.height ? "short" : "tall", variant.isRich ? "rich" : "poor");
}

void TakeTours(const Variant& variant, const std::filesystem::path& folder, const std::regex& wanted) {
    for (const Tour& tour : Tours()) {
        const std::string series = FolderOf(variant) + "/" + tour.name;
        if (!std::regex_search(series, wanted)) continue;
        if (tour.isForNewcomers && (variant.isRich || variant.location != LocationType::Earth)) continue;
        fmt::print("{}\n", series);
        Sitting sitting(variant, folder / series);
        tour.walk(sitting);
    }
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(words, {.flags = {"--help"}, .valued = {"--only"}, .maxOperands = 1});
    if (arguments.Has("--help") || arguments.Operands().empty()) return fmt::print("{}", Usage);
    const std::regex wanted(std::string(arguments.Text("--only").value_or("")));
    for (const LocationType location : {LocationType::Earth, LocationType::Moon}) {
        for (const PixelSize size : {ShortScreen, TallScreen}) {
            for (const bool isRich : {false, true})
                TakeTours({location, size, isRich}, arguments.Operands().front(), wanted);
        }
    }
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    return lw::RunProgram("gallery", [&] { lw::Run({argv + 1, argv + argc}); });
}
