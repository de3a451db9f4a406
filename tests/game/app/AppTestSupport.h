#pragma once
// A fresh "process" for the application shell: a headless harness, no application yet and every
// game-wide variable at its load value.

#include "app/GameState.h"
#include "app/RendererInit.h"

#include <engine/base/Director.h>
#include <engine/testing/Harness.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillamore::testing {

class FreshProcess {
public:
    explicit FreshProcess(const std::string& language = "en") : harness_(optionsFor(language)) {
        resetApplicationForTests();
        // The harness already set a frame; a real process starts without a view.
        engine::Director::destroyInstance();
    }
    ~FreshProcess() { resetApplicationForTests(); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

    engine::Harness& harness() { return harness_; }

private:
    static engine::Harness::Options optionsFor(const std::string& language) {
        engine::Harness::Options options;
        options.language = language;
        return options;
    }

    engine::Harness harness_;
};

// Every game-wide variable's elements, in table order, so whole-state comparisons stay one line.
inline std::vector<int> snapshotGameState() {
    std::vector<int> values;
    for (const GameStateVariable& variable : gameStateVariables())
        values.insert(values.end(), variable.values, variable.values + variable.count);
    return values;
}

inline bool containsLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace quillamore::testing
