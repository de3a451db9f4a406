#include "Tour.h"

#include <algorithm>
#include <cctype>

namespace quillamore::runner {

const char* tourScript() {
    // runner/tour.script, built in so the tour needs no file beside the program.
    return
#include "TourScript.inc"
        ;
}

std::string tourStopLine(int stop, int stops, std::string_view shotFile) {
    // "05-bedroom-clean.png" names the screen "bedroom clean": the order number and the extension go.
    std::string_view name = shotFile.substr(0, shotFile.rfind('.'));
    const std::size_t digits =
        std::find_if_not(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }) -
        name.begin();
    if (digits > 0 && digits < name.size() && name[digits] == '-') name.remove_prefix(digits + 1);
    std::string screen(name);
    std::replace(screen.begin(), screen.end(), '-', ' ');
    return "tour " + std::to_string(stop) + "/" + std::to_string(stops) + ": " + screen + " (" +
           std::string(shotFile) + ")";
}

}  // namespace quillamore::runner
