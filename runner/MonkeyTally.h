#pragma once
// What a monkey run did and reached: its events by kind, the scenes that ran (in the order first
// seen) and the room tools taken up, for the one line printed when the run ends.

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace quillamore::runner {

class MonkeyTally {
public:
    // The kinds, by index, in the order the line lists them.
    explicit MonkeyTally(std::span<const std::string_view> kinds);

    void countEvent(std::size_t kind) { ++counts_[kind]; }
    // The running scene after a frame: a transition is no scene of its own; a room's tool in hand
    // counts as used.
    void observe(const engine::Scene* running);

    long events() const;
    const std::vector<std::string>& scenes() const { return scenes_; }
    // "monkey: N events (tap 3, ...); S scenes: A B ...; T room tools: room:1 ..."
    std::string summary() const;

private:
    std::vector<std::string_view> kinds_;
    std::vector<long> counts_;
    std::vector<std::string> scenes_;
    std::map<std::string, std::set<int>> tools_;
};

}  // namespace quillamore::runner
