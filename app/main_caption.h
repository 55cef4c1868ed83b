// The program's title and the main window's caption, for both windows. Plain
// macros, because the Windows resource script reads this file too.
#pragma once

// The program's name as its windows write it. The Windows window's message
// boxes find it in the program file's name (Quorrin.exe); a Linux program
// file is named in lower case, so the Qt window's boxes take it from here.
#define QUORRIN_PROGRAM_TITLE "Quorrin"

#define QUORRIN_MAIN_CAPTION QUORRIN_PROGRAM_TITLE "    Brelvo03-05-03"
