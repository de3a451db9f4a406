#include "Tour.h"

namespace quillamore::runner {

const char* tourScript() {
    return R"(# The first screen as it starts, a few taps on it, the host's message, the back key.
wait 1
shot 01-start.png
dump 01-start.json
tap 384 512
wait 0.5
tap 384 300
wait 0.5
tap 384 150
wait 1
shot 02-after-taps.png
dump 02-after-taps.json
host {"calling_method_name":"ChangeLabelSelector"}
wait 1
shot 03-host-message.png
back
wait 1
shot 04-back-key.png
dump 04-back-key.json
)";
}

}  // namespace quillamore::runner
