#include <engine/base/Director.h>
#include <engine/base/HostInput.h>
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>
#include <engine/input/TouchDispatcher.h>

#include <vector>

namespace engine::host_input {

namespace {
std::vector<TouchPoint> toPoints(const int* ids, const float* xs, const float* ys, int count) {
    Director* director = Director::getInstance();
    std::vector<TouchPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({ids[i], director->convertToGL(Vec2(xs[i], ys[i]))});
    return points;
}
}  // namespace

void touchesBegin(int id, float x, float y) {
    Director::getInstance()->touchDispatcher().touchesBegan(toPoints(&id, &x, &y, 1));
}

void touchesMove(const int* ids, const float* xs, const float* ys, int count) {
    if (count <= 0) return;
    Director::getInstance()->touchDispatcher().touchesMoved(toPoints(ids, xs, ys, count));
}

void touchesEnd(int id, float x, float y) {
    Director::getInstance()->touchDispatcher().touchesEnded(toPoints(&id, &x, &y, 1));
}

void touchesCancel(const int* ids, const float* xs, const float* ys, int count) {
    if (count <= 0) return;
    Director::getInstance()->touchDispatcher().touchesCancelled(toPoints(ids, xs, ys, count));
}

bool keyDown(int keyCode) {
    if (keyCode != kKeyCodeBack) return false;
    Director::getInstance()->keypadDispatcher().dispatchBack();
    return true;
}

void accelerometer(float x, float y, float z, std::int64_t timestamp) {
    Director::getInstance()->accelerometerDispatcher().dispatch(
        Acceleration{x, y, z, static_cast<double>(timestamp)});
}

}  // namespace engine::host_input
