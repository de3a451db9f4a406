// The host message bridge: any text from the host is dispatched to its selector or dropped with one
// log line, inside the frame that drains it, and never disturbs the running scene.
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>
#include <engine/services/Log.h>
#include <engine/testing/Harness.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Bridge {
    Bridge() {
        engine::setLogToStandardError(false);
        engine::Scene* scene = engine::Scene::create();
        target = engine::Layer::create();
        scene->addChild(target);
        engine::Director::getInstance()->runWithScene(scene);
        harness.step();
        for (const char* name : {"Probe", "ChangeLabelSelector"})
            quillamore::MessageBridge::registerSelector(
                "fuzz", name, target, [this](engine::Node*, const std::string& p) { params += p.size(); });
    }
    engine::Harness harness;
    engine::Layer* target = nullptr;
    std::size_t params = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bridge& bridge = *new Bridge;
    const std::string text(reinterpret_cast<const char*>(data), size);
    quillamore::MessageBridge::receive(text.c_str());
    bridge.harness.step(2);
    if (engine::Director::getInstance()->getRunningScene() != bridge.target->getParent()) __builtin_trap();
    if (quillamore::MessageBridge::registrationCount() != 2) __builtin_trap();
    bridge.harness.events().clear();
    return 0;
}
