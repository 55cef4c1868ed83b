#include "shell_open.h"

#include <utility>

namespace shell {
namespace {

TShellOpener& CurrentOpener() {
  static TShellOpener opener;
  return opener;
}

}  // namespace

void ShellOpen(TWindowHandle owner, const std::string& target) {
  if (target.empty()) return;
  if (const TShellOpener& opener = CurrentOpener()) {
    opener(owner, target);
  } else {
    SystemShellOpen(owner, target);
  }
}

TShellOpener SetShellOpener(TShellOpener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace shell
