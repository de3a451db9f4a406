/*
 * Constant data that the hospital's tool code reads instead of branching on the animal, the tool
 * or the plucker. Tool rows are picked by tool index, plucker rows by 0 or 1, and an animal's
 * layout through animalLayout. Rows are filled by position, so their order must match the
 * numbering, and their values the order of the struct's fields. The tools' points are in design
 * units, which the readers scale to the window.
 */
#include "hospital/HospitalTables.h"

#include "app/HostBridge.h"

namespace quillamore::hospital_tables {
namespace {

// The two pluckers share one clip; the remover, the cotton pad and the bandage have no row.
constexpr VoiceLine kVoiceLines[] = {
    {kDropper, "oh eye drops.mp3"},
    {kPlucker1, "oh its paining hard.mp3"},
    {kPlucker2, "oh its paining hard.mp3"},
};

// clang-format off
constexpr AnimalLayout kAnimals[avatar::kAnimalCount] = {
    // cat
    {{"Cat-L-1.png", "Cat-R-1.png"},
     {{{390, 440}, {480, 320}, {355, 220}}},
     {{{354, 785}, {435, 785}}},
     {{{{{395, 615}, {375, 480}, {430, 290}}}, {{{450, 590}, {310, 480}, {465, 390}}}}},
     {{{420, 570}, {340, 460}, {435, 370}}},
     {{{440, 370}, {325, 460}, {425, 570}}},
     {{{420, 570}, {340, 460}, {435, 370}}},
     {{{{{395, 615}, {375, 480}, {430, 290}}}, {{{430, 570}, {330, 465}, {445, 370}}}}},
     {{{430, 570}, {330, 460}, {445, 370}}},
     {{{430, 570}, {330, 460}, {445, 370}}},
     {{{{354, 890}, {354, 815}, {354, 770}}, {{425, 890}, {426, 815}, {426, 770}}}},
     {{{425, 570}, {325, 460}, {440, 370}}}},
    // cow
    {{"Cow-L-1.png", "Cow-R-1.png"},
     {{{450, 480}, {500, 400}, {385, 260}}},
     {{{325, 810}, {430, 810}}},
     {{{{{380, 707}, {380, 400}, {440, 275}}}, {{{370, 530}, {270, 445}, {480, 425}}}}},
     {{{340, 510}, {305, 425}, {450, 405}}},
     {{{460, 405}, {295, 425}, {345, 510}}},
     {{{340, 510}, {305, 425}, {450, 405}}},
     {{{{{380, 707}, {380, 400}, {440, 275}}}, {{{350, 510}, {295, 420}, {460, 405}}}}},
     {{{340, 510}, {300, 425}, {460, 405}}},
     {{{340, 510}, {295, 425}, {460, 405}}},
     {{{{325, 890}, {325, 815}, {325, 795}}, {{425, 890}, {426, 815}, {426, 795}}}},
     {{{345, 510}, {295, 425}, {460, 405}}}},
    // dog
    {{"Dog-L-1.png", "Dog-R-1.png"},
     {{{410, 440}, {490, 350}, {370, 220}}},
     {{{355, 800}, {430, 800}}},
     {{{{{390, 580}, {370, 400}, {445, 275}}}, {{{435, 550}, {320, 500}, {460, 420}}}}},
     {{{415, 525}, {350, 480}, {430, 395}}},
     {{{440, 400}, {410, 525}, {340, 485}}},
     {{{405, 525}, {350, 480}, {430, 395}}},
     {{{{{390, 580}, {370, 400}, {445, 275}}}, {{{415, 530}, {340, 480}, {440, 400}}}}},
     {{{415, 525}, {340, 480}, {440, 395}}},
     {{{415, 525}, {340, 480}, {440, 395}}},
     {{{{355, 890}, {356, 815}, {356, 795}}, {{425, 890}, {426, 815}, {426, 795}}}},
     {{{410, 525}, {340, 485}, {440, 400}}}},
    // hippo
    {{"Hippo-L-1.png", "Hippo-R-1.png"},
     {{{450, 440}, {560, 320}, {415, 220}}},
     {{{366, 805}, {443, 805}}},
     {{{{{380, 680}, {400, 445}, {440, 330}}}, {{{480, 465}, {295, 381}, {512, 363}}}}},
     {{{450, 450}, {325, 366}, {482, 348}}},
     {{{480, 350}, {310, 365}, {450, 450}}},
     {{{450, 450}, {325, 366}, {482, 348}}},
     {{{{{380, 680}, {400, 445}, {440, 330}}}, {{{460, 450}, {305, 366}, {492, 348}}}}},
     {{{450, 450}, {325, 366}, {492, 348}}},
     {{{460, 450}, {315, 366}, {492, 348}}},
     {{{{366, 890}, {371, 815}, {371, 795}}, {{443, 890}, {441, 815}, {441, 795}}}},
     {{{450, 450}, {310, 365}, {480, 350}}}},
};
// clang-format on

}  // namespace

// The ad dialog is stored as a function pointer, so building this table calls nothing.
const RoomTable kRoom{
    "hospitalview",
    {0.9f, {400, 550}, {{{300, 430}, {240, 430}, {270, 430}, {295, 420}}}},
    {{-270, 460}, {-160, 460}, {-270, 360}, 400},
    kVoiceLines,
    &HostBridge::showAdDialog,
    false,
};

// In tool order, since index(tool) picks the row. The buttons form a column at x 660, 120 apart
// from 820 down to 220. The bandage has no picture in use: takeNewBandage makes a fresh one from
// the icon at each tap, so a reader of the last field must expect null.
const std::array<ToolRow, kToolCount> kTools{{
    {"hospitalInjury-Remover-Button.png", {660, 820}, "hospitalInjury-Remover-Use.png"},
    {"hospitalEye-Droper-Button.png", {660, 700}, "hospitalEyedroper-Use-1.png"},
    {"hospitalPluckr-1Button.png", {660, 580}, "hospitalPluckr-1-Use-1.png"},
    {"hospitalPluckr-2Button.png", {660, 460}, "hospitalPluckr-2-Use-1.png"},
    {"hospitalCotton-Button.png", {660, 340}, "hospitalCotton-Use-1.png"},
    {"hospitalBandage-Button.png", {660, 220}, nullptr},
}};

// completePlucker finds the other plucker as 1 - plucker, so there must be exactly two rows. Plate
// spots go by item number. Both rows use {200, 320}, for the first plucker's third item and the
// second's second; liesOnPlate compares an item with its own spot, so the overlap does no harm.
const std::array<PluckerRow, kPluckerCount> kPluckers{{
    {kPlucker1,
     "hospitalPluckr-1-Injury-%d.png",
     {10000, 10000},
     "hospitalPluckr-1-Use-1.png",
     "hospitalPluckr-1-Use-2.png",
     {0, 60},
     10,
     false,
     {{{170, 320}, {185, 350}, {200, 320}}},
     {1.0f, true, -1500},
     "thank you.mp3",
     false,
     false,
     true},
    {kPlucker2,
     "hospitalPluckr-2-Glass-Injury-%d.png",
     {10000, 100000},
     "hospitalPluckr-2-Use-1.png",
     "hospitalPluckr-2-Use-2.png",
     {5, 50},
     9,
     true,
     {{{140, 320}, {200, 320}, {170, 350}}},
     {0.1f, false, -200},
     "i am feeling good now.mp3",
     true,
     true,
     false},
}};

// Animal numbers start at 1: 3 reads row 2, the dog. A number that isAnimal rejects gets the cat's
// layout instead of an index outside the table. The reference stays valid for the whole run.
const AnimalLayout& animalLayout(int animal) {
    return kAnimals[avatar::isAnimal(animal) ? animal - 1 : 0];
}

}  // namespace quillamore::hospital_tables
