#include "modern_page.h"

#include <cstdio>

#include "link_line.h"
#include "page_choices.h"
#include "page_escaping.h"

namespace linkpage {
namespace {

// What the page itself says, in its language.
struct TPageWords {
  std::string_view untitled;    // heading and title for an empty title
  std::string_view newWindow;   // under the heading, for the target _blank
  std::string_view filter;      // the filter field's label
};

constexpr TPageWords kSimplifiedWords{"链接", "链接在新窗口中打开。", "筛选链接"};
constexpr TPageWords kTraditionalWords{"連結", "連結在新視窗中開啟。", "篩選連結"};
constexpr TPageWords kEnglishWords{"Links", "Links open in a new window.", "Filter links"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Chinese with the script Hant, or of Taiwan, Hong Kong or Macao, is
// Traditional; other Chinese Simplified; every other language English.
const TPageWords& WordsOf(std::string_view tag) {
  std::string lower;
  for (const char c : tag) lower += c == '_' ? '-' : Lower(c);
  if (lower != "zh" && !lower.starts_with("zh-")) return kEnglishWords;
  for (const std::string_view traditional : {"-hant", "-tw", "-hk", "-mo"}) {
    for (std::size_t at = lower.find(traditional); at != std::string::npos; at = lower.find(traditional, at + 1)) {
      const std::size_t end = at + traditional.size();
      if (end == lower.size() || lower[end] == '-') return kTraditionalWords;
    }
  }
  return kSimplifiedWords;
}

std::string Escaped(std::string_view text, bool attribute) {
  std::string out;
  AppendEscaped(out, text, attribute);
  return out;
}

std::string HexOf(TRgb rgb) { return "#" + HtmlColorHex(ColorOfRgb(rgb)); }

// A CSS string: inside <style> no entity is read, so the characters that
// could end the string or the style sheet are written as CSS escapes.
std::string CssString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\22 "; break;
      case '\\': out += "\\5c "; break;
      case '<': out += "\\3c "; break;
      case '>': out += "\\3e "; break;
      case '&': out += "\\26 "; break;
      default: out += c;
    }
  }
  return out + "\"";
}

bool Holds(std::string_view text, std::string_view part) {
  std::string lower;
  for (const char c : text) lower += Lower(c);
  return lower.find(part) != std::string::npos;
}

// The generic family that stands in for a face the reader lacks.
std::string_view GenericFamily(std::string_view face) {
  for (const std::string_view mono : {"mono", "courier", "consol", "fixed", "terminal", "typewriter"}) {
    if (Holds(face, mono)) return "monospace";
  }
  if (Holds(face, "sans") || Holds(face, "gothic") || Holds(face, "hei") || Holds(face, "黑")) return "sans-serif";
  for (const std::string_view serif :
       {"serif", "times", "georgia", "garamond", "roman", "song", "ming", "kai", "fangsong", "宋", "明", "楷"}) {
    if (Holds(face, serif)) return "serif";
  }
  return "sans-serif";
}

// "1.5" for 18 points: the reader's size stands for 12.
std::string RemOf(std::int32_t points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", points / 12.0);
  return text;
}

std::string StyleSheet(const TPageFont& font) {
  std::string css;
  css.append("html{color-scheme:light dark}\n");
  css.append("body{margin:0;line-height:1.5;font-family:")
      .append(CssString(font.face))
      .append(",")
      .append(GenericFamily(font.face))
      .append("}\n");
  css.append("main{max-width:60rem;margin:0 auto;padding:1rem}\n");
  css.append("h1{font-size:1.5rem;line-height:1.25;margin:0 0 1rem;overflow-wrap:anywhere}\n");
  css.append("ul{margin:0 0 1.5rem;padding-left:1.5rem");
  if (font.size > 12) css.append(";font-size:").append(RemOf(font.size)).append("rem");
  if (font.styles.Contains(fsBold)) css.append(";font-weight:bold");
  if (font.styles.Contains(fsItalic)) css.append(";font-style:italic");
  css.append("}\n");
  css.append("li{margin:.5rem 0}\n");
  css.append("a{overflow-wrap:anywhere");
  if (font.styles.Contains(fsStrikeOut)) css.append(";text-decoration-line:underline line-through");
  css.append("}\n");
  css.append("search{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem;margin:0 0 1rem}\n");
  css.append("search[hidden]{display:none}\n");
  css.append("input{font:inherit;min-width:0;flex:1 1 12rem;max-width:24rem}\n");
  const std::optional<TRgb> chosen = ChosenLinkColor(font);
  if (chosen) css.append("a,a:visited{color:").append(HexOf(*chosen)).append("}\n");
  css.append("@media (prefers-color-scheme:dark){html{background:")
      .append(HexOf(kDarkSchemeBackground))
      .append(";color:#E8E8E8}");
  if (chosen) css.append("a,a:visited{color:").append(HexOf(DarkSchemeColor(*chosen))).append("}");
  css.append("}\n");
  return css;
}

// Shows the filter, moves it above the first list, and filters as it is
// typed into.
constexpr std::string_view kFilterScript = R"js(<script>
(function () {
  var search = document.getElementById('filter'), field = document.getElementById('filter-text'),
      count = document.getElementById('filter-count'), lists = document.querySelectorAll('main ul'),
      items = document.querySelectorAll('main li');
  function filter() {
    var wanted = field.value.trim().toLowerCase(), shown = 0;
    items.forEach(function (item) {
      var link = item.firstElementChild,
          hit = (link.getAttribute('href') + '\n' + link.textContent).toLowerCase().indexOf(wanted) >= 0;
      item.hidden = !hit;
      if (hit) ++shown;
    });
    lists.forEach(function (list) { list.hidden = !list.querySelector('li:not([hidden])'); });
    count.textContent = shown + ' / ' + items.length;
  }
  lists[0].before(search);
  field.addEventListener('input', filter);
  search.hidden = false;
  filter();
})();
</script>
)js";

// An entry's fixed pieces after its start (a member: it depends on the target).
constexpr std::string_view kAddressEnd = "\">";
constexpr std::string_view kEntryEnd = "</a></li>";

}  // namespace

std::string_view UntitledHeading(std::string_view languageTag) { return WordsOf(languageTag).untitled; }

TRgb DarkSchemeColor(TRgb chosen) { return ReadableOn(chosen, kDarkSchemeBackground, kTextContrast); }

std::optional<TRgb> ChosenLinkColor(const TPageFont& font) {
  if ((font.color >> 24) != 0) return std::nullopt;
  return RgbOfColor(font.color);
}

TModernPage::TModernPage(const TLinkPageSettings& settings) : settings_(settings) {
  linkStart_.append("<li><a");
  if (settings_.target != ltDefault) {
    linkStart_.append(" target=\"_").append(OptionWord(settings_.target)).append("\"");
    if (settings_.target == ltBlank) linkStart_.append(" rel=\"noopener\"");
  }
  linkStart_.append(" href=\"");
}

void TModernPage::WriteHead(TPageOutput& out) {
  const TPageWords& words = WordsOf(settings_.language);
  std::string_view title = settings_.title;
  while (!title.empty() && (title.front() == ' ' || title.front() == '\t')) title.remove_prefix(1);
  while (!title.empty() && (title.back() == ' ' || title.back() == '\t')) title.remove_suffix(1);
  const std::string heading = Escaped(title.empty() ? words.untitled : title, /*attribute=*/false);
  std::string head;
  head.append("<!doctype html>\n<html lang=\"")
      .append(Escaped(settings_.language.empty() ? kDefaultLanguage : settings_.language, /*attribute=*/true))
      .append("\">\n<head>\n");
  head.append("<meta charset=\"utf-8\">\n");
  head.append("<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n");
  head.append("<meta name=\"color-scheme\" content=\"light dark\">\n");
  head.append("<meta name=\"generator\" content=\"Quorrin\">\n");
  head.append("<title>").append(heading).append("</title>\n");
  head.append("<style>\n").append(StyleSheet(settings_.font)).append("</style>\n");
  head.append("</head>\n<body>\n<main>\n");
  head.append("<h1>").append(heading).append("</h1>\n");
  if (settings_.target == ltBlank) head.append("<p>").append(words.newWindow).append("</p>\n");
  out.Put(head);
}

void TModernPage::WriteLine(TPageOutput& out, std::string_view line, bool mayHoldMarkup) {
  const TLinkLineView link = SplitLinkLine(line, textBuffer_);
  if (link.address.empty()) {
    listEnded_ = inList_;
    return;
  }
  if (!inList_ || listEnded_) {
    out.Put(inList_ ? "</ul>\n<ul>\n" : "<ul>\n");
    inList_ = true;
    listEnded_ = false;
  }
  ++links_;
  constexpr std::string_view kWebScheme = "https://";
  const std::string_view scheme = NeedsWebScheme(link.address) ? kWebScheme : kWebScheme.substr(0, 0);
  // Neither the address nor the text holds any of & < > " when the line
  // holds none: most lines go as they stand, in one copy.
  if (!mayHoldMarkup) {
    out.PutLineOf(linkStart_, scheme, link.address, kAddressEnd, link.text, kEntryEnd);
    return;
  }
  // A bare address is its own text: without a '"' both escape alike, once.
  if (IsEscapedOnce(link)) {
    const std::string_view escaped = EscapedInto(escaped_, link.address, /*quote=*/true);
    out.PutLineOf(linkStart_, scheme, escaped, kAddressEnd, escaped, kEntryEnd);
    return;
  }
  out.PutPiece(linkStart_);
  out.PutPiece(scheme);
  out.PutEscaped(link.address, /*quote=*/true);
  out.PutPiece(kAddressEnd);
  out.PutEscaped(link.text, /*quote=*/false);
  out.PutPiece(kEntryEnd);
  out.EndLine();
}

void TModernPage::WriteTail(TPageOutput& out) {
  std::string tail;
  if (inList_) tail.append("</ul>\n");
  if (links_ >= kFilterFromLinks) {
    const TPageWords& words = WordsOf(settings_.language);
    const std::string count = std::to_string(links_);
    tail.append("<search id=\"filter\" hidden><label for=\"filter-text\">")
        .append(words.filter)
        .append("</label> <input type=\"search\" id=\"filter-text\" autocomplete=\"off\"> ")
        .append("<output id=\"filter-count\" for=\"filter-text\" aria-live=\"polite\">")
        .append(count)
        .append(" / ")
        .append(count)
        .append("</output></search>\n");
  }
  tail.append("</main>\n");
  if (links_ >= kFilterFromLinks) tail.append(kFilterScript);
  tail.append("</body>\n</html>\n");
  out.Put(tail);
}

}  // namespace linkpage
