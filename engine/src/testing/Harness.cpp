/*
 * Drives the engine without a real host: it installs recording services, ticks the Director by a
 * fixed frame and feeds input through host_input. Set-up and tear-down act on process-wide
 * singletons, so two harnesses cannot be alive side by side. Touch positions are given in a 768 by
 * 1024 space and converted to frame pixels. Node lookups search the running scene and return
 * pointers that the harness does not own.
 */
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/base/HostInput.h>
#include <engine/resources/FileUtils.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/services/Log.h>
#include <engine/services/RecordingAudioEngine.h>
#include <engine/services/RecordingHttpClient.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/RecordingPlatform.h>
#include <engine/services/Services.h>
#include <engine/testing/Harness.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
constexpr float kDesignWidth = 768, kDesignHeight = 1024;

std::string makeTemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string of our own.
    // Failure gives an empty name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillamore-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// A node comes before its children, depth first, which settles which match findByImage() returns.
void collect(Node* node, const std::string& image, std::vector<Node*>& out) {
    if (node->imageName() == image) out.push_back(node);
    for (Node* child : node->getChildren()) collect(child, image, out);
}
}  // namespace

std::vector<Node*> findNodesByImage(Node* root, const std::string& image) {
    std::vector<Node*> found;
    if (root) collect(root, image, found);
    return found;
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    // A Director left from earlier goes while the services it was using are still in place.
    Director::destroyInstance();
    setLogToStandardError(false);
    // Created this early so that it can catch events from the rest of the set-up.
    if (options_.recordEvents) events_ = std::make_unique<EventRecorder>();
    writableFolder_ = options_.writableFolder;
    if (writableFolder_.empty()) {
        writableFolder_ = makeTemporaryFolder();
        ownsWritableFolder_ = true;
    }
    services().useRecording(writableFolder_);
    // useRecording() has just installed a platform fixed to "en"; this one carries the chosen
    // language and seed.
    services().setPlatform(
        std::make_unique<RecordingPlatform>(options_.language, writableFolder_, options_.seed));
    ParticleSystem::setRandomSeed(options_.seed);
    FileUtils::getInstance().setAssetFolder(options_.assetFolder);
    Director* director = Director::getInstance();
    director->setFrameSize(options_.frame.width, options_.frame.height);
    director->setDesignResolutionSize(320, 480);
}

Harness::~Harness() {
    // Scenes may still call services while they are torn down, so the Director goes first. The
    // pool is drained afterwards to release what the tear-down left in it.
    Director::destroyInstance();
    services().reset();
    AutoreleasePool::current().drain();
    FileUtils::destroyInstance();
    events_.reset();
    setLogToStandardError(true);
    // Only a folder made by the constructor is deleted; one passed in by the caller stays. The
    // error_code form keeps remove_all from reporting a failure by exception inside a destructor.
    if (ownsWritableFolder_ && !writableFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(writableFolder_, ignored);
    }
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->tick(kFrame);
}

void Harness::advance(float seconds) {
    // Rounds to the nearest whole frame, since a quotient of 29.9999 cut down to 29 would lose
    // one. If a frame is 1/60 s, 0.5 s gives 30 frames.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

Vec2 Harness::toFramePixels(float x, float y) const {
    // With a window size of 320 by 480, the point (384, 512) becomes (160, 240) before the
    // conversion to frame pixels.
    const Size win = Director::getInstance()->getWinSize();
    return Director::getInstance()->convertToFrame(
        Vec2(x * win.width / kDesignWidth, y * win.height / kDesignHeight));
}

void Harness::touchDown(float x, float y, int id) {
    const Vec2 p = toFramePixels(x, y);
    host_input::touchesBegin(id, p.x, p.y);
}

void Harness::touchMove(float x, float y, int id) {
    const Vec2 p = toFramePixels(x, y);
    host_input::touchesMove(&id, &p.x, &p.y, 1);
}

void Harness::touchUp(float x, float y, int id) {
    const Vec2 p = toFramePixels(x, y);
    host_input::touchesEnd(id, p.x, p.y);
}

void Harness::tap(float x, float y) {
    touchDown(x, y);
    // Lets the engine run a frame with the finger down before the release arrives.
    step();
    touchUp(x, y);
    step();
}

void Harness::backKey() {
    host_input::keyDown(host_input::kKeyCodeBack);
}

void Harness::accelerate(float x, float y, float z) {
    host_input::accelerometer(x, y, z, 0);
}

RecordingPlatform& Harness::platform() {
    // Casting to a reference throws std::bad_cast if another kind of platform has been installed
    // since.
    return dynamic_cast<RecordingPlatform&>(services().platform());
}
RecordingHttpClient& Harness::http() {
    return dynamic_cast<RecordingHttpClient&>(services().http());
}
RecordingAudioEngine& Harness::audio() {
    return dynamic_cast<RecordingAudioEngine&>(services().audio());
}
RecordingKeyValueStore& Harness::store() {
    return dynamic_cast<RecordingKeyValueStore&>(services().store());
}

Scene* Harness::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

Node* Harness::findByImage(const std::string& image) const {
    auto found = findAllByImage(image);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Harness::findAllByImage(const std::string& image) const {
    return findNodesByImage(runningScene(), image);
}

}  // namespace engine
