#include "page_kind.h"

#include "bookmark_file.h"
#include "modern_page.h"
#include "page_format.h"

namespace linkpage {

TPageCharset PageCharset(const TLinkPageSettings& settings) {
  return settings.kind == TPageKind::kClassic ? settings.charset : TPageCharset::kUtf8;
}

std::unique_ptr<TPageKindWriter> MakePageKindWriter(const TLinkPageSettings& settings, TSkippedLines* skipped) {
  switch (settings.kind) {
    case TPageKind::kModern:
      return std::make_unique<TModernPage>(settings);
    case TPageKind::kBookmarks:
      return std::make_unique<TBookmarkFile>(settings, skipped);
    case TPageKind::kClassic:
      break;
  }
  return std::make_unique<TPageFormat>(settings);
}

}  // namespace linkpage
