/*
 * Turns raw input from the host into engine calls, each sent to one of the Director's dispatchers.
 * Touch positions pass through the Director's convertToGL on the way and reach the touch
 * dispatcher as a span, while the back key and acceleration go straight on.
 */
#include <engine/base/Director.h>
#include <engine/base/HostInput.h>
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>
#include <engine/input/TouchDispatcher.h>

#include <array>
#include <span>
#include <vector>

namespace engine::host_input {

namespace {
// The host's fingers in design points. Up to ten fit without a heap buffer, so steady input
// allocates nothing; more take one.
class Points {
public:
    // ids, xs and ys are parallel arrays with at least count entries.
    Points(const int* ids, const float* xs, const float* ys, int count) {
        Director* director = Director::getInstance();
        const auto n = static_cast<std::size_t>(count);
        TouchPoint* out = fixed_.data();
        if (n > fixed_.size()) {
            more_.resize(n);
            out = more_.data();
        }
        for (std::size_t i = 0; i < n; ++i) out[i] = {ids[i], director->convertToGL(Vec2(xs[i], ys[i]))};
        points_ = std::span<const TouchPoint>(out, n);
    }
    // points_ may point into this object's own fixed_, so a copied span would still look at the
    // other object's storage.
    Points(const Points&) = delete;
    Points& operator=(const Points&) = delete;
    operator std::span<const TouchPoint>() const { return points_; }

private:
    std::array<TouchPoint, 10> fixed_{};
    std::vector<TouchPoint> more_;
    std::span<const TouchPoint> points_;
};

// The result is built in place without a copy and lives until the caller's full statement ends, so
// the span stays valid during the dispatch.
Points toPoints(const int* ids, const float* xs, const float* ys, int count) {
    return Points(ids, xs, ys, count);
}
}  // namespace

void touchesBegin(int id, float x, float y) {
    Director::getInstance()->touchDispatcher().touchesBegan(toPoints(&id, &x, &y, 1));
}

void touchesMove(const int* ids, const float* xs, const float* ys, int count) {
    // Besides skipping empty batches, this stops a negative count from becoming a huge size_t in
    // Points.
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
    // False tells the caller that the key was not taken; the back key returns true whatever
    // dispatchBack() reports.
    if (keyCode != kKeyCodeBack) return false;
    Director::getInstance()->keypadDispatcher().dispatchBack();
    return true;
}

void accelerometer(float x, float y, float z, std::int64_t timestamp) {
    Director::getInstance()->accelerometerDispatcher().dispatch(
        Acceleration{x, y, z, static_cast<double>(timestamp)});
}

}  // namespace engine::host_input
