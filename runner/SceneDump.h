#pragma once
// The scene dump: a JSON object with the game time, the running scene's name, every game-wide
// variable and the running scene's node tree, positions and boxes in window points.

#include <string>

namespace engine {
class Node;
}

namespace quillamore::runner {

// The dump of the running scene at the given game time, as indented JSON text.
std::string sceneDumpJson(double seconds);
// False (with the reason) when the file cannot be written.
bool writeSceneDump(const std::string& path, double seconds, std::string& error);

}  // namespace quillamore::runner
