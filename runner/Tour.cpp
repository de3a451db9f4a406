#include "Tour.h"

namespace quillamore::runner {

const char* tourScript() {
    // runner/tour.script, built in so the tour needs no file beside the program.
    return
#include "TourScript.inc"
        ;
}

}  // namespace quillamore::runner
