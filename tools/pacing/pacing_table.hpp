#pragma once

#include <string>
#include <vector>

#include "pacing/opening.hpp"
#include "pacing/playthrough.hpp"

namespace lw {

/// All the games that the pacing is judged by.
struct PacingGames {
    Opening opening;
    Playthrough casual;
    Playthrough moonCasual;
    Playthrough moonKeen;
    Playthrough active;
};

struct PacingRow {
    std::string what;
    std::string active;
    std::string casual;
    std::string target;
    bool isMet = false;
};

std::vector<PacingRow> JudgePacing(const PacingGames& games);

/// As a Markdown table.
std::string TableText(const std::vector<PacingRow>& rows);

/// "4.1 min", "9.4 h" or "24.1 d".
std::string SpanText(double seconds);

}  // namespace lw
