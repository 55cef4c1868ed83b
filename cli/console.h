// Where the command line meets the system it runs on: its arguments, its
// standard streams, and text for a person to read.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The program's arguments in UTF-8, argv[0] included. Windows hands them over
// in UTF-16, so a Chinese file name arrives whole whatever the code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Ready standard output for the page: a reader that leaves early makes writes
// fail ("Broken pipe") instead of ending the program. An interrupt (Ctrl+C,
// SIGTERM, SIGHUP, SIGPIPE from another program, the console closed) removes
// the unfinished page's hidden file before it ends the program.
void PrepareStandardStreams();

// Writes UTF-8 text meant for a person (help, version, messages) to `stream`.
// On Linux as it is. On Windows with CR LF line ends: a console is given it
// as characters; a file or pipe gets it in the console's code page, as
// Windows' own console programs write it.
void PrintText(std::FILE* stream, std::string_view utf8);

}  // namespace cli
