/*
 * Defines the game-wide variables and a table that describes them by name, address, length and
 * load value. The table serves both callers that list the variables and the full restore, while
 * the room reset and the sound flags write to the variables directly.
 */
#include "app/GameState.h"

#include <array>
#include <iterator>

// 10 is English's LanguageID in the language table, so English holds until the language is
// resolved.
int LanguageID = 10;
int isLanguage = 0;
int var_lang_set = 0;
int var_chk_screen = 100;
int mainsound = 0;
int soundon = 0;
int tempsound = 0;
int settingmain = 0;
int char_selected = 0;
int badroomingry[6] = {};
int bathroomingry[7] = {};
int hosptialingry[7] = {};
int bubbleparticheck = 0;
int checkpartidryer = 0;
int Check_Open = 1;
int isBugOpen = 1;
int timezoneOffset = quillamore::kTimezoneOffsetUnknown;

namespace quillamore {

namespace {

// Each load value repeats the initialiser above and must change with it. A new variable needs a
// row here too, or restoreGameStateAtLoad() will leave it untouched.
const std::array kVariables = {
    GameStateVariable{"LanguageID", &LanguageID, 1, 10},
    GameStateVariable{"isLanguage", &isLanguage, 1, 0},
    GameStateVariable{"var_lang_set", &var_lang_set, 1, 0},
    GameStateVariable{"var_chk_screen", &var_chk_screen, 1, 100},
    GameStateVariable{"mainsound", &mainsound, 1, 0},
    GameStateVariable{"soundon", &soundon, 1, 0},
    GameStateVariable{"tempsound", &tempsound, 1, 0},
    GameStateVariable{"settingmain", &settingmain, 1, 0},
    GameStateVariable{"char_selected", &char_selected, 1, 0},
    GameStateVariable{"badroomingry", badroomingry, std::size(badroomingry), 0},
    GameStateVariable{"bathroomingry", bathroomingry, std::size(bathroomingry), 0},
    GameStateVariable{"hosptialingry", hosptialingry, std::size(hosptialingry), 0},
    GameStateVariable{"bubbleparticheck", &bubbleparticheck, 1, 0},
    GameStateVariable{"checkpartidryer", &checkpartidryer, 1, 0},
    GameStateVariable{"Check_Open", &Check_Open, 1, 1},
    GameStateVariable{"isBugOpen", &isBugOpen, 1, 1},
    GameStateVariable{"timezoneOffset", &timezoneOffset, 1, kTimezoneOffsetUnknown},
};

}  // namespace

std::span<const GameStateVariable> gameStateVariables() {
    // The table has static storage, so the span stays valid for the life of the process.
    return kVariables;
}

void resetRoomStates() {
    // Slots count from 1: the array has six elements, so 5 is the last valid index.
    for (int slot = 1; slot <= 5; ++slot) badroomingry[slot] = 0;
    for (int slot = 1; slot <= 6; ++slot) hosptialingry[slot] = 0;
    for (int slot : {1, 2, 5}) bathroomingry[slot] = 0;
    bubbleparticheck = 0;
    checkpartidryer = 0;
}

void setSoundFlags(bool soundOn) {
    mainsound = soundOn ? 1 : 0;
    // soundon runs opposite to mainsound: it is 1 when the sound is off.
    soundon = soundOn ? 0 : 1;
    tempsound = soundOn ? 0 : 1;
}

void restoreGameStateAtLoad() {
    // A scalar is handled as an array of one element, so one loop covers both kinds.
    for (const GameStateVariable& variable : kVariables)
        for (std::size_t i = 0; i < variable.count; ++i) variable.values[i] = variable.loadValue;
}

}  // namespace quillamore
