#pragma once
// The whole run of the `quillamore` command: picks the window or headless mode, plays the script
// (or the tour, or the player's own input) and returns the exit code: 0; 2 for a bad command line,
// a bad script or a script line that could not be carried out; 1 when the machine let the run down
// (no window renderer, a trace that could not be written to the end).

#include "Options.h"

#include <iosfwd>

namespace quillamore::runner {

inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailure = 1;

int runQuillamore(const Options& options, std::ostream& out, std::ostream& err);

// main: parses the command line and runs.
int runQuillamore(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace quillamore::runner
