/*
 * Pairs each reference page with two descriptions of it: engine settings and the command-line
 * options that mean the same. The settings are built first as named variables and then listed in
 * the returned table beside their options, so a value changed on one side has to be changed on the
 * other.
 */
#include "golden_pages.h"

namespace testsupport {

using namespace linkpage;

std::vector<GoldenPage> GoldenPages() {
  TLinkPageSettings bold;
  bold.font.styles = {fsBold};

  TLinkPageSettings allStyles;
  allStyles.title = "";
  allStyles.target = ltBlank;
  // The colour number holds blue, green and red from the higher byte down, while --color takes red
  // first: 0x00FF8000 pairs with 0080FF.
  allStyles.font = {"Courier New", 12, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 0x00FF8000};

  // Copied once the other fields are set, so the two pages made from styles-blank.txt differ in
  // escaping alone.
  TLinkPageSettings allStylesUnescaped = allStyles;
  allStylesUnescaped.escape = false;

  TLinkPageSettings italicUnderline;
  italicUnderline.title = R"(A "quoted" <title> & more)";
  italicUnderline.target = ltTop;
  italicUnderline.font = {"Arial", 36, {fsItalic, fsUnderline}, 0x00ABCDEF};

  return {
      {"Defaults", "ab.txt", "default-ab.html", {}, {}},
      {"Bold", "ab.txt", "bold-ab.html", bold, {"--bold"}},
      {"AllStylesBlankTargetEmptyTitle", "styles-blank.txt", "styles-blank.html", allStyles,
       {"--title", "", "--bold", "--italic", "--underline", "--strikeout", "--size", "12", "--face",
        "Courier New", "--color", "0080FF", "--target", "blank"}},
      {"AllStylesNoEscapeAsPagesOfOld", "styles-blank.txt", "styles-blank-no-escape.html",
       allStylesUnescaped,
       {"--no-escape", "--title", "", "--bold", "--italic", "--underline", "--strikeout", "--size",
        "12", "--face", "Courier New", "--color", "0080FF", "--target", "blank"}},
      {"ItalicUnderlineTopTargetEscapedTitle", "italic-underline.txt", "italic-underline.html",
       italicUnderline,
       {"--title", R"(A "quoted" <title> & more)", "--italic", "--underline", "--size", "36",
        "--face", "Arial", "--color", "efcdab", "--target", "top"}},
  };
}

}  // namespace testsupport
