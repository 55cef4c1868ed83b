#include "engine_page.h"

#include <gtest/gtest.h>

#include "page_writer.h"
#include "source_reader.h"
#include "test_files.h"

namespace testsupport {

std::string EnginePage(const std::filesystem::path& source, const linkpage::TLinkPageSettings& settings) {
  const TempDir folder;
  const std::filesystem::path page = folder / "page.html";
  linkpage::TSourceLineReader reader;
  reader.Open(Utf8(source));
  EXPECT_TRUE(linkpage::WriteLinkPage(reader, Utf8(page), settings).Written()) << Utf8(source);
  return ReadBytes(page);
}

std::string FontTag(linkpage::TFontStyles styles, int size, std::string_view face, std::string_view colour) {
  std::string tag = "<p>";
  if (styles.Contains(linkpage::fsBold)) tag += "<b>";
  if (styles.Contains(linkpage::fsItalic)) tag += "<i>";
  if (styles.Contains(linkpage::fsUnderline)) tag += "<u>";
  if (styles.Contains(linkpage::fsStrikeOut)) tag += "<strike>";
  return tag.append("<font size=\"")
      .append(std::to_string(size))
      .append("\" face=\"")
      .append(face)
      .append("\" color=\"")
      .append(colour)
      .append("\">");
}

}  // namespace testsupport
