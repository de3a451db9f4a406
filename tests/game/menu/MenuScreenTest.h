#pragma once
// What the menu screens' tests share: a headless harness over pictures of chosen sizes, the game
// state back at its load values around each test, and small look-ups in recorded event lines.

#include "GameHarnessTest.h"
#include "MenuTestAssets.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillamore::testing {

using Lines = std::vector<std::string>;

inline bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::size_t countMentioning(const Lines& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

class MenuScreenTest : public GameHarnessTest {
protected:
    explicit MenuScreenTest(const std::vector<TestPicture>& pictures) : assets_(pictures) {}

    void SetUp() override { startHarness(assets_.folder()); }

    MenuTestAssets assets_;
};

}  // namespace quillamore::testing
