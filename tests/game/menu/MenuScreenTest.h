#pragma once
// What the menu screens' tests share: a headless harness over pictures of chosen sizes, the game
// state back at its load values around each test, and small look-ups in recorded event lines.

#include "EventLines.h"
#include "GameHarnessTest.h"
#include "MenuTestAssets.h"

#include <vector>

namespace quillamore::testing {

class MenuScreenTest : public GameHarnessTest {
protected:
    explicit MenuScreenTest(const std::vector<TestPicture>& pictures) : assets_(pictures) {}

    void SetUp() override { startHarness(assets_.folder()); }

    MenuTestAssets assets_;
};

}  // namespace quillamore::testing
