#pragma once
// Boots the engine headless for tests and the runner: recording services, a temporary writable
// folder, a given asset folder, the 640 x 960 frame with the 320 x 480 design resolution, fixed
// frames of 1/60 s, input injected in the 768 x 1024 design space.

#include <engine/base/Geometry.h>
#include <engine/services/EventRecorder.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;
class RecordingAudioEngine;
class RecordingHttpClient;
class RecordingKeyValueStore;
class RecordingPlatform;

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60;

    struct Options {
        std::string assetFolder;     // empty: no assets (pictures show as the missing texture)
        std::string writableFolder;  // empty: a fresh temporary folder, removed afterwards
        std::string language = "en";
        Size frame{640, 960};
        std::uint32_t seed = 1;
        // Benchmarks turn this off: recording every event would be most of what they measure.
        bool recordEvents = true;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const std::string& writableFolder() const { return writableFolder_; }
    // Records from the start, or (when recordEvents was off) from the first call.
    EventRecorder& events() {
        if (!events_) events_ = std::make_unique<EventRecorder>();
        return *events_;
    }
    // The recording services installed for this run (a test may replace one through services()).
    RecordingPlatform& platform();
    RecordingHttpClient& http();
    RecordingAudioEngine& audio();
    RecordingKeyValueStore& store();

    // Time only moves in whole frames.
    void step(int frames = 1);
    void advance(float seconds);

    // Input in design space (768 x 1024, origin bottom left), mapped as a finger on the device would be.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    // down, one frame, up at the same point, one frame.
    void tap(float x, float y);
    void backKey();
    void accelerate(float x, float y, float z);

    // Frame pixels (origin top left) of a design-space point.
    Vec2 toFramePixels(float x, float y) const;

    Scene* runningScene() const;
    // Depth-first search of the running scene for nodes showing that picture, frame or particle file.
    Node* findByImage(const std::string& image) const;
    std::vector<Node*> findAllByImage(const std::string& image) const;

private:
    Options options_;
    std::string writableFolder_;
    bool ownsWritableFolder_ = false;
    std::unique_ptr<EventRecorder> events_;
};

// Depth-first search below root (root included) for nodes whose imageName() is image.
std::vector<Node*> findNodesByImage(Node* root, const std::string& image);

}  // namespace engine
