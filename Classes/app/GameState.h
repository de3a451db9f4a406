#pragma once
// Game-wide variables shared by every scene for as long as the process lives. Their names are the
// contract between the scenes, the scene dump and the runner, so they stay exactly as written.

#include <cstddef>
#include <span>

extern int LanguageID;        // the game's language code
extern int isLanguage;        // in-memory copy of "IsSeTLanguageManually"
extern int var_lang_set;      // in-memory copy of "LanguageTag"
extern int var_chk_screen;    // 1: a menu screen is shown, 10: a room
extern int mainsound;         // 1 while sound is enabled
extern int soundon;           // 1 while the player has muted sound
extern int tempsound;         // 1 while muted; also suppresses the music at start-up
extern int settingmain;       // 1 while the main menu's sound button is tucked away
extern int char_selected;     // 1 cat, 2 cow, 3 dog, 4 hippo
extern int badroomingry[6];   // bedroom task states
extern int bathroomingry[7];  // bathroom task states
extern int hosptialingry[7];  // hospital task states
extern int bubbleparticheck;  // bathroom bubble-effect state
extern int checkpartidryer;   // bathroom dryer-effect state
extern int Check_Open;        // feedback latch: 1 may open, 2 open
extern int isBugOpen;         // 1: shaking may open the feedback screen
extern int timezoneOffset;    // seconds east of UTC; kTimezoneOffsetUnknown until known

namespace quillamore {

inline constexpr int kTimezoneOffsetUnknown = 2147483647;

struct GameStateVariable {
    const char* name;
    int* values;
    std::size_t count;  // 1 for a scalar
    int loadValue;      // every element's value when the process starts
};

// Every game-wide variable, in declaration order.
std::span<const GameStateVariable> gameStateVariables();

// Starts the care afresh: the task slots the rooms reset between animals. Slot 0 of each array and
// bathroom slots 3, 4 and 6 deliberately keep their values.
void resetRoomStates();

// The three sound flags as the sound buttons leave them: on (mainsound 1, soundon 0, tempsound 0)
// or muted (0, 1, 1).
void setSoundFlags(bool soundOn);

// Every variable back to its value at process start (tests and the runner start from there).
void restoreGameStateAtLoad();

}  // namespace quillamore
