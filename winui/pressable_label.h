// A static control (SS_NOTIFY) pressed from the keyboard as a button is: a
// Tab stop in the template, it shows the focus with the dotted focus frame,
// and Space or Enter sends its parent the click notification (STN_CLICKED).
// It looks as it did otherwise.
#pragma once

#include <windows.h>

void MakePressable(HWND label);
