// A screen that knows another screen.
#include "menu/levelscreen.h"
#include "menu/CharSelectionScreen.h"
