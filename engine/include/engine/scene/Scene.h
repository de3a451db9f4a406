#pragma once
// The root of a running scene graph. It covers the window at the origin.

#include <engine/scene/Node.h>

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
    // The class of the scene's first layer, as the trace names the scene; "Scene" when it has none.
    std::string layerClassName() const;

protected:
    Scene() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

}  // namespace engine
