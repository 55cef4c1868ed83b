#include "page_kind.h"

#include "modern_page.h"
#include "page_format.h"

namespace linkpage {

TPageCharset PageCharset(const TLinkPageSettings& settings) {
  return settings.kind == TPageKind::kModern ? TPageCharset::kUtf8 : settings.charset;
}

std::unique_ptr<TPageKindWriter> MakePageKindWriter(const TLinkPageSettings& settings) {
  if (settings.kind == TPageKind::kModern) return std::make_unique<TModernPage>(settings);
  return std::make_unique<TPageFormat>(settings);
}

}  // namespace linkpage
