// The whole treatment for every animal, in the order a child would go: each step's element of
// hosptialingry, its lines and its burst; a later visit shows exactly the finished steps treated; a new
// animal shows everything untreated.

#include "HospitalTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace quillamore::testing {
namespace {

using namespace hospital_tables;

struct Step {
    int tool;
    std::vector<const char*> lines;  // in the order they play; the burst's "Partical.m4a" among them
};

const Step kTreatment[] = {
    {kRemover, {"Partical.m4a", "good.mp3"}},
    {kDropper, {"Drops.mp3", "Drops.mp3"}},  // the burst comes silently after the second drop
    {kPlucker1, {"Partical.m4a", "thank you.mp3"}},
    {kPlucker2, {"i am feeling good now.mp3", "Partical.m4a"}},
    {kCotton, {"Partical.m4a", "feeling good now.mp3"}},
    {kBandage, {"thank you.mp3", "thank you.mp3", "thank you.mp3", "Partical.m4a", "good work.mp3"}},
};

bool isTreatmentLine(const std::string& file) {
    for (const Step& step : kTreatment)
        for (const char* line : step.lines)
            if (file == line) return true;
    return false;
}

class HospitalTreatmentTest : public HospitalTest, public ::testing::WithParamInterface<int> {
protected:
    // The treatment lines played since the last clear, in order.
    std::vector<std::string> linesPlayed() {
        std::vector<std::string> played;
        for (const std::string& line : audio()) {
            if (line.rfind("audio\teffect\t", 0) != 0) continue;
            const std::string file = line.substr(13, line.find('\t', 13) - 13);
            if (isTreatmentLine(file)) played.push_back(file);
        }
        return played;
    }
};

TEST_P(HospitalTreatmentTest, EveryStepInOrderIsSavedWithItsLinesAndBurstAndStaysUntilANewAnimal) {
    enterHospital(GetParam());
    for (int tool = 1; tool <= kToolCount; ++tool) EXPECT_TRUE(showsUntreated(tool)) << "tool " << tool;

    std::set<int> done;
    for (const Step& step : kTreatment) {
        SCOPED_TRACE(step.tool);
        harness().events().clear();
        const std::size_t burstsBefore = bursts();
        doTask(step.tool);
        done.insert(step.tool);
        for (int element = 1; element <= kToolCount; ++element)
            EXPECT_EQ(hosptialingry[element], done.count(element) ? 1 : 0) << "element " << element;
        EXPECT_EQ(linesPlayed(), std::vector<std::string>(step.lines.begin(), step.lines.end()));
        EXPECT_EQ(bursts(), burstsBefore + 1);
        EXPECT_TRUE(showsTreated(step.tool));
        EXPECT_EQ(room->tool(), 0);
    }

    enterHospital(GetParam());
    for (int tool = 1; tool <= kToolCount; ++tool) EXPECT_TRUE(showsTreated(tool)) << "tool " << tool;
    EXPECT_TRUE(room->cottonIsEnabled());
    EXPECT_TRUE(room->bandageIsEnabled());

    resetRoomStates();
    enterHospital(GetParam());
    for (int tool = 1; tool <= kToolCount; ++tool) EXPECT_TRUE(showsUntreated(tool)) << "tool " << tool;
    EXPECT_FALSE(room->cottonIsEnabled());
    EXPECT_EQ(room->toolIcon(kCotton)->getOpacity(), 150);
}

// A visit after some steps: exactly those show treated, and the chain enables what they allow.
TEST_P(HospitalTreatmentTest, AVisitShowsExactlyTheFinishedStepsTreated) {
    const std::set<int> mixes[] = {{1, 3, 6}, {2, 4}, {5}};
    for (const std::set<int>& finished : mixes) {
        resetRoomStates();
        for (int element : finished) hosptialingry[element] = 1;
        enterHospital(GetParam());
        for (int tool = 1; tool <= kToolCount; ++tool) {
            SCOPED_TRACE(tool);
            EXPECT_TRUE(finished.count(tool) ? showsTreated(tool) : showsUntreated(tool));
        }
        EXPECT_EQ(room->cottonIsEnabled(), finished.count(kPlucker2) == 1);
        EXPECT_EQ(room->bandageIsEnabled(), finished.count(kCotton) == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Animals, HospitalTreatmentTest, ::testing::Range(1, 5), animalCaseName);

// The placeholder art decides every hit test: every hurt must sit on the animal, on screen.
TEST_P(HospitalTreatmentTest, EveryHurtSitsOnTheAnimalOnScreen) {
    enterHospital(GetParam());
    const engine::Node* body = room->animal().body();
    const engine::Rect bodyBox = windowBox(body);
    for (int tool = 1; tool <= kToolCount; ++tool)
        for (const engine::Node* hurt : hurtsOf(tool)) {
            EXPECT_TRUE(onScreen(hurt)) << hurt->imageName();
            EXPECT_TRUE(bodyBox.containsPoint(windowPoint(hurt))) << hurt->imageName();
        }
}

}  // namespace
}  // namespace quillamore::testing
