/*
 * Supplies the bedroom's fixed data: voice lines, tool pictures, germ pictures, ear dust spots and
 * one layout per animal. The positions are in design units, which the room code scales to the
 * window when it builds its pictures. The animal rows are private to this file and are reached
 * through animalLayout, while the other tables are read directly. Rows are found by position, so
 * reordering one table means checking the code and the tables that share its index.
 */
#include "bedroom/BedroomTables.h"

namespace quillamore::bedroom {
namespace {

// Each line names its tool, so the order here is free, unlike in the tables indexed by position.
// The array has static storage, which lets kRoom refer to it for the whole run.
constexpr VoiceLine kVoiceLines[] = {
    {kComb, "oh whats this.mp3"},
    {kToothbrush, "oh brushing time.mp3"},
    {kSpray, "all over my body.mp3"},
    {kGermRemover, "need to get rid of this germs.mp3"},
    {kEarCleaner, "an earbud to clean my ears.mp3"},
};

// clang-format off
constexpr AnimalLayout kAnimals[avatar::kAnimalCount] = {
    // cat
    {{{{435, 460}, {340, 400}, {360, 330}, {480, 350}, {340, 230}, {480, 220}}},
     {{{310, 620}, {415, 635}, {455, 560}, {515, 610}, {355, 470}, {465, 480}, {320, 350}, {475, 400}, {510, 300},
       {415, 370}, {415, 275}, {350, 190}, {460, 180}}},
     {{{400, 430}, {320, 310}, {470, 300}, {400, 230}}},
     {{{220, 540}, {270, 545}, {320, 555}, {370, 565}, {420, 545}, {470, 555}, {520, 555}, {570, 545},
       {240, 450}, {280, 435}, {320, 420}, {360, 405}, {400, 405}, {440, 420}, {480, 435}, {520, 445}}},
     {395, 680}, {300, 800},
     {"catmouth1Cat-Mouth-Part.png", "catmouthBed-Upper-Teeth-.png", "catmouthClein-Upper-Teeth.png",
      "catmouthBed-Teeth2.png", "catmouthClein-Teeth2.png", {374, 555}, {384, 415}}},
    // cow
    {{{{486, 460}, {380, 400}, {420, 330}, {530, 350}, {370, 260}, {510, 270}}},
     {{{325, 620}, {450, 645}, {510, 570}, {565, 610}, {400, 470}, {540, 480}, {360, 350}, {515, 380}, {540, 320},
       {450, 370}, {415, 275}, {375, 190}, {525, 180}}},
     {{{430, 460}, {380, 360}, {520, 330}, {460, 260}}},
     {{{220, 455}, {270, 445}, {320, 435}, {370, 425}, {420, 425}, {470, 425}, {520, 445}, {570, 455},
       {240, 370}, {280, 370}, {320, 320}, {360, 320}, {400, 320}, {440, 340}, {480, 350}, {520, 350}}},
     {384, 640}, {260, 800},
     {"cowmouth1Cow-Mouth-Part.png", "cowmouthBed-Upper-Teeth-.png", "cowmouthClein-Upper-Teeth.png",
      "cowmouthBed-Teeth2.png", "cowmouthClein-Teeth2.png", {384, 445}, {384, 350}}},
    // dog
    {{{{430, 460}, {380, 400}, {400, 330}, {480, 350}, {400, 230}, {480, 220}}},
     {{{375, 620}, {430, 635}, {455, 575}, {485, 610}, {355, 470}, {465, 480}, {370, 350}, {475, 400}, {510, 300},
       {415, 370}, {415, 275}, {370, 190}, {480, 180}}},
     {{{430, 430}, {370, 330}, {470, 300}, {380, 260}}},
     {{{220, 455}, {270, 465}, {320, 475}, {370, 485}, {420, 485}, {470, 475}, {520, 465}, {570, 455},
       {240, 360}, {280, 330}, {320, 310}, {360, 300}, {400, 310}, {440, 330}, {480, 340}, {520, 340}}},
     {395, 630}, {330, 800},
     {"dogmouth1Dog-Mouth-Part.png", "dogmouthBed-Upper-Teeth-.png", "dogmouthClein-Upper-Teeth.png",
      "dogmouthBed-Teeth2.png", "dogmouthClein-Teeth2.png", {379, 490}, {384, 335}}},
    // hippo: its dirty upper teeth are a copy of the clean picture's name
    {{{{486, 460}, {380, 400}, {470, 330}, {570, 350}, {400, 230}, {550, 220}}},
     {{{355, 620}, {460, 645}, {510, 590}, {585, 610}, {400, 470}, {540, 480}, {360, 350}, {515, 380}, {570, 300},
       {450, 370}, {415, 275}, {395, 190}, {525, 180}}},
     {{{430, 430}, {400, 330}, {520, 300}, {460, 230}}},
     {{{220, 455}, {270, 445}, {320, 435}, {370, 425}, {420, 415}, {470, 425}, {520, 435}, {570, 445},
       {240, 360}, {280, 330}, {320, 310}, {360, 300}, {400, 310}, {440, 330}, {480, 340}, {520, 340}}},
     {395, 630}, {325, 850},
     {"hippomouthHippo-Mouth-Part.png", "hippomouthClein-Upper-Teeth - Copy.png", "hippomouthClein-Upper-Teeth.png",
      "hippomouthBed-Teeth2.png", "hippomouthClein-Teeth2.png", {384, 430}, {384, 330}}},
};
// clang-format on

}  // namespace

// Filled by position, so a value added or dropped in the middle shifts the meaning of those after
// it. The voice lines must be defined above this point.
const RoomTable kRoom{
    "badroomview",
    {0.8f, {400, 550}, {{{310, 440}, {260, 440}, {290, 440}, {295, 430}}}},
    {{-270, 420}, {-160, 420}, {-270, 320}, 400},
    kVoiceLines,
    nullptr,
    false,
};

// Rows run comb, toothbrush, spray, germ remover, ear cleaner, each with its button picture, the
// button's place and the picture held in hand. The buttons share y 200 and stand 130 units apart,
// from 120 to 640.
const std::array<ToolRow, kToolCount> kTools{{
    {"bedroomCombo-Button.png", {120, 200}, "bedroomCombo-Use.png"},
    {"bedroomBrush-Button.png", {250, 200}, "bedroomBrush-Zoom-Out-View-Use.png"},
    {"bedroomSpary-Button.png", {380, 200}, "bedroomSpary-Use-1.png"},
    {"bedroomGuams-Remover-Button.png", {510, 200}, "bedroomGuams-Remover-Machin-Use.png"},
    {"bedroomEarcleainer-Button.png", {640, 200}, "bedroomEarcleainer-Use-Zoom-Out.png"},
}};

// Entry i belongs with entry i of kGermWobblePictures, so both lists must keep the same order.
// Leaving out an entry still compiles and puts a null file name at the end.
const std::array<const char*, kGermCount> kGermPictures{"Guams (1).png", "Guams (2).png", "Guams (3).png",
                                                        "Guams (4).png"};
const std::array<const char*, kGermCount> kGermWobblePictures{"Guams (1) - Copy.png", "Guams (2) - Copy.png",
                                                              "Guams (3) - Copy.png", "Guams (4) - Copy.png"};

// Entry i places the dust whose picture number is i + 1. The same index selects its opacity in
// closeUpEarCleanerMove, where the fifth entry, at 495, 415, is the one that changes the cleaner's
// picture. Moving rows would therefore move that effect to another spot.
const std::array<engine::Vec2, kWipedDustCount> kEarDust{{
    {200, 670},
    {450, 710},
    {545, 590},
    {240, 500},
    {495, 415},
    {340, 360},
}};

// Animals count from 1 and rows from 0: animal 1 gives the cat and animal 4 the hippo. A number
// that isAnimal rejects falls back to the cat, so callers need no check of their own. The
// reference points to static data and may be kept.
const AnimalLayout& animalLayout(int animal) {
    return kAnimals[avatar::isAnimal(animal) ? animal - 1 : 0];
}

}  // namespace quillamore::bedroom
