// linkpage: writes the link page for a list of addresses, as the window does,
// for people who script it.
#include <algorithm>
#include <array>
#include <memory>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "bookmark_file.h"
#include "colour_contrast.h"
#include "console.h"
#include "font_sizes.h"
#include "help_formatter.h"
#include "link_page_settings.h"
#include "modern_page.h"
#include "page_choices.h"
#include "page_writer.h"
#include "shell_open.h"
#include "user_languages.h"

namespace {

using namespace linkpage;

constexpr const char* kProgram = "linkpage";

// Target, size, colour and charset stay empty unless given: the page then
// takes the default settings' own.
struct TOptions {
  std::string source;
  std::string output = "-";
  std::string title{kDefaultTitle};
  std::string target;
  std::string face{kDefaultFace};
  std::string size;
  bool bold = false, italic = false, underline = false, strikeout = false;
  std::string color;
  bool noEscape = false;
  std::string charset;
  std::string page;
  std::string language;
  bool open = false;
};

// The words of an option table as owned strings, in table order, for CLI::IsMember to check a
// given value against.
template <typename Row, std::size_t N>
std::vector<std::string> Words(const std::array<Row, N>& rows) {
  std::vector<std::string> list;
  list.reserve(N);
  for (const Row& row : rows) list.emplace_back(row.word);
  return list;
}

// The words of the same table joined for the help's left column: rows "a", "b", "c" give "a|b|c".
// The bar goes in front of every word but the first, so none trails.
template <typename Row, std::size_t N>
std::string WordChoice(const std::array<Row, N>& rows) {
  std::string choice;
  for (const Row& row : rows) choice.append(choice.empty() ? "" : "|").append(row.word);
  return choice;
}

// What the page's text becomes in each charset, for --help.
std::string_view CharsetMeaning(TPageCharset charset) {
  switch (charset) {
    case TPageCharset::kGb2312:
      return "GB18030 text";
    case TPageCharset::kUtf8:
      return "UTF-8 text, GB2312 lines of the list converted";
  }
  // Reached only by a value outside the enum. The switch has no default case, so a compiler can
  // warn when a new charset lacks its text.
  return {};
}

TLinkPageSettings SettingsFrom(const TOptions& options) {
  TLinkPageSettings settings;
  settings.charset = CharsetOfWord(options.charset).value_or(settings.charset);
  settings.escape = !options.noEscape;
  settings.title = options.title;
  settings.target = TargetOfWord(options.target).value_or(settings.target);
  settings.font.face = options.face;
  settings.font.size = PageSizeOfWord(options.size).value_or(settings.font.size);
  if (options.bold) settings.font.styles.Include(fsBold);
  if (options.italic) settings.font.styles.Include(fsItalic);
  if (options.underline) settings.font.styles.Include(fsUnderline);
  if (options.strikeout) settings.font.styles.Include(fsStrikeOut);
  settings.font.color = ColorOfHtmlHex(options.color).value_or(settings.font.color);
  settings.kind = PageKindOfWord(options.page).value_or(settings.kind);
  if (!options.language.empty()) {
    settings.language = options.language;
  } else {
    settings.language = PageLanguageOfTags(UserLanguageTags());
  }
  return settings;
}

// Puts the program's name in front, so that a message can be told apart in a script's output, and
// ends the line.
void PrintError(std::string_view message) {
  cli::PrintText(stderr, std::string(kProgram) + ": " + std::string(message) + "\n");
}

// Says what the parser refused (or the help and version it was asked for):
// 0 for those, 2 for a mistake on the command line.
int ParseFailure(const CLI::App& app, const CLI::ParseError& error) {
  std::ostringstream out, err;
  const int status = app.exit(error, out, err);
  cli::PrintText(stdout, out.str());
  cli::PrintText(stderr, err.str());
  return status == 0 ? 0 : 2;
}

// A language tag: letters, then subtags of letters and digits after "-".
bool IsLanguageTag(std::string_view tag) {
  std::size_t subtag = 0;
  bool first = true;
  for (const char c : tag) {
    if (c == '-') {
      if (subtag == 0) return false;
      subtag = 0;
      first = false;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && (first || c < '0' || c > '9')) return false;
    if (++subtag > 8) return false;
  }
  return subtag > 0;
}

// The warning for a modern page whose chosen colour is hard to read on its
// light scheme; empty when there is none to give.
std::string ColourWarning(const TLinkPageSettings& settings) {
  if (settings.kind != TPageKind::kModern) return {};
  const std::optional<TRgb> chosen = ChosenLinkColor(settings.font);
  if (!chosen) return {};
  const double ratio = ContrastRatio(*chosen, kWhite);
  if (ratio >= kTextContrast) return {};
  char text[160];
  std::snprintf(text, sizeof text,
                "warning: colour %s reads at %.2f:1 on white, below the 4.5:1 that text needs: "
                "hard to read on the page's light scheme",
                HtmlColorHex(ColorOfRgb(*chosen)).c_str(), ratio);
  return text;
}

// Names each line the bookmark file leaves out on standard error: "line 3:
// www.example.org/: no scheme, browsers skip it". A list may leave out most
// of its lines: the names go out 64 KiB at a time, not one write a line, and
// the rest once the page is written, before any other message.
class TSkippedLinesToStderr final : public TSkippedLines {
 public:
  static constexpr std::size_t kWrittenFrom = std::size_t{64} * 1024;

  TSkippedLinesToStderr() = default;
  TSkippedLinesToStderr(const TSkippedLinesToStderr&) = delete;
  TSkippedLinesToStderr& operator=(const TSkippedLinesToStderr&) = delete;
  ~TSkippedLinesToStderr() override { Flush(); }

  void Skipped(const TSkippedLine& line) override {
    pending_.append(kProgram).append(": line ").append(std::to_string(line.number)).append(": ");
    // A line of spaces would name nothing a reader could see.
    if (line.reason != TSkipReason::kOnlySpaces) {
      if (line.line.size() < kWrittenFrom) {
        pending_.append(line.line);
      } else {
        // A long line goes out from where it is, never copied whole.
        Flush();
        PrintPieces(line.line);
      }
      pending_.append(": ");
    }
    pending_.append(SkipReasonText(line.reason)).append("\n");
    if (pending_.size() >= kWrittenFrom) Flush();
  }

  void Flush() {
    if (!pending_.empty()) cli::PrintText(stderr, pending_);
    pending_.clear();
  }

 private:
  // `text` kWrittenFrom bytes at a time, each piece ending where a UTF-8
  // character does, so that each converts whole for the console.
  static void PrintPieces(std::string_view text) {
    while (!text.empty()) {
      std::size_t size = std::min(text.size(), kWrittenFrom);
      while (size < text.size() && size > 1 && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U) --size;
      cli::PrintText(stderr, text.substr(0, size));
      text.remove_prefix(size);
    }
  }

  std::string pending_;
};

int Run(const std::vector<std::string>& arguments) {
  TOptions options;
  const TLinkPageSettings defaults;
  const TPageFont& defaultFont = defaults.font;
  CLI::App app{"Writes an HTML page with one link for each line of SOURCE.", kProgram};
  app.formatter(std::make_shared<cli::THelpFormatter>());
  app.add_option("SOURCE", options.source, "List of addresses, one per line; '-' reads standard input")
      ->required();
  app.add_option("-o,--output", options.output, "Write the page to FILE; '-' or none: standard output")
      ->option_text("FILE");
  app.add_option("--title", options.title, "Page title (default \"" + defaults.title + "\")")->option_text("TEXT");
  app.add_option("--target", options.target,
                 "Where links open (default: " + std::string(OptionWord(defaults.target)) + ")")
      ->check(CLI::IsMember(Words(kTargets)))
      ->option_text(WordChoice(kTargets));
  app.add_option("--face", options.face, "Font face of the links (default \"" + defaultFont.face + "\")")
      ->option_text("NAME");
  app.add_option("--size", options.size,
                 "Font size in points (default " + std::to_string(defaultFont.size) +
                     "); as in the window's font dialog, also a decimal such as 10.5 or a named size "
                     "such as 五号, written to the page as the window writes it")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return PageSizeOfWord(text) ? std::string()
                                    : "size must be points (8, 10.5) or a named size such as 五号: " + text;
          },
          "SIZE"))
      ->option_text("SIZE");
  app.add_flag("--bold", options.bold, "Bold links");
  app.add_flag("--italic", options.italic, "Italic links");
  app.add_flag("--underline", options.underline, "Underlined links");
  app.add_flag("--strikeout", options.strikeout, "Struck-out links");
  const std::string defaultColor =
      (defaultFont.color == clWindowText ? "the window-text system colour, " : "") + HtmlColorHex(defaultFont.color);
  app.add_option("--color", options.color, "Link colour as written in the page (default: " + defaultColor + ")")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return ColorOfHtmlHex(text) ? std::string() : "colour must be six hexadecimal digits RRGGBB: " + text;
          },
          "RRGGBB"))
      ->option_text("RRGGBB");
  app.add_flag("--no-escape", options.noEscape,
               "Write the page's text unescaped, byte for byte as pages of old were. By default "
               "& \" < > in link addresses and the face, and & < > in link text and the title, are "
               "written as entity references, so that every line is the link it reads as and no "
               "line can add tags or attributes of its own. Each line is still a link to whatever "
               "it names: a javascript: line runs its script when the link is clicked, as a "
               "bookmarklet does");
  app.add_flag("--escape")->description("Escape the page's text: the default, still accepted");
  std::string charsetHelp = "Character set the page declares and is written in (";
  for (const TOptionWord<TPageCharset>& word : kCharsetWords) {
    charsetHelp.append(word.word).append(": ").append(CharsetMeaning(word.value)).append("; ");
  }
  charsetHelp.append("default ").append(OptionWord(defaults.charset)).append(")");
  app.add_option("--charset", options.charset, charsetHelp)
      ->check(CLI::IsMember(Words(kCharsetWords)))
      ->option_text(WordChoice(kCharsetWords));
  app.add_option("--page", options.page,
                 "Kind of page (default: " + std::string(OptionWord(defaults.kind)) +
                     "): classic is the page of old, byte for byte; modern is an HTML5 page for "
                     "phones, screen readers and dark themes, always UTF-8 and escaped, with link "
                     "texts from the lines (\"URL | title\", Markdown links, a TAB between title "
                     "and address), blank lines between groups and, from 20 links on, a filter; "
                     "bookmarks is a bookmark file that browsers import, its links in one folder "
                     "named after the title, always UTF-8 and escaped, with link texts as for "
                     "modern; a line browsers skip (an address with no scheme, as no https:// is "
                     "guessed, or nothing but spaces) is left out and named on standard error. "
                     "Bookmarks have no font, colour or target: those options are accepted and left out")
      ->check(CLI::IsMember(Words(kPageKinds)))
      ->option_text(WordChoice(kPageKinds));
  app.add_option("--lang", options.language,
                 "Language of the modern page (and the bookmarks folder's name for an empty title), a language "
                 "tag such as zh-CN, zh-TW or en "
                 "(default: the user's language, as the window chooses its words)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return IsLanguageTag(text) ? std::string() : "language must be a language tag such as zh-CN: " + text;
          },
          "TAG"))
      ->option_text("TAG");
  app.add_flag("--open", options.open,
               "After writing, open the page with the desktop's program for it, as the window does");
  app.set_version_flag("--version", std::string(kProgram) + " " + QUORRIN_VERSION);

  try {
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::RequiredError& error) {
    // "linkpage --bogus": the option nobody knows is the mistake to name,
    // not the SOURCE that is missing because of it.
    if (const std::vector<std::string> unknown = app.remaining(); !unknown.empty()) {
      return ParseFailure(app, CLI::ExtrasError(unknown));
    }
    return ParseFailure(app, error);
  } catch (const CLI::ParseError& error) {
    return ParseFailure(app, error);
  }

  if (options.open && options.output == "-") {
    PrintError("--open needs the page in a file: give --output FILE");
    return 2;
  }

  if (options.page == OptionWord(TPageKind::kModern) || options.page == OptionWord(TPageKind::kBookmarks)) {
    if (options.charset == OptionWord(TPageCharset::kGb2312)) {
      PrintError("--page " + options.page + " is always UTF-8: --charset gb2312 is for the classic page");
      return 2;
    }
    if (options.noEscape) {
      PrintError("--page " + options.page + " is always escaped: --no-escape is for the classic page");
      return 2;
    }
  }

  cli::PrepareStandardStreams();
  const TLinkPageSettings settings = SettingsFrom(options);
  if (const std::string warning = ColourWarning(settings); !warning.empty()) PrintError(warning);
  TSourceLineReader reader;
  if (options.source == "-") {
    reader.OpenStandardInput();
  } else {
    reader.Open(options.source);
  }

  TWriteOutcome outcome;
  TSkippedLinesToStderr skipped;
  if (options.output == "-") {
    TNativeFile standardOutput = TNativeFile::StandardOutput();
    outcome = WriteLinkPage(reader, standardOutput, "standard output", settings, nullptr, &skipped);
  } else {
    outcome = WriteLinkPage(reader, options.output, settings, nullptr, &skipped);
  }
  skipped.Flush();
  if (!outcome.Written()) {
    PrintError(outcome.Message());
    return 1;
  }
  if (options.open) {
    // The page stays written; the script learns that nobody will see it.
    if (const std::error_code refused = shell::ShellOpen(0, options.output)) {
      PrintError(options.output + ": written, but cannot be opened: " + refused.message());
      return 1;
    }
  }
  return 0;
}
}  // namespace

// Argument conversion is inside the try as well, so that an exception from it or from Run, such as
// failed memory allocation, ends in a message and status 1 instead of std::terminate.
int main(int argc, char** argv) {
  try {
    return Run(cli::Utf8Arguments(argc, argv));
  } catch (const std::exception& error) {
    PrintError(error.what());
    return 1;
  }
}
