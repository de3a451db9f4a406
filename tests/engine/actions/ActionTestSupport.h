#pragma once
// Shared fixture of the action tests: a running parent with one running child to act on, frames of
// a fixed 1/60 s driven straight through the director's action manager.

#include <engine/actions/ActionInterval.h>
#include <engine/actions/ActionManager.h>
#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/base/Ref.h>
#include <engine/scene/Node.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actions_test {

using namespace engine;

inline constexpr float kFrame = 1.0f / 60;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.reset(Node::create());
        root_->onEnter();
        node_ = Node::create();
        root_->addChild(node_);
        // Only the parent owns the node from here on, as in a real scene.
        AutoreleasePool::current().drain();
    }

    void TearDown() override {
        root_->onExit();
        root_->cleanup();
        root_.reset();
        AutoreleasePool::current().drain();
        Director::destroyInstance();
        AutoreleasePool::current().drain();
    }

    static ActionManager& manager() { return Director::getInstance()->actionManager(); }

    // Each frame ends with a drain, as in the director, so nothing survives on the pool's reference.
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            manager().update(dt);
            AutoreleasePool::current().drain();
        }
    }

    // A second running child of the same parent.
    Node* addSibling() {
        Node* sibling = Node::create();
        root_->addChild(sibling);
        return sibling;
    }

    RefPtr<Node> root_;
    Node* node_ = nullptr;
};

// Records every t it is given, so tests can see exactly what a wrapper passes down.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration) { return createAutoreleased<Probe>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override { values.push_back(t); }
    Probe* clone() const override { return create(duration_); }
    Probe* reverse() const override { return create(duration_); }

    std::vector<float> values;
};

// A plain object with member call-backs, as game layers use them.
class Recorder : public Ref {
public:
    static Recorder* create() { return createAutoreleased<Recorder>(); }
    bool init() { return true; }

    void called() { log.push_back("called"); }
    void calledWithNode(Node* node) { log.push_back(node ? "node" : "no node"); }
    void calledWithData(Node* node, void* data) {
        log.push_back(std::string(node ? "node+" : "no node+") + static_cast<const char*>(data));
    }
    void calledWithObject(Ref* object) { log.push_back(object ? "object" : "no object"); }

    std::vector<std::string> log;
};

// A node that reports its destruction.
class TrackedNode : public Node {
public:
    static TrackedNode* create(bool* destroyed) { return createAutoreleased<TrackedNode>(destroyed); }
    bool init(bool* destroyed) {
        destroyed_ = destroyed;
        return Node::init();
    }
    ~TrackedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

}  // namespace actions_test
