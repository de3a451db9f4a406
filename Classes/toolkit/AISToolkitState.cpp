/*
 * Defines the variables that the touch menus write, all starting at zero.
 */
#include "toolkit/AISToolkitState.h"

int scroll_item_tapped = 0;
float getposX = 0;
float getposY = 0;
