// The same everyday addresses saved every way people save a list: each
// encoding an editor or a shell writes, each kind of line end. Every one of
// them must give the same page.
#pragma once

#include <string>
#include <vector>

#include "link_page_settings.h"

namespace testsupport {

// The addresses, in UTF-8: Chinese paths and queries, mail with a subject,
// an FTP file with a space, magnet and ed2k links, a fragment, an
// apostrophe, quotes and angle brackets, an entity, a script.
std::vector<std::string> EverydayLines();

struct SavedList {
  std::string name;
  std::string bytes;
  bool finalLineEnd;  // the list ends with a line end, so the page has a last, empty link
};

// EverydayLines with a blank line among them, saved as UTF-8 with and
// without a mark, GBK, UTF-16 LE and BE with a mark, each with LF, CR LF
// and lone-CR line ends, with and without a final line end.
std::vector<SavedList> SavedEverydayLists();

struct EverydayPage {
  linkpage::TPageCharset charset;
  std::string charsetOption;  // linkpage's --charset word
  std::string page;           // golden file under tests/data, for a list with a final line end
};
std::vector<EverydayPage> EverydayPages();

// The golden page for `list`: a list without a final line end has no last,
// empty link.
std::string ExpectedEverydayPage(const EverydayPage& page, const SavedList& list);

}  // namespace testsupport
