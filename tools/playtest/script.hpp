#pragma once

#include <iosfwd>

namespace lw {

class Driver;

/// Answers each line of commands with one flushed line of JSON, until the game ends. Blank lines are passed over, and
/// the end of the input quits.
void RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace lw
