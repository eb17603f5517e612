/*
 * Runs the benchmarks, then prints each budget beside its measured figure and fails the program if
 * one is missed. The reporter gathers figures by benchmark name while the runs come in, and the
 * judging starts once they are all done. A missing or failed figure is NAN, which compares false
 * with any limit and therefore counts as missed.
 */
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/command_line.hpp"
#include "budgets.hpp"
#include "platform/video/sdl.hpp"

namespace lw {
namespace {

/// Prints the runs as usual and keeps their figures: of repeated runs the lowest, which the machine's other work
/// disturbed least. A run that fails has none.
class Results final : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as the standard deviation, which would
            // otherwise end up as the minimum.
            if (run.run_type != Run::RT_Iteration) continue;
            const auto& name = run.run_name;
            Figures& figures = figures_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args];
            const auto keep = [&](const std::string& figure, double value) {
                double& kept = figures.try_emplace(figure, value).first->second;
                // NAN sticks, since `std::min` returns its first argument when the comparison is
                // false. One failed repetition thus spoils the figure, whatever the later ones
                // measure.
                kept = run.error_occurred ? NAN : std::min(kept, value);
            };
            keep("cpu", run.GetAdjustedCPUTime());
            for (const auto& [figure, counter] : run.counters) keep(figure, counter.value);
        }
    }

    bool HasRun(const Budget& budget) const { return figures_.contains(std::string(budget.benchmark)); }

    /// Not a number when it was not measured.
    double FigureFor(const Budget& budget) {
        const double figure = Figure(budget.benchmark, budget.figure);
        // Each side is its own lowest run: 12 ns against 2 ns gives 6, within a limit of 8.
        return budget.relativeTo.empty() ? figure : figure / Figure(budget.relativeTo, budget.figure);
    }

private:
    using Figures = std::map<std::string, double>;

    double Figure(std::string_view benchmark, std::string_view name) {
        // Looking up a missing name inserts it, so `HasRun` has to be asked before `FigureFor`.
        return figures_[std::string(benchmark)].try_emplace(std::string(name), NAN).first->second;
    }

    std::map<std::string, Figures> figures_;
};

void RunAndJudge() {
    Results results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const bool isFiltered = !benchmark::GetBenchmarkFilter().empty();
    int missed = 0;
    fmt::print("\n{:<46}{:>10}{:>10}\n", "", "measured", "budget");
    for (const Budget& budget : Budgets()) {
        // A filter leaves benchmarks out on purpose; without one, a benchmark that did not run is
        // a miss.
        if (isFiltered && !results.HasRun(budget)) continue;
        const double figure = results.FigureFor(budget);
        const bool met = figure <= budget.limit;
        fmt::print("{:<46}{:>10.4g}{:>10.4g} {:<6} {}\n", budget.what, figure, budget.limit, budget.unit,
                   met ? "met" : "MISSED");
        if (!met) ++missed;
    }
    std::fflush(stdout);
    if (missed > 0) throw std::runtime_error(fmt::format("budgets missed: {}", missed));
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    // Before any thread starts, as the game does with its window.
    lw::LimitSoftwareRasterizerThreads();
    benchmark::Initialize(&argc, argv);
    // `Initialize` has removed the flags it knows, so whatever is left is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    return lw::RunProgram("benchmarks", lw::RunAndJudge);
}
