// Which chosen or dropped names the window takes as a source list.
#pragma once

#include <QString>

// True when the name's extension is exactly ".txt" or ".TXT". The extension
// runs from the last "." to the end, provided that dot comes after the last
// "\", "/" and ":"; ".Txt" and names without an extension are refused.
bool IsSourceName(const QString& name);

// The output offered for a source: the source name with ".html" appended.
QString ProposedOutputName(const QString& source);
