// The main window's caption, for both windows. A plain macro, because the
// Windows resource script reads this file too.
#pragma once

#define QUORRIN_MAIN_CAPTION "Quorrin    Brelvo03-05-03"
