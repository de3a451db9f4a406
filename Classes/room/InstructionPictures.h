#pragma once
// One instruction picture per tool, waiting off screen; it slides in (0.5 s, overshooting a little at
// both ends) at the first move of a drag and out again when the drag ends or the task completes.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>

#include <vector>

class AISImage;

namespace engine {
class Node;
}

namespace quillamore {

struct InstructionSlide {
    const char* pictureFormat;  // %d: the tool number
    engine::Vec2 shown;         // design space
    engine::Vec2 waiting;       // design space; also where the pictures are built
};

class InstructionPictures {
public:
    // Pictures for tools 1 to toolCount, full scale, added to the layer.
    void build(engine::Node* layer, const InstructionSlide& slide, int toolCount, const DesignSpace& space);

    // Slides the tool's picture in unless it already came in during this pick-up.
    void slideInOnce(int tool);
    void slideOut(int tool);
    // A new pick-up of the tool: its picture may slide in again.
    void rearm(int tool);
    bool cameIn(int tool) const;
    // Marks the picture as having come in without moving it.
    void markCameIn(int tool);

    AISImage* picture(int tool) const;

private:
    void slideTo(int tool, engine::Vec2 design);

    InstructionSlide slide_{};
    DesignSpace space_;
    std::vector<AISImage*> pictures_;  // by tool - 1
    std::vector<int> flags_;           // the instruction flags, by tool - 1
};

}  // namespace quillamore
