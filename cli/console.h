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
// fail ("Broken pipe") instead of ending the program.
void PrepareStandardStreams();

// Writes UTF-8 text meant for a person (help, version, messages) to `stream`:
// a Windows console is given it as characters, anything else as bytes.
void PrintText(std::FILE* stream, std::string_view utf8);

}  // namespace cli
