#pragma once
// What the natives set up once per process, on the first renderer initialisation, and keep: the
// services (the platform answered by the Java host; sound, store, HTTP and keyboard through the
// services object the host handed over, else the desktop's; a device build has none), the asset and
// writable folders, the trace file and the frame clock. Where no device answers, environment variables stand
// in: QUILLAMORE_ASSETS, QUILLAMORE_DATA (unless the host set the writable folder), QUILLAMORE_LANG,
// QUILLAMORE_TRACE, QUILLAMORE_FRAME_DT, QUILLAMORE_SEED.

namespace quillamore::jni {

class FrameClock;

void startSessionOnce();
// Any thread.
bool sessionStarted();
FrameClock& frameClock();

}  // namespace quillamore::jni
