#pragma once
// Input as the host reports it: touches in frame pixels with the origin top left, key codes, and
// accelerometer readings in g. The JNI natives, the runner and the harness all come in here; the
// director's dispatchers take it from there in design points.

#include <cstdint>

namespace engine::host_input {

constexpr int kKeyCodeBack = 4;

void touchesBegin(int id, float x, float y);
void touchesMove(const int* ids, const float* xs, const float* ys, int count);
void touchesEnd(int id, float x, float y);
void touchesCancel(const int* ids, const float* xs, const float* ys, int count);
// True when the key was handled (only the back key is).
bool keyDown(int keyCode);
void accelerometer(float x, float y, float z, std::int64_t timestamp);

}  // namespace engine::host_input
