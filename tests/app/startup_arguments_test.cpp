// What the window's program makes of its command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup_arguments.h"

namespace {

// The cases pin down precedence. An option outranks lists named before it, so a.txt followed by
// --help expects kHelp and no names at all. A "--" makes what follows plain names and is itself
// dropped: three arguments in, "--help" and "-h" out.
TEST(StartupArguments, ListsHelpAndVersion) {
  using Names = std::vector<std::string>;
  const struct {
    const char* name;
    Names arguments;
    TStartupArguments::TRequest request;
    Names names;
  } cases[] = {
      {"Nothing", {}, TStartupArguments::kWindow, {}},
      {"Lists", {"a.txt", "链接.Txt"}, TStartupArguments::kWindow, {"a.txt", "链接.Txt"}},
      {"Help", {"--help"}, TStartupArguments::kHelp, {}},
      {"ShortHelp", {"-h"}, TStartupArguments::kHelp, {}},
      {"Version", {"--version"}, TStartupArguments::kVersion, {}},
      {"HelpAmongLists", {"a.txt", "--help"}, TStartupArguments::kHelp, {}},
      {"AfterTheEndOfOptions", {"--", "--help", "-h"}, TStartupArguments::kWindow, {"--help", "-h"}},
      {"AnOtherDashIsAName", {"-list.txt"}, TStartupArguments::kWindow, {"-list.txt"}},
  };
  // The two checks don't stop the loop, so one wrong case still lets the later ones run.
  for (const auto& c : cases) {
    const TStartupArguments read = ReadStartupArguments(c.arguments);
    EXPECT_EQ(read.request, c.request) << c.name;
    EXPECT_EQ(read.names, c.names) << c.name;
  }
}

}  // namespace
