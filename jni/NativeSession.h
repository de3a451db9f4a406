#pragma once
// What the natives set up once per process, on the first renderer initialisation, and keep: the
// services (real ones, with the platform answered by the Java host), the asset and writable folders,
// the trace file and the frame clock. Where no device answers, environment variables stand in:
// QUILLAMORE_ASSETS, QUILLAMORE_DATA, QUILLAMORE_LANG, QUILLAMORE_TRACE, QUILLAMORE_FRAME_DT.

namespace quillamore::jni {

class FrameClock;

void startSessionOnce();
FrameClock& frameClock();

}  // namespace quillamore::jni
