/*
 * Parses the text notation of a score into notes timed in steps. ParseScore splits the text at
 * whitespace, and each word other than a bar line goes through AddWord, which peels off suffixes
 * from the right. The score's length doubles as the cursor: a word starts where the length stands
 * and then advances it. Bars are checked only after all words are read.
 */
#include "engine/audio/synthesis/score.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace lw {
namespace {

/// Removes the mark and all that follows it from the word, and returns what followed.
std::optional<std::string_view> CutSuffix(std::string_view& word, char mark) {
    const auto at = word.rfind(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const auto suffix = word.substr(at + 1);
    word = word.substr(0, at);
    return suffix;
}

// The whole text must be consumed, so "2x" and an empty suffix are both rejected.
double ParseAmount(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size() && value > 0 && value <= 1000) return value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number above 0 and up to 1000", text));
}

float ParsePitch(std::string_view text) {
    // A letter's index in this string is its semitone above C: A is at 9, so A4 gives 12 * 5 + 9 =
    // 69.
    const auto step = text.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(text.front());
    const bool spelled = text.size() == 2 || (text.size() == 3 && (text[1] == '#' || text[1] == 'b'));
    if (step == std::string_view::npos || !spelled || text.back() < '0' || text.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a pitch such as C4, F#5 or Bb3", text));
    }
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    return static_cast<float>(12 * (text.back() - '0' + 1) + static_cast<int>(step) + accidental);
}

void AddNote(Score& score, Note note, std::string_view pitches) {
    const auto target = CutSuffix(pitches, '>');
    note.pitch = ParsePitch(pitches);
    note.endPitch = target ? ParsePitch(*target) : note.pitch;
    score.notes.push_back(note);
}

void AddWord(Score& score, std::string_view word) {
    Note note{.start = score.length};
    note.velocity = static_cast<float>(ParseAmount(CutSuffix(word, '@').value_or("1")));
    note.length = ParseAmount(CutSuffix(word, ':').value_or("1"));
    score.length += note.length;
    if (word == "-") return;
    while (const auto upper = CutSuffix(word, '+')) AddNote(score, note, *upper);
    AddNote(score, note, word);
}

// Takes running totals, so ends of 4, 8 and 12 are three equal bars. Steps after the last bar line
// are not compared.
void CheckBars(const std::vector<double>& ends) {
    for (std::size_t bar = 1; bar < ends.size(); ++bar) {
        const double length = ends[bar] - ends[bar - 1];
        if (std::abs(length - ends[0]) < 1e-6) continue;
        throw std::invalid_argument(fmt::format("bar {} lasts {} steps but the first {}", bar + 1, length, ends[0]));
    }
}

}  // namespace

Score ParseScore(std::string_view text) {
    Score score;
    std::vector<double> barEnds;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            barEnds.push_back(score.length);
        } else {
            AddWord(score, word);
        }
    }
    CheckBars(barEnds);
    return score;
}

}  // namespace lw
