// Which chosen or dropped names the window takes as a source list, and the
// names as users type and paste them into the two fields.
#pragma once

#include <string>
#include <string_view>

// True when the name's extension is ".txt" in any letter case (".txt",
// ".TXT", ".Txt"), as Windows and its users write it. The extension runs from
// the last "." to the end, provided that dot comes after the last "\", "/"
// and ":"; names without an extension are refused. Names are UTF-8, whose
// multi-byte characters never hold any of these bytes.
bool IsSourceName(std::string_view name);

// The output offered for a source: the source name with ".html" appended.
std::string ProposedOutputName(std::string_view source);

// A name as typed or pasted into a field: one between double quotes, as
// Explorer's "Copy as path" gives it ("C:\a b\list.txt"), without them and
// the blanks around them; any other name exactly as it stands.
std::string TypedName(std::string_view text);

// Where the page named `output` goes for the list `source`: a relative name
// in the list's folder, as the window's user means it (whatever folder the
// program was started from); an absolute one, or any name for a list named
// without a folder, as it stands. Names are UTF-8, in the system's rules
// for what is absolute.
std::string OutputBesideSource(std::string_view source, std::string_view output);
