#pragma once
// The built-in tour: what the runner plays when it has neither a display nor a script.

#include <string>
#include <string_view>

namespace quillamore::runner {

const char* tourScript();

// The tour's log file, in its folder beside the screenshots.
inline constexpr const char* kTourLogFile = "tour.log";

// The line the tour prints for its stop-th shot of stops, named after the screen the shot's file
// names: "tour 3/11: character selection (03-character-selection.png)".
std::string tourStopLine(int stop, int stops, std::string_view shotFile);

}  // namespace quillamore::runner
