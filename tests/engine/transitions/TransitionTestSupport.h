#pragma once
// Shared pieces of the transition and grid tests: a renderer that keeps what it is given, and
// scenes whose layer records its life cycle and its touches.

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/render/Renderer.h>
#include <engine/scene/Layer.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Scene.h>

#include <engine/resources/Image.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::testing {

class RecordingRenderer final : public Renderer {
public:
    struct SolidRect {
        Rect local;
        AffineTransform nodeToWorld;
        Color4B color;
    };
    void drawQuad(const TexturedQuad& quad) override { quads.push_back(quad); }
    void drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) override {
        rects.push_back({local, nodeToWorld, color});
    }
    void drawTriangles(const TexturedTriangles& mesh) override {
        ++meshes;
        meshCells += mesh.indices.size() / 6;
        Renderer::drawTriangles(mesh);
    }
    void clear() {
        quads.clear();
        rects.clear();
        meshes = meshCells = 0;
    }
    std::vector<TexturedQuad> quads;
    std::vector<SolidRect> rects;
    std::size_t meshes = 0;
    std::size_t meshCells = 0;
};

// What happened to a probe layer; outlives the layer so a test can see that it was freed.
struct LayerLife {
    int enters = 0;
    int exits = 0;
    int touches = 0;
    bool freed = false;
};

class ProbeLayer final : public Layer {
public:
    static ProbeLayer* create(std::shared_ptr<LayerLife> life) {
        ProbeLayer* layer = createAutoreleased<ProbeLayer>();
        layer->life_ = std::move(life);
        layer->setTouchEnabled(true);
        return layer;
    }
    ProbeLayer() = default;
    ~ProbeLayer() override {
        if (life_) life_->freed = true;
    }
    void onEnter() override {
        Layer::onEnter();
        ++life_->enters;
    }
    void onExit() override {
        Layer::onExit();
        ++life_->exits;
    }
    void touchesBegan(const std::vector<Touch*>&) override { ++life_->touches; }

private:
    std::shared_ptr<LayerLife> life_;
};

class ProbeScene final : public Scene {
public:
    // A window-filling colour layer (so draws show whose they are) and a probe layer.
    static ProbeScene* create(Color4B color, std::shared_ptr<LayerLife> life) {
        ProbeScene* scene = createAutoreleased<ProbeScene>();
        scene->addChild(LayerColor::create(color));
        scene->addChild(ProbeLayer::create(std::move(life)));
        return scene;
    }
    ProbeScene() = default;
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override { ++transitionsFinished; }
    int enters = 0;
    int transitionsFinished = 0;
};

// The pixel (x, y from the top left) of a frame read back from a renderer.
inline Color4B pixelAt(const Image& frame, int x, int y) {
    return frame.pixelAt(x, y);
}

inline constexpr Color4B kOldColour{200, 0, 0, 255};
inline constexpr Color4B kNewColour{0, 0, 200, 255};

}  // namespace engine::testing
