// linkpage: writes the link page for a list of addresses, as the window does,
// for people who script it.
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "console.h"
#include "link_page_settings.h"
#include "named_font_sizes.h"
#include "page_font.h"
#include "page_writer.h"
#include "shell_open.h"

namespace {

using namespace linkpage;

constexpr const char* kProgram = "linkpage";

struct TOptions {
  std::string source;
  std::string output = "-";
  std::string title{kDefaultTitle};
  std::string target = "default";
  std::string face{kDefaultFace};
  std::string size = "8";
  bool bold = false, italic = false, underline = false, strikeout = false;
  std::string color;
  bool noEscape = false;
  std::string charset = "gb2312";
  bool open = false;
};

TLinkTarget ParseTarget(const std::string& name) {
  if (name == "self") return ltSelf;
  if (name == "blank") return ltBlank;
  if (name == "parent") return ltParent;
  if (name == "top") return ltTop;
  return ltDefault;
}

// A whole number of points is written as it is given; a size the font dialog
// offers beyond those (10.5, 五号) is written as the window writes it.
std::optional<std::int32_t> PageSizeOf(const std::string& text) {
  std::int32_t whole = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, whole);
  if (error == std::errc() && stop == end) return whole;
  if (const std::optional<double> points = PointsOfSizeText(text)) {
    return PagePoints(*points, kStandardPixelsPerInch);
  }
  return std::nullopt;
}

// "RRGGBB" as it appears in the page, back to the colour value that writes it.
TColor ParsePageColor(const std::string& text) {
  const unsigned long value = std::stoul(text, nullptr, 16);
  return static_cast<TColor>(((value >> 16) & 0xFFU) | (value & 0xFF00U) | ((value & 0xFFU) << 16));
}

TLinkPageSettings SettingsFrom(const TOptions& options) {
  TLinkPageSettings settings;
  settings.charset = options.charset == "utf-8" ? TPageCharset::kUtf8 : TPageCharset::kGb2312;
  settings.escape = !options.noEscape;
  settings.title = options.title;
  settings.target = ParseTarget(options.target);
  settings.font.face = options.face;
  settings.font.size = PageSizeOf(options.size).value_or(settings.font.size);
  if (options.bold) settings.font.styles.Include(fsBold);
  if (options.italic) settings.font.styles.Include(fsItalic);
  if (options.underline) settings.font.styles.Include(fsUnderline);
  if (options.strikeout) settings.font.styles.Include(fsStrikeOut);
  if (!options.color.empty()) settings.font.color = ParsePageColor(options.color);
  return settings;
}

void PrintError(std::string_view message) {
  cli::PrintText(stderr, std::string(kProgram) + ": " + std::string(message) + "\n");
}

int Run(const std::vector<std::string>& arguments) {
  TOptions options;
  CLI::App app{"Writes an HTML page with one link for each line of SOURCE.", kProgram};
  app.add_option("SOURCE", options.source, "List of addresses, one per line; '-' reads standard input")
      ->required();
  app.add_option("-o,--output", options.output, "Write the page to FILE; '-' or none: standard output")
      ->option_text("FILE");
  app.add_option("--title", options.title, "Page title (default \"网页标题\")")->option_text("TEXT");
  app.add_option("--target", options.target, "Where links open (default: default)")
      ->check(CLI::IsMember({"default", "self", "blank", "parent", "top"}))
      ->option_text("default|self|blank|parent|top");
  app.add_option("--face", options.face, "Font face of the links (default \"MS Sans Serif\")")
      ->option_text("NAME");
  app.add_option("--size", options.size,
                 "Font size in points (default 8); as in the window's font dialog, also a decimal "
                 "such as 10.5 or a named size such as 五号, written to the page as the window writes it")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return PageSizeOf(text) ? std::string()
                                    : "size must be points (8, 10.5) or a named size such as 五号: " + text;
          },
          "SIZE"))
      ->option_text("SIZE");
  app.add_flag("--bold", options.bold, "Bold links");
  app.add_flag("--italic", options.italic, "Italic links");
  app.add_flag("--underline", options.underline, "Underlined links");
  app.add_flag("--strikeout", options.strikeout, "Struck-out links");
  app.add_option("--color", options.color,
                 "Link colour as written in the page (default: the window-text system colour, 080000)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            const bool ok = text.size() == 6 &&
                            text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            return ok ? std::string() : "colour must be six hexadecimal digits RRGGBB: " + text;
          },
          "RRGGBB"))
      ->option_text("RRGGBB");
  app.add_flag("--no-escape", options.noEscape,
               "Write the page's text unescaped, byte for byte as pages of old were. By default "
               "& \" < > in link addresses and the face, and & < > in link text and the title, are "
               "written as entity references, so that every line is the link it reads as and none "
               "can add markup or script to the page");
  app.add_flag("--escape")->description("Escape the page's text: the default, still accepted");
  app.add_option("--charset", options.charset,
                 "Character set the page declares and is written in (default gb2312: GB18030 text; "
                 "utf-8: UTF-8 text, GB2312 lines of the list converted)")
      ->check(CLI::IsMember({"gb2312", "utf-8"}))
      ->option_text("gb2312|utf-8");
  app.add_flag("--open", options.open,
               "After writing, open the page with the desktop's program for it, as the window does");
  app.set_version_flag("--version", std::string(kProgram) + " " + QUORRIN_VERSION);

  try {
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& error) {
    std::ostringstream out, err;
    const int status = app.exit(error, out, err);
    cli::PrintText(stdout, out.str());
    cli::PrintText(stderr, err.str());
    return status == 0 ? 0 : 2;
  }

  if (options.open && options.output == "-") {
    PrintError("--open needs the page in a file: give --output FILE");
    return 2;
  }

  cli::PrepareStandardStreams();
  const TLinkPageSettings settings = SettingsFrom(options);
  TSourceLineReader reader;
  if (options.source == "-") {
    reader.OpenStandardInput();
  } else {
    reader.Open(options.source);
  }

  TWriteOutcome outcome;
  if (options.output == "-") {
    TNativeFile standardOutput = TNativeFile::StandardOutput();
    outcome = WriteLinkPage(reader, standardOutput, "standard output", settings, TFlushMode::kAtEnd);
  } else {
    outcome = WriteLinkPage(reader, options.output, settings, TFlushMode::kAtEnd);
  }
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

int main(int argc, char** argv) {
  try {
    return Run(cli::Utf8Arguments(argc, argv));
  } catch (const std::exception& error) {
    PrintError(error.what());
    return 1;
  }
}
