// A room that knows a menu.
#include "menu/levelscreen.h"
