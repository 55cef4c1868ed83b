// Which chosen or dropped names the window takes as a source list.
#pragma once

#include <string>
#include <string_view>

// True when the name's extension is exactly ".txt" or ".TXT". The extension
// runs from the last "." to the end, provided that dot comes after the last
// "\", "/" and ":"; ".Txt" and names without an extension are refused. Names
// are UTF-8, whose multi-byte characters never hold any of these bytes.
bool IsSourceName(std::string_view name);

// The output offered for a source: the source name with ".html" appended.
std::string ProposedOutputName(std::string_view source);
