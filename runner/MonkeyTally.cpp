/*
 * Gathers what a run did and where it got to, then puts it into one line. Counts go by the index
 * of the kind, scenes by layer class name, and tools by the name of the room they were held in.
 */
#include "MonkeyTally.h"

#include "room/RoomLayer.h"

#include <engine/scene/Scene.h>
#include <engine/scene/TransitionScene.h>

#include <algorithm>
#include <numeric>

namespace quillamore::runner {

// Only the views are copied, so the characters behind them must outlive the tally.
MonkeyTally::MonkeyTally(std::span<const std::string_view> kinds)
    : kinds_(kinds.begin(), kinds.end()), counts_(kinds.size(), 0) {}

void MonkeyTally::observe(const engine::Scene* running) {
    if (!running || dynamic_cast<const engine::TransitionScene*>(running)) return;
    std::string name = running->layerClassName();
    if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) scenes_.push_back(name);
    const auto& children = running->getChildren();
    if (children.empty()) return;
    // Only the first child is tested for being a room, and tool number 0 is not counted. The name
    // may be moved from here because scenes_ holds its own copy.
    if (const auto* room = dynamic_cast<const RoomLayer*>(children.front()); room && room->tool() != 0)
        tools_[std::move(name)].insert(room->tool());
}

long MonkeyTally::events() const {
    return std::accumulate(counts_.begin(), counts_.end(), 0L);
}

std::string MonkeyTally::summary() const {
    std::string line = "monkey: " + std::to_string(events()) + " events (";
    const char* separator = "";
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (counts_[i] == 0) continue;
        line += separator + std::string(kinds_[i]) + " " + std::to_string(counts_[i]);
        separator = ", ";
    }
    line += "); " + std::to_string(scenes_.size()) + " scenes:";
    for (const std::string& scene : scenes_) line += " " + scene;
    std::size_t toolCount = 0;
    std::string tools;
    for (const auto& [room, used] : tools_) {
        toolCount += used.size();
        for (int tool : used) tools += " " + room + ":" + std::to_string(tool);
    }
    return line + "; " + std::to_string(toolCount) + " room tools:" + tools;
}

}  // namespace quillamore::runner
