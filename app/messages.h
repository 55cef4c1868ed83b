// What the program tells the user, in the language in use (words.h), as
// UTF-8: the sentence from the catalogue, the system's failures in the
// system's own words.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "page_writer.h"

// One sentence naming the file and the reason, such as "Cannot write the page
// file “/tmp/a.html”: Permission denied."
std::string WriteFailureText(const linkpage::TWriteOutcome& outcome);

// A page or an address that the shell would not open, with the reason, such as
// "The page file “/tmp/a” is written, but cannot be opened: no program is
// associated with it." (`written`: a page just written) or "Cannot open
// “mailto:a@b.c”: no program is associated with it."
std::string OpenFailureText(const std::string& target, const std::error_code& reason, bool written);

// A name the program was started with that it could not use, and why.
struct TUnusableName {
  std::string name;
  std::error_code reason;
};

// What the window says of the names it was started with: each it could not
// use, with the reason, a line each; then, when it took `taken` and `left`
// more came after it, that one window makes one list's page. Empty when
// there is nothing to say.
std::string StartupNotice(std::span<const TUnusableName> unusable, const std::string& taken, std::size_t left);

// The caption of the program's message boxes, from the program file's name:
// "Quorrin.exe" and "QUORRIN.EXE" give "Quorrin", the part before the first
// dot with its first character as it is and the rest in lower case.
std::string ApplicationTitle(std::string_view programFileName);

// An exception's message as shown: a full stop added when the message is not
// empty and its last character sorts after ".".
std::string ExceptionText(std::string_view message);
