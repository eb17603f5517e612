/*
 * Turns eight variants of the game, two locations by two window sizes by two sets of amounts, into
 * series of pictures, or judges series already on disk. Run reads the words and goes one of two
 * ways: TakeTours walks the wanted tours with a fresh Sitting apiece, and Check feeds the JSON
 * files that such sittings wrote to CheckLayout. The two ways share nothing but the folder, so
 * pictures have to be taken before they can be checked. Failure leaves by exception through
 * RunProgram.
 */
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "app/command_line.hpp"
#include "gallery/layout_check.hpp"
#include "gallery/sitting.hpp"
#include "gallery/tours.hpp"
#include "playtest/tree_json.hpp"

namespace lw {
namespace {

// This is a format string: the single pair of braces takes the visitors' names when Run prints it.
// A literal brace added here has to be doubled.
constexpr const char* Usage = R"(Usage: gallery [--only PATTERN] [--against-plain] FOLDER
       gallery --check FOLDER

Pictures every screen and popup on both locations, on the shortest and the tallest screen, and with
the smallest and the largest amounts. Each series is named like moon-short-rich/popups; a regular
expression picks some of them. Beside each NAME.png, NAME.json lists the named nodes in sight, back
to front, as playtest's tree does.

--against-plain draws each picture again the plain way, with no cached layers and nothing left
out, and as a window on a graphics card draws it, with nothing cut away beneath opaque pictures,
and fails where either differs from the plain one by more than 2 of 255 in any channel.

--check reads every NAME.json under FOLDER and names each picture where texts overlap, a text runs
out of its box or the window, or a tap meant for a control goes to a node over it. It fails if any
does. It excuses, and lists apart, what a visitor in flight has a part in ({}): it crosses the whole
screen and rests a few seconds between flights over or under whatever is there.
)";

// FolderOf tells the two sizes apart by height alone, so they must differ in it.
constexpr PixelSize ShortScreen{562, 1000};
constexpr PixelSize TallScreen{562, 1311};

std::string FolderOf(const Variant& variant) {
    return fmt::format("{}-{}-{}", variant.location == LocationType::Moon ? "moon" : "earth",
                       variant.size.height == ShortScreen.height ? "short" : "tall", variant.isRich ? "rich" : "poor");
}

// Walks the tours whose series matches, for one variant. The pattern is searched for within the
// whole name, folder included, so "popups" picks that tour in all variants and "moon-short" all
// that this variant has.
void TakeTours(const Variant& variant, const std::filesystem::path& folder, const std::regex& wanted,
               bool againstPlain) {
    for (const Tour& tour : Tours()) {
        const std::string series = FolderOf(variant) + "/" + tour.name;
        if (!std::regex_search(series, wanted)) continue;
        // A newcomer's tour would repeat itself, so it runs for the poor Earth variants alone,
        // which still gives it both window sizes.
        if (tour.isForNewcomers && (variant.isRich || variant.location != LocationType::Earth)) continue;
        fmt::print("{}\n", series);
        // Made after both filters, so a skipped series starts no driver and leaves no folder
        // behind.
        Sitting sitting(variant, folder / series, againstPlain);
        tour.walk(sitting);
    }
}

PixelSize WindowOf(const nlohmann::json& sight) {
    return {sight.at("window").at("w").get<int>(), sight.at("window").at("h").get<int>()};
}

// Reads the pictures' nodes, not the pictures. Findings are printed as they come and the failure
// is thrown at the end, so one faulty picture doesn't hide the rest.
void Check(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") pictures.push_back(entry.path());
    }
    // A mistyped or empty folder would otherwise pass as having no faults.
    if (pictures.empty()) throw std::runtime_error(fmt::format("no pictures' nodes under {}", folder.string()));
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::ranges::sort(pictures);
    std::size_t faulty = 0;
    std::size_t excused = 0;
    for (const std::filesystem::path& picture : pictures) {
        // A file that isn't JSON, or lacks the window that Sitting::Shoot adds, throws here and
        // ends the whole check.
        const auto sight = nlohmann::json::parse(std::ifstream(picture));
        const LayoutFindings findings = CheckLayout(TreeFromJson(sight), WindowOf(sight));
        // Counts pictures, however many faults one has, whereas the excused are counted one by
        // one.
        if (!findings.faults.empty()) ++faulty;
        excused += findings.excused.size();
        const std::string name = std::filesystem::relative(picture, folder).replace_extension(".png").string();
        for (const LayoutFault& fault : findings.faults)
            fmt::print("{}: {}: {}\n", name, NameOf(fault.kind), fault.what);
        for (const LayoutFault& fault : findings.excused)
            fmt::print("{}: excused, a visitor in flight: {}: {}\n", name, NameOf(fault.kind), fault.what);
    }
    if (faulty > 0) throw std::runtime_error(fmt::format("{} of {} pictures have faults", faulty, pictures.size()));
    fmt::print("{} pictures are sound, with {} findings excused for a visitor in flight\n", pictures.size(), excused);
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(
        words, {.flags = {"--help", "--check", "--against-plain"}, .valued = {"--only"}, .maxOperands = 1});
    // Without a folder there is nothing to do, so the usage is printed and the run succeeds.
    if (arguments.Has("--help") || arguments.Operands().empty())
        return fmt::print(Usage, fmt::join(VisitorsInFlight, ", "));
    if (arguments.Has("--check")) return Check(arguments.Operands().front());
    // Compiled before a game starts, so a malformed pattern throws before the first picture is
    // taken.
    const std::regex wanted(std::string(arguments.Text("--only").value_or("")));
    for (const LocationType location : {LocationType::Earth, LocationType::Moon}) {
        for (const PixelSize size : {ShortScreen, TallScreen}) {
            for (const bool isRich : {false, true})
                TakeTours({location, size, isRich}, arguments.Operands().front(), wanted,
                          arguments.Has("--against-plain"));
        }
    }
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    return lw::RunProgram("gallery", [&] { lw::Run({argv + 1, argv + argc}); });
}
