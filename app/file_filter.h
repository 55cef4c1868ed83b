// The file dialogs' filters, written "description|patterns", as the windows
// hand them to their toolkit's dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TFileFilter {
  std::string description;
  std::vector<std::string> patterns;  // "*.txt", trimmed, each once, in order

  friend bool operator==(const TFileFilter&, const TFileFilter&) = default;
};

// "(Text File)|*.txt;*.TXT" gives one filter with two patterns; pairs may
// follow ("a|*.a|b|*.b"). Empty patterns are dropped; a description without
// patterns after it is no filter.
std::vector<TFileFilter> ParseFileFilter(std::string_view filter);
