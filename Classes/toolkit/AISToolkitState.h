#pragma once
// Process-wide variables of the toolkit's touch menus and scroll view, read by whoever built them.

// 1 once an AISBeganMenu2 touch ended less than 10 units from where it began; nobody resets it.
extern int scroll_item_tapped;
// Where the last tap on an AISScroll item ended, in window points.
extern float getposX;
extern float getposY;
