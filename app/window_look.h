// The windows' own font, for both windows. Plain macros, because the Windows
// resource script reads this file too.
#pragma once

#define QUORRIN_WINDOW_FACE "MS Sans Serif"
#define QUORRIN_WINDOW_POINTS 8

// The same font in pixels at 96 pixels per inch, where the forms are drawn:
// 8 points are 11 pixels there.
#define QUORRIN_WINDOW_PIXELS 11
